#pragma once

#include "forms/window_layer.h"
#include "platform/url_opener.h"

#include <QString>

namespace ampelle {

// Standard mouse pointers by number.
inline constexpr int kPointerDefault = 0;
inline constexpr int kPointerHourglass = 11;
inline constexpr int kPointerArrowQuestion = 14;

// Opening documents as the windows' code calls it, over the URL opener:
// the operation "open" on a web address. Raises Error for any other
// operation, and where the opener cannot make the request at all; otherwise
// returns what the desktop answered, which callers may ignore like any
// shell result.
class UrlShell {
public:
    explicit UrlShell(UrlOpener &opener)
        : m_opener(opener)
    {}
    virtual ~UrlShell() = default;

    virtual bool ShellExecuteA(HWND hWnd, const QString &operation, const QString &file, const QString &parameters,
        const QString &directory, int showCommand);

private:
    UrlOpener &m_opener;
};

} // namespace ampelle
