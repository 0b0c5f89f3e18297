#include "platform/history_store.h"
#include "support/decimal_comma.h"
#ifndef _WIN32
#include "support/full_disk.h"
#endif

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifndef _WIN32
#include <sys/stat.h>
#endif

using namespace ampelle;

// Lets a table column carry an optional sample through addColumn and QFETCH. The macro specialises
// a Qt template, so it must stand outside every namespace.
Q_DECLARE_METATYPE(std::optional<HistorySample>)

namespace {

// Without watts the draw is unknown, which the file shows as "-": sample(1766390460, 79, 0) is
// written "1766390460 79 0 -".
HistorySample sample(qint64 time, int percent, int ac, double watts = HistorySample::kUnknownDraw)
{
    return {time, percent, ac, watts};
}

// Replaces the whole content; the folder must exist already, as QFile makes none. A failed QVERIFY
// returns from this helper only: the test is marked as failed, but its next lines still run. The
// file is closed on return, so the store then reads the complete text.
void writeFile(const QString &path, const QByteArray &text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

#ifndef _WIN32
mode_t modeOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}
#endif

// Keeps order and repeats, so comparing the result also checks sorting and that no sample appears
// twice.
QList<qint64> timesOf(const std::vector<HistorySample> &samples)
{
    QList<qint64> times;
    for (const HistorySample &s : samples)
        times << s.time;
    return times;
}

} // namespace

class TestHistoryFile : public QObject {
    Q_OBJECT

    test::DecimalCommaLocale m_comma;

private slots:
    // Each line in the C locale and again with a decimal comma: neither the
    // reading nor the writing may follow the locale.
    void line_data()
    {
        QTest::addColumn<bool>("comma");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<std::optional<HistorySample>>("parsed");

        const struct {
            const char *name;
            QByteArray line;
            std::optional<HistorySample> parsed;
        } rows[] = {
            {"on battery with a draw", "1766390400 80 0 12.5", sample(1766390400, 80, 0, 12.5)},
            {"on mains, draw unknown", "1766390400 100 1 -", sample(1766390400, 100, 1)},
            {"status unknown, no draw", "1766390400 0 255 0.0", sample(1766390400, 0, 255, 0.0)},
            {"blanks around fields", "  1766390400  80 0 7.0 ", sample(1766390400, 80, 0, 7.0)},
            // As it is written: to a tenth of a watt.
            {"a draw past the tenth", "1766390400 80 0 12.57", sample(1766390400, 80, 0, 12.6)},
            {"a draw of 10 kW", "1766390400 80 0 10000.0", sample(1766390400, 80, 0, 10000.0)},
            {"a draw past 10 kW", "1766390400 80 0 10000.1", std::nullopt},
            {"a comma is no decimal point", "1766390400 80 0 12,5", std::nullopt},
            {"cut short", "1766390400 80 0", std::nullopt},
            {"a field too many", "1766390400 80 0 1.0 9", std::nullopt},
            {"charge above 100", "1766390400 101 0 -", std::nullopt},
            {"negative charge", "1766390400 -1 0 -", std::nullopt},
            {"status not 0, 1 or 255", "1766390400 80 2 -", std::nullopt},
            {"time not a number", "yesterday 80 0 -", std::nullopt},
            {"time before 1970", "-60 80 0 -", std::nullopt},
            {"negative draw", "1766390400 80 0 -3.0", std::nullopt},
            {"draw not a number", "1766390400 80 0 nan", std::nullopt},
            {"comment", "# 1766390400 80 0 -", std::nullopt},
            {"empty", "", std::nullopt},
        };
        for (const char *locale : {"C", "de_DE"}) {
            for (const auto &row : rows)
                QTest::addRow("%s: %s", locale, row.name) << (locale[0] == 'd') << row.line << row.parsed;
        }
    }

    void line()
    {
        QFETCH(bool, comma);
        QFETCH(QByteArray, line);
        QFETCH(std::optional<HistorySample>, parsed);
        if (comma && !m_comma.available())
            QSKIP("no German locale here and localedef could not make one");
        if (comma)
            m_comma.enter();
        // Reading and writing back both happen while the locale is in force; the checks wait until
        // it has been left.
        const std::optional<HistorySample> got = parseHistoryLine(line);
        // A sample written back reads as itself, with '.' as the point.
        const QByteArray written = got ? historyLine(*got) : QByteArray();
        // Must come before the comparisons: a failed QCOMPARE returns at once, and the decimal
        // comma would then stay on for the rows that follow. It is called on the C rows too, where
        // nothing was entered.
        m_comma.leave();

        QCOMPARE(got, parsed);
        if (got) {
            QCOMPARE(parseHistoryLine(written), got);
            QVERIFY(!written.contains(','));
            // simplified() trims the ends and folds runs of blanks, so equality means single
            // blanks between the fields and no line break at the end.
            QCOMPARE(written.simplified(), written);
        }
    }

