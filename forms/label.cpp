/*
 * Shows plain, wrapped text in stored colours. Setters that change a colour or the transparency
 * pass through applyColours(), which translates the stored values into the widget's palette.
 */
#include "forms/label.h"

namespace ampelle {

Label::Label(QWidget *parent, const QString &name)
    : QLabel(parent)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    applyColours();
}

void Label::setForeColor(OleColour colour)
{
    if (colour == m_foreColour)
        return;
    m_foreColour = colour;
    applyColours();
}

void Label::setBackColor(OleColour colour)
{
    if (colour == m_backColour)
        return;
    m_backColour = colour;
    applyColours();
}

void Label::setTransparent(bool transparent)
{
    if (transparent == m_transparent)
        return;
    m_transparent = transparent;
    applyColours();
}

void Label::applyColours()
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, toQColor(m_foreColour));
    p.setColor(QPalette::Window, toQColor(m_backColour));
    setPalette(p);
    // A transparent label keeps its back colour in the palette but does not fill with it, so its
    // parent shows through.
    setAutoFillBackground(!m_transparent);
}

} // namespace ampelle
