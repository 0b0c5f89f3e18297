#pragma once

#include "forms/twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace ampelle::test {

// The primary screen the test runs on, in twips. The test runs twice: on a
// single screen at 0, 0, and with the primary screen right of and below
// another, so every position must count from the primary screen's corner.
inline TwipsRect primary()
{
    return toTwips(QGuiApplication::primaryScreen()->geometry());
}

// The left positions at the two edges, and the top, of the primary screen.
inline float rightEdgeLeft(const TwipsRect &screen = primary())
{
    return screen.left + screen.width - 800;
}

inline float leftEdgeLeft(const TwipsRect &screen = primary())
{
    return screen.left + 375;
}

inline float meterTop(const TwipsRect &screen = primary())
{
    return screen.top + screen.height - 3015 - 1000;
}

} // namespace ampelle::test
