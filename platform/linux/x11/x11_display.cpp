#include "platform/display_check.h"

#include "platform/qt_options.h"

#include <QGuiApplication>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace ampelle {

namespace {

std::string reason(int error, const std::string &display)
{
    switch (error) {
    case XCB_CONN_CLOSED_PARSE_ERR:
        return "\"" + display + "\" is not a display name";
    case XCB_CONN_CLOSED_INVALID_SCREEN:
        return "display \"" + display + "\" has no such screen";
    case XCB_CONN_CLOSED_EXT_NOTSUPPORTED:
    case XCB_CONN_CLOSED_MEM_INSUFFICIENT:
    case XCB_CONN_CLOSED_REQ_LEN_EXCEED:
        return "the X server at \"" + display + "\" refused the connection";
    default:
        return "no X server answers at \"" + display + "\"";
    }
}

} // namespace

std::optional<std::string> displayProblem(int argc, char **argv)
{
    const char *platform = qtOption(argc, argv, "platform");
    if (!platform)
        platform = std::getenv("QT_QPA_PLATFORM");
    // X11 is the default here; any other choice, or a list of them, is left
    // to Qt.
    if (platform && *platform && std::strcmp(platform, "xcb") != 0 && std::strncmp(platform, "xcb:", 4) != 0)
        return std::nullopt;

    const char *display = qtOption(argc, argv, "display");
    if (!display)
        display = std::getenv("DISPLAY");
    if (!display || !*display) {
        // Qt would show the program on Wayland itself, without the place,
        // the stacking and the pointer that the meter needs.
        const char *wayland = std::getenv("WAYLAND_DISPLAY");
        if (wayland && *wayland)
            return std::string("DISPLAY is not set: this Wayland session has no XWayland");
        return std::string("DISPLAY is not set");
    }

    xcb_connection_t *connection = xcb_connect(display, nullptr);
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    if (error)
        return reason(error, display);
    return std::nullopt;
}

std::optional<std::string> displayInUse()
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    auto *x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display())
        return std::nullopt;
    // The name Qt opened, from its option or from $DISPLAY.
    const char *name = XDisplayString(x11->display());
    if (!name || !*name)
        return std::nullopt;
    return std::string(name);
}

} // namespace ampelle
