/*
 * Checks how ApplyMeterColours() turns the main form's hex colour texts into the meter's colours
 * and then brings the meter on screen. The charging flag picks the drain or charge set, whose
 * texts are byte-swapped, read as hex and painted in a fixed order. Only after painting does the
 * call show the meter, keep it on top, and record and apply an opacity. A text that cannot be read
 * ends the call at that step, switched-off translucency ends it after painting, and a meter out of
 * the way is painted and has its opacity recorded but is not shown.
 */
#include "core/frmMeter.h"
#include "meter/frmMeter1.h"
#include "support/meter_fixture.h"
#include "support/test_platform.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

using namespace ampelle;
using ampelle::test::TestEnvironment;

namespace {

using Painted = QList<OleColour>;

// The eight painted properties in the order they are painted: window
// background, bar border, bar fill, outline border, percentage text and
// background, time text and background.
Painted painted(const frmMeter1 *m)
{
    return {m->BackColor(), m->shpPercent->BorderColor(), m->shpPercent->FillColor(), m->shpOutline->BorderColor(),
        m->lblPercent->ForeColor(), m->lblPercent->BackColor(), m->lblTime->ForeColor(), m->lblTime->BackColor()};
}

// Paints in the order above from the four colours of a set.
Painted paintedFrom(OleColour background, OleColour outline, OleColour fill, OleColour text)
{
    return {background, fill, fill, outline, text, background, text, background};
}

// An opacity no procedure asks for, to tell a recorded value from none.
constexpr qint16 kUnrecorded = 77;

struct Fixture : test::MeterFixture {
    // Members are set up in the order they stand: the main form, then the meter it holds, then the
    // meter's colours before a first painting. Reordering them would read through a pointer not
    // yet set.
    frmMeter *f = main.get();
    frmMeter1 *meter = f->m_frmMeter1.get();
    Painted design = painted(meter);

    Fixture() { env.g.iMeterOpacity = kUnrecorded; }

    std::optional<quint8> alpha() const { return env.screen.opacity(meter); }
};

} // namespace

class TestMeterColours : public QObject {
    Q_OBJECT

private slots:
    void swapColourBytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("swapped");

