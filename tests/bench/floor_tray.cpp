// The floor the benchmark measures the program against: the least a Qt tray
// program of the same kind does. A tray icon, a 23 x 201 label window and one
// file read every two seconds into the label. Not part of the product.

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);

    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::darkGreen);
    QSystemTrayIcon tray{QIcon(pixmap)};
    tray.setToolTip(QStringLiteral("floor"));
    tray.show();

    QLabel label;
    label.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
    label.setFixedSize(23, 201);
    label.move(25, 532);
    label.show();

    const auto read = [&] {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            label.setText(QString::fromUtf8(file.read(64)).trimmed());
    };
    read();
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, read);
    timer.start(2000);
    return app.exec();
}
