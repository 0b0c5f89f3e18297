#include "support/test_platform.h"

#include <QFont>

#include "state/settings_keys.h"

namespace ampelle::test {

TestEnvironment::TestEnvironment()
    : g(host)
{
#ifdef _WIN32
    // Windows has Arial and Courier New; the offscreen platform under Wine
    // has the faces of the test's font folder, where their metric twins
    // stand in for them (as the Linux tests get them through fontconfig).
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
#endif
}

void TestEnvironment::storeExtra(const QString &key, const QString &text)
{
    settings.SaveSetting(QString::fromLatin1(kSettingsApp), QString::fromLatin1(kExtrasSection), key, text);
    settings.flush(QString::fromLatin1(kSettingsApp));
}

void TestEnvironment::store(const QString &key, const QString &text)
{
    settings.SaveSetting(QString::fromLatin1(kSettingsApp), QString::fromLatin1(kSettingsSection), key, text);
    settings.flush(QString::fromLatin1(kSettingsApp));
}

std::optional<QString> TestEnvironment::stored(const QString &key)
{
    // A default no stored value can equal tells an absent key.
    const QString absent = QStringLiteral("\x01absent");
    const QString value
        = settings.GetSetting(QString::fromLatin1(kSettingsApp), QString::fromLatin1(kSettingsSection), key, absent);
    // Only the marker means absent; an empty string from the store still counts as a value.
    if (value == absent)
        return std::nullopt;
    return value;
}

} // namespace ampelle::test
