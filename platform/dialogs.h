#pragma once

#include <QString>

#include <memory>
#include <optional>

class QInputDialog;

namespace ampelle {

// The modal message box and input box.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A box with only an OK button.
    virtual void MsgBox(const QString &text, const QString &title) = 0;
    // The text the user confirmed, or nullopt when the box was cancelled.
    virtual std::optional<QString> InputBox(const QString &prompt, const QString &title, const QString &defaultText)
        = 0;
};

class QtDialogs : public Dialogs {
public:
    void MsgBox(const QString &text, const QString &title) override;
    std::optional<QString> InputBox(const QString &prompt, const QString &title, const QString &defaultText) override;

    // The input box InputBox shows, not yet shown.
    static std::unique_ptr<QInputDialog> makeInputBox(
        const QString &prompt, const QString &title, const QString &defaultText);
};

} // namespace ampelle
