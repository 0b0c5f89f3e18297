/*
 * Checks QSettingsStore: reading of missing keys, exact round trips of text, refused writes and
 * the place of the file. Each test gives its store a temporary folder of its own, directly or
 * through the environment. A failed SaveSetting() shows only in flush(), so the tests of writing
 * check that result, and two ask canWrite() beforehand.
 */
#include "platform/settings_store.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace ampelle;

class TestSettingsStore : public QObject {
    Q_OBJECT

private slots:
    void absentKeyGivesDefault()
    {
        QTemporaryDir dir;
        QSettingsStore store(dir.path());
        QCOMPARE(store.GetSetting("Ampelle", "Options", "Nothing", "dflt"), QStringLiteral("dflt"));
        QCOMPARE(store.GetSetting("Ampelle", "Options", "Nothing", ""), QString());
    }

    void textRoundTripsExactly_data()
    {
        QTest::addColumn<QString>("text");
        // In QSettings' INI format a bare comma makes a list and a leading @ marks an encoded
        // value, so such texts would come back changed unless escaped.
        QTest::newRow("leading and trailing blanks") << " 5 ";
        QTest::newRow("fraction") << "5.5";
        QTest::newRow("comma") << "1,5";
        QTest::newRow("comma and blank") << "a, b";
        QTest::newRow("double quotes") << "say \"hi\"";
        QTest::newRow("semicolon and hash") << "x;y#z";
        QTest::newRow("at sign first") << "@Variant(x)";
        QTest::newRow("backslash") << "c:\\path";
        QTest::newRow("empty") << "";
        QTest::newRow("equals") << "a=b";
        // The literal is split because a \x escape takes every hex digit that follows: joined, the
        // e would become part of \x9f.
        QTest::newRow("non-ASCII") << QString::fromUtf8("Gr\xc3\xbc\xc3\x9f"
                                                        "e");
    }

    void textRoundTripsExactly()
    {
        QFETCH(QString, text);
        QTemporaryDir dir;
        {
            QSettingsStore store(dir.path());
            store.SaveSetting("Ampelle", "Options", "Key", text);
            QVERIFY(store.flush("Ampelle"));
        }
        // A fresh store reads what reached the file.
        QSettingsStore again(dir.path());
        // No row's text is "default", so a lost key shows, even for the empty text.
        QCOMPARE(again.GetSetting("Ampelle", "Options", "Key", "default"), text);
    }

    void sectionsAndApplicationsAreSeparate()
    {
        QTemporaryDir dir;
        QSettingsStore store(dir.path());
        store.SaveSetting("Ampelle", "Options", "Key", "1");
        QCOMPARE(store.GetSetting("Ampelle", "Other", "Key", "d"), QStringLiteral("d"));
        QCOMPARE(store.GetSetting("Another", "Options", "Key", "d"), QStringLiteral("d"));
    }

    void unwritableLocationIsReported()
    {
        QTemporaryDir dir;
        // A folder where the settings file should be cannot be written, not
        // even by root.
        QVERIFY(QDir(dir.path()).mkdir("Ampelle.conf"));
        QSettingsStore store(dir.path());
        QVERIFY(!store.canWrite("Ampelle"));
        store.SaveSetting("Ampelle", "Options", "Key", "1");
        QVERIFY(!store.flush("Ampelle"));
    }

    void writableLocationIsWritable()
    {
        QTemporaryDir dir;
        // canWrite() must accept a folder that does not exist yet, and flush() must create it.
        QSettingsStore store(QDir(dir.path()).filePath("not/yet/there"));
        QVERIFY(store.canWrite("Ampelle"));
        store.SaveSetting("Ampelle", "Options", "Key", "1");
        QVERIFY(store.flush("Ampelle"));
        QVERIFY(QFile::exists(store.location("Ampelle")));
    }

    void defaultLocationFollowsConfigHome()
    {
        QTemporaryDir dir;
        // The variable has to be set before the store is created without a folder. It stays set
        // for the rest of the process, but the other tests all pass a folder.
        qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
        QSettingsStore store;
        store.SaveSetting("Ampelle", "Options", "Key", "1");
        QVERIFY(store.flush("Ampelle"));
        QCOMPARE(store.location("Ampelle"), QDir(dir.path()).filePath("Ampelle/Ampelle.conf"));
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settings_store.moc"
