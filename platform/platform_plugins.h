#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace ampelle {

// A platform asked for (with -platform or QT_QPA_PLATFORM) that Qt has no
// plugin for, and the platforms it has.
struct MissingPlatform {
    QString asked;
    QStringList available;
};

// Before the application object is made, which would abort for a platform
// it cannot find: when every platform asked for (a list is tried in its
// order, each maybe with ":options") names none of Qt's platform plugins,
// static or in the plugin folders (-platformpluginpath, QT_QPA_PLATFORM_PLUGIN_PATH
// and the library paths' "platforms"). Nothing when none is asked for.
// Needs a QCoreApplication for the library paths.
std::optional<MissingPlatform> missingPlatform(int argc, char **argv);

} // namespace ampelle
