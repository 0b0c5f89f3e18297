/*
 * Turns the environment's wish into a source of power readings and redirects reads when that
 * source changes. createSystemPowerSource() builds the candidates once; afterwards each forwarded
 * read passes through inUse(), which asks chosen() again and compares the answer with m_told. Only
 * inUse() records a switch, so nameInUse() can consult chosen() without causing one.
 */
#include "platform/linux/system_power_source.h"

#include "platform/linux/sysfs/sysfs_power_source.h"

#include <QDBusConnection>

#include <cstdio>

namespace ampelle {

PowerSourceChoice powerSourceChoice(const QString &forced, bool supplyFolderSet, QString *complaint)
{
    const QString name = forced.trimmed().toLower();
    if (name == QLatin1String("upower"))
        return PowerSourceChoice::UPower;
    if (name == QLatin1String("sysfs"))
        return PowerSourceChoice::Files;
    // The value is compared trimmed and in lower case, so " SysFS " is accepted and blanks alone
    // count as unset. The complaint quotes it as given, and complaint may be null.
    if (!name.isEmpty() && complaint)
        *complaint = QStringLiteral("AMPELLE_POWER_SOURCE is \"%1\", which is neither upower nor sysfs; "
                                    "choosing the power source as if it were unset")
                         .arg(forced);
    return supplyFolderSet ? PowerSourceChoice::Files : PowerSourceChoice::Automatic;
}

// A null upower turns any choice into Files, which is why chosen() may dereference m_upower in its
// other branches. files must never be null.
SystemPowerSource::SystemPowerSource(PowerSourceChoice choice, std::unique_ptr<UPowerPowerSource> upower,
    std::unique_ptr<PowerSource> files, QString filesName)
    : m_choice(upower ? choice : PowerSourceChoice::Files)
    , m_upower(std::move(upower))
    , m_files(std::move(files))
    , m_filesName(std::move(filesName))
{
    // m_told is still null here, so this announces and starts over the first source before any
    // read.
    inUse();
}

PowerSource &SystemPowerSource::chosen()
{
    switch (m_choice) {
    case PowerSourceChoice::UPower:
        return *m_upower;
    case PowerSourceChoice::Files:
        return *m_files;
    case PowerSourceChoice::Automatic:
        break;
    }
    return m_upower->isAvailable() ? static_cast<PowerSource &>(*m_upower) : *m_files;
}

QString SystemPowerSource::nameInUse()
{
    if (&chosen() == m_files.get())
        return m_filesName;
    // The second wording needs a forced UPower, since the automatic choice would have fallen back
    // to the files.
    return m_upower->isAvailable() ? QStringLiteral("UPower on the system bus")
                                   : QStringLiteral("UPower on the system bus, which does not answer now");
}

// Both sources get the value, because inUse() does not pass it on when it switches.
void SystemPowerSource::setTypicalDraw(double watts)
{
    if (m_upower)
        m_upower->setTypicalDraw(watts);
    m_files->setTypicalDraw(watts);
}

PowerSource &SystemPowerSource::inUse()
{
    PowerSource &source = chosen();
    if (&source != m_told) {
        m_told = &source;
        source.startOver();
        std::fprintf(stderr, "ampelle: power status from %s\n", qPrintable(nameInUse()));
    }
    return source;
}

std::unique_ptr<PowerSource> createSystemPowerSource()
{
    QString complaint;
    const PowerSourceChoice choice = powerSourceChoice(qEnvironmentVariable("AMPELLE_POWER_SOURCE"),
        !qEnvironmentVariable("AMPELLE_POWER_SUPPLY_DIR").isEmpty(), &complaint);
    if (!complaint.isEmpty())
        std::fprintf(stderr, "ampelle: %s\n", qPrintable(complaint));

    // The files source is built even when UPower is forced, as setTypicalDraw() uses it
    // unconditionally.
    const QString folder = SysfsPowerSource::defaultFolder();
    std::unique_ptr<UPowerPowerSource> upower;
    // A machine without a system bus has a connection that is not connected;
    // the UPower source then never becomes available.
    if (choice != PowerSourceChoice::Files)
        upower = std::make_unique<UPowerPowerSource>(QDBusConnection::systemBus());
    return std::make_unique<SystemPowerSource>(choice, std::move(upower), std::make_unique<SysfsPowerSource>(folder),
        QStringLiteral("the kernel's power-supply files in %1").arg(folder));
}

} // namespace ampelle