    void load_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QList<qint64>>("times");
        QTest::addColumn<int>("skipped");

        const QByteArray good = "# Ampelle battery history\n1766390400 80 0 12.5\n1766390460 79 0 12.0\n";
        QTest::newRow("good lines") << good << QList<qint64>{1766390400, 1766390460} << 0;
        QTest::newRow("torn last line") << good + "1766390520 7" << QList<qint64>{1766390400, 1766390460} << 1;
        // Cut inside the draw, the line still reads as a sample; only its
        // missing line break tells it was not finished.
        QTest::newRow("torn last line that reads as whole")
            << good + "1766390520 79 0 1" << QList<qint64>{1766390400, 1766390460} << 1;
        // Only one line counts as skipped here: the blank line after the garbage is passed over
        // without being counted.
        QTest::newRow("garbage between good lines")
            << QByteArray("1766390400 80 0 -\n") + QByteArray("\x01\xff\xfe garbage\n\n") + "1766390460 79 1 -\n"
            << QList<qint64>{1766390400, 1766390460} << 1;
        // The length is given because the text holds zero bytes. Without it the array would end at
        // the first of them and lose both line breaks, and with them the two lines to be counted.
        QTest::newRow("nothing but garbage") << QByteArray("PK\x03\x04\x00\x00\nzz\n", 10) << QList<qint64>{} << 2;
        QTest::newRow("empty file") << QByteArray() << QList<qint64>{} << 0;
    }

    void load()
    {
        QFETCH(QByteArray, text);
        QFETCH(QList<qint64>, times);
        QFETCH(int, skipped);
        QTemporaryDir dir;
        HistoryFileStore store(dir.path());
        writeFile(store.path(), text);

        const LoadedHistory loaded = store.load();
        QCOMPARE(timesOf(loaded.samples), times);
        QCOMPARE(loaded.skippedLines, skipped);
        // A problem is reported exactly when a line was skipped. Even a file of nothing but
        // garbage is not "unreadable": that flag is for a file that could not be read at all.
        QCOMPARE(loaded.problem.isEmpty(), skipped == 0);
        QVERIFY(!loaded.unreadable);
    }

    // A missing file gives a problem text that names the path, but does not set unreadable, which
    // sets it apart from the next case.
    void missingFileIsAnEmptyHistoryWithAWord()
    {
        QTemporaryDir dir;
        HistoryFileStore store(dir.filePath(QStringLiteral("not-yet")));
        const LoadedHistory loaded = store.load();
        QVERIFY(loaded.samples.empty());
        QVERIFY(loaded.problem.contains(store.path()));
        QVERIFY(!loaded.unreadable);
    }

    void unreadableFileIsAnEmptyHistoryLeftAlone()
    {
        QTemporaryDir dir;
        HistoryFileStore store(dir.path());
        // A folder where the file should be cannot be read as one.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("history")));
        const LoadedHistory loaded = store.load();
        QVERIFY(loaded.samples.empty());
        QVERIFY(loaded.unreadable);
        QVERIFY(!loaded.problem.isEmpty());
    }

    // A line the program cannot read may be a later version's, or a sample
    // cut short: it stays as it was, after the sample it followed, through
    // appends and rewrites alike, and is never read as a sample.
    void linesItCannotReadAreKept_data()
    {
        // The expected text has the current header first, then the old lines in their places, then
        // the added samples.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("rewritten");
        QTest::addColumn<int>("skipped");

        const QByteArray header = "# Ampelle battery history: seconds-since-epoch percent ac-status watts\n";
        const QByteArray first = "1766390400 80 0 12.5\n";
        // What the rewrite adds: the next two samples, one of them known already.
        const QByteArray added = "1766390460 79 0 -\n1766390520 78 1 -\n";
        QTest::newRow("a torn last line") << first + "1766390460 7" << header + first + "1766390460 7\n" + added << 1;
        // The tail has all four fields, so a line break alone would turn it into a sample with a
        // draw of 1 W. The mark appended to it keeps it unreadable; the tail in the row above
        // lacks fields and needs only the line break.
        QTest::newRow("a torn last line that reads as a sample")
            << first + "1766390460 79 0 1" << header + first + "1766390460 79 0 1 #cut-short\n" + added << 1;
        QTest::newRow("a later version's line") << first + "1766390430 80 0 12.5 cpu=4.0\n"
                                                << header + first + "1766390430 80 0 12.5 cpu=4.0\n" + added << 1;
        // Both old lines are kept below the new header, but only "format 2" counts as skipped, as
        // a comment line does not.
        QTest::newRow("lines before every sample")
            << "# Ampelle 2 battery history\nformat 2\n" + first
            << header + "# Ampelle 2 battery history\nformat 2\n" + first + added << 1;
        // The sample of 1766390460 is in the file and is also handed to rewrite, yet it appears
        // once, after the garbage that followed the first sample.
        QTest::newRow("garbage between samples") << first + "\x01\xff garbage\n" + "1766390460 79 0 -\n"
                                                 << header + first + "\x01\xff garbage\n" + added << 1;
    }

    void linesItCannotReadAreKept()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, rewritten);
        QFETCH(int, skipped);
        QTemporaryDir dir;
        HistoryFileStore store(dir.path());
        writeFile(store.path(), text);
        QCOMPARE(store.load().skippedLines, skipped);

        // A limit of 0 drops nothing for its age. The result lists the samples only; the kept
        // lines show just in the file.
        const std::optional<std::vector<HistorySample>> merged
            = store.rewrite({sample(1766390460, 79, 0), sample(1766390520, 78, 1)}, 0);
        QVERIFY(merged);
        QCOMPARE(timesOf(*merged), (QList<qint64>{1766390400, 1766390460, 1766390520}));
        QCOMPARE(readFile(store.path()), rewritten);
        // Read again, the kept lines are still no samples.
        const LoadedHistory loaded = store.load();
        QCOMPARE(timesOf(loaded.samples), timesOf(*merged));
        QCOMPARE(loaded.skippedLines, skipped);
        // No scratch file is left beside it (the lock stays).
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
            (QStringList{QStringLiteral("history"), QStringLiteral("history.lock")}));

        // Appends leave them be, too.
        QVERIFY(store.append({sample(1766390580, 77, 1)}));
        // The new sample is later than the last one, so it goes to the end and the bytes before it
        // stay the same, with no second header.
        QCOMPARE(readFile(store.path()), rewritten + "1766390580 77 1 -\n");
    }

    void appendClosesATornLine_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("appended");
        QTest::newRow("torn inside the draw") << QByteArray("1766390400 80 0 12.5\n1766390460 79 0 1")
                                              << QByteArray("1766390400 80 0 12.5\n1766390460 79 0 1 #cut-short\n");
        // No header is put in, since the file already has content.
        QTest::newRow("torn first line") << QByteArray("17663904") << QByteArray("17663904\n");
    }

    void appendClosesATornLine()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, appended);
        QTemporaryDir dir;
        HistoryFileStore store(dir.path());
        writeFile(store.path(), text);
        // The torn line has to be closed first. Otherwise "17663904" and the first new sample
        // would run together as "176639041766390520 78 0 11.0", four fields with a time far in the
        // future, and the sample would be lost.
        QVERIFY(store.append({sample(1766390520, 78, 0, 11.0), sample(1766390580, 78, 1)}));
        QCOMPARE(readFile(store.path()), appended + "1766390520 78 0 11.0\n1766390580 78 1 -\n");
        QCOMPARE(store.load().skippedLines, 1);
    }

    void appendMakesTheFolderAndTheFile()
    {
        QTemporaryDir dir;
        // Neither "state" nor "Ampelle" exists yet, so the first append has to make both levels.
        HistoryFileStore store(dir.filePath(QStringLiteral("state/Ampelle")));
        QVERIFY(store.append({sample(1766390400, 80, 0, 12.5)}));
        QVERIFY(store.append({sample(1766390460, 79, 0, 12.24)}));
        const QList<QByteArray> lines = readFile(store.path()).split('\n');
        QVERIFY(lines.first().startsWith('#'));
        // The draw is written with one decimal, so 12.24 becomes 12.2. The last, empty element
        // comes from the line break that ends the file, and mid(1) leaves out the header, which
        // the second append did not repeat.
        QCOMPARE(lines.mid(1), (QList<QByteArray>{"1766390400 80 0 12.5", "1766390460 79 0 12.2", ""}));
    }

    // Samples earlier than the file's last (another program's, or a clock
    // set back) keep the file in time order, and each sample stays once.
    void appendsKeepTheFileInOrder()
    {
        QTemporaryDir dir;
        HistoryFileStore store(dir.path());
        QVERIFY(store.append({sample(1766390400, 80, 0), sample(1766390520, 78, 0)}));
        // 1766390460 falls before the file's last sample and must be merged in; 1766390520 is the
        // same as one already there and is dropped, which leaves four.
        QVERIFY(store.append({sample(1766390460, 79, 0), sample(1766390520, 78, 0), sample(1766390580, 77, 0)}));
        const LoadedHistory loaded = store.load();
        QCOMPARE(timesOf(loaded.samples), (QList<qint64>{1766390400, 1766390460, 1766390520, 1766390580}));
        // Two different samples of one second are both kept.
        QVERIFY(store.append({sample(1766390580, 76, 1)}));
        // Four samples and this one make five: a repeat is judged by the whole sample, not by its
        // time alone.
        QCOMPARE(store.load().samples.size(), std::size_t(5));
    }

    void rewriteLeavesOutOnlyWhatIsTooOld()
    {
        QTemporaryDir dir;
        HistoryFileStore store(dir.path());
        writeFile(store.path(), "1766390400 80 0 -\nold garbage\n1766390460 79 0 -\nnew garbage\n1766390520 78 0 -\n");
        // The limit itself is kept: 1766390400 goes and 1766390460 stays. A line that cannot be
        // read shares the fate of the sample before it, so "old garbage" goes with the first and
        // "new garbage" stays with the second.
        const std::optional<std::vector<HistorySample>> merged = store.rewrite({sample(1766390580, 77, 0)}, 1766390460);
        QVERIFY(merged);
        QCOMPARE(timesOf(*merged), (QList<qint64>{1766390460, 1766390520, 1766390580}));
        QCOMPARE(readFile(store.path()).split('\n').mid(1),
            (QList<QByteArray>{"1766390460 79 0 -", "new garbage", "1766390520 78 0 -", "1766390580 77 0 -", ""}));
    }

    void unwritableFolderRefusesWrites()
    {
        QTemporaryDir dir;
        // A file where the folder should be: no user, root included, can
        // make the folder.
        writeFile(dir.filePath(QStringLiteral("blocked")), "x");
        HistoryFileStore store(dir.filePath(QStringLiteral("blocked/Ampelle")));
        // The two report failure differently: append with false, rewrite with an empty optional,
        // which is not the same as an empty list of samples.
        QVERIFY(!store.append({sample(1766390400, 80, 0)}));
        QVERIFY(!store.rewrite({sample(1766390400, 80, 0)}, 0));
    }

    // Whatever a sample holds, its line reads back: a draw beyond what the
    // reader takes is written as unknown, and the rest stands.
    void everyLineWrittenReadsBack_data()
    {
        QTest::addColumn<double>("watts");
        QTest::addColumn<double>("readBack");

        QTest::newRow("9.2e12 W") << 9.2e12 << HistorySample::kUnknownDraw;
        QTest::newRow("infinite") << qInf() << HistorySample::kUnknownDraw;
        QTest::newRow("not a number") << qQNaN() << HistorySample::kUnknownDraw;
        QTest::newRow("negative") << -3.0 << HistorySample::kUnknownDraw;
        QTest::newRow("10 kW") << 10000.0 << 10000.0;
        QTest::newRow("12.5 W") << 12.5 << 12.5;
        QTest::newRow("12.57 W") << 12.57 << 12.6;
    }

    void everyLineWrittenReadsBack()
    {
        QFETCH(double, watts);
        QFETCH(double, readBack);
        const std::optional<HistorySample> read = parseHistoryLine(historyLine(sample(1766390400, 80, 0, watts)));
        QVERIFY(read);
        QCOMPARE(read->watts, readBack);
        QCOMPARE(read->percent, 80);
    }

