// Writes seeds for the settings loader's fuzzer from the table of stored
// options, so that every key, in its own section, is among the inputs the
// fuzzer starts from, however the table grows.
//
//   fuzz_settings_seeds FOLDER
//
// gives FOLDER/defaults (every key at its default) and FOLDER/ends (every
// number at the ends of its range and just past them, every colour and
// choice at another value).

#include "state/settings_table.h"

#include <QFile>
#include <QMap>
#include <QString>

#include <cmath>
#include <cstdio>
#include <string_view>

using namespace ampelle;

namespace {

bool write(const QString &path, const QMap<QString, QStringList> &sections)
{
    QByteArray text;
    for (auto it = sections.cbegin(); it != sections.cend(); ++it) {
        text += '[' + it.key().toLatin1() + "]\n";
        for (const QString &line : it.value())
            text += line.toLatin1() + '\n';
    }
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

QString number(double value)
{
    return QString::number(value, 'g', 15);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QMap<QString, QStringList> defaults;
    QMap<QString, QStringList> ends;
    for (const StoredSetting &entry : kSettings) {
        const QString section = QString::fromLatin1(entry.section);
        const QString key = QString::fromLatin1(entry.key);
        defaults[section] << key + u'=' + QString::fromLatin1(entry.defaultText);
        QString other;
        switch (entry.kind) {
        case OptionKind::Flag:
        case OptionKind::Int16:
        case OptionKind::NumberText:
            // Past the upper end where the range has one; the lower end
            // goes to the next copy of the key, which the store keeps.
            other = std::isinf(entry.range.most) ? QStringLiteral("1e308") : number(entry.range.most + 1);
            ends[section] << key + u'='
                    + (std::isinf(entry.range.least) ? QStringLiteral("-1e308") : number(entry.range.least));
            break;
        case OptionKind::ColourText:
            other = QStringLiteral("FFFFFG");
            break;
        case OptionKind::Choice:
            other = optionChoices(entry).value(optionChoices(entry).size() - 1);
            break;
        case OptionKind::MenuCheck:
            other = QStringLiteral("1");
            break;
        case OptionKind::Text:
            other = QStringLiteral("\"a b\" c");
            break;
        case OptionKind::Position:
            other = QStringLiteral("-2147483649");
            break;
        }
        ends[section] << key + u'=' + other;
    }
    if (!write(folder + QStringLiteral("/defaults"), defaults) || !write(folder + QStringLiteral("/ends"), ends)) {
        std::fprintf(stderr, "%s: cannot write the seeds in %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
