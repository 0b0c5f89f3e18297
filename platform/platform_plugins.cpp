/*
 * Tells from plugin metadata, without loading a plugin, whether Qt has one for the platform the
 * user asked for. The request and the extra plugin folder are taken from the command line, or from
 * the environment where the option is absent or empty. The keys found in static plugins and plugin
 * folders are then matched against the request, and a single match means there is no problem to
 * report.
 */
#include "platform/platform_plugins.h"

#include "platform/qt_options.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>

namespace ampelle {

namespace {

// The keys of the platform plugins Qt would look at, lower case, as their
// metadata names them (read from the files, none of them loaded).
QStringList platformKeys(const QString &pluginPath)
{
    QStringList keys;
    const auto add = [&](const QJsonObject &meta) {
        // A file that is no Qt plugin has empty metadata, so its missing IID fails this test and
        // the file adds no keys.
        if (!meta.value(QLatin1String("IID"))
                 .toString()
                 .startsWith(QLatin1String("org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface")))
            return;
        for (const QJsonValue &key :
            meta.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray()) {
            if (!keys.contains(key.toString().toLower()))
                keys << key.toString().toLower();
        }
    };
    for (const QStaticPlugin &plugin : QPluginLoader::staticPlugins())
        add(plugin.metaData());
    QStringList folders;
    if (!pluginPath.isEmpty())
        folders << pluginPath;
    for (const QString &path : QCoreApplication::libraryPaths())
        folders << path + QLatin1String("/platforms");
    for (const QString &folder : folders) {
        const QDir dir(folder);
        for (const QString &file : dir.entryList(QDir::Files))
            add(QPluginLoader(dir.filePath(file)).metaData());
    }
    keys.sort();
    return keys;
}

} // namespace

std::optional<MissingPlatform> missingPlatform(int argc, char **argv)
{
    QString asked = QString::fromLocal8Bit(qtOption(argc, argv, "platform"));
    if (asked.isEmpty())
        asked = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (asked.isEmpty())
        return std::nullopt;
    QString pluginPath = QString::fromLocal8Bit(qtOption(argc, argv, "platformpluginpath"));
    if (pluginPath.isEmpty())
        pluginPath = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    const QStringList keys = platformKeys(pluginPath);
    // With "wayland;xcb:opt" and only "xcb" among the keys, the first choice fails, the second
    // loses ":opt" and matches. A request of ";" alone has no choices and is reported as missing.
    for (const QString &choice : asked.split(u';', Qt::SkipEmptyParts)) {
        if (keys.contains(choice.section(u':', 0, 0).toLower()))
            return std::nullopt;
    }
    return MissingPlatform{asked, keys};
}

} // namespace ampelle