#ifndef _WIN32 // a full disk for one process is Linux's file-size limit
    // On a full disk neither a rewrite nor an append changes the file: it
    // stays byte for byte, with no half-written file beside it.
    void aFullDiskShortensNothing_data()
    {
        // How far a file may grow: for a rewrite, from the start of the new
        // file (-1: as far as the old one reaches); for an append, past the
        // end of the file.
        QTest::addColumn<bool>("rewrite");
        QTest::addColumn<int>("roomBytes");

        QTest::newRow("rewrite, no room at all") << true << 0;
        QTest::newRow("rewrite, room for part of it") << true << 4096;
        QTest::newRow("rewrite, room for all but the new end") << true << -1;
        QTest::newRow("append, no room at all") << false << 0;
        QTest::newRow("append, room for part of it") << false << 50;
    }

    void aFullDiskShortensNothing()
    {
        QFETCH(bool, rewrite);
        QFETCH(int, roomBytes);
        QTemporaryDir dir;
        HistoryFileStore store(dir.path());
        std::vector<HistorySample> stored;
        for (qint64 t = 1766390400; stored.size() < 700; t += 60)
            stored.push_back(sample(t, int(t % 100), 0, 9.5));
        QVERIFY(store.rewrite(stored, 0));
        const QByteArray before = readFile(store.path());
        QVERIFY(before.size() > 3 * 4096);

        std::vector<HistorySample> added;
        for (qint64 t = stored.back().time + 60; added.size() < 60; t += 60)
            added.push_back(sample(t, 42, 0, 8.0));
        bool written = false;
        {
            const qsizetype limit = rewrite ? (roomBytes < 0 ? before.size() : roomBytes) : before.size() + roomBytes;
            const test::FullDisk full{rlim_t(limit)};
            written = rewrite ? store.rewrite(added, 0).has_value() : store.append(added);
        }
        QVERIFY(!written);
        QVERIFY2(!store.writeProblem().isEmpty(), "no word on why");
        QCOMPARE(readFile(store.path()), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{"history", "history.lock"}));

        // With room again, all of it is there.
        QVERIFY(rewrite ? store.rewrite(added, 0).has_value() : store.append(added));
        QCOMPARE(store.load().samples.size(), stored.size() + added.size());
    }

    // Under the usual mask of 022 the folder and the files are the user's
    // alone, and the first read narrows those an earlier run left open.
    void theUsersAlone_data()
    {
        QTest::addColumn<QString>("how");

        QTest::newRow("made by an append") << "append";
        QTest::newRow("made by a rewrite") << "rewrite";
        QTest::newRow("left open, then read") << "read";
    }
