#pragma once

#include "forms/form_holder.h"
#include "forms/host.h"
#include "state/globals.h"

#include <QObject>

namespace ampelle {

class frmMeter;

// Owns the machine's services, the shared state and the start-up window.
// The program ends when the start-up window has been unloaded and no other
// window of it is still loaded.
class Application : public QObject {
    Q_OBJECT

public:
    explicit Application(Host host);
    ~Application() override;

    // Loads the start-up window, which starts everything else.
    void start();

    Host &host() { return m_host; }
    Globals &globals() { return m_globals; }
    frmMeter *mainWindow();
    // Shows the status window, as a left click on the tray icon does; asked
    // for by a second start. False when there is none to show: the program
    // is ending.
    bool showStatusWindow();

private:
    void windowGone();
    // The way of Exit, for every request to end that does not come from
    // the program's own windows.
    void endAsExitDoes();
    // What must not be lost when the program cannot go its own way out.
    void lastMoment();

    Host m_host;
    Globals m_globals;
    FormHolder<frmMeter> m_main;
    bool m_started = false;
    bool m_ended = false;
};

// Runs the program with the machine's own platform services.
int runApplication(int argc, char **argv);

} // namespace ampelle
