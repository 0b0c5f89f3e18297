#pragma once

#include "forms/twips.h"

namespace ampelle {

// A control placed in twips: it keeps the twips it was given, reports them
// back as given, and sits at the whole pixels nearest to them.
template <typename Control> class TwipsPlaced {
public:
    void setGeometryTwips(const TwipsRect &twips)
    {
        m_twips = twips;
        place();
    }
    const TwipsRect &twips() const { return m_twips; }

    float Left() const { return m_twips.left; }
    float Top() const { return m_twips.top; }
    float Width() const { return m_twips.width; }
    float Height() const { return m_twips.height; }
    void setLeft(float left)
    {
        m_twips.left = left;
        place();
    }
    void setTop(float top)
    {
        m_twips.top = top;
        place();
    }
    void setWidth(float width)
    {
        m_twips.width = width;
        place();
    }
    void setHeight(float height)
    {
        m_twips.height = height;
        place();
    }

private:
    void place() { placeTwips(static_cast<Control *>(this), m_twips); }

    TwipsRect m_twips;
};

} // namespace ampelle
