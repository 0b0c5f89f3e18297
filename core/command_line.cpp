#include "core/command_line.h"

#include "state/version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <string_view>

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

bool isQtValueOption(std::string_view name)
{
    for (const char *option : kQtValueOptions) {
        if (name == option)
            return true;
    }
    return false;
}

// "-name=value" and "--name=value" of Qt's value options as two words; the
// value of a two-word option stays as it is, whatever it looks like.
std::vector<std::string> qtArgumentsOf(int argc, const char *const *argv)
{
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const std::size_t dashes = argument.starts_with("--") ? 2 : argument.starts_with("-") ? 1 : 0;
        const std::size_t equals = argument.find('=');
        const std::string_view name
            = argument.substr(dashes, equals == std::string_view::npos ? equals : equals - dashes);
        if (i == 0 || dashes == 0 || !isQtValueOption(name)) {
            arguments.emplace_back(argument);
        } else if (equals != std::string_view::npos) {
            arguments.emplace_back(argument.substr(0, equals));
            arguments.emplace_back(argument.substr(equals + 1));
        } else {
            arguments.emplace_back(argument);
            if (i + 1 < argc)
                arguments.emplace_back(argv[++i]);
        }
    }
    return arguments;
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
    const QStringList displays = parser.values(QStringLiteral("display"));
    result.display = displays.isEmpty() ? QString() : displays.last();
    result.qtArguments = qtArgumentsOf(argc, argv);
    return result;
}

QtArgv::QtArgv(std::vector<std::string> arguments)
    : argc(int(arguments.size()))
    , m_arguments(std::move(arguments))
{
    for (std::string &argument : m_arguments)
        m_pointers.push_back(argument.data());
    m_pointers.push_back(nullptr);
}

} // namespace ampelle
