#include "platform/file_lock.h"
#include "platform/health_record.h"
#ifndef _WIN32
#include "support/full_disk.h"
#endif

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace ampelle;

Q_DECLARE_METATYPE(std::optional<HealthDay>)

namespace {

HealthDay day(const char *date, double full, double design = 50, int cycles = -1)
{
    return {QDate::fromString(QString::fromLatin1(date), Qt::ISODate), full, design, cycles};
}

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

QList<QDate> datesOf(const std::vector<HealthDay> &days)
{
    QList<QDate> dates;
    for (const HealthDay &d : days)
        dates.append(d.date);
    return dates;
}

} // namespace

class TestHealthRecord : public QObject {
    Q_OBJECT

private slots:
    void lines_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<std::optional<HealthDay>>("day");
        QTest::newRow("with cycles") << QByteArray("2027-01-01 43.50 50.00 312")
                                     << std::optional(day("2027-01-01", 43.5, 50, 312));
        QTest::newRow("cycles unknown") << QByteArray("2027-01-01 43.50 50.00 -")
                                        << std::optional(day("2027-01-01", 43.5));
        QTest::newRow("a later version's extra field")
            << QByteArray("2031-06-30 40.00 50.00 900 temp=31") << std::optional(day("2031-06-30", 40, 50, 900));
        QTest::newRow("decimal comma") << QByteArray("2027-01-01 43,50 50,00 312") << std::optional<HealthDay>();
        QTest::newRow("no design") << QByteArray("2027-01-01 43.50 0 312") << std::optional<HealthDay>();
        QTest::newRow("no date") << QByteArray("01/01/2027 43.50 50.00 312") << std::optional<HealthDay>();
        QTest::newRow("a date that is none") << QByteArray("2027-02-30 43.50 50.00 -") << std::optional<HealthDay>();
        QTest::newRow("cut short") << QByteArray("2027-01-01 43.5") << std::optional<HealthDay>();
        QTest::newRow("comment") << QByteArray("# Ampelle battery health") << std::optional<HealthDay>();
    }

    // Read in the C locale whatever the user's, which the de_DE run checks.
    void lines()
    {
        QFETCH(QByteArray, line);
        QFETCH(std::optional<HealthDay>, day);
        QCOMPARE(parseHealthDayLine(line), day);
        if (day && !line.contains('='))
            QCOMPARE(healthDayLine(*day), line);
    }

    // Days go in by date, whatever order they come in (a clock behind adds
    // a day before the last one); a date held already keeps its first line.
    void daysInDateOrderOneADate()
    {
        QTemporaryDir dir;
        HealthRecordFile file(dir.path());
        QVERIFY(file.add(day("2027-01-02", 45)));
        QVERIFY(file.add(day("2027-01-05", 44.9)));
        const std::optional<std::vector<HealthDay>> behind = file.add(day("2027-01-03", 44.95));
        QVERIFY(behind);
        QCOMPARE(datesOf(*behind), (QList<QDate>{QDate(2027, 1, 2), QDate(2027, 1, 3), QDate(2027, 1, 5)}));
        const std::optional<std::vector<HealthDay>> again = file.add(day("2027-01-05", 30));
        QVERIFY(again);
        QCOMPARE(again->back().fullWh, 44.9);
        QCOMPARE(file.load(), *again);
        QCOMPARE(readFile(file.path()),
            "# Ampelle battery health: date full-Wh design-Wh cycles\n2027-01-02 45.00 50.00 -\n"
            "2027-01-03 44.95 50.00 -\n2027-01-05 44.90 50.00 -\n");
#ifndef _WIN32 // file modes are Linux's
        QCOMPARE(QFileInfo(file.path()).permissions() & 0x0077, QFileDevice::Permissions());
#endif
    }

    // Lines it cannot read (a later version's, a comment) stay after the day
    // they followed, a new day going in just before the first later one; a
    // later version's day counts as that day.
    void otherLinesAreKept()
    {
        QTemporaryDir dir;
        HealthRecordFile file(dir.path());
        const QByteArray newer = "# Ampelle battery health: date full-Wh design-Wh cycles\n"
                                 "2027-01-01 45.00 50.00 10 temp=30\n"
                                 "@version 3 wear-model=b\n"
                                 "2027-01-04 44.00 50.00 12 temp=31\n";
        writeFile(file.path(), newer);
        QCOMPARE(datesOf(file.load()), (QList<QDate>{QDate(2027, 1, 1), QDate(2027, 1, 4)}));
        QVERIFY(file.add(day("2027-01-04", 1)));
        QCOMPARE(readFile(file.path()), newer);
        QVERIFY(file.add(day("2027-01-02", 44.5, 50, 11)));
        QCOMPARE(readFile(file.path()),
            "# Ampelle battery health: date full-Wh design-Wh cycles\n2027-01-01 45.00 50.00 10 temp=30\n"
            "@version 3 wear-model=b\n2027-01-02 44.50 50.00 11\n2027-01-04 44.00 50.00 12 temp=31\n");
    }

    // Two programs write the same record: each sees the other's days, and
    // one that cannot have the lock writes nothing rather than over them.
    void twoWriters()
    {
        QTemporaryDir dir;
        HealthRecordFile first(dir.path());
        HealthRecordFile second(dir.path());
        QVERIFY(first.add(day("2027-03-01", 45)));
        const std::optional<std::vector<HealthDay>> both = second.add(day("2027-03-02", 44.9));
        QVERIFY(both);
        QCOMPARE(both->size(), std::size_t(2));
        QVERIFY(first.add(day("2027-03-02", 10)));
        QCOMPARE(first.load(), *both);

        const QByteArray before = readFile(first.path());
        {
            const FileLock other(QFileInfo(first.path() + QStringLiteral(".lock")).filesystemFilePath());
            QVERIFY(other.held());
            QVERIFY(!second.add(day("2027-03-03", 44.8)));
        }
        QCOMPARE(readFile(first.path()), before);
    }

#ifndef _WIN32 // a full disk for one process is Linux's file-size limit
    // A write that fails (a full disk) leaves the record as it was.
    void aFailedWriteLosesNothing()
    {
        QTemporaryDir dir;
        HealthRecordFile file(dir.path());
        QVERIFY(file.add(day("2027-03-01", 45)));
        const QByteArray before = readFile(file.path());
        {
            test::FullDisk full;
            QVERIFY(!file.add(day("2027-03-02", 44.9)));
        }
        QCOMPARE(readFile(file.path()), before);
        QVERIFY(file.add(day("2027-03-02", 44.9)));
    }
#endif

    // A year of days, cycles in the thousands, stays small.
    void aYearIsSmall()
    {
        QTemporaryDir dir;
        HealthRecordFile file(dir.path());
        QDate date(2027, 1, 1);
        for (int i = 0; i < 366; ++i, date = date.addDays(1))
            QVERIFY(file.add({date, 99.99 - i * 0.01, 99.99, 1000 + i}));
        QCOMPARE(file.load().size(), std::size_t(366));
        QVERIFY2(QFileInfo(file.path()).size() < 20 * 1024, qPrintable(QString::number(QFileInfo(file.path()).size())));
    }
};

QTEST_GUILESS_MAIN(TestHealthRecord)
#include "tst_health_record.moc"
