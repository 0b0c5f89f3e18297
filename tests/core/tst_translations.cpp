#include "core/frmMeter.h"
#include "core/translations.h"
#include "forms/dialog_controls.h"
#include "forms/form_holder.h"
#include "graph/frmGraph.h"
#include "meter/frmMeter1.h"
#include "notify/frmMsg.h"
#include "platform/dialogs.h"
#include "settings/frmConfig.h"
#include "splash/frmSplash.h"
#include "support/meter_fixture.h"
#include "support/test_platform.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>

#include <algorithm>
#include <climits>

using namespace ampelle;
using ampelle::test::TestEnvironment;

namespace {

// Its own English first, then every language the program ships, as the
// build lists them.
QStringList languages()
{
    return QStringList{QStringLiteral("en")} + QStringLiteral(AMPELLE_LANGUAGES).split(u',');
}

QStringList folders()
{
    return {QStringLiteral(AMPELLE_TRANSLATIONS)};
}

QString where(const QWidget *w)
{
    return w->window()->objectName() + u'.' + w->objectName();
}

// A text that does not fit the room the design gives its control.
struct Overflow {
    QString where;
    QString text;
    int needs;
    int has;
};

// The controls of a window whose text does not fit, in the control's own
// font, each with what it needs.
// The least size the countdown's strip sets its text in.
constexpr qreal kUrgentLeastPoints = 16;

QList<Overflow> cutOff(const QWidget *window)
{
    QList<Overflow> problems;
    const auto report = [&](const QWidget *w, const QString &text, int needs, int has) {
        problems.append({where(w), text, needs, has});
    };
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        const QString text = label->text();
        if (text.isEmpty() || !label->pixmap().isNull() || label->isHidden())
            continue;
        const QFontMetrics fm = label->fontMetrics();
        const QRect room = label->contentsRect();
        // A control stacked over the label hides the text beneath it (a
        // text box over the end of its label, a picture beside a line).
        const QRect drawn = fm.boundingRect(room, Qt::TextWordWrap * label->wordWrap() | label->alignment(), text)
                                .translated(label->pos());
        // Nor is text drawn past the edge of the window or frame it is in.
        const QRect inside = label->parentWidget()->rect();
        if (!inside.contains(drawn))
            report(label, text + QStringLiteral(" (past the edge)"), drawn.width(), (drawn & inside).width());
        const QObjectList &siblings = label->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(label) + 1; i < siblings.size(); ++i) {
            const auto *over = qobject_cast<const QWidget *>(siblings[i]);
            if (over && !over->isHidden() && over->geometry().intersects(drawn))
                report(label, text + QStringLiteral(" (under ") + over->objectName() + u')', drawn.right() - label->x(),
                    over->x() - label->x());
        }
        if (label->wordWrap()) {
            // Lines that wrap out of the label's height are out of sight,
            // and so is the end of a word longer than the label is wide.
            const QRect wrapped
                = fm.boundingRect(QRect(0, 0, room.width(), INT_MAX), Qt::TextWordWrap | label->alignment(), text);
            const int line = fm.boundingRect(QRect(0, 0, INT_MAX, INT_MAX), label->alignment(), text).height();
            // A label lower than one line (the design's own) shows that line.
            if (wrapped.height() > std::max(room.height(), line))
                report(label, text, wrapped.height(), std::max(room.height(), line));
            if (wrapped.width() > room.width())
                report(label, text, wrapped.width(), room.width());
        } else if (fm.horizontalAdvance(text) > room.width()) {
            report(label, text, fm.horizontalAdvance(text), room.width());
        }
        // The ink of its lines, accents and descenders too, inside the
        // label: a label clips what stands above or below it. Drawn as the
        // label draws it, with room to spare above and below.
        const int spare = label->height();
        QImage image(label->width(), 3 * label->height(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setFont(label->font());
            painter.setPen(Qt::black);
            painter.drawText(
                room.translated(0, spare), int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0), text);
        }
        int inkTop = image.height(), inkBottom = -1;
        for (int y = 0; y < image.height(); ++y) {
            const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            if (std::any_of(row, row + image.width(), [](QRgb p) { return qAlpha(p) > 0; })) {
                inkTop = std::min(inkTop, y - spare);
                inkBottom = y - spare;
            }
        }
        if (inkBottom >= 0 && (inkTop < 0 || inkBottom >= label->height()))
            report(label, text + QStringLiteral(" (cut above or below)"),
                std::max(inkBottom + 1, label->height()) - std::min(inkTop, 0), label->height());
    }
    for (const QComboBox *combo : window->findChildren<QComboBox *>()) {
        // Each item as the closed box shows it, in the field beside the arrow.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const int room
            = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
        const QFontMetrics fm = combo->fontMetrics();
        for (int i = 0; i < combo->count(); ++i) {
            const QString item = combo->itemText(i);
            if (fm.horizontalAdvance(item) > room)
                report(combo, item, fm.horizontalAdvance(item), room);
        }
    }
    for (const QCheckBox *box : window->findChildren<QCheckBox *>()) {
        QStyleOptionButton option;
        option.initFrom(box);
        const int indicator = box->style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, box)
            + box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, box);
        const QFontMetrics fm = box->fontMetrics();
        const QStringList lines = box->text().split(u'\n');
        for (const QString &line : lines) {
            if (fm.horizontalAdvance(line) > box->width() - indicator)
                report(box, line, fm.horizontalAdvance(line), box->width() - indicator);
        }
        const int height = int(lines.size()) * fm.lineSpacing();
        if (lines.size() > 1 && height > box->height())
            report(box, box->text(), height, box->height());
    }
    for (const QPushButton *button : window->findChildren<QPushButton *>()) {
        const QFontMetrics fm = button->fontMetrics();
        // Room for the button's frame on either side.
        const int room = button->width() - 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin);
        if (fm.horizontalAdvance(button->text()) > room)
            report(button, button->text(), fm.horizontalAdvance(button->text()), room);
    }
    for (const QGroupBox *frame : window->findChildren<QGroupBox *>()) {
        const QFontMetrics fm = frame->fontMetrics();
        // The title stands inset by a few pixels from each side.
        const int room = frame->width() - 16;
        if (fm.horizontalAdvance(frame->title()) > room)
            report(frame, frame->title(), fm.horizontalAdvance(frame->title()), room);
    }
    return problems;
}

