#pragma once

#include <QCoreApplication>

namespace ampelle {

struct ExtraSettings;
class Notices;

// The note when the battery becomes full on mains, once per charge.
class ChargedNote {
    Q_DECLARE_TR_FUNCTIONS(ampelle::ChargedNote)

public:
    ChargedNote(const ExtraSettings &extras, Notices &notices);

    // A monitor tick's status S, whether its charge is known, and whether
    // the battery counts as full.
    void check(qint16 S, bool percentKnown, bool full);

private:
    const ExtraSettings &m_extras;
    Notices &m_notices;
    bool m_noted = false;
    // The previous tick found the battery charging on mains.
    bool m_wasChargingOnMains = false;
};

} // namespace ampelle
