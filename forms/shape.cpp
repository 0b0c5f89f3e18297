#include "forms/shape.h"

#include <QPainter>

namespace ampelle {

Shape::Shape(QWidget *parent, const QString &name)
    : QWidget(parent)
{
    setObjectName(name);
    // A shape is only drawn: the pointer and the mouse buttons act on the
    // window below it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setBorderColor(OleColour colour)
{
    if (colour == m_borderColour)
        return;
    m_borderColour = colour;
    update();
}

void Shape::setFillColor(OleColour colour)
{
    if (colour == m_fillColour)
        return;
    m_fillColour = colour;
    update();
}

void Shape::setFillStyle(Fill fill)
{
    if (fill == m_fill)
        return;
    m_fill = fill;
    update();
}

void Shape::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    const QRect area = rect();
    if (area.isEmpty())
        return;
    QPainter painter(this);
    if (m_fill == Fill::Solid)
        painter.fillRect(area, toQColor(m_fillColour));
    // The border covers the outermost pixels of the shape on every side.
    const QColor border = toQColor(m_borderColour);
    painter.fillRect(QRect(area.left(), area.top(), area.width(), 1), border);
    painter.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), border);
    painter.fillRect(QRect(area.left(), area.top(), 1, area.height()), border);
    painter.fillRect(QRect(area.right(), area.top(), 1, area.height()), border);
}

} // namespace ampelle
