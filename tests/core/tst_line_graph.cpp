/*
 * Checks that three things stay in step: the mark on the line graph menu entry, the stored
 * ShowGraph key and the graph window itself. The tests work the menu, the window, the tick, the
 * exit and the settings load, then compare the three. At start-up the mark comes from the store at
 * once, but the window waits until a tick has closed the splash.
 */
#include "core/frmMeter.h"
#include "graph/frmGraph.h"
#include "splash/frmSplash.h"
#include "support/meter_fixture.h"
#include "support/test_platform.h"

#include <QAction>
#include <QTest>

using namespace ampelle;

namespace {

const QString kTitle = QStringLiteral("Ampelle - Battery History");

struct Rig : test::MeterFixture {

    // A null pointer leaves the key out of the store altogether, which is a different case from
    // storing "0". The text has to be stored before main.get(), since start-up reads it.
    explicit Rig(const char *stored = nullptr)
    {
        env.power.set(PowerSource::kAcBattery, 80, 3600);
        if (stored)
            env.store(QStringLiteral("ShowGraph"), QString::fromLatin1(stored));
        main.get();
    }

    // Uses existing() so that asking for the window does not create it; null means no graph is
    // open.
    frmGraph *graph() { return main->m_frmGraph.existing(); }
    bool checked() { return main->mPopLineGraph->isChecked(); }
    std::optional<QString> key() { return env.stored(QStringLiteral("ShowGraph")); }
};

} // namespace

class TestLineGraph : public QObject {
    Q_OBJECT

private slots:
    void theMenuOpensAndClosesTheWindow()
    {
        Rig rig;
        rig.main->mPopLineGraph->trigger();
        QVERIFY(rig.checked());
        QCOMPARE(rig.key(), QStringLiteral("1"));
        QVERIFY(rig.graph());
        QVERIFY(rig.graph()->isVisible());
        QCOMPARE(rig.graph()->windowTitle(), kTitle);
        // Asked for from the menu, the window may take the focus.
        QVERIFY(!rig.graph()->testAttribute(Qt::WA_ShowWithoutActivating));

        rig.main->mPopLineGraph->trigger();
        QVERIFY(!rig.checked());
        QCOMPARE(rig.key(), QStringLiteral("0"));
        QVERIFY(!rig.graph());
    }

    void closingTheWindowClearsTheMark()
    {
        Rig rig;
        rig.main->mPopLineGraph->trigger();
        // A QPointer turns null by itself if closing deletes the window, where a plain pointer
        // would dangle.
        QPointer<frmGraph> graph = rig.graph();
        QVERIFY(graph->close());
        QVERIFY(!rig.checked());
        QCOMPARE(rig.key(), QStringLiteral("0"));
        QVERIFY(!rig.graph());

        // The next choice opens a fresh window and stores the mark again.
        rig.main->mPopLineGraph->trigger();
        QVERIFY(rig.checked());
        QCOMPARE(rig.key(), QStringLiteral("1"));
        QVERIFY(rig.graph() && rig.graph()->isVisible());
    }

    void startUpWithTheMarkStoredOpensAfterTheSplash()
    {
        Rig rig("1");
        // The mark is already set while the splash is up, although no graph exists yet.
        QVERIFY(rig.checked());
        QVERIFY(rig.main->m_frmSplash.existing());
        QVERIFY(!rig.graph());

        // The first tick closes the splash; the graph follows.
        rig.main->tim_check_system2_Timer();
        QVERIFY(!rig.main->m_frmSplash.existing());
        QVERIFY(rig.graph());
        QVERIFY(rig.graph()->isVisible());
        QVERIFY(rig.graph()->testAttribute(Qt::WA_ShowWithoutActivating));
        QCOMPARE(rig.key(), QStringLiteral("1"));

        // Later ticks leave it as it is.
        QPointer<frmGraph> graph = rig.graph();
        rig.main->tim_check_system2_Timer();
        QCOMPARE(rig.graph(), graph.data());
    }

    void startUpWithoutTheMarkOpensNothing_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("nothing stored") << QString();
        QTest::newRow("0") << QStringLiteral("0");
        QTest::newRow("2 is no mark") << QStringLiteral("2");
    }

    void startUpWithoutTheMarkOpensNothing()
    {
        QFETCH(QString, stored);
        // The null string of the first row becomes a null pointer, so nothing is stored. The
        // buffer behind qPrintable lasts until the constructor has returned, and Rig copies the
        // text before that.
        Rig rig(stored.isNull() ? nullptr : qPrintable(stored));
        rig.main->tim_check_system2_Timer();
        QVERIFY(!rig.main->m_frmSplash.existing());
        QVERIFY(!rig.graph());
        QVERIFY(!rig.checked());
    }

    void endingTheProgramKeepsTheMark()
    {
        Rig rig;
        rig.main->mPopLineGraph->trigger();
        QPointer<frmGraph> graph = rig.graph();
        rig.main->mPopExit_Click();
        // The window may be deleted already or only unloaded; both count as closed. Unlike a close
        // by the user, this one must leave "1" stored, or the graph would not come back at the
        // next start.
        QVERIFY(!graph || graph->isUnloaded());
        QCOMPARE(rig.key(), QStringLiteral("1"));
        QCOMPARE(rig.env.endProgramCalls, QList<int>{0});
    }

    void theSettingsDialogLeavesTheWindowAlone()
    {
        Rig rig;
        rig.main->mPopLineGraph->trigger();
        QPointer<frmGraph> graph = rig.graph();
        // The trigger has stored "1", so a repeated load reads the same mark and must neither
        // close the window nor replace it with a new one.
        rig.main->LoadSettings();
        QVERIFY(rig.checked());
        QCOMPARE(rig.graph(), graph.data());
    }
};

QTEST_MAIN(TestLineGraph)
#include "tst_line_graph.moc"
