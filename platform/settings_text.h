#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace ampelle {

// The text of a settings file: INI sections of key=value lines, as QSettings
// writes them for text values, and only text: a value is never decoded into
// another type (QSettings would read "@Variant(...)" through QDataStream,
// and a damaged file could make it allocate without bound).
//
// Keys are "Section/Key". Comments start with ";" or "#"; a value may be
// quoted whole to keep blanks, and takes the escapes \\ \" \n \r \t and
// \xHHHH; a leading "@@" stands for "@". Quotes around a part of a value
// (a="b c" d) are kept in it, as a hand-written command needs them.
using SettingsText = QMap<QString, QString>;

SettingsText parseSettingsText(const QByteArray &text);
QByteArray settingsTextBytes(const SettingsText &values);

} // namespace ampelle
