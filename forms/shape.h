#pragma once

#include "forms/colour.h"
#include "forms/twips_placed.h"

#include <QWidget>

namespace ampelle {

// A rectangle shape placed in twips: a one-pixel border in the border colour
// and, with a solid fill, an inside in the fill colour. With a transparent
// fill whatever lies below shows through inside the border. The shape is
// drawn at whole pixels; its geometry reads back as the twips it was given.
// A colour, a fill or a geometry set to what it is already repaints nothing.
class Shape : public QWidget, public TwipsPlaced<Shape> {
    Q_OBJECT

public:
    enum class Fill { Transparent, Solid };

    explicit Shape(QWidget *parent, const QString &name = {});

    OleColour BorderColor() const { return m_borderColour; }
    void setBorderColor(OleColour colour);
    OleColour FillColor() const { return m_fillColour; }
    void setFillColor(OleColour colour);
    Fill FillStyle() const { return m_fill; }
    void setFillStyle(Fill fill);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    OleColour m_borderColour = kSysWindowText;
    OleColour m_fillColour = rgbColour(0, 0, 0);
    Fill m_fill = Fill::Transparent;
};

} // namespace ampelle
