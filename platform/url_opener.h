#pragma once

#include <QString>

namespace ampelle {

// Opens web pages in the user's browser.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Raises Error when the request cannot be made at all (an address that
    // is no web address, no desktop to ask); otherwise returns what the
    // desktop answered.
    virtual bool openWebPage(const QString &address) = 0;
};

// Over QDesktopServices.
class DesktopUrlOpener : public UrlOpener {
public:
    bool openWebPage(const QString &address) override;
};

} // namespace ampelle
