#include "platform/settings_store.h"
#include "support/captured_stderr.h"
#ifndef _WIN32
#include "support/file_watch.h"
#include "support/full_disk.h"
#endif

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

using namespace ampelle;

namespace {

QByteArray contents(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// The file as another program leaves it, written where it stands.
bool overwrite(const QString &path, const QByteArray &text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

} // namespace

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
        QTest::newRow("line breaks, tab and a control character") << "a\nb\r\tc\x01"
                                                                     "d";
        QTest::newRow("two at signs") << "@@x";
        QTest::newRow("hash first") << "#x";
        QTest::newRow("brackets") << "[Options]";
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
        QSettingsStore store(QDir(dir.path()).filePath("not/yet/there"));
        QVERIFY(store.canWrite("Ampelle"));
        store.SaveSetting("Ampelle", "Options", "Key", "1");
        QVERIFY(store.flush("Ampelle"));
        QVERIFY(QFile::exists(store.location("Ampelle")));
    }

    // A flush that fails reports it once; it leaves the file as it was, and
    // the values it could not write reach the file neither with the next
    // flush nor at all, while the next flush after the failure has gone
    // writes its own values and says so.
    void failedFlushThenWorkingOne_data()
    {
        QTest::addColumn<QString>("failure");
#ifndef _WIN32 // a full disk for one process is Linux's file-size limit
        QTest::newRow("disk full") << "full";
#endif
        QTest::newRow("folder in place of the file") << "folder";
    }

    void failedFlushThenWorkingOne()
    {
        QFETCH(QString, failure);
        QTemporaryDir dir;
        QSettingsStore store(dir.path());
        const QString file = store.location("Ampelle");
        if (failure == QLatin1String("full")) {
            store.SaveSetting("Ampelle", "Options", "Before", "1");
            QVERIFY(store.flush("Ampelle"));
        }
        const QByteArray before = contents(file);

        {
#ifndef _WIN32
            std::unique_ptr<test::FullDisk> full;
            if (failure == QLatin1String("full"))
                full = std::make_unique<test::FullDisk>();
            else
#endif
                QVERIFY(QDir(dir.path()).mkdir("Ampelle.conf"));
            store.SaveSetting("Ampelle", "Options", "Lost", "2");
            QVERIFY(!store.flush("Ampelle"));
            // Nothing is left to write again.
            QVERIFY(store.flush("Ampelle"));
            if (failure == QLatin1String("folder"))
                QVERIFY(QDir(dir.path()).rmdir("Ampelle.conf"));
        }
        QCOMPARE(contents(file), before);
        QCOMPARE(store.GetSetting("Ampelle", "Options", "Lost", "absent"), QStringLiteral("absent"));

        store.SaveSetting("Ampelle", "Options", "After", "3");
        QVERIFY(store.flush("Ampelle"));
        QSettingsStore fresh(dir.path());
        QCOMPARE(fresh.GetSetting("Ampelle", "Options", "After", "absent"), QStringLiteral("3"));
        QCOMPARE(fresh.GetSetting("Ampelle", "Options", "Lost", "absent"), QStringLiteral("absent"));
        QCOMPARE(fresh.GetSetting("Ampelle", "Options", "Before", "absent"),
            failure == QLatin1String("full") ? QStringLiteral("1") : QStringLiteral("absent"));
        // Only settings files stand in the folder: no staging file is left.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"Ampelle.conf"});
    }