#endif

#ifndef _WIN32 // file modes are Linux's
    void theUsersAlone()
    {
        QFETCH(QString, how);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("state/Ampelle"));
        HistoryFileStore store(folder);
        const mode_t savedMask = ::umask(022);
        if (how == QLatin1String("read")) {
            QVERIFY(QDir().mkpath(folder));
            writeFile(store.path(), "1766390400 80 0 -\n");
            writeFile(store.path() + QStringLiteral(".lock"), QByteArray());
            QCOMPARE(modeOf(store.path()), mode_t(0644));
            QCOMPARE(modeOf(folder), mode_t(0755));
            QCOMPARE(store.load().samples.size(), std::size_t(1));
        } else if (how == QLatin1String("append")) {
            QVERIFY(store.append({sample(1766390400, 80, 0)}));
        } else {
            QVERIFY(store.rewrite({sample(1766390400, 80, 0)}, 0));
        }
        ::umask(savedMask);
        QCOMPARE(modeOf(folder), mode_t(0700));
        QCOMPARE(modeOf(store.path()), mode_t(0600));
        QCOMPARE(modeOf(store.path() + QStringLiteral(".lock")), mode_t(0600));
        if (how != QLatin1String("read"))
            QCOMPARE(modeOf(dir.filePath(QStringLiteral("state"))), mode_t(0700));
    }
