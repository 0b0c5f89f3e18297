/*
 * Shows parentless modal Qt boxes; each call blocks until the user closes its box.
 */
#include "platform/dialogs.h"

#include <QInputDialog>
#include <QMessageBox>

namespace ampelle {

void QtDialogs::MsgBox(const QString &text, const QString &title)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
    box.exec();
}

std::optional<QString> QtDialogs::InputBox(const QString &prompt, const QString &title, const QString &defaultText)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(nullptr, title, prompt, QLineEdit::Normal, defaultText, &ok);
    // An empty text confirmed with OK is still an answer; only cancelling gives nullopt.
    if (!ok)
        return std::nullopt;
    return answer;
}

} // namespace ampelle
