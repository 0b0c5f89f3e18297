/*
 * Passes the file argument of an "open" call to the URL opener and returns its answer; the window,
 * parameters, directory and show command have no effect.
 */
#include "forms/shell.h"

#include "platform/error.h"

#include <QCoreApplication>

namespace ampelle {

bool UrlShell::ShellExecuteA(HWND hWnd, const QString &operation, const QString &file, const QString &parameters,
    const QString &directory, int showCommand)
{
    Q_UNUSED(hWnd);
    Q_UNUSED(parameters);
    Q_UNUSED(directory);
    Q_UNUSED(showCommand);
    // The comparison is case-sensitive: "Open" raises the error too.
    if (operation != QLatin1String("open"))
        throw Error(kErrInvalidCall, QT_TRANSLATE_NOOP("Error", "Invalid procedure call or argument"));
    return m_opener.openWebPage(file);
}

} // namespace ampelle
