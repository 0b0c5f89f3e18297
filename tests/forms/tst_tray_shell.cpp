/*
 * Checks the tray shell from both sides: the byte records a program passes to add and delete an
 * icon, and the clicks that come back to its window. `recordFor` builds a record for a window, and
 * `Rig` joins the shell to a fake notification area and a form that notes its pointer messages. An
 * icon is found again by window handle and identifier together, so the tests vary one of the two
 * to see a call refused. Clicks on an icon wait for the event loop, while a direct `deliver`
 * reaches the form at once.
 */
#include "forms/form.h"
#include "forms/tray_shell.h"
#include "support/test_host.h"

#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QtEndian>

using namespace ampelle;

namespace {

// The callback message is a mouse move, so the button message's number arrives as the x position,
// scaled by 15 to twips: 514 comes in as 7710. Noting x alone is therefore enough to tell the
// clicks apart.
class RecordingForm : public Form {
public:
    using Form::Form;
    QList<float> xs;
    void Form_MouseMove(int, int, float x, float) override { xs.append(x); }
};

// Identifier 1 and the "Ampelle" tip are what the tests below rely on; `hIcon` is left as the
// record's default.
NotifyIconData recordFor(ampelle::HWND hWnd)
{
    NotifyIconData nid;
    nid.cbSize = NotifyIconData::kByteSize;
    nid.hWnd = hWnd;
    nid.uID = 1;
    nid.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    nid.uCallbackMessage = WM_MOUSEMOVE;
    QByteArray tip("Ampelle");
    tip.append('\0');
    // Seven letters and the closing zero make 8 bytes, and 56 spaces fill the field's 64. The text
    // ends at the zero, so the spaces must not show up in the tip.
    tip.append(QByteArray(NotifyIconData::kTipLength - tip.size(), ' '));
    nid.setTip(tip);
    return nid;
}

// The tray shell over a fake notification area, with a window whose pointer
// messages are recorded.
struct Rig {
    // The order of the members matters: the later ones take references to the earlier ones and are
    // destroyed before them. The tests' structured bindings also name the members by this order.
    test::FakeWindowSystem screen;
    WindowLayer windows{screen};
    test::FakeTrayService area;
    TrayShell shell{area, windows};
    RecordingForm form{windows, "frmMeter"};
};

} // namespace