    // Reads follow the file, whoever wrote it and however soon after the
    // last read: another store, or this one rewriting a value of the same
    // length within the same moment.
    void readsWhatTheFileHoldsNow()
    {
        QTemporaryDir dir;
        QSettingsStore store(dir.path());
        QSettingsStore other(dir.path());
        for (const char *text : {"1", "2", "3"}) {
            store.SaveSetting("Ampelle", "Options", "Key", text);
            QVERIFY(store.flush("Ampelle"));
            QCOMPARE(other.GetSetting("Ampelle", "Options", "Key", ""), QString::fromLatin1(text));
        }
        other.SaveSetting("Ampelle", "Options", "Key", "4");
        QVERIFY(other.flush("Ampelle"));
        QCOMPARE(store.GetSetting("Ampelle", "Options", "Key", ""), QStringLiteral("4"));
    }

#ifndef _WIN32 // Windows tells no one of a file's opens
    // The file is read once for any number of reads while it stays as it
    // is, and not again after this store's own write, which it knows.
    void readsParseTheFileOnceWhileItStays()
    {
        QTemporaryDir dir;
        QSettingsStore store(dir.path());
        const QString file = store.location("Ampelle");
        QVERIFY(overwrite(file, "[Options]\nA=1\nB=2\n\n[Extras]\nC=3\n"));
        test::FileWatch watch(file);
        QVERIFY(watch.watching());

        for (int round = 0; round < 10; ++round) {
            QCOMPARE(store.GetSetting("Ampelle", "Options", "A", ""), QStringLiteral("1"));
            QCOMPARE(store.GetSetting("Ampelle", "Options", "B", ""), QStringLiteral("2"));
            QCOMPARE(store.GetSetting("Ampelle", "Extras", "C", ""), QStringLiteral("3"));
            QCOMPARE(store.GetSetting("Ampelle", "Options", "Absent", "d"), QStringLiteral("d"));
        }
        test::FileWatch::Counts seen = watch.take();
        QCOMPARE(seen.reads, 1);
        QCOMPARE(seen.opens, 1);

        store.SaveSetting("Ampelle", "Options", "A", "10");
        QVERIFY(store.flush("Ampelle"));
        QCOMPARE(store.GetSetting("Ampelle", "Options", "A", ""), QStringLiteral("10"));
        QCOMPARE(store.GetSetting("Ampelle", "Extras", "C", ""), QStringLiteral("3"));
        seen = watch.take();
        QCOMPARE(seen.reads, 0);
        QCOMPARE(seen.replacements, 1);
        QCOMPARE(seen.writesInPlace, 0);
        QCOMPARE(contents(file), QByteArray("[Extras]\nC=3\n\n[Options]\nA=10\nB=2\n"));
    }
#endif

    // A change another program makes is read at the next read, however it
    // is made; the stat that tells it costs no read of an unchanged file.
    void aChangeOnDiskIsSeenAtTheNextRead_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("read");
        QTest::newRow("replaced by another store") << "replaced"
                                                   << "2";
        QTest::newRow("rewritten in place, longer") << "longer"
                                                    << "22";
        QTest::newRow("rewritten in place, as long, at a later time") << "as long"
                                                                      << "2";
        QTest::newRow("removed") << "removed"
                                 << "default";
        QTest::newRow("made where there was none") << "made"
                                                   << "2";
    }

    void aChangeOnDiskIsSeenAtTheNextRead()
    {
        QFETCH(QString, change);
        QFETCH(QString, read);
        QTemporaryDir dir;
        QSettingsStore store(dir.path());
        const QString file = store.location("Ampelle");
        if (change != QLatin1String("made"))
            QVERIFY(overwrite(file, "[Options]\nKey=1\n"));
        QCOMPARE(store.GetSetting("Ampelle", "Options", "Key", "default"),
            change == QLatin1String("made") ? QStringLiteral("default") : QStringLiteral("1"));

        if (change == QLatin1String("replaced")) {
            QSettingsStore other(dir.path());
            other.SaveSetting("Ampelle", "Options", "Key", "2");
            QVERIFY(other.flush("Ampelle"));
        } else if (change == QLatin1String("longer")) {
            QVERIFY(overwrite(file, "[Options]\nKey=22\n"));
        } else if (change == QLatin1String("as long")) {
            const QDateTime before = QFileInfo(file).lastModified();
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.seek(f.size() - 2));
            QCOMPARE(f.write("2\n"), 2);
            // The same length at the same moment would look unchanged.
            QVERIFY(f.setFileTime(before.addSecs(10), QFileDevice::FileModificationTime));
        } else if (change == QLatin1String("removed")) {
            QVERIFY(QFile::remove(file));
        } else {
            QVERIFY(overwrite(file, "[Options]\nKey=2\n"));
        }
        QCOMPARE(store.GetSetting("Ampelle", "Options", "Key", "default"), read);

#ifndef _WIN32 // Windows tells no one of a file's opens
        test::FileWatch watch(file);
        QCOMPARE(store.GetSetting("Ampelle", "Options", "Key", "default"), read);
        QCOMPARE(watch.take().opens, 0);
