#include "core/command_line.h"

#include "state/version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

namespace ampelle {

namespace {

// Qt's own options, which the application object takes out of argv: those
// that take a value, then those that do not. Listed so that they parse
// here, and hidden from the help, which is about the program's own.
const char *const kQtValueOptions[]
    = {"platform", "platformpluginpath", "platformtheme", "plugin", "display", "geometry", "qwindowgeometry",
        "qwindowicon", "qwindowtitle", "title", "name", "session", "style", "stylesheet", "qmljsdebugger"};
const char *const kQtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

QString translated(const char *text)
{
    return QCoreApplication::translate("CommandLine", text);
}

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

CommandLine readCommandLine(int argc, const char *const *argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const QString program = arguments.isEmpty() ? QStringLiteral("ampelle") : QFileInfo(arguments.first()).fileName();

    QCommandLineParser parser;
    // Qt's options are single words after one dash (-platform xcb); so are
    // the program's, with one dash or two.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    //: The help's description; lines of at most 80 characters. The option names
    //: (-platform, -display) stay as they are.
    parser.setApplicationDescription(translated(QT_TRANSLATE_NOOP("CommandLine",
        "A battery meter for laptops: the battery and mains status in the system tray,\n"
        "in a slim bar graph at a bottom corner of the screen, and in short messages\n"
        "when the power source changes. A second start on the same display shows the\n"
        "running one's status window.\n"
        "Qt's standard options, such as -platform and -display, are accepted as well.")));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
        translated(QT_TRANSLATE_NOOP("CommandLine", "Show this help and exit.")));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
        translated(QT_TRANSLATE_NOOP("CommandLine", "Show the version and exit.")));
    parser.addOption(help);
    parser.addOption(version);
    for (const char *name : kQtValueOptions) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : kQtFlagOptions) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    // The parser names the program as the application object was started,
    // or with a placeholder where there is none; the usage names it as the
    // user typed it, without its folder.
    const QString named = QCoreApplication::instance() ? QCoreApplication::arguments().constFirst()
                                                       : QStringLiteral("<executable_name>");
    const auto usage = [&] {
        QString text = parser.helpText();
        const qsizetype at = text.indexOf(named);
        return at < 0 ? text : text.replace(at, named.size(), program);
    };

    CommandLine result;
    if (!parser.parse(arguments)) {
        print(stderr, QStringLiteral("%1: %2\n%3").arg(program, parser.errorText(), usage()));
        result.exitStatus = 2;
        return result;
    }
    if (!parser.positionalArguments().isEmpty()) {
        print(stderr,
            //: %1 is the program's name, %2 the argument, %3 the usage that follows.
            translated(QT_TRANSLATE_NOOP("CommandLine", "%1: unexpected argument: %2\n%3"))
                .arg(program, parser.positionalArguments().first(), usage()));
        result.exitStatus = 2;
        return result;
    }
    if (parser.isSet(help)) {
        print(stdout, usage());
        result.exitStatus = 0;
        return result;
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("Ampelle %1\n").arg(QLatin1String(kVersionText)));
        result.exitStatus = 0;
        return result;
    }
    result.display = parser.value(QStringLiteral("display"));
    return result;
}

} // namespace ampelle
