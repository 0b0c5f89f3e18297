#pragma once

#include "state/settings_keys.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace ampelle {

class SettingsStore;

// Reading, checking and describing the options of the table in
// settings_keys.h, by their kind and range.

// The text stored for an option, or its default where none is.
QString storedText(SettingsStore &store, Setting id);
void saveText(SettingsStore &store, Setting id, const QString &text);

// True when the text is one the option takes: a number of its range, a
// colour, one of its words. Menu checks, texts and positions take any text.
bool optionAccepts(const StoredSetting &entry, const QString &text);
// The settings dialog's refusal of a text the option does not take, in the
// user's language: "Please enter a number from -32768 to 32767 for "Name".",
// with the field's name as the dialog gives it.
QString optionRefusal(const StoredSetting &entry, const QString &field);

// The loader's copies. Text an option does not take (only a hand-edited
// store holds such text) gives the option's default, or the nearer end of
// its range for a number beyond it where the range says so, or for a colour
// keeps the text; either way one line on standard error says so.
qint16 loadInt16(const StoredSetting &entry, const QString &text);
// A number option kept as text: the text when the option takes it, else
// the number used in its place, written out.
QString loadNumberText(const StoredSetting &entry, const QString &text);
QString loadColour(const StoredSetting &entry, const QString &text);
QString loadChoice(const StoredSetting &entry, const QString &text);
// A number text where it is used: its value, or the one the loader puts in
// its place, without a word (the loader has said it).
double numberOrDefault(const StoredSetting &entry, const QString &text);
// The menu check is set when the text reads as the number 1.
bool loadMenuCheck(const QString &text);
// A position the program saved, or nothing when none is stored or the text
// is not a whole number.
std::optional<qint64> loadPosition(const QString &text);

// A Choice's words.
QStringList optionChoices(const StoredSetting &entry);

// The manual page's list of the options of one section (roff, one .TP entry
// each), made from the table.
QString manualEntries(const char *section);

} // namespace ampelle