#endif
    }

    // A file as QSettings writes it reads the same here; what it would decode
    // into another type stays the text that is there.
    void readsQSettingsFilesAsText()
    {
        QTemporaryDir dir;
        const QString file = QDir(dir.path()).filePath("Ampelle.conf");
        {
            QSettings qt(file, QSettings::IniFormat);
            qt.setValue("Options/Plain", "ff0000");
            qt.setValue("Options/Blanks", " 5 ");
            qt.setValue("Options/Quotes", "say \"hi\"; x, y");
            qt.setValue("Options/At", "@home");
            qt.setValue("Options/Backslash", "c:\\path");
            qt.setValue("Options/Umlaut",
                QString::fromUtf8("Gr\xc3\xbc\xc3\x9f"
                                  "e"));
            qt.sync();
        }
        QFile f(file);
        QVERIFY(f.open(QIODevice::Append));
        f.write("Typed=@Point(1 2)\nBytes=@ByteArray(abc)\nList=a, b\n");
        f.close();

        QSettingsStore store(dir.path());
        const auto read = [&](const char *key) { return store.GetSetting("Ampelle", "Options", key, "absent"); };
        QCOMPARE(read("Plain"), QStringLiteral("ff0000"));
        QCOMPARE(read("Blanks"), QStringLiteral(" 5 "));
        QCOMPARE(read("Quotes"), QStringLiteral("say \"hi\"; x, y"));
        QCOMPARE(read("At"), QStringLiteral("@home"));
        QCOMPARE(read("Backslash"), QStringLiteral("c:\\path"));
        QCOMPARE(read("Umlaut"),
            QString::fromUtf8("Gr\xc3\xbc\xc3\x9f"
                              "e"));
        QCOMPARE(read("Typed"), QStringLiteral("@Point(1 2)"));
        QCOMPARE(read("Bytes"), QStringLiteral("@ByteArray(abc)"));
        QCOMPARE(read("List"), QStringLiteral("a, b"));
    }

    // A value written by hand with quotes around a part of it keeps them: a
    // command's quotes keep its words together, as the manual page says. A
    // value quoted whole, as this store writes one, reads as before.
    void quotesWrittenByHand_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("read");
        QTest::newRow("the manual page's command")
            << QByteArray("CriticalCommand=\"/x/my dir/rec.sh\" arg") << "\"/x/my dir/rec.sh\" arg";
        QTest::newRow("an argument quoted")
            << QByteArray("CriticalCommand=notify-send \"Battery low\"") << "notify-send \"Battery low\"";
        QTest::newRow("quotes keep a semicolon, a comment follows")
            << QByteArray("CriticalCommand=sh -c \"a; b\"  ; what it does") << "sh -c \"a; b\"";
        QTest::newRow("as this store writes it")
            << QByteArray("CriticalCommand=\"\\\"/x/my dir/rec.sh\\\" arg\"") << "\"/x/my dir/rec.sh\" arg";
        QTest::newRow("quoted whole to keep blanks") << QByteArray("Key=\" 5 \"") << " 5 ";
        QTest::newRow("quoted whole, then a comment") << QByteArray("Key=\"a;b\" ; c") << "a;b";
        QTest::newRow("no quotes") << QByteArray("Key=systemctl hibernate") << "systemctl hibernate";
    }

    void quotesWrittenByHand()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, read);
        QTemporaryDir dir;
        const QString file = QDir(dir.path()).filePath("Ampelle.conf");
        QVERIFY(overwrite(file, "[Extras]\n" + line + '\n'));
        const QString key = QString::fromLatin1(line.left(line.indexOf('=')));
        QSettingsStore store(dir.path());
        QCOMPARE(store.GetSetting("Ampelle", "Extras", key, "absent"), read);

        // Saved again, it reads the same.
        store.SaveSetting("Ampelle", "Extras", "Other", "1");
        QVERIFY(store.flush("Ampelle"));
        QSettingsStore again(dir.path());
        QCOMPARE(again.GetSetting("Ampelle", "Extras", key, "absent"), read);
    }

    // A settings file that cannot be taken reads as the defaults, is said
    // once in one line while it stays so, and is not replaced by a save (its
    // values would be lost); once it is mended it is read again.
    void fileThatCannotBeTaken_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("why");
        QTest::newRow("a folder") << "folder"
                                  << "is a folder";
        QTest::newRow("beyond 1 MiB") << "large"
                                      << "is larger than 1 MiB (104857600 bytes)";
#ifndef _WIN32 // Windows has no file mode without reading
        QTest::newRow("unreadable") << "unreadable"
                                    << "cannot be read (Permission denied)";
