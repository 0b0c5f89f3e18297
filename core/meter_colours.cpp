#include "core/frmMeter.h"

#include "forms/convert.h"
#include "meter/Module1.h"
#include "meter/frmMeter1.h"
#include "state/globals.h"

namespace ampelle {

namespace {

// The opacity of the charge set: faint whatever the level.
constexpr qint16 kChargeOpacity = 50;

} // namespace

void frmMeter::ApplyMeterColours(bool bCharging)
{
    // Any failure ends the procedure at its step: what was painted before
    // keeps its colour, the rest, the showing and the opacity are skipped.
    try {
        frmMeter1 *meter = m_frmMeter1.get();

        // 1. The set, and its opacity: while draining, the emptier the
        //    battery the more opaque the meter (halves round to even).
        const QString &background = bCharging ? ColourChargeBackground : ColourDrainBackground;
        const QString &outline = bCharging ? ColourChargeOutline : ColourDrainOutline;
        const QString &fill = bCharging ? ColourChargeFill : ColourDrainFill;
        const QString &text = bCharging ? ColourChargeText : ColourDrainText;
        qint16 iOpacity = bCharging ? kChargeOpacity : roundToInt16((100.0 - g.iPercent) / 100.0 * 255.0);

        // 2. Each colour is converted where it is used (a text converted
        //    before gives the same colour again).
        ConvertedColour *set = &m_colours[bCharging ? 4 : 0];
        const auto colour = [&](int slot, const QString &sColour) { return convertedColour(set[slot], sColour); };

        // 3. Paint.
        meter->setBackColor(colour(0, background));
        meter->shpPercent->setBorderColor(colour(1, fill));
        meter->shpPercent->setFillColor(colour(1, fill));
        meter->shpOutline->setBorderColor(colour(2, outline));
        meter->lblPercent->setForeColor(colour(3, text));
        meter->lblPercent->setBackColor(colour(0, background));
        meter->lblTime->setForeColor(colour(3, text));
        meter->lblTime->setBackColor(colour(0, background));

        // 4. Show and give it the set's opacity, unless translucency is off.
        //    A meter out of the pointer's way stays hidden; its opacity is
        //    only recorded as the target of its fade-in.
        if (DisableTransparency == 0) {
            if (!meter->Visible() && !g.bMeterFaded) {
                meter->Show();
                SetTopmost(g, *meter);
            }
            SetFormOpacity(g, *meter, iOpacity, false);
        }
    } catch (const Error &) {}
}

OleColour frmMeter::convertedColour(ConvertedColour &slot, const QString &sColour)
{
    if (!slot.converted || slot.text != sColour) {
        // A text that does not convert raises here each time it is used.
        slot.value = hexToInt32(SwapColourBytes(sColour));
        slot.text = sColour;
        slot.converted = true;
    }
    return slot.value;
}

QString frmMeter::SwapColourBytes(const QString &sColour)
{
    // RRGGBB to BBGGRR. A pair missing from a shorter text contributes
    // nothing; characters after the sixth are dropped.
    const QStringView text(sColour);
    QString swapped;
    swapped.reserve(6);
    swapped.append(text.mid(4, 2)).append(text.mid(2, 2)).append(text.mid(0, 2));
    return swapped;
}

} // namespace ampelle
