#include "platform/history_store.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace ampelle;

// Two programs recording into one history file at once, each appending and
// rewriting it (tests/platform/history_writer.cpp): neither loses what the
// other wrote, and the file stays in time order.
class TestHistorySharing : public QObject {
    Q_OBJECT

private slots:
    void twoWritersKeepEverySampleOnce()
    {
        QTemporaryDir dir;
        constexpr qint64 kStart = 1766390400;
        constexpr int kMinutes = 6 * 60;
        // The second writes every three minutes, so that its samples come
        // after later ones of the first and are merged in; both have the
        // whole file rewritten every few minutes.
        struct Writer {
            qint64 start;
            int flushEvery;
            int rewriteEvery;
            double watts;
        };
        const Writer writers[] = {{kStart, 1, 5, 1.0}, {kStart + 30, 3, 7, 2.0}};
        std::vector<std::unique_ptr<QProcess>> processes;
        for (const Writer &w : writers) {
            auto &process = processes.emplace_back(std::make_unique<QProcess>());
            process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            process->start(QStringLiteral(AMPELLE_HISTORY_WRITER),
                {dir.path(), QString::number(w.start), QString::number(kMinutes), QString::number(w.flushEvery),
                    QString::number(w.rewriteEvery), QString::number(w.watts, 'f', 1)});
            QVERIFY(process->waitForStarted());
        }
        // Both have read the empty history before either writes.
        for (auto &process : processes) {
            QTRY_VERIFY_WITH_TIMEOUT(process->canReadLine(), 30000);
            // (A line end on Windows is "\r\n".)
            QCOMPARE(process->readLine().trimmed(), QByteArray("loaded"));
        }
        // Both go at once.
        for (auto &process : processes) {
            process->write("go\n");
            QVERIFY(process->waitForBytesWritten());
        }
        for (auto &process : processes) {
            QVERIFY(process->waitForFinished(60000));
            QCOMPARE(process->exitStatus(), QProcess::NormalExit);
            QCOMPARE(process->exitCode(), 0);
        }

        HistoryFileStore store(dir.path());
        const LoadedHistory loaded = store.load();
        QCOMPARE(loaded.skippedLines, 0);
        QCOMPARE(int(loaded.samples.size()), 2 * kMinutes);
        QVERIFY(std::is_sorted(loaded.samples.begin(), loaded.samples.end(),
            [](const HistorySample &a, const HistorySample &b) { return a.time < b.time; }));
        // In time order the two alternate: every minute of each, once.
        for (std::size_t i = 0; i < loaded.samples.size(); ++i) {
            const Writer &w = writers[i % 2];
            const HistorySample want{w.start + qint64(i / 2) * 60, 100 - int(i / 2 + 1) % 100, 0, w.watts};
            QVERIFY2(loaded.samples[i] == want,
                qPrintable(QStringLiteral("sample %1 at %2").arg(i).arg(loaded.samples[i].time)));
        }
        QFile file(store.path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().count("# Ampelle battery history"), 1);
    }
};

QTEST_GUILESS_MAIN(TestHistorySharing)
#include "tst_history_sharing.moc"
