/*
 * Turns option texts from the store into values and back, guided by the kind and range in each
 * option's table entry. storedText fetches a text, and a load function or numberOrDefault converts
 * it. The dialog's check and the number loaders share numberInRange, so they agree on what a
 * number option takes. The manual page's entries come from the same table. Nothing is cached here:
 * each call works from its arguments and the constant table.
 */
#include "state/settings_table.h"

#include "forms/colour.h"
#include "forms/convert.h"
#include "platform/error.h"
#include "platform/settings_store.h"

#include <QCoreApplication>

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

// The value of a number option, or nothing when the text is no number or
// lies outside the option's range.
std::optional<double> numberInRange(const StoredSetting &entry, const QString &text)
{
    try {
        const OptionRange &r = entry.range;
        // For a whole range the limits apply to the rounded number: with 1 to 100, "100.5" rounds
        // to 100 and passes, while "0.5" rounds to 0 and is refused.
        const double value = r.whole ? double(toInt16(text)) : toReal(text);
        if (value < r.least || value > r.most)
            return std::nullopt;
        return value;
    } catch (const Error &) {
        // A text that cannot be converted arrives here as an Error and becomes the same empty
        // result as one out of range.
        return std::nullopt;
    }
}

// Must name the same kinds as the numeric cases in optionAccepts. MenuCheck stays out: it takes
// any text, and loadMenuCheck reads it.
bool isNumberKind(OptionKind kind)
{
    return kind == OptionKind::Flag || kind == OptionKind::Int16 || kind == OptionKind::NumberText;
}

QString numberText(double value)
{
    return QString::number(value, 'g', 15);
}

} // namespace

QString storedText(SettingsStore &store, Setting id)
{
    const StoredSetting &entry = storedSetting(id);
    return store.GetSetting(latin1(kSettingsApp), latin1(entry.section), latin1(entry.key), latin1(entry.defaultText));
}

// Stores the text unchecked; callers ask optionAccepts first if it must fit the option.
void saveText(SettingsStore &store, Setting id, const QString &text)
{
    const StoredSetting &entry = storedSetting(id);
    store.SaveSetting(latin1(kSettingsApp), latin1(entry.section), latin1(entry.key), text);
}

bool optionAccepts(const StoredSetting &entry, const QString &text)
{
    switch (entry.kind) {
    case OptionKind::Flag:
    case OptionKind::Int16:
    case OptionKind::NumberText:
        return numberInRange(entry, text).has_value();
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

// Each message fills its places with a single arg call, so a field name that itself contains %1 is
// not filled in again.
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
    // Kinds that optionAccepts never refuses end here.
    default:
        //: %1 is the field's name.
        return QCoreApplication::translate("ampelle::frmConfig", "Please enter a text for \"%1\".").arg(field);
    }
}

// The cast relies on the entry having a whole range inside 16 bits. CriticalLevel holding "500"
// gives a warning and 5.
qint16 loadInt16(const StoredSetting &entry, const QString &text)
{
    if (const std::optional<double> value = numberInRange(entry, text))
        return qint16(*value);
    const QByteArray instead = QByteArrayLiteral("using ") + entry.defaultText;
    warnUnusable(entry, text, "not a whole number in range", instead.constData());
    // Converted outside any try, so a default in the table that is no number would let the Error
    // out to the caller.
    return toInt16(latin1(entry.defaultText));
}

QString loadColour(const StoredSetting &entry, const QString &text)
{
    if (!isColourText(text)) {
        // The default serves only as an example in the warning; it does not replace the text.
        const QByteArray why
            = QByteArrayLiteral("not a colour of six hexadecimal digits (such as ") + entry.defaultText + ')';
        warnUnusable(entry, text, why.constData(), "the meter does not appear while it is in use");
    }
    return text;
}

QString loadChoice(const StoredSetting &entry, const QString &text)
{
    // The match is exact, including case: "Suspend" is not "suspend".
    if (optionChoices(entry).contains(text))
        return text;
    const QByteArray why = "not one of " + optionChoices(entry).join(QStringLiteral(", ")).toLatin1();
    const QByteArray instead = QByteArrayLiteral("using ") + entry.defaultText;
    warnUnusable(entry, text, why.constData(), instead.constData());
    return latin1(entry.defaultText);
}

// Falls back without a warning, unlike loadInt16. The range decides about rounding:
// DisplayDuration "3.5" gives 4, BatteryFull "97.5" stays 97.5.
double numberOrDefault(const StoredSetting &entry, const QString &text)
{
    if (const std::optional<double> value = numberInRange(entry, text))
        return *value;
    return toReal(latin1(entry.defaultText));
}

bool loadMenuCheck(const QString &text)
{
    try {
        // Compared without rounding, so "0.6" leaves the item unchecked, though a Flag would round
        // it to 1.
        return toReal(text) == 1.0;
    } catch (const Error &) {
        return false;
    }
}

std::optional<qint64> loadPosition(const QString &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    // The flag, not the value, tells failure, since 0 is a valid position.
    if (!ok)
        return std::nullopt;
    return value;
}

QStringList optionChoices(const StoredSetting &entry)
{
    // Empty parts are dropped, so an empty text is never one of the words.
    return latin1(entry.choices).split(u'|', Qt::SkipEmptyParts);
}

QString manualEntries(const char *section)
{
    // Text as roff reads it: a backslash is written as \e, and no line
    // starts with a control character.
    const auto roff = [](QString text) {
        // Backslashes go first; otherwise the one in the \& added below would be escaped too.
        text.replace(u'\\', QStringLiteral("\\e"));
        if (text.startsWith(u'.') || text.startsWith(u'\''))
            text.prepend(QStringLiteral("\\&"));
        return text;
    };
    QString out;
    for (const StoredSetting &entry : kSettings) {
        // The string_view compares the characters; two plain pointers would compare addresses.
        if (std::string_view(entry.section) != section)
            continue;
        QString about;
        if (*entry.defaultText)
            about = QStringLiteral("default ") + roff(latin1(entry.defaultText));
        // A range is printed only if it narrows the option: unbounded and full 16-bit ranges are
        // left out, while CriticalLevel gets "default 5, 1 to 100".
        if (isNumberKind(entry.kind) && !std::isinf(entry.range.least) && entry.range.least != kAny16.least)
            about += QStringLiteral(", %1 to %2").arg(numberText(entry.range.least), numberText(entry.range.most));
        if (entry.kind == OptionKind::Choice)
            about += QStringLiteral("; one of ") + optionChoices(entry).join(QStringLiteral(", "));
        out += QStringLiteral(".TP\n");
        // .BR sets its arguments in bold and roman by turns without a space between, so the quoted
        // part brings its own blank and stays one argument.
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
