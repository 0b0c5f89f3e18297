#pragma once

#include "platform/window_layer.h"

#include <QString>

#include <optional>

namespace ampelle {

// Standard mouse pointers by number.
inline constexpr int kPointerDefault = 0;
inline constexpr int kPointerHourglass = 11;
inline constexpr int kPointerArrowQuestion = 14;

// Opening documents and web pages in the user's programs.
class UrlShell {
public:
    virtual ~UrlShell() = default;
    // Opens `file` with `operation` ("open"). Raises Error when the request
    // cannot be made at all (an address that is no web address, no desktop to
    // ask); otherwise returns what the desktop answered, which callers may
    // ignore like any shell result.
    virtual bool ShellExecuteA(HWND hWnd, const QString &operation, const QString &file, const QString &parameters,
        const QString &directory, int showCommand)
        = 0;
};

// Over QDesktopServices.
class DesktopUrlShell : public UrlShell {
public:
    bool ShellExecuteA(HWND hWnd, const QString &operation, const QString &file, const QString &parameters,
        const QString &directory, int showCommand) override;
};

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
};

} // namespace ampelle
