/*
 * Runs parentless Qt boxes modally, blocking the caller until the user closes them; the input box
 * is built separately from being run.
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

std::unique_ptr<QInputDialog> QtDialogs::makeInputBox(
    const QString &prompt, const QString &title, const QString &defaultText)
{
    // Has no parent widget, so the returned pointer alone owns the box.
    auto box = std::make_unique<QInputDialog>();
    box->setWindowTitle(title);
    box->setLabelText(prompt);
    box->setTextValue(defaultText);
    return box;
}

std::optional<QString> QtDialogs::InputBox(const QString &prompt, const QString &title, const QString &defaultText)
{
    const std::unique_ptr<QInputDialog> box = makeInputBox(prompt, title, defaultText);
    // Escape or closing the window counts as cancelling too; confirming an emptied field still
    // returns a text, an empty one, not nullopt.
    if (box->exec() != QDialog::Accepted)
        return std::nullopt;
    return box->textValue();
}

} // namespace ampelle
