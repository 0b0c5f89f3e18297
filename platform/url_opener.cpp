/*
 * Hands a web address to the desktop after strict parsing, throwing for anything but a valid http
 * or https URL.
 */
#include "platform/url_opener.h"

#include "platform/error.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

namespace ampelle {

bool DesktopUrlOpener::openWebPage(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        throw Error(kErrInvalidCall, QT_TRANSLATE_NOOP("Error", "Invalid procedure call or argument"));
    // A plain QCoreApplication fails this cast, as does having no application object at all.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        throw Error(kErrDeviceUnavailable, QT_TRANSLATE_NOOP("Error", "Device unavailable"));
    return QDesktopServices::openUrl(url);
}

} // namespace ampelle
