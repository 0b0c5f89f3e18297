// Writes the program's icon as the files an icon theme holds, from the
// drawing the program itself paints: a PNG per size and a scalable SVG.
//
//   ampelle_icon_files FOLDER
//
// gives FOLDER/<size>x<size>/apps/<app id>.png and
// FOLDER/scalable/apps/<app id>.svg. Run by the build; not installed.

#include "state/device_icon.h"
#include "state/version.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

using namespace ampelle;

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    // Painting needs no display, but the painter wants an application object.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QString file = QLatin1String(kAppId);

    for (int size : kDeviceIconSizes) {
        const QString dir = QStringLiteral("%1x%1/apps").arg(size);
        const QString path = folder.filePath(dir + u'/' + file + QStringLiteral(".png"));
        if (!folder.mkpath(dir) || !drawDeviceIcon(size).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }

    // The drawing's own 32-unit grid is the SVG's view box, so its edges
    // stay on whole units.
    const QString path = folder.filePath(QStringLiteral("scalable/apps/") + file + QStringLiteral(".svg"));
    if (!folder.mkpath(QStringLiteral("scalable/apps"))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(32, 32));
    svg.setViewBox(QRect(0, 0, 32, 32));
    svg.setTitle(QStringLiteral("Ampelle"));
    svg.setDescription(QStringLiteral("A grey hand-held device with a small screen and a red light"));
    QPainter painter;
    if (!painter.begin(&svg)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    paintDeviceIcon(painter, 32);
    painter.end();
    return 0;
}