QStringList menuTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts.append(action->text());
    }
    return texts;
}

QString meter(const char *text)
{
    return QCoreApplication::translate("ampelle::frmMeter", text);
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

    // What the English texts need where they do not fit, by control.
    QHash<QString, int> m_designed;

private slots:
    // The language shown is the first of the desktop's that the program
    // has; an English one before it keeps the program's own texts.
    void choosesLanguage_data()
    {
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QString>("shown");

        QTest::newRow("German of Germany") << QStringList{"de-DE"} << "de";
        QTest::newRow("German of Austria") << QStringList{"de-AT"} << "de";
        QTest::newRow("as the C library writes it") << QStringList{"fr_FR.UTF-8"} << "fr";
        QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
        QTest::newRow("Portuguese without a country") << QStringList{"pt"} << "pt_BR";
        QTest::newRow("Portuguese of Portugal: none") << QStringList{"pt-PT"} << "";
        QTest::newRow("Chinese, simplified script") << QStringList{"zh-Hans-CN"} << "zh_CN";
        QTest::newRow("Chinese of Taiwan: none") << QStringList{"zh-TW"} << "";
        QTest::newRow("first one the program has") << QStringList{"sv-SE", "sv", "ja-JP"} << "ja";
        QTest::newRow("English first") << QStringList{"en-GB", "de-DE"} << "";
        QTest::newRow("American English") << QStringList{"en-US"} << "";
        QTest::newRow("C") << QStringList{"C"} << "";
        QTest::newRow("none asked") << QStringList{} << "";
        QTest::newRow("none the program has") << QStringList{"sv-SE", "fi"} << "";
    }

    void choosesLanguage()
    {
        QFETCH(QStringList, asked);
        QFETCH(QString, shown);
        const Translations translations(asked, folders(), nullptr);
        QCOMPARE(translations.language(), shown);
        QCOMPARE(meter("Laptop Power") == QLatin1String("Laptop Power"), shown.isEmpty());
    }

    // Qt's own texts (standard buttons, the command line's errors) come in
    // the same language, and go with the program's.
    void loadsQtsOwn()
    {
        const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
        {
            const Translations translations({QStringLiteral("de-DE")}, folders(), nullptr);
            QCOMPARE(cancel(), QStringLiteral("Abbrechen"));
            QCOMPARE(meter("Laptop Power"), QStringLiteral("Laptop-Stromversorgung"));
        }
        QCOMPARE(cancel(), QStringLiteral("Cancel"));
        QCOMPARE(meter("Laptop Power"), QStringLiteral("Laptop Power"));
    }

    // A count of seconds takes the language's own plural form: Russian and
    // Polish have three, and 21 is singular in Russian; English keeps its
    // two texts, and "1 second" stands apart in every language.
    void countsInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("said");

        QTest::newRow("English, 30") << "en" << 30 << "30 seconds";
        QTest::newRow("German, 30") << "de" << 30 << "30 Sekunden";
        QTest::newRow("French, 2") << "fr" << 2 << "2 secondes";
        QTest::newRow("Russian, 2") << "ru" << 2 << "2 секунды";
        QTest::newRow("Russian, 5") << "ru" << 5 << "5 секунд";
        QTest::newRow("Russian, 21") << "ru" << 21 << "21 секунду";
        QTest::newRow("Polish, 22") << "pl" << 22 << "22 sekundy";
        QTest::newRow("Polish, 25") << "pl" << 25 << "25 sekund";
        QTest::newRow("Ukrainian, 3") << "uk" << 3 << "3 секунди";
        QTest::newRow("Japanese, 30") << "ja" << 30 << "30 秒";
    }

    void countsInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, seconds);
        QFETCH(QString, said);
        const Translations translations({language}, folders(), nullptr);
        QCOMPARE(QCoreApplication::translate("ampelle::CriticalCountdown", "%n seconds", nullptr, seconds), said);
    }

    // The settings dialog refuses in the user's language, in one sentence
    // that puts the field's name and the numbers where the language wants
    // them.
    void refusesInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("refusal");

        QTest::newRow("German, a whole number")
            << "de"
            << "txtDisplayDuration"
            << "Bitte geben Sie für „Anzeigedauer einer Meldung“ eine Zahl von 1 bis 32767 ein.";
        QTest::newRow("French, a colour")
            << "fr"
            << "txtColChargeFill"
            << "Veuillez saisir six chiffres hexadécimaux, deux pour chacun du rouge, du vert et du bleu (par ex. "
               "ff0000), pour « Couleurs - en charge : Remplissage ».";
        QTest::newRow("Japanese, a level") << "ja"
                                           << "txtFullLevel"
                                           << "「満充電とみなす残量」に 0 から 100 までの数値を入力してください。";
        QTest::newRow("Chinese, a colour, the full-width colon")
            << "zh_CN"
            << "txtColDrainBg"
            << "请为“颜色 - 电池供电：背景”输入六位十六进制数字，红、绿、蓝各两位（例如 ff0000）。";
    }

    void refusesInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, control);
        QFETCH(QString, refusal);
        const Translations translations({language}, folders(), nullptr);
        TestEnvironment env;
        FormHolder<frmConfig> settings([&] { return new frmConfig(env.g); });
        settings->Load();
        auto *box = settings->findChild<TextBox *>(control);
        QVERIFY(box);
        box->setText(QStringLiteral("x"));
        settings->cmdDone_Click();
        QCOMPARE(env.dialogs.messageBoxes.size(), 1);
        QCOMPARE(env.dialogs.messageBoxes[0].text, refusal);
    }

    // Every window in every language: the texts translated, none cut off
    // in the room the design gives it.
    void windowsFit_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : languages())
            QTest::newRow(qPrintable(language)) << language;
    }

    void windowsFit()
    {
#ifdef _WIN32
        // Windows draws these texts with its own faces (Trebuchet MS, MS Sans
        // Serif), which the offscreen platform under Wine does not have: the
        // stand-ins' widths tell nothing of Windows.
        QSKIP("the texts are measured in Windows' own faces, which are not at hand here");
#endif
        QFETCH(QString, language);
        const Translations translations({language}, folders(), nullptr);
        QCOMPARE(translations.language(), language == QLatin1String("en") ? QString() : language);
        const bool english = translations.language().isEmpty();

        test::MeterFixture fx;
        QList<Overflow> problems;

        // The status window and the meter, in each state of the power source.
        const struct {
            std::int16_t ac, percent;
            std::int32_t seconds;
        } states[] = {{0, 80, 14400}, {1, 100, -1}, {255, 255, -1}};
        fx.main->Show();
        fx.main->m_frmMeter1.get()->Show();
        for (const auto &state : states) {
            fx.env.power.set(state.ac, state.percent, state.seconds);
            fx.main->takePowerReading();
            fx.main->UpdatePowerStatus();
            problems += cutOff(fx.main.get());
            problems += cutOff(fx.main->m_frmMeter1.get());
        }
        QCOMPARE(fx.main->windowTitle() == QLatin1String("Laptop Power"), english);
        QCOMPARE(menuTexts(fx.main->mPopupSys).contains(QStringLiteral("&Settings")), english);

        // Each message the strip shows, at its longest.
        for (const QString &message : {meter("Warning: Low Battery (%1% remaining)").arg(100),
                 meter("Switched to Battery Power"), meter("Charging Battery..."), meter("Switched to Mains Power")}) {
            fx.main->ShowMessage(message, 3);
            problems += cutOff(fx.main->m_frmMsg.get());
        }

        // The critical action's countdown on its urgent strip, for every
        // action, as itself and as a test, its notices, and the notice of a
        // full battery.
        QStringList small;
        const auto critical
            = [](const char *text) { return QCoreApplication::translate("ampelle::CriticalCountdown", text); };
        for (const char *countdown :
            {"Suspending in %1 unless the charger is plugged in", "Hybrid sleep in %1 unless the charger is plugged in",
                "Hibernating in %1 unless the charger is plugged in",
                "Powering off in %1 unless the charger is plugged in",
                "Running the critical command in %1 unless the charger is plugged in"}) {
            for (int seconds : {1, 2, 5, 21, 59, 3600}) {
                const QString left = seconds == 1
                    ? QCoreApplication::translate("ampelle::CriticalCountdown", "1 second")
                    : QCoreApplication::translate("ampelle::CriticalCountdown", "%n seconds", nullptr, seconds);
                const QString text = critical(countdown).arg(left);
                for (const QString &shown : {text, critical("Test: %1").arg(text)}) {
                    fx.main->showCountdown(shown + u'\n' + critical("Click here to cancel"));
                    problems += cutOff(fx.main->m_frmMsg.get());
                    // Readable at a glance: never set as small as a fitted notice may be.
                    const QFont font = fx.main->m_frmMsg.get()->lblMsg->font();
                    if (font.pointSizeF() < kUrgentLeastPoints)
                        small.append(QStringLiteral("%1 pt: %2").arg(font.pointSizeF()).arg(shown));
                }
            }
        }
        for (const QString &notice : {critical("Critical action cancelled for this discharge"),
                 critical("Critical action cancelled: the battery is at %1% again").arg(100),
                 critical("Critical action dropped: the power source cannot be read"),
                 critical("Critical action dropped: the battery level cannot be read"),
                 critical("Test over: the critical action would run now"),
                 critical("Could not run the critical command: %1").arg(critical("no command is set"))}) {
            fx.main->ShowNotice(notice, 3);
            problems += cutOff(fx.main->m_frmMsg.get());
        }
        QCOMPARE(small, QStringList());
        fx.main->ShowNotice(QCoreApplication::translate("ampelle::ChargedNote", "Battery Fully Charged"), 3);
        problems += cutOff(fx.main->m_frmMsg.get());

        // The Debug item's input box: laid out to its prompt, its title in
        // the title bar beside a window manager's buttons (four, each as
        // wide as the bar is high) in a bold face.
        {
            const std::unique_ptr<QInputDialog> box = QtDialogs::makeInputBox(
                meter("Enter percent remaining"), meter("Debug Percentage"), QStringLiteral("50"));
            box->setObjectName(QStringLiteral("InputBox"));
            box->adjustSize();
            problems += cutOff(box.get());
            QFont bold = box->font();
            bold.setBold(true);
            const QFontMetrics fm(bold);
            const int room = box->width() - 4 * (fm.height() + 8);
            if (fm.horizontalAdvance(box->windowTitle()) > room)
                problems.append({QStringLiteral("InputBox.title"), box->windowTitle(),
                    fm.horizontalAdvance(box->windowTitle()), room});
        }

        frmConfig *settings = fx.main->m_frmConfig.get();
        settings->Show();
        problems += cutOff(settings);
        QCOMPARE(settings->windowTitle() == QLatin1String("Ampelle - Settings"), english);

        // The start-up window and the About window, with the whole of the
        // text they type out.
        for (bool about : {false, true}) {
            fx.env.g.bAboutMode = about;
            frmSplash *splash = fx.main->m_frmSplash.get();
            splash->Show();
            splash->lblSplashWt->setCaption(splash->sSplashText);
            problems += cutOff(splash);
            splash->Unload();
        }

        // The graph window lays itself out; at its designed size its top
        // row still has room for every text.
        frmGraph *graph = fx.main->m_frmGraph.get();
        graph->Show();
        problems += cutOff(graph);
        if (graph->minimumSizeHint().width() > 680)
            problems.append({QStringLiteral("frmGraph"), QString(), graph->minimumSizeHint().width(), 680});
        QCOMPARE(graph->windowTitle() == QLatin1String("Ampelle - Battery History"), english);

        // The design's own English is the measure: a few of its texts are a
        // pixel wider than their labels in the fonts at hand, which a
        // translation may match but not pass.
        QStringList cut;
        for (const Overflow &o : problems) {
            if (english)
                m_designed[o.where] = std::max(m_designed.value(o.where), o.needs);
            else if (o.needs > std::max(o.has, m_designed.value(o.where)))
                cut.append(
                    QStringLiteral("%1 \"%2\": needs %3 px, has %4").arg(o.where, o.text).arg(o.needs).arg(o.has));
        }
        if (!cut.isEmpty())
            qWarning().noquote() << cut.join(u'\n');
        QCOMPARE(cut.size(), 0);
    }

    // A screen reader tells the dialog's fields apart in every language:
    // each field is named after its own label (its buddy), not its group,
    // no two fields of one group share a name, and the picture is named.
    void dialogNamedForScreenReaders_data()
    {
        windowsFit_data();
    }

    void dialogNamedForScreenReaders()
    {
        QFETCH(QString, language);
        const Translations translations({language}, folders(), nullptr);
        const bool english = translations.language().isEmpty();
        TestEnvironment env;
        FormHolder<frmConfig> cfg([&] { return new frmConfig(env.g); });
        frmConfig *dialog = cfg.get();

        QList<QWidget *> fields;
        for (QLineEdit *field : dialog->findChildren<QLineEdit *>())
            fields.append(field);
        fields.append(dialog->cboCriticalAction);
        QHash<const QWidget *, QStringList> namesInGroup;
        for (QWidget *field : fields) {
            QAccessibleInterface *read = QAccessible::queryAccessibleInterface(field);
            QVERIFY(read);
            const QString name = read->text(QAccessible::Name);
            const QLabel *label = nullptr;
            for (const QLabel *l : dialog->findChildren<QLabel *>())
                if (l->buddy() == field)
                    label = l;
            QVERIFY2(label, qPrintable(field->objectName() + QStringLiteral(" has no label")));
            QStringList related;
            for (const auto &[other, relation] : read->relations(QAccessible::Label))
                related.append(other->text(QAccessible::Name));
            QVERIFY(!related.isEmpty());
            QCOMPARE(related.first(), QString(label->text()).remove(u'&'));
            // A drop-down is read as its choice on Linux, its label through
            // the relation alone.
            if (field == dialog->cboCriticalAction)
                continue;
            QCOMPARE(name, related.first());
            QVERIFY2(!name.isEmpty(), qPrintable(field->objectName()));
            const auto *group = qobject_cast<const QGroupBox *>(field->parentWidget());
            QVERIFY(group);
            QVERIFY2(name != group->title(), qPrintable(field->objectName()));
            QVERIFY2(!namesInGroup[group].contains(name), qPrintable(field->objectName() + u' ' + name));
            namesInGroup[group].append(name);
        }
        const QString picture = QAccessible::queryAccessibleInterface(dialog->Image1)->text(QAccessible::Name);
        QCOMPARE(picture, QCoreApplication::translate("ampelle::frmConfig", "Donate"));
        QCOMPARE(picture == QLatin1String("Donate"), english);
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