        QTest::newRow("red") << "ff0000"
                             << "0000ff";
        QTest::newRow("all pairs differ") << "123456"
                                          << "563412";
        QTest::newRow("upper case kept") << "A0B1C2"
                                         << "C2B1A0";
        QTest::newRow("after the sixth dropped") << "1234567"
                                                 << "563412";
        // Pairs are cut from the front and joined last to first, whatever their length: ab, cd and
        // e become e, cd, ab, while abc has an empty third pair, then c, then ab.
        QTest::newRow("five characters") << "abcde"
                                         << "ecdab";
        QTest::newRow("three characters") << "abc"
                                          << "cab";
        QTest::newRow("one character") << "a"
                                       << "a";
        QTest::newRow("empty") << ""
                               << "";
    }

    void swapColourBytes()
    {
        QFETCH(QString, text);
        QTEST(frmMeter::SwapColourBytes(text), "swapped");
    }

    void opacity_data()
    {
        QTest::addColumn<bool>("charging");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("recorded");
        QTest::addColumn<int>("applied");

        // Draining opacity is 2.55 for each percent missing from 100, rounded to the nearest whole
        // number with halves going to the even one: 90 gives 25.5 and so 26, 70 gives 76.5 and so
        // 76. The arrays are read side by side, so they and the loop's 11 must change together.
        const int levels[] = {100, 97, 90, 80, 70, 50, 30, 20, 10, 5, 0};
        const int opacities[] = {0, 8, 26, 51, 76, 128, 178, 204, 230, 242, 255};
        for (int i = 0; i < 11; ++i) {
            QTest::addRow("draining at %d%%", levels[i]) << false << levels[i] << opacities[i] << opacities[i];
        }
        // Above 100 the result is negative: -50 * 2.55 is -127.5, recorded as -128, while the
        // window gets 0.
        QTest::newRow("draining above 100%") << false << 150 << -128 << 0;
        // Charging asks for 50 at either percentage.
        QTest::newRow("charging at 40%") << true << 40 << 50 << 50;
        QTest::newRow("charging at 0%") << true << 0 << 50 << 50;
    }

    void opacity()
    {
        QFETCH(bool, charging);
        QFETCH(int, percent);
        QFETCH(int, recorded);
        QFETCH(int, applied);
        Fixture fx;
        fx.env.g.iPercent = static_cast<qint16>(percent);

        fx.f->ApplyMeterColours(charging);

        QVERIFY(fx.meter->Visible());
        QVERIFY(fx.env.screen.staysOnTop(fx.meter));
        QCOMPARE(int(fx.env.g.iMeterOpacity), recorded);
        QCOMPARE(fx.alpha(), std::optional<quint8>(static_cast<quint8>(applied)));
    }

    void colourValues_data()
    {
        QTest::addColumn<bool>("charging");
        QTest::addColumn<QString>("outline");
        QTest::addColumn<int>("value");

        // An OleColour keeps red in its lowest byte, which is why the text is swapped before it is
        // read: ff0000 becomes 0000ff, or 0x000000FF.
        QTest::newRow("pure red") << false << "ff0000" << 0x000000FF;
        QTest::newRow("charge default") << true << "404000" << 0x00004040;
        QTest::newRow("upper case") << false << "00FFAA" << 0x00AAFF00;
        QTest::newRow("short text read as it swaps") << true << "abc" << 0x00000CAB;
    }

    void colourValues()
    {
        QFETCH(bool, charging);
        QFETCH(QString, outline);
        QFETCH(int, value);
        // The other three colours keep their start-up values, which have to be readable too, or
        // the meter would not get as far as being shown.
        Fixture fx;
        (charging ? fx.f->ColourChargeOutline : fx.f->ColourDrainOutline) = outline;

        fx.f->ApplyMeterColours(charging);

        QCOMPARE(fx.meter->shpOutline->BorderColor(), OleColour(value));
        QVERIFY(fx.meter->Visible());
    }

    void setsPaintTheirRoles_data()
    {
        QTest::addColumn<bool>("charging");
        QTest::newRow("drain") << false;
        QTest::newRow("charge") << true;
    }

    void setsPaintTheirRoles()
    {
        QFETCH(bool, charging);
        Fixture fx;
        frmMeter *f = fx.f;
        // No byte value occurs twice in the two sets, so a mixed-up role, set or byte order would
        // show.
        f->ColourDrainBackground = QStringLiteral("102030");
        f->ColourDrainOutline = QStringLiteral("405060");
        f->ColourDrainFill = QStringLiteral("708090");
        f->ColourDrainText = QStringLiteral("a0b0c0");
        f->ColourChargeBackground = QStringLiteral("010203");
        f->ColourChargeOutline = QStringLiteral("040506");
        f->ColourChargeFill = QStringLiteral("070809");
        f->ColourChargeText = QStringLiteral("0a0b0c");

        f->ApplyMeterColours(charging);

        const Painted expected = charging ? paintedFrom(0x030201, 0x060504, 0x090807, 0x0c0b0a)
                                          : paintedFrom(0x302010, 0x605040, 0x908070, 0xc0b0a0);
        QCOMPARE(painted(fx.meter), expected);
    }

    void invalidColourStopsAtItsStep_data()
    {
        QTest::addColumn<bool>("charging");
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("paintedCount");

        // paintedCount follows the painting order: the background sets 1 property, the fill 2 more
        // and the outline 1, so a bad fill leaves 1 painted, a bad outline 3 and a bad text 4.
        QTest::newRow("background not hex") << false << "background"
                                            << "xyz" << 0;
        QTest::newRow("charge background empty") << true << "background"
                                                 << "" << 0;
        QTest::newRow("fill not hex") << false << "fill"
                                      << "00gg00" << 1;
        QTest::newRow("outline with a blank") << true << "outline"
                                              << "40 400" << 3;
        QTest::newRow("text with a sign") << false << "text"
                                          << "-00000" << 4;
    }

    void invalidColourStopsAtItsStep()
    {
        QFETCH(bool, charging);
        QFETCH(QString, role);
        QFETCH(QString, text);
        QFETCH(int, paintedCount);
        Fixture fx;
        frmMeter *f = fx.f;
        // Points at the form's own fields, in the same order as roles below, so that the index of
        // a role finds the text to spoil.
        QString *set[] = {&f->ColourDrainBackground, &f->ColourDrainOutline, &f->ColourDrainFill, &f->ColourDrainText};
        if (charging) {
            set[0] = &f->ColourChargeBackground;
            set[1] = &f->ColourChargeOutline;
            set[2] = &f->ColourChargeFill;
            set[3] = &f->ColourChargeText;
        }
        *set[0] = QStringLiteral("102030");
        *set[1] = QStringLiteral("405060");
        *set[2] = QStringLiteral("708090");
        *set[3] = QStringLiteral("a0b0c0");
        const QStringList roles{"background", "outline", "fill", "text"};
        *set[roles.indexOf(role)] = text;
        const Painted full = paintedFrom(0x302010, 0x605040, 0x908070, 0xc0b0a0);

        // Every call stops at the same step.
        for (int call = 0; call < 2; ++call) {
            f->ApplyMeterColours(charging);
            const Painted now = painted(fx.meter);
            // The properties before the bad text hold the new colours and the rest still have the
            // design's: a failure neither rolls back nor carries on. The labels' backgrounds stay
            // unpainted too when the text colour is bad.
            QCOMPARE(now.mid(0, paintedCount), full.mid(0, paintedCount));
            QCOMPARE(now.mid(paintedCount), fx.design.mid(paintedCount));
            QVERIFY(!fx.meter->Visible());
            QCOMPARE(fx.alpha(), std::nullopt);
            QCOMPARE(fx.env.g.iMeterOpacity, kUnrecorded);
        }
    }

    void translucencyOffOnlyPaints()
    {
        Fixture fx;
        fx.f->DisableTransparency = 1;

        fx.f->ApplyMeterColours(true);

        QCOMPARE(fx.meter->shpOutline->BorderColor(), OleColour(0x00004040));
        QVERIFY(!fx.meter->Visible());
        QCOMPARE(fx.alpha(), std::nullopt);
        QCOMPARE(fx.env.g.iMeterOpacity, kUnrecorded);

        // A meter already shown keeps its opacity.
        fx.f->DisableTransparency = 0;
        // Draining at 20% gives 204, while charging would give 50; finding 204 after the last call
        // shows that it painted without touching the opacity.
        fx.env.g.iPercent = 20;
        fx.f->ApplyMeterColours(false);
        QCOMPARE(fx.alpha(), std::optional<quint8>(204));
        fx.f->DisableTransparency = 1;
        fx.f->ColourChargeOutline = QStringLiteral("00ff00");
        fx.f->ApplyMeterColours(true);
        QCOMPARE(fx.meter->shpOutline->BorderColor(), OleColour(0x0000ff00));
        QCOMPARE(fx.alpha(), std::optional<quint8>(204));
        QCOMPARE(fx.env.g.iMeterOpacity, qint16(204));
    }

    void meterOutOfTheWayIsOnlyPaintedAndRecorded()
    {
        Fixture fx;
        fx.env.g.bMeterFaded = true;
        fx.env.g.iPercent = 20;

        fx.f->ApplyMeterColours(false);

        QCOMPARE(painted(fx.meter), paintedFrom(0xffffff, 0x0000ff, 0x00ff00, 0x000000));
        QVERIFY(!fx.meter->Visible());
        QVERIFY(!fx.env.screen.staysOnTop(fx.meter));
        QCOMPARE(fx.alpha(), std::nullopt);
        // 80 * 2.55 is 204: the opacity is worked out and kept, though the window is given none.
        QCOMPARE(fx.env.g.iMeterOpacity, qint16(204));
    }

    void showingPlacesTheMeter()
    {
        Fixture fx;
        fx.env.g.iMeterRight = 1;
        fx.f->ApplyMeterColours(false);
        QVERIFY(fx.meter->Visible());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The left edge stands 800 twips in from the screen's right edge: 28000 on a screen 1920
        // pixels wide that begins at 0.
        QCOMPARE(fx.meter->Left(), float((screen.x() + screen.width()) * 15 - 800));
    }
};

QTEST_MAIN(TestMeterColours)
#include "tst_meter_colours.moc"
