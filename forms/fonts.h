#pragma once

#include <QFont>
#include <QStringList>

namespace ampelle {

// A font asked for by its faces in order of preference, so a machine without
// the first face gets a close one rather than whatever the desktop picks.
QFont faceFont(const QStringList &families, qreal pointSize, QFont::Weight weight = QFont::Normal);

// The windows' default text: MS Sans Serif 8.25 pt, or the nearest face at hand.
QFont defaultFormFont();

} // namespace ampelle
