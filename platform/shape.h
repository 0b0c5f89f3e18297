#pragma once

#include "platform/colour.h"
#include "platform/twips.h"

#include <QWidget>

namespace ampelle {

// A rectangle shape placed in twips: a one-pixel border in the border colour
// and, with a solid fill, an inside in the fill colour. With a transparent
// fill whatever lies below shows through inside the border. The shape is
// drawn at whole pixels; its geometry reads back as the twips it was given.
class Shape : public QWidget {
    Q_OBJECT

public:
    enum class Fill { Transparent, Solid };

    explicit Shape(QWidget *parent, const QString &name = {});

    void setGeometryTwips(const TwipsRect &twips);
    float Left() const { return m_twips.left; }
    float Top() const { return m_twips.top; }
    float Width() const { return m_twips.width; }
    float Height() const { return m_twips.height; }
    void setLeft(float left);
    void setTop(float top);
    void setWidth(float width);
    void setHeight(float height);

    OleColour BorderColor() const { return m_borderColour; }
    void setBorderColor(OleColour colour);
    OleColour FillColor() const { return m_fillColour; }
    void setFillColor(OleColour colour);
    Fill FillStyle() const { return m_fill; }
    void setFillStyle(Fill fill);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TwipsRect m_twips;
    OleColour m_borderColour = kSysWindowText;
    OleColour m_fillColour = rgbColour(0, 0, 0);
    Fill m_fill = Fill::Transparent;
};

} // namespace ampelle
