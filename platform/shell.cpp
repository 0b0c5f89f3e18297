/*
 * Passes web addresses to the desktop and shows modal Qt boxes. Requests that cannot be made throw
 * before the desktop is asked, while its own refusal comes back as false.
 */
#include "platform/shell.h"

#include "platform/error.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QUrl>

namespace ampelle {

bool DesktopUrlShell::ShellExecuteA(HWND hWnd, const QString &operation, const QString &file, const QString &parameters,
    const QString &directory, int showCommand)
{
    Q_UNUSED(hWnd);
    Q_UNUSED(parameters);
    Q_UNUSED(directory);
    Q_UNUSED(showCommand);
    if (operation != QLatin1String("open"))
        throw Error(kErrInvalidCall, "Invalid procedure call or argument");
    const QUrl url(file, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        throw Error(kErrInvalidCall, "Invalid procedure call or argument");
    // Tested after the arguments, so a bad address raises the same error with or without a
    // desktop.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        throw Error(kErrDeviceUnavailable, "Device unavailable");
    return QDesktopServices::openUrl(url);
}

void QtDialogs::MsgBox(const QString &text, const QString &title)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
    box.exec();
}

std::optional<QString> QtDialogs::InputBox(const QString &prompt, const QString &title, const QString &defaultText)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(nullptr, title, prompt, QLineEdit::Normal, defaultText, &ok);
    // ok, not the text, tells cancelling apart: confirming an empty field returns an empty string.
    if (!ok)
        return std::nullopt;
    return answer;
}

} // namespace ampelle
