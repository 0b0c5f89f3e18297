/*
 * Moves options between the settings store and the program, with the rows of kSettings deciding
 * how a text is read, checked and described. storedText() fetches a text, and the load functions
 * turn it into a value by its kind. The number loaders and optionAccepts() share readNumber(), so
 * both judge a number alike. manualEntries() prints the same rows as roff.
 */
#include "state/settings_table.h"

#include "forms/colour.h"
#include "forms/convert.h"
#include "platform/error.h"
#include "platform/settings_store.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace ampelle {

namespace {

QString latin1(const char *text)
{
    return QString::fromLatin1(text);
}

void warnUnusable(const StoredSetting &entry, const QString &text, const char *why, const char *instead)
{
    std::fprintf(stderr, "ampelle: setting %s holds \"%s\", which is %s; %s\n", entry.key,
        text.toLocal8Bit().constData(), why, instead);
}

// What a number option's text comes to: its value, when the option takes
// it; otherwise the value used in its place, and why the text is not taken.
struct ReadNumber {
    double value = 0;
    QByteArray fault;
};

QString numberText(double value)
{
    return QString::number(value, 'g', 15);
}

ReadNumber readNumber(const StoredSetting &entry, const QString &text)
{
    // Runs on every tick for the levels: nothing is built for a text the
    // option takes. The rows' defaults are numbers in their ranges (the
    // table's tests check it).
    const OptionRange &r = entry.range;
    const bool nearest = r.beyond == Beyond::Nearest;
    const auto refused = [&] {
        return ReadNumber{
            toReal(latin1(entry.defaultText)), r.whole ? "not a whole number in range" : "not a number in range"};
    };
    double value = 0;
    // Text that is no number has no nearer end, so even a Nearest option falls back to its default
    // here.
    try {
        value = toReal(text);
    } catch (const Error &) {
        // No number, or none a double holds (1e999).
        if (nearest)
            return {toReal(latin1(entry.defaultText)), "not a number that can be read"};
        return refused();
    }
    // Rounding comes before the range check: for DisplayDuration, 0.6 becomes 1 and is taken,
    // while 0.5 rounds to the even 0 and is brought up to 1 with a fault.
    if (r.whole)
        value = std::nearbyint(value);
    if (value >= r.least && value <= r.most)
        return {value, {}};
    if (!nearest)
        return refused();
    // BatteryFull stored as 150 comes to 100 here, with the fault "outside 0 to 100".
    return {std::clamp(value, r.least, r.most),
        "outside " + numberText(r.least).toLatin1() + " to " + numberText(r.most).toLatin1()};
}

void warnNumber(const StoredSetting &entry, const QString &text, const ReadNumber &read)
{
    const QByteArray instead = "using " + numberText(read.value).toLatin1();
    warnUnusable(entry, text, read.fault.constData(), instead.constData());
}

bool isNumberKind(OptionKind kind)
{
    return kind == OptionKind::Flag || kind == OptionKind::Int16 || kind == OptionKind::NumberText;
}

} // namespace

QString storedText(SettingsStore &store, Setting id)
{
    const StoredSetting &entry = storedSetting(id);
    return store.GetSetting(latin1(kSettingsApp), latin1(entry.section), latin1(entry.key), latin1(entry.defaultText));
}

void saveText(SettingsStore &store, Setting id, const QString &text)
{
    const StoredSetting &entry = storedSetting(id);
    store.SaveSetting(latin1(kSettingsApp), latin1(entry.section), latin1(entry.key), text);
}

// Checks a text without changing or reporting it. A number beyond the ends is refused even where
// readNumber() offers the nearer end, since the fault is set then too.
bool optionAccepts(const StoredSetting &entry, const QString &text)
{
    switch (entry.kind) {
    case OptionKind::Flag:
    case OptionKind::Int16:
    case OptionKind::NumberText:
        return readNumber(entry, text).fault.isEmpty();
    case OptionKind::ColourText:
        return isColourText(text);
    case OptionKind::Choice:
        return optionChoices(entry).contains(text);
    case OptionKind::MenuCheck:
    case OptionKind::Text:
    case OptionKind::Position:
        return true;
    }
    return true;
}

// Words the refusal by the option's kind. Where several values are filled in, they go into one
// arg() call, so that a %1 inside the field's name is not taken for a place marker.
QString optionRefusal(const StoredSetting &entry, const QString &field)
{
    // The dialog's own texts, so translated with it, each sentence whole.
    if (isNumberKind(entry.kind)) {
        const OptionRange &r = entry.range;
        if (std::isinf(r.least) && std::isinf(r.most))
            //: %1 is the field's name.
            return QCoreApplication::translate("ampelle::frmConfig", "Please enter a number for \"%1\".").arg(field);
        //: %1 and %2 are the smallest and largest value, %3 the field's name.
        return QCoreApplication::translate("ampelle::frmConfig", "Please enter a number from %1 to %2 for \"%3\".")
            .arg(numberText(r.least), numberText(r.most), field);
    }
    switch (entry.kind) {
    case OptionKind::ColourText:
        //: %1 is an example colour, %2 the field's name.
        return QCoreApplication::translate("ampelle::frmConfig",
            "Please enter six hexadecimal digits, two each for red, green and blue (such as %1), for \"%2\".")
            .arg(QStringLiteral("ff0000"), field);
    case OptionKind::Choice:
        //: %1 lists the words the setting takes, which stay as they are; %2 is the field's name.
        return QCoreApplication::translate("ampelle::frmConfig", "Please enter one of %1 for \"%2\".")
            .arg(optionChoices(entry).join(QStringLiteral(", ")), field);
    default:
        //: %1 is the field's name.
        return QCoreApplication::translate("ampelle::frmConfig", "Please enter a text for \"%1\".").arg(field);
    }
}

