// Writes the manual page with its lists of options made from the table of
// stored options, so that the page names every key with its default.
//
//   ampelle_manual_page TEMPLATE PAGE
//
// copies TEMPLATE to PAGE, putting in place of each line
// `.\" options: SECTION` the entries of that section. Run by the build; not
// installed.

#include "state/settings_table.h"

#include <QFile>
#include <QString>

#include <cstdio>

using namespace ampelle;

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s TEMPLATE PAGE\n", argv[0]);
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    const QString marker = QStringLiteral(".\\\" options: ");
    QString page;
    for (const QString &line : QString::fromUtf8(in.readAll()).split(u'\n')) {
        if (line.startsWith(marker)) {
            const QByteArray section = line.mid(marker.size()).trimmed().toLatin1();
            page += manualEntries(section.constData());
            // Drop the newline the entries end with: the split line's own
            // follows.
            page.chop(1);
        } else {
            page += line;
        }
        page += u'\n';
    }
    page.chop(1);
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(page.toUtf8()) < 0 || !out.flush()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