#endif

#ifdef _WIN32
    // In the user's local application data folder, whatever the variables of
    // Linux say.
    void theFolderIsTheLocalApplicationData()
    {
        qputenv("XDG_STATE_HOME", QDir::tempPath().toLocal8Bit());
        const QString local = QDir::fromNativeSeparators(qEnvironmentVariable("LOCALAPPDATA"));
        QVERIFY(!local.isEmpty());
        QCOMPARE(HistoryFileStore().path(), local + QStringLiteral("/Ampelle/history"));
        qunsetenv("XDG_STATE_HOME");
        QCOMPARE(HistoryFileStore().path(), local + QStringLiteral("/Ampelle/history"));
    }
#else
    void stateHomeChoosesTheFolder()
    {
        QTemporaryDir dir;
        qputenv("XDG_STATE_HOME", dir.path().toLocal8Bit());
        QCOMPARE(HistoryFileStore().path(), dir.filePath(QStringLiteral("Ampelle/history")));
        // A relative state home does not count.
        qputenv("XDG_STATE_HOME", "relative/state");
        QCOMPARE(HistoryFileStore().path(), QDir::homePath() + QStringLiteral("/.local/state/Ampelle/history"));
        qunsetenv("XDG_STATE_HOME");
        QCOMPARE(HistoryFileStore().path(), QDir::homePath() + QStringLiteral("/.local/state/Ampelle/history"));
    }
#endif
};

// The guiless main sets up a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestHistoryFile)
#include "tst_history_file.moc"