class TestTrayShell : public QObject {
    Q_OBJECT

private slots:
    void recordHasTheAnsiLayout()
    {
        NotifyIconData nid = recordFor(0x1234);
        nid.hIcon = 0x55;
        const QByteArray bytes = nid.toAnsi();
        // Six 32-bit fields take 24 bytes and the tip 64, which makes 88.
        QCOMPARE(bytes.size(), 88);
        QCOMPARE(qFromLittleEndian<quint32>(bytes.constData()), 88u);
        QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 4), 0x1234u);
        QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 8), 1u);
        // The three flags are 1, 2 and 4, together 7; the 512 after them is the number of the
        // mouse move message.
        QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 12), 7u);
        QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 16), 512u);
        QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 20), 0x55u);
        QCOMPARE(bytes.mid(24, 8), QByteArray("Ampelle\0", 8));
        // The filling after the zero is kept in the bytes, though `tipText` leaves it out.
        QCOMPARE(bytes.back(), ' ');
        QCOMPARE(nid.tipText(), QStringLiteral("Ampelle"));

        const NotifyIconData back = NotifyIconData::fromAnsi(bytes);
        QCOMPARE(back.toAnsi(), bytes);
    }

    void addThenDeleteOnce()
    {
        Rig rig;
        auto &[screen, windows, area, shell, form] = rig;
        const QByteArray record = recordFor(form.hWnd()).toAnsi();

        QVERIFY(shell.Shell_NotifyIconA(NIM_ADD, record));
        // A second add with the same window and identifier fails and leaves the first icon in
        // place, so the count stays at one.
        QVERIFY2(!shell.Shell_NotifyIconA(NIM_ADD, record), "the same icon is added once");
        QCOMPARE(area.icons().size(), 1);
        QVERIFY(shell.Shell_NotifyIconA(NIM_DELETE, record));
        QVERIFY2(area.icons().isEmpty(), "the icon has left the notification area");
        QVERIFY2(!shell.Shell_NotifyIconA(NIM_DELETE, record), "nothing left to delete");
    }

    void recordsThatMatchNoIconAreRefused()
    {
        Rig rig;
        auto &[screen, windows, area, shell, form] = rig;
        QVERIFY(shell.Shell_NotifyIconA(NIM_ADD, recordFor(form.hWnd()).toAnsi()));

        // Three ways to miss: a record left at its defaults, the right window with another
        // identifier, and 10 bytes where a record has 88.
        QVERIFY(!shell.Shell_NotifyIconA(NIM_DELETE, NotifyIconData().toAnsi()));
        NotifyIconData other = recordFor(form.hWnd());
        other.uID = 2;
        QVERIFY(!shell.Shell_NotifyIconA(NIM_DELETE, other.toAnsi()));
        QVERIFY(!shell.Shell_NotifyIconA(NIM_DELETE, QByteArray(10, '\0')));
        // The icon that was added is still there to delete.
        QVERIFY(shell.Shell_NotifyIconA(NIM_DELETE, recordFor(form.hWnd()).toAnsi()));
    }

    // A picture and a tip of the program's own reach the icon added for the
    // window and identifier, and no other; the record it was added with is
    // not asked again.
    void pictureAndTipReplaceTheAddedIconsOwn()
    {
        Rig rig;
        auto &[screen, windows, area, shell, form] = rig;
        QImage red(16, 16, QImage::Format_ARGB32);
        red.fill(Qt::red);
        const QIcon picture(QPixmap::fromImage(red));
        QVERIFY2(!shell.setIconImage(form.hWnd(), 1, picture), "no icon added yet");
        QVERIFY(!shell.setTip(form.hWnd(), 1, "57%"));

        QVERIFY(shell.Shell_NotifyIconA(NIM_ADD, recordFor(form.hWnd()).toAnsi()));
        // `value` gives null for an empty list instead of asserting, so the check below can fail
        // the test before the pointer is used.
        test::FakeTrayIcon *icon = area.icons().value(0);
        QVERIFY(icon);
        QCOMPARE(icon->tip, "Ampelle");
        QVERIFY(!shell.setIconImage(form.hWnd(), 2, picture));
        QVERIFY(!shell.setTip(form.hWnd() + 1, 1, "57%"));
        // Refused calls must not touch the icon at all, not even to set the same tip again.
        QCOMPARE(icon->iconChanges + icon->tipChanges, 0);

        QVERIFY(shell.setIconImage(form.hWnd(), 1, picture));
        QVERIFY(shell.setTip(form.hWnd(), 1, "57%"));
        QCOMPARE(icon->iconChanges, 1);
        QCOMPARE(icon->tipChanges, 1);
        QCOMPARE(icon->tip, "57%");
        QCOMPARE(icon->icon.pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));

        QVERIFY(shell.Shell_NotifyIconA(NIM_DELETE, recordFor(form.hWnd()).toAnsi()));
        // Deleting the icon also ends its hold on the window and identifier, so a later tip finds
        // nothing to change.
        QVERIFY(!shell.setTip(form.hWnd(), 1, "56%"));
    }

    void iconForAWindowThatDoesNotExistIsRefused()
    {
        Rig rig;
        auto &[screen, windows, area, shell, form] = rig;
        QVERIFY(!shell.Shell_NotifyIconA(NIM_ADD, recordFor(0x999).toAnsi()));
    }

    void iconClicksArriveAfterTheIconsOwnHandling()
    {
        Rig rig;
        auto &[screen, windows, area, shell, form] = rig;
        QVERIFY(shell.Shell_NotifyIconA(NIM_ADD, recordFor(form.hWnd()).toAnsi()));
        QCOMPARE(area.icons().size(), 1);
        test::FakeTrayIcon *icon = area.icons().first();
        QCOMPARE(icon->tip, QStringLiteral("Ampelle"));

        // These come out as 517 for the right button, 514 for a single left click and 515 for a
        // double one, in the order they were emitted.
        emit icon->activated(TrayButton::Right, TrayClick::Single);
        emit icon->activated(TrayButton::Left, TrayClick::Single);
        emit icon->activated(TrayButton::Left, TrayClick::Double);
        QVERIFY2(form.xs.isEmpty(), "delivered like a posted message, not from inside the icon");
        // Runs the queued deliveries; without it the list would still be empty.
        QCoreApplication::processEvents();
        QCOMPARE(form.xs, (QList<float>{517.0f * 15, 514.0f * 15, 515.0f * 15}));
    }

    void clicksReachTheWindowAsTwips()
    {
        Rig rig;
        auto &[screen, windows, area, shell, form] = rig;
        shell.deliver(form.hWnd(), WM_LBUTTONUP);
        shell.deliver(form.hWnd(), WM_RBUTTONUP);
        // No form has this handle, so the message is dropped and the list below holds two entries,
        // not three.
        shell.deliver(0x999, WM_LBUTTONUP);
        QCOMPARE(form.xs, (QList<float>{514.0f * 15, 517.0f * 15}));
    }
};

QTEST_MAIN(TestTrayShell)
#include "tst_tray_shell.moc"
