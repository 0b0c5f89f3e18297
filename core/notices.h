#pragma once

#include <QString>

namespace ampelle {

// The message strip as the options beyond the design use it. The main window
// keeps the strip and lends it to them through this.
class Notices {
public:
    // Raises text on the strip for the given seconds; with 0 it stays until
    // it is replaced or closed. A text too wide for the strip is set smaller.
    virtual void ShowNotice(const QString &text, qint16 seconds) = 0;
    // Raises text on the urgent strip of a countdown: opaque, its text large
    // and centred. It stays until it is replaced or closed, and a click on it
    // stops the critical action's countdown.
    virtual void showCountdown(const QString &text) = 0;
    // Takes the strip down when it is up.
    virtual void closeNotice() = 0;
    // How long the designed messages stay up, in seconds.
    virtual qint16 messageSeconds() = 0;

protected:
    ~Notices() = default;
};

} // namespace ampelle
