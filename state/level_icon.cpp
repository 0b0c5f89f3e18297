/*
 * Paints an upright battery whose fill rises with the charge. The geometry and the colours are
 * worked out separately from the size, look and percentage, and paintLevelIcon() joins them by
 * filling rectangles from back to front. levelIcon() wraps that painter in an icon.
 */
#include "state/level_icon.h"

#include "state/painted_icon.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ampelle {

namespace {

int scaled(int pixels, double fraction, int least)
{
    return std::max(least, int(std::lround(pixels * fraction)));
}

} // namespace

LevelIconColours levelIconColours(LevelLook look, int percent)
{
    switch (look) {
    case LevelLook::OnMains:
        return {QColor(20, 70, 160), QColor(235, 242, 252), QColor(60, 130, 230)};
    case LevelLook::Unknown:
        return {QColor(128, 128, 128), QColor(200, 200, 200), QColor(200, 200, 200)};
    case LevelLook::OnBattery:
        break;
    }
    // Red reaches up to 10 percent, amber runs from 11 to 25 and green starts at 26.
    const QColor fill = percent <= 10 ? QColor(210, 30, 30) : percent <= 25 ? QColor(230, 150, 0) : QColor(40, 160, 60);
    return {QColor(40, 40, 40), QColor(245, 245, 245), fill};
}

LevelIconGeometry levelIconGeometry(int pixels, LevelLook look, int percent)
{
    LevelIconGeometry g;
    // Half the square wide, with a margin of a sixteenth above and below
    // and a cap of a twelfth.
    const int width = scaled(pixels, 0.5, 4);
    const int margin = scaled(pixels, 1.0 / 16, 0);
    const int capHeight = scaled(pixels, 1.0 / 12, 1);
    const int capWidth = scaled(width, 0.5, 2);
    const int left = (pixels - width) / 2;
    // At 16 pixels the width is 8 and the margin, cap height and rim are 1 each, giving a cap of 4
    // by 1, a body of 8 by 13 and an inside of 6 by 11.
    g.cap = QRect(left + (width - capWidth) / 2, margin, capWidth, capHeight);
    g.body = QRect(left, margin + capHeight, width, pixels - 2 * margin - capHeight);
    const int rim = scaled(pixels, 1.0 / 16, 1);
    g.inside = g.body.adjusted(rim, rim, -rim, -rim);
    // The fill stays an empty rectangle here, which the painter skips.
    if (look == LevelLook::Unknown || percent <= 0)
        return g;
    // Any charge shows at least one row; only a full battery fills it all.
    const int clamped = std::min(percent, 100);
    int rows = int(std::lround(clamped / 100.0 * g.inside.height()));
    // With 11 rows inside, 1 percent rounds to 0 and is raised to 1, while 99 percent rounds to 11
    // and is held at 10. The inner max keeps the upper bound from falling below the lower one,
    // which std::clamp requires.
    rows = std::clamp(rows, 1, clamped < 100 ? std::max(1, g.inside.height() - 1) : g.inside.height());
    // QRect::bottom() is the last row inside, not the one after it, hence the 1 added before
    // counting the rows upwards.
    g.fill = QRect(g.inside.left(), g.inside.bottom() + 1 - rows, g.inside.width(), rows);
    return g;
}

void paintLevelIcon(QPainter &p, int pixels, LevelLook look, int percent)
{
    const LevelIconGeometry g = levelIconGeometry(pixels, look, percent);
    const LevelIconColours colours = levelIconColours(look, percent);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(g.cap, colours.rim);
    p.fillRect(g.body, colours.rim);
    // Covers all of the body but its edge, which remains as the rim.
    p.fillRect(g.inside, colours.empty);
    if (!g.fill.isEmpty())
        p.fillRect(g.fill, colours.fill);
    p.restore();
}

QIcon levelIcon(LevelLook look, int percent)
{
    // Look and percentage are captured by value, so the icon keeps showing this charge; a new
    // charge needs a new icon.
    return paintedIcon([look, percent](QPainter &p, int pixels) { paintLevelIcon(p, pixels, look, percent); },
        {16, 22, 24, 32, 48, 64}, QStringLiteral("ampelle-level"));
}

} // namespace ampelle
