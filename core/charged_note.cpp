#include "core/charged_note.h"

#include "core/notices.h"
#include "platform/power_source.h"
#include "state/extra_settings.h"

namespace ampelle {

ChargedNote::ChargedNote(const ExtraSettings &extras, Notices &notices)
    : m_extras(extras)
    , m_notices(notices)
{}

void ChargedNote::check(qint16 S, bool percentKnown, bool full)
{
    const bool onMains = S == PowerSource::kAcMains && percentKnown;
    const bool charging = onMains && !full;
    if (S == PowerSource::kAcBattery)
        m_noted = false;
    // Only a battery seen charging and then full counts: one that is full
    // at start-up, or when the charger is plugged in, is no news.
    if (m_extras.chargedNote && onMains && full && m_wasChargingOnMains && !m_noted) {
        m_noted = true;
        m_notices.ShowNotice(tr("Battery Fully Charged"), m_notices.messageSeconds());
    }
    m_wasChargingOnMains = charging;
}

} // namespace ampelle
