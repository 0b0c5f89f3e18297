#include "core/frmMeter.h"

#include "forms/convert.h"
#include "meter/frmMeter1.h"
#include "state/globals.h"

namespace ampelle {

void frmMeter::UpdatePowerStatus()
{
    // Every value comes from the reading the tick took. A value the source
    // could not give ends the update at the step that reads it, and any
    // other failure ends it where it happens; what the earlier steps wrote
    // stays. An unknown percentage ends it at the fill, whose empty text
    // converts to no number.
    try {
        const PowerReading &power = m_reading;
        frmMeter1 *meter = m_frmMeter1.get();

        // 1. AC line text; any other status keeps the previous text.
        if (!power.ac)
            return;
        switch (*power.ac) {
        case PowerSource::kAcBattery:
            //: The status window's first line: the power source.
            Label1->setCaption(tr("Not using AC power"));
            break;
        case PowerSource::kAcMains:
            //: The status window's first line: the power source.
            Label1->setCaption(tr("Using AC power"));
            break;
        case PowerSource::kUnknown:
            //: The status window's first line: the power source.
            Label1->setCaption(tr("Unknown AC power status"));
            break;
        default:
            break;
        }

        // 2. Percentage text, empty while the charge is unknown.
        if (!power.percent)
            return;
        QString sPercent;
        if (*power.percent != PowerSource::kUnknown) {
            sPercent = decimalText(*power.percent);
            if (iDebugPercent >= 0)
                sPercent = decimalText(iDebugPercent);
            Label2->setCaption(sPercent + u'%');
        } else {
            //: The status window's second line, in place of the charge in percent.
            Label2->setCaption(tr("Battery charge status not known"));
        }

        // 3. Time texts.
        if (!power.seconds)
            return;
        if (*power.seconds != PowerSource::kUnknownTime) {
            Label3->setCaption(hoursMinutes(*power.seconds));
            meter->lblTime->setCaption(hoursMinutes(*power.seconds));
        } else {
            if (power.held && !sPercent.isEmpty()) {
                //: The status window's third line, in place of the time left, on mains while
                //: the battery is kept from charging at the limit set for it (%1 is its
                //: charge in percent).
                Label3->setCaption(tr("Battery held at its charge limit, %1%").arg(sPercent));
            } else {
                //: The status window's third line, in place of the time left (such as 4:00).
                Label3->setCaption(tr("Cannot determine remaining battery time"));
            }
            //: Short for "charging": the meter's bottom line in place of the time left
            //: (such as 4:00) while the battery charges or its time is unknown. At most
            //: three or four narrow letters: the meter is 23 pixels wide.
            meter->lblTime->setCaption(tr("Chg"));
        }

        // 4.
        meter->lblPercent->setCaption(sPercent + u'%');

        // 5. Fill height in proportion to the outline.
        const double percent = toReal(sPercent);
        meter->shpPercent->setHeight(static_cast<float>(percent / 100.0 * meter->shpOutline->Height()));

        // 6. The fill grows upwards from the bottom of the outline. Its
        //    bottom edge is placed 10 twips (less than a pixel) below the
        //    outline's, not on it; the height is read back as the fill
        //    reports it.
        const double outlineHeight = meter->shpOutline->Height();
        const double fillHeight = meter->shpPercent->Height();
        const double outlineTop = meter->shpOutline->Top();
        meter->shpPercent->setTop(static_cast<float>(outlineHeight - fillHeight + outlineTop + 10.0));

        // 7.
        g.iPercent = toInt16(sPercent);
    } catch (const Error &) {}
}

} // namespace ampelle
