#include "state/extra_settings.h"

#include "forms/convert.h"
#include "platform/error.h"
#include "platform/settings_store.h"

#include <cstdio>

namespace ampelle {

namespace {

QString text(const char *latin1)
{
    return QString::fromLatin1(latin1);
}

void warn(const ExtraOption &option, const QString &stored, const char *expected)
{
    std::fprintf(stderr, "ampelle: setting %s holds \"%s\", which is not %s; using %s\n", option.key,
        stored.toLocal8Bit().constData(), expected, option.defaultText);
}

int readNumber(const ExtraOption &option, const QString &stored)
{
    int value = 0;
    if (readExtraNumber(option, stored, &value))
        return value;
    const QByteArray expected
        = QStringLiteral("a whole number from %1 to %2").arg(option.least).arg(option.most).toLatin1();
    warn(option, stored, expected.constData());
    readExtraNumber(option, text(option.defaultText), &value);
    return value;
}

CriticalAction readAction(const QString &stored)
{
    for (const CriticalActionName &name : kCriticalActionNames) {
        if (stored.trimmed().compare(text(name.stored), Qt::CaseInsensitive) == 0)
            return name.action;
    }
    warn(kCriticalAction, stored, "none, suspend, hybrid-sleep, hibernate, power-off or command");
    return CriticalAction::None;
}

} // namespace

bool readExtraNumber(const ExtraOption &option, const QString &stored, int *value)
{
    try {
        // Whole numbers only: a fraction would be rounded by the conversion.
        const double exact = toReal(stored);
        const qint16 whole = toInt16(stored);
        if (exact != whole || whole < option.least || whole > option.most)
            return false;
        *value = whole;
        return true;
    } catch (const Error &) {
        return false;
    }
}

QString criticalActionName(CriticalAction action)
{
    for (const CriticalActionName &name : kCriticalActionNames) {
        if (name.action == action)
            return text(name.stored);
    }
    return text(kCriticalAction.defaultText);
}

ExtraSettings readExtraSettings(SettingsStore &store, const QString &app)
{
    const QString section = text(kExtrasSection);
    const auto stored = [&](const ExtraOption &option) {
        return store.GetSetting(app, section, text(option.key), text(option.defaultText));
    };
    ExtraSettings extras;
    extras.trayLevel = readNumber(kTrayLevel, stored(kTrayLevel)) == 1;
    extras.criticalAction = readAction(stored(kCriticalAction));
    extras.criticalLevel = readNumber(kCriticalLevel, stored(kCriticalLevel));
    extras.criticalDelay = readNumber(kCriticalDelay, stored(kCriticalDelay));
    extras.criticalCommand = stored(kCriticalCommand);
    extras.chargedNote = readNumber(kChargedNote, stored(kChargedNote)) == 1;
    return extras;
}

void saveExtraSettings(SettingsStore &store, const QString &app, const ExtraSettings &extras)
{
    const QString section = text(kExtrasSection);
    const auto save = [&](const ExtraOption &option, const QString &value) {
        store.SaveSetting(app, section, text(option.key), value);
    };
    save(kTrayLevel, decimalText(extras.trayLevel ? 1 : 0));
    save(kCriticalAction, criticalActionName(extras.criticalAction));
    save(kCriticalLevel, decimalText(extras.criticalLevel));
    save(kCriticalDelay, decimalText(extras.criticalDelay));
    save(kCriticalCommand, extras.criticalCommand);
    save(kChargedNote, decimalText(extras.chargedNote ? 1 : 0));
}

} // namespace ampelle