#endif
    }

    void fileThatCannotBeTaken()
    {
        QFETCH(QString, kind);
        QFETCH(QString, why);
#ifndef _WIN32
        if (kind == QLatin1String("unreadable") && geteuid() == 0)
            QSKIP("root reads a file without read permission");
#endif
        QTemporaryDir dir;
        const QString file = QDir(dir.path()).filePath("Ampelle.conf");
        const QByteArray text = "[Options]\nKey=stored\n";
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir(dir.path()).mkdir("Ampelle.conf"));
        } else {
            QVERIFY(overwrite(file, text));
            if (kind == QLatin1String("large"))
                QVERIFY(QFile::resize(file, 100 * 1024 * 1024));
            else
                QVERIFY(QFile::setPermissions(file, QFileDevice::WriteOwner));
        }

        QSettingsStore store(dir.path());
        QByteArray said;
        {
#ifndef _WIN32 // Windows tells no one of a file's opens
            test::FileWatch watch(file);
#endif
            test::CapturedStderr err;
            QCOMPARE(store.GetSetting("Ampelle", "Options", "Key", "dflt"), QStringLiteral("dflt"));
            QCOMPARE(store.GetSetting("Ampelle", "Options", "Other", "dflt"), QStringLiteral("dflt"));
            said = err.text();
#ifndef _WIN32
            // A file too large is not even opened.
            if (kind == QLatin1String("large"))
                QCOMPARE(watch.take().opens, 0);
#endif
        }
        QCOMPARE(QString::fromLocal8Bit(said),
            QStringLiteral("ampelle: the settings file %1 %2; using the defaults and saving nothing over it\n")
                .arg(file, why));

        {
            test::CapturedStderr err;
            QVERIFY(!store.canWrite("Ampelle"));
            store.SaveSetting("Ampelle", "Options", "Key", "new");
            QVERIFY(!store.flush("Ampelle"));
            QCOMPARE(err.text(), QByteArray());
        }
        if (kind != QLatin1String("folder")) {
            QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            QCOMPARE(QFileInfo(file).size(), kind == QLatin1String("large") ? 100 * 1024 * 1024 : text.size());
            // Mended: read again, without a word.
            QVERIFY(QFile::resize(file, text.size()));
            test::CapturedStderr err;
            QCOMPARE(store.GetSetting("Ampelle", "Options", "Key", "dflt"), QStringLiteral("stored"));
            QCOMPARE(err.text(), QByteArray());
        } else {
            QVERIFY(QFileInfo(file).isDir());
        }
    }

#ifndef _WIN32
    void defaultLocationFollowsConfigHome()
    {
        QTemporaryDir dir;
        qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
        QSettingsStore store;
        store.SaveSetting("Ampelle", "Options", "Key", "1");
        QVERIFY(store.flush("Ampelle"));
        QCOMPARE(store.location("Ampelle"), QDir(dir.path()).filePath("Ampelle/Ampelle.conf"));
    }
#else
    // Without a folder, the values are those of the user's registry key that
    // earlier installs kept them in, a key for each section, as text; the
    // folder's other keys lend it nothing.
    void defaultLocationIsTheKeyOfEarlierInstalls()
    {
        const QString folder = QStringLiteral("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings");
        const QString key = folder + QStringLiteral("\\Ampelle");
        const auto clear = [&] {
            QSettings(key, QSettings::NativeFormat).remove(QString());
            QSettings(folder + QStringLiteral("\\OrganizationDefaults"), QSettings::NativeFormat).remove(QString());
        };
        clear();
        QSettings(key + QStringLiteral("\\Options"), QSettings::NativeFormat).setValue("Earlier", "7");
        QSettings(folder + QStringLiteral("\\OrganizationDefaults\\Options"), QSettings::NativeFormat)
            .setValue("Lent", "x");

        QSettingsStore store;
        QCOMPARE(store.location("Ampelle"), u'\\' + key);
        QCOMPARE(store.GetSetting("Ampelle", "Options", "Earlier", "absent"), QStringLiteral("7"));
        QCOMPARE(store.GetSetting("Ampelle", "Options", "Lent", "absent"), QStringLiteral("absent"));
        store.SaveSetting("Ampelle", "Options", "Key", "1");
        store.SaveSetting("Ampelle", "Extras", "Other", " 5 ");
        QVERIFY(store.flush("Ampelle"));

        const auto text = [](const wchar_t *section, const wchar_t *name) {
            const std::wstring path = std::wstring(L"Software\\VB and VBA Program Settings\\Ampelle\\") + section;
            wchar_t value[64] = {};
            DWORD size = sizeof value;
            if (RegGetValueW(HKEY_CURRENT_USER, path.c_str(), name, RRF_RT_REG_SZ, nullptr, value, &size)
                != ERROR_SUCCESS)
                return QStringLiteral("no text value");
            return QString::fromWCharArray(value);
        };
        QCOMPARE(text(L"Options", L"Key"), QStringLiteral("1"));
        QCOMPARE(text(L"Extras", L"Other"), QStringLiteral(" 5 "));
        clear();
    }
#endif
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settings_store.moc"