// CriticalLevel stored as 150 loads as its default 5, while MessageTransparency stored as 150
// loads as the nearer end, 100; both warn.
qint16 loadInt16(const StoredSetting &entry, const QString &text)
{
    const ReadNumber read = readNumber(entry, text);
    if (!read.fault.isEmpty())
        warnNumber(entry, text, read);
    return roundToInt16(read.value);
}

// Text the option takes is returned as it stands, unrounded: DisplayDuration stored as 2.6 stays
// 2.6, though the range check saw 3. Only a refused text is rewritten, from the number put in its
// place.
QString loadNumberText(const StoredSetting &entry, const QString &text)
{
    const ReadNumber read = readNumber(entry, text);
    if (read.fault.isEmpty())
        return text;
    warnNumber(entry, text, read);
    return numberText(read.value);
}

// Only warns: unlike loadChoice(), it hands back an unusable text unchanged and puts no default in
// its place.
QString loadColour(const StoredSetting &entry, const QString &text)
{
    if (!isColourText(text)) {
        const QByteArray why
            = QByteArrayLiteral("not a colour of six hexadecimal digits (such as ") + entry.defaultText + ')';
        warnUnusable(entry, text, why.constData(), "the meter does not appear while it is in use");
    }
    return text;
}

// The match is exact, case included, so Suspend is refused and none is used.
QString loadChoice(const StoredSetting &entry, const QString &text)
{
    if (optionChoices(entry).contains(text))
        return text;
    const QByteArray why = "not one of " + optionChoices(entry).join(QStringLiteral(", ")).toLatin1();
    const QByteArray instead = QByteArrayLiteral("using ") + entry.defaultText;
    warnUnusable(entry, text, why.constData(), instead.constData());
    return latin1(entry.defaultText);
}

// Gives the same value the loaders work from but prints nothing, so repeated reads of one bad text
// do not repeat the warning.
double numberOrDefault(const StoredSetting &entry, const QString &text)
{
    return readNumber(entry, text).value;
}

// Compares without rounding, so 0.6 leaves the item unchecked where a Flag would round it to 1.
bool loadMenuCheck(const QString &text)
{
    try {
        return toReal(text) == 1.0;
    } catch (const Error &) {
        return false;
    }
}

// Takes whole numbers only. The empty default of the Position rows fails to convert and so comes
// back as no position.
std::optional<qint64> loadPosition(const QString &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

QStringList optionChoices(const StoredSetting &entry)
{
    // Skipping empty parts gives a row without choices an empty list rather than one blank word.
    return latin1(entry.choices).split(u'|', Qt::SkipEmptyParts);
}

QString manualEntries(const char *section)
{
    // Text as roff reads it: a backslash is written as \e, and no line
    // starts with a control character.
    const auto roff = [](QString text) {
        // Backslashes go first; done later, this would also rewrite the one in the \& put in
        // front.
        text.replace(u'\\', QStringLiteral("\\e"));
        if (text.startsWith(u'.') || text.startsWith(u'\''))
            text.prepend(QStringLiteral("\\&"));
        return text;
    };
    QString out;
    for (const StoredSetting &entry : kSettings) {
        if (std::string_view(entry.section) != section)
            continue;
        QString about;
        if (*entry.defaultText)
            about = QStringLiteral("default ") + roff(latin1(entry.defaultText));
        // Rows that take the full 16-bit range show no ends. DisplayDuration comes to "default 3,
        // 1 to 32767".
        if (isNumberKind(entry.kind) && !std::isinf(entry.range.least) && entry.range.least != kAny16.least)
            about += QStringLiteral(", %1 to %2").arg(numberText(entry.range.least), numberText(entry.range.most));
        if (entry.kind == OptionKind::Choice)
            about += QStringLiteral("; one of ") + optionChoices(entry).join(QStringLiteral(", "));
        out += QStringLiteral(".TP\n");
        // .BR alternates bold and roman, so the key stands bold and the quoted rest roman. A row
        // with nothing to add, such as CriticalCommand, has only its key.
        if (about.isEmpty())
            out += QStringLiteral(".B ") + latin1(entry.key) + u'\n';
        else
            out += QStringLiteral(".BR ") + latin1(entry.key) + QStringLiteral(" \" (") + about
                + QStringLiteral(")\"\n");
        out += roff(latin1(entry.manual)) + u'\n';
    }
    return out;
}

} // namespace ampelle
