#include "platform/window_hints.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace ampelle {

namespace {

xcb_connection_t *qtConnection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_screen_t *firstScreen(xcb_connection_t *connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return value;
}

// A property of 32-bit items (atoms, windows) as a list; empty when the
// window has none of that type.
std::vector<uint32_t> property32(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    std::vector<uint32_t> items;
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, window, name, type, 0, 4096);
    if (xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr)) {
        if (reply->type == type && reply->format == 32) {
            const auto *values = static_cast<const uint32_t *>(xcb_get_property_value(reply));
            items.assign(values, values + xcb_get_property_value_length(reply) / 4);
        }
        free(reply);
    }
    return items;
}

bool contains(const std::vector<uint32_t> &items, uint32_t item)
{
    return item != XCB_NONE && std::find(items.begin(), items.end(), item) != items.end();
}

const xcb_visualtype_t *alphaVisual(xcb_screen_t *screen)
{
    for (xcb_depth_iterator_t d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d)) {
        if (d.data->depth != 32)
            continue;
        for (xcb_visualtype_iterator_t v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
            if (v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR)
                return v.data;
        }
    }
    return nullptr;
}

// The server's time now: a property change on a window of a connection of
// our own answers with an event that carries it. The program's own
// connection cannot be waited on; Qt reads it in its own thread.
xcb_timestamp_t serverTime()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    xcb_timestamp_t time = XCB_CURRENT_TIME;
    if (!xcb_connection_has_error(connection)) {
        xcb_screen_t *screen = firstScreen(connection);
        const xcb_window_t window = xcb_generate_id(connection);
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, -1, -1, 1, 1, 0,
            XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
        const xcb_atom_t name = atom(connection, "_AMPELLE_TIME");
        xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, name, XCB_ATOM_STRING, 8, 0, nullptr);
        xcb_flush(connection);
        while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
            const bool found = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
            if (found)
                time = reinterpret_cast<xcb_property_notify_event_t *>(event)->time;
            free(event);
            if (found)
                break;
        }
    }
    xcb_disconnect(connection);
    return time;
}

} // namespace

SessionOffer probeSession()
{
    SessionOffer offer;
    xcb_connection_t *connection = qtConnection();
    if (!connection)
        return offer;
    xcb_screen_t *screen = firstScreen(connection);

    // The window manager names a window of its own on the root, and that
    // window names itself; a stale name left by one that has gone does not.
    const xcb_atom_t check = atom(connection, "_NET_SUPPORTING_WM_CHECK");
    const std::vector<uint32_t> named = property32(connection, screen->root, check, XCB_ATOM_WINDOW);
    if (!named.empty()) {
        const std::vector<uint32_t> itself = property32(connection, named.front(), check, XCB_ATOM_WINDOW);
        offer.windowManager = !itself.empty() && itself.front() == named.front();
    }
    if (offer.windowManager) {
        const std::vector<uint32_t> supported
            = property32(connection, screen->root, atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
        offer.keepsAbove = contains(supported, atom(connection, "_NET_WM_STATE_ABOVE"));
        offer.activatesOnRequest = contains(supported, atom(connection, "_NET_ACTIVE_WINDOW"));
    }

    // XWayland names its outputs after itself; it has no extension of its
    // own to ask for.
    const QList<QScreen *> screens = QGuiApplication::screens();
    offer.xwayland = std::any_of(screens.begin(), screens.end(),
        [](const QScreen *s) { return s->name().startsWith(QLatin1String("XWAYLAND")); });
    offer.alphaVisual = alphaVisual(screen) != nullptr;
    return offer;
}

void leaveOutOfTaskbar(QWidget *window)
{
    // Only on X11; the offscreen and Wayland platforms have no such states.
    xcb_connection_t *connection = qtConnection();
    if (!connection || window->isVisible())
        return;
    // The native window, created now if it was not yet, still unmapped.
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t state = atom(connection, "_NET_WM_STATE");
    const xcb_atom_t wanted[]
        = {atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"), atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    if (state == XCB_ATOM_NONE)
        return;

    // Keep what is there already. Qt merges its own states (above, modal)
    // into the property when it maps the window, so these survive.
    std::vector<uint32_t> states = property32(connection, id, state, XCB_ATOM_ATOM);
    for (xcb_atom_t a : wanted) {
        if (a != XCB_ATOM_NONE && !contains(states, a))
            states.push_back(a);
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
        static_cast<uint32_t>(states.size()), states.data());
    xcb_flush(connection);
}

void keepToolWindowStandalone(QWidget *window)
{
    xcb_connection_t *connection = qtConnection();
    static const char utilityMark[] = "_ampelle_utility";
    if (!connection || window->isVisible())
        return;
    if (window->windowType() == Qt::Tool) {
        // Qt makes every tool window transient; an ordinary window it leaves
        // alone, and the type below makes it a utility window again.
        changeFlagsInPlace(window, (window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Window);
        window->setProperty(utilityMark, true);
    }
    if (!window->property(utilityMark).toBool())
        return;
    // What Qt gives a tool window: utility, for KDE no frame where it has
    // none, and normal for window managers that know neither. Written again
    // before each showing, since Qt writes its own on every change of flags.
    std::vector<xcb_atom_t> types{atom(connection, "_NET_WM_WINDOW_TYPE_UTILITY")};
    if (window->windowFlags() & Qt::FramelessWindowHint)
        types.push_back(atom(connection, "_KDE_NET_WM_WINDOW_TYPE_OVERRIDE"));
    types.push_back(atom(connection, "_NET_WM_WINDOW_TYPE_NORMAL"));
    const auto id = static_cast<xcb_window_t>(window->winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM,
        32, static_cast<uint32_t>(types.size()), types.data());
    xcb_flush(connection);
}

bool activateThroughWindowManager(QWidget *window)
{
    xcb_connection_t *connection = qtConnection();
    if (!connection || !window->isVisible())
        return false;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window->winId());
    message.type = atom(connection, "_NET_ACTIVE_WINDOW");
    // Source 2: a pager or panel asks, on the user's behalf; the time tells
    // the window manager that the request is no older than the user's click.
    message.data.data32[0] = 2;
    message.data.data32[1] = serverTime();
    message.data.data32[2] = XCB_NONE;
    xcb_send_event(connection, 0, firstScreen(connection)->root,
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
    return true;
}

std::optional<QPoint> pointerOverServerWindows()
{
    xcb_connection_t *connection = qtConnection();
    if (!connection)
        return QCursor::pos();
    const xcb_window_t root = firstScreen(connection)->root;
    xcb_query_pointer_reply_t *reply
        = xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr);
    // Over no window but the root: under XWayland the pointer is then over
    // something the server does not show, and the position it reports is
    // the last it saw.
    const bool overAWindow = reply && reply->same_screen && reply->child != XCB_NONE;
    free(reply);
    if (!overAWindow)
        return std::nullopt;
    return QCursor::pos();
}

} // namespace ampelle
