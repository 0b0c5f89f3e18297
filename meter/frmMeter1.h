#pragma once

#include "forms/colour.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/shape.h"
#include "forms/timer.h"

#include <QRect>

namespace ampelle {

struct Globals;

// The meter: a slim borderless bar-graph window near the bottom of the
// screen at its left or right edge. From top to bottom it shows the
// percentage, a bar filled in proportion to it and the time left.
class frmMeter1 : public Form {
    Q_OBJECT

public:
    explicit frmMeter1(Globals &g);

    // Controls, from the topmost in drawing order to the lowest.
    Shape *shpOutline = nullptr;
    Label *lblTime = nullptr;
    Label *lblPercent = nullptr;
    Shape *shpPercent = nullptr;
    Timer tm_fade{this, &frmMeter1::tm_fade_Timer};
    Timer tm_faded{this, &frmMeter1::tm_faded_Timer};
    // Runs for a moment after a jump to the other edge, while moves the
    // window system had under way still arrive.
    Timer tm_jumped{this, &frmMeter1::tm_jumped_Timer};

    // The edge the window stands at now: 0 left, any other value right.
    qint16 iMeterSide = 0;
    // The opacity reached by the fade-in after the pointer has left.
    qint16 iFadeLevel = 0;

    OleColour BackColor() const { return m_backColour; }
    void setBackColor(OleColour colour);

    void Form_MouseMove(int button, int shift, float x, float y) override;
    bool fadesOutOfPointersWay() const override { return true; }
    // Once the primary screen has moved or changed size, a shown meter moves
    // to the same edge of it; otherwise nothing happens.
    void followScreen();
    void tm_fade_Timer();
    void tm_faded_Timer();
    void tm_jumped_Timer();

protected:
    void Form_Activate() override;
    // Activation places the window, and every showing activates it.
    void placeBeforeFirstShow() override {}

private:
    // Gets the meter out of the pointer's way while pointer fading is on.
    void fadeOnPointer();
    // Left of the meter at the right edge of a screen, in twips.
    static float rightEdgeLeft(const TwipsRect &screen);

    Globals &g;
    OleColour m_backColour = rgbColour(0xff, 0xff, 0xff);
    // The primary screen, in pixels, as it stood when the meter was placed.
    QRect m_screen;
    bool m_backColourSet = false;
};

} // namespace ampelle
