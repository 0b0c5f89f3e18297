#include "core/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>

namespace ampelle {

namespace {

// A catalogue's name for a language in the forms the desktop gives it
// ("de-DE", "de_DE.UTF-8", "pt-BR", "zh-Hans-CN"): with the territory
// first, then without it.
QStringList catalogueNames(const QString &language)
{
    const QLocale locale(language);
    if (locale.language() == QLocale::C)
        return {};
    const QString code = QLocale::languageToCode(locale.language());
    const auto withTerritory = [&](const QLocale &l) { return code + u'_' + QLocale::territoryToCode(l.territory()); };
    // The territory asked for and then the language alone; a language asked
    // for without one also where it is spoken most ("pt" finds "pt_BR", "zh"
    // finds "zh_CN"), but Portugal's Portuguese is not Brazil's.
    if (language.contains(QRegularExpression(QStringLiteral("[-_]"))))
        return {withTerritory(locale), code};
    return {code, withTerritory(QLocale(code))};
}

bool isEnglish(const QString &language)
{
    return QLocale(language).language() == QLocale::English;
}

} // namespace

Translations::Translations(const QStringList &languages, const QStringList &folders, QObject *application)
    : QObject(application)
{
    for (const QString &language : languages) {
        // English is the program's own: a later choice does not replace it.
        if (isEnglish(language))
            break;
        for (const QString &name : catalogueNames(language)) {
            for (const QString &folder : folders) {
                // The language as the catalogue names it: Qt's loader also
                // tries the name without its last part.
                if (m_own.load(QStringLiteral("ampelle_") + name, folder)) {
                    m_language = m_own.language();
                    break;
                }
            }
            if (!m_language.isEmpty())
                break;
        }
        if (!m_language.isEmpty())
            break;
    }
    if (m_language.isEmpty())
        return;
    QCoreApplication::installTranslator(&m_own);
    // Qt names its catalogues the same way; one without the territory serves
    // where Qt has no other.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (m_qt.load(QStringLiteral("qtbase_") + m_language, qtFolder)
        || m_qt.load(QStringLiteral("qtbase_") + m_language.section(u'_', 0, 0), qtFolder))
        QCoreApplication::installTranslator(&m_qt);
}

Translations::Translations(QObject *application)
    : Translations(desktopLanguages(), programFolders(), application)
{}

// Each translator takes itself off the application object as it goes.
Translations::~Translations() = default;

QStringList Translations::desktopLanguages()
{
    // The locale that messages follow, as the C library picks it.
    QString messages;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = qEnvironmentVariable(name);
        if (!messages.isEmpty())
            break;
    }
    const QString base = messages.section(u'.', 0, 0).section(u'@', 0, 0);
    if (base.isEmpty() || base == QLatin1String("C") || base == QLatin1String("POSIX"))
        return {};
    return QLocale::system().uiLanguages();
}

QStringList Translations::programFolders()
{
    const QString dir = QCoreApplication::applicationDirPath();
    return {dir + QStringLiteral("/translations"), dir + QStringLiteral("/../share/ampelle/translations")};
}

} // namespace ampelle
