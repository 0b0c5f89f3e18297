/*
 * Checks the order in which a window's controls are read and the way Tab walks through them. Both
 * tests build their window from a table of `Placed` entries with `windowOf`, hand it to the code
 * under test and compare the names of the returned widgets with a written list. The `order` test
 * runs once for a row of `order_data`, on a window that is not shown; the Tab test needs a window
 * that is shown and active, because it presses real keys.
 */
#include "forms/reading_order.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace ampelle;

namespace {

// A window of named controls, each placed at x, y with a size; a control
// whose parent is named goes into that group. Created in the table's
// order, which is not where they stand.
struct Placed {
    const char *name;
    // Any text other than the first four makes a group box in `windowOf`, so a misspelt kind shows
    // up as a group rather than as an error.
    const char *kind; // "edit", "check", "button", "label" or "group"
    // Counted from the parent's corner: "lw" at 10, 20 in the group "lower" at 300, 250 stands at
    // 310, 270 in the window.
    QRect where;
    // The group must come earlier in the table than its members. Null puts the control straight
    // into the window.
    const char *group = nullptr;
};

QStringList namesOf(const QList<QWidget *> &widgets)
{
    QStringList names;
    for (const QWidget *w : widgets)
        names.append(w->objectName());
    return names;
}

// The window owns the controls through Qt's parent links, so pointers to them are good only while
// the returned window lives.
std::unique_ptr<QWidget> windowOf(const QList<Placed> &controls)
{
    auto window = std::make_unique<QWidget>();
    window->resize(800, 600);
    for (const Placed &c : controls) {
        // Finds a group by the object name given to it further down, in an earlier round; a group
        // not yet created gives a null parent, and the control would be left outside the window.
        QWidget *parent = c.group ? window->findChild<QWidget *>(QString::fromLatin1(c.group)) : window.get();
        QWidget *w = nullptr;
        const QString kind = QString::fromLatin1(c.kind);
        if (kind == QLatin1String("edit"))
            w = new QLineEdit(parent);
        else if (kind == QLatin1String("check"))
            w = new QCheckBox(QStringLiteral("check"), parent);
        else if (kind == QLatin1String("button"))
            w = new QPushButton(QStringLiteral("button"), parent);
        else if (kind == QLatin1String("label"))
            w = new QLabel(QStringLiteral("label"), parent);
        else
            w = new QGroupBox(QStringLiteral("group"), parent);
        w->setObjectName(QString::fromLatin1(c.name));
        w->setGeometry(c.where);
    }
    return window;
}

} // namespace

// Qt Test keeps column values by their meta type, so `addColumn` and `QFETCH` need the list type
// known; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(QList<Placed>)

class TestReadingOrder : public QObject {
    Q_OBJECT

private slots:
    void order_data()
    {
        QTest::addColumn<QList<Placed>>("controls");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("created bottom up, read top down") << QList<Placed>{{"c", "edit", {10, 90, 80, 20}},
            {"b", "edit", {10, 50, 80, 20}}, {"a", "edit", {10, 10, 80, 20}}}
                                                          << QStringList{"a", "b", "c"};
        QTest::newRow("one line, right to left created") << QList<Placed>{{"right", "edit", {200, 10, 80, 20}},
            {"left", "check", {10, 10, 80, 20}}} << QStringList{"left", "right"};
        // A field a few pixels higher than the check box beside it is on its line.
        QTest::newRow("a line a little uneven") << QList<Placed>{{"field", "edit", {200, 6, 80, 22}},
            {"box", "check", {10, 10, 80, 17}}, {"below", "edit", {10, 40, 80, 20}}}
                                                << QStringList{"box", "field", "below"};
        // "first" covers y 10 to 29 and "second" starts at 30, so they share no row of pixels, and
        // "first" leads although it stands further right.
        QTest::newRow("touching lines stay apart") << QList<Placed>{{"second", "edit", {10, 30, 80, 20}},
            {"first", "edit", {100, 10, 80, 20}}} << QStringList{"first", "second"};
        // A group is read whole where it stands, before what stands right of it.
        QTest::newRow("groups read whole, left to right") << QList<Placed>{{"right", "group", {300, 10, 200, 100}},
            {"left", "group", {10, 10, 200, 200}}, {"r1", "edit", {10, 20, 80, 20}, "right"},
            {"l2", "edit", {10, 60, 80, 20}, "left"}, {"l1", "check", {10, 20, 80, 20}, "left"},
            {"below", "button", {10, 300, 80, 20}}} << QStringList{"l1", "l2", "r1", "below"};
        // "tall" covers y 10 to 309 and "lower" 250 to 349, so these two overlap, but "beside"
        // ends at 109, well above "lower".
        QTest::newRow("a tall group does not pull a lower one onto its line")
            << QList<Placed>{{"tall", "group", {10, 10, 200, 300}}, {"lower", "group", {300, 250, 200, 100}},
                   {"beside", "group", {300, 10, 200, 100}}, {"t", "edit", {10, 20, 80, 20}, "tall"},
                   {"lw", "edit", {10, 20, 80, 20}, "lower"}, {"b", "edit", {10, 20, 80, 20}, "beside"}}
            << QStringList{"t", "b", "lw"};
        QTest::newRow("labels and empty groups take no place") << QList<Placed>{{"caption", "label", {10, 10, 80, 20}},
            {"empty", "group", {10, 40, 80, 40}}, {"field", "edit", {100, 10, 80, 20}}}
                                                               << QStringList{"field"};
    }

    void order()
    {
        QFETCH(QList<Placed>, controls);
        QFETCH(QStringList, expected);
        // Held in a local so that the widgets outlive the comparison of their names.
        const std::unique_ptr<QWidget> window = windowOf(controls);
        QCOMPARE(namesOf(readingOrder(window.get())), expected);
    }

    // Tab on the shown window walks the order and comes round to its start;
    // Qt passes over a disabled control, which keeps its place for when it
    // is enabled.
    void tabFollowsTheOrder()
    {
        // Inside the group, "a" lands at 20, 30 and "b" at 160, 30, one line above "c" and "off",
        // which share y 90.
        const std::unique_ptr<QWidget> window = windowOf(
            {{"c", "edit", {10, 90, 80, 20}}, {"g", "group", {10, 10, 300, 60}}, {"b", "check", {150, 20, 80, 20}, "g"},
                {"a", "edit", {10, 20, 80, 20}, "g"}, {"off", "edit", {200, 90, 80, 20}}});
        window->findChild<QWidget *>(QStringLiteral("off"))->setEnabled(false);
        const QList<QWidget *> order = setReadingTabOrder(window.get());
        QCOMPARE(namesOf(order), (QStringList{"a", "b", "c", "off"}));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        // Focus goes to a widget only in an active window; without this wait `focusWidget` could
        // be null in the loop below.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        order.first()->setFocus();

        QStringList visited;
        // The name is noted before the key is pressed, so the fourth round records where the third
        // Tab led: back to "a", past the disabled "off".
        for (int i = 0; i < 4; ++i) {
            visited.append(QApplication::focusWidget()->objectName());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, (QStringList{"a", "b", "c", "a"}));
    }
};

QTEST_MAIN(TestReadingOrder)
#include "tst_reading_order.moc"
