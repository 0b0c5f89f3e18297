// A native Wayland window for the end-to-end suite: a maximised toplevel in
// one colour that appends each letter a-z typed into it to a file, so a test
// can tell that it had the keyboard focus. Its own client, as no terminal
// runs on every headless compositor here (foot divides by an output
// refresh rate of 0 under KWin's virtual backend).
//
//   wl_window RRGGBB KEYLOG [fullscreen]
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include "xdg-shell-client-protocol.h"

// Shows a single-colour window and appends the letters typed into it to a file, all driven by
// compositor events on one thread. The struct is the shared state: main fills in the colour and
// log file, and each listener gets a pointer to it. The registry callback binds the globals, and
// the seat callback then creates the keyboard and pointer. A size arrives in the toplevel
// configure event and is only stored; the surface configure event that follows acknowledges it and
// draws. The main loop dispatches events until the closed flag is set or the connection fails.
struct window {
    struct wl_compositor *compositor;
    struct wl_shm *shm;
    struct xdg_wm_base *wm_base;
    struct wl_seat *seat;
    struct wl_keyboard *keyboard;
    struct wl_pointer *pointer;
    struct wl_surface *surface;
    struct xdg_surface *xdg_surface;
    struct xdg_toplevel *toplevel;
    struct wl_buffer *buffer;
    // Zero until a configure event brings a size; a compositor may also send zero to leave the
    // choice to the client, and draw then uses its defaults.
    int32_t width, height;    // as last configured
    // Compared with the wanted size in draw, to tell whether the existing buffer can stay.
    int32_t drawn_w, drawn_h; // the buffer's size
    uint32_t colour;
    FILE *keylog;
    struct xkb_context *xkb;
    struct xkb_keymap *keymap;
    // Null until a key map has compiled, so the key and modifier handlers check it first.
    struct xkb_state *key_state;
    int closed;
};

static void wm_base_ping(void *data, struct xdg_wm_base *wm_base, uint32_t serial)
{
    (void)data;
    // The serial must be the one from the ping; a compositor may treat a client that doesn't
    // answer as hung.
    xdg_wm_base_pong(wm_base, serial);
}
static const struct xdg_wm_base_listener wm_base_listener = {wm_base_ping};

// The key map comes from the keyboard: a virtual keyboard (wtype) brings a
// map of its own, in which a key code means whatever it says.
static void kb_keymap(void *data, struct wl_keyboard *kb, uint32_t format, int32_t fd, uint32_t size)
{
    (void)kb;
    struct window *w = data;
    if (format != WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1) {
        // The descriptor belongs to the receiver of the event, so it has to be closed even when
        // the format is of no use.
        close(fd);
        return;
    }
    char *text = mmap(NULL, size, PROT_READ, MAP_PRIVATE, fd, 0);
    // The mapping outlives the descriptor, so it can be closed before the text is read.
    close(fd);
    if (text == MAP_FAILED)
        return;
    struct xkb_keymap *keymap
        = xkb_keymap_new_from_string(w->xkb, text, XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
    munmap(text, size);
    if (!keymap)
        return;
    // The old map and state are dropped only once the new map has compiled, so a map that fails to
    // parse leaves the earlier one working. On the first key map both are null, which the unref
    // functions accept.
    xkb_state_unref(w->key_state);
    xkb_keymap_unref(w->keymap);
    w->keymap = keymap;
    w->key_state = xkb_state_new(keymap);
}
static void kb_enter(void *data, struct wl_keyboard *kb, uint32_t serial, struct wl_surface *s, struct wl_array *keys)
{
    (void)data, (void)kb, (void)serial, (void)s, (void)keys;
}
static void kb_leave(void *data, struct wl_keyboard *kb, uint32_t serial, struct wl_surface *s)
{
    (void)data, (void)kb, (void)serial, (void)s;
}
static void kb_key(void *data, struct wl_keyboard *kb, uint32_t serial, uint32_t time, uint32_t key, uint32_t state)
{
    (void)kb, (void)serial, (void)time;
    struct window *w = data;
    // Releases are skipped, so a press and release log one letter. A held key logs one as well,
    // since repeating is left to the client and this one doesn't do it.
    if (state != WL_KEYBOARD_KEY_STATE_PRESSED || !w->key_state)
        return;
    // Wayland's key codes are evdev's, 8 below XKB's.
    const xkb_keysym_t sym = xkb_state_key_get_one_sym(w->key_state, key + 8);
    // The symbol already takes the modifiers into account: with Shift held, the A key normally
    // gives XKB_KEY_A, which is outside this range and isn't logged. XKB_KEY_c is 2 above
    // XKB_KEY_a, so it is written as 'c'.
    if (sym >= XKB_KEY_a && sym <= XKB_KEY_z) {
        fputc((int)('a' + (sym - XKB_KEY_a)), w->keylog);
        // Flushed per letter, so a reader of the file sees it while the window is still open.
        fflush(w->keylog);
    }
}
// The compositor works out the modifier masks and the layout group; they are copied into the state
// so that the next key is looked up with them. The group goes in as the locked layout, with the
// depressed and latched layouts left at 0.
static void kb_modifiers(void *data, struct wl_keyboard *kb, uint32_t serial, uint32_t depressed, uint32_t latched,
    uint32_t locked, uint32_t group)
{
    (void)kb, (void)serial;
    struct window *w = data;
    if (w->key_state)
        xkb_state_update_mask(w->key_state, depressed, latched, locked, 0, 0, group);
}
static void kb_repeat(void *data, struct wl_keyboard *kb, int32_t rate, int32_t delay)
{
    (void)data, (void)kb, (void)rate, (void)delay;
}
static const struct wl_keyboard_listener keyboard_listener
    = {kb_keymap, kb_enter, kb_leave, kb_key, kb_modifiers, kb_repeat};

// The pointer's comings and goings, on standard error, for the log of a
// failed run.
static void pointer_enter(
    void *data, struct wl_pointer *p, uint32_t serial, struct wl_surface *s, wl_fixed_t x, wl_fixed_t y)
{
    (void)data, (void)p, (void)serial, (void)s;
    fprintf(stderr, "wl_window: pointer enters at %d,%d\n", wl_fixed_to_int(x), wl_fixed_to_int(y));
}
static void pointer_leave(void *data, struct wl_pointer *p, uint32_t serial, struct wl_surface *s)
{
    (void)data, (void)p, (void)serial, (void)s;
    fprintf(stderr, "wl_window: pointer leaves\n");
}
static void pointer_motion(void *data, struct wl_pointer *p, uint32_t time, wl_fixed_t x, wl_fixed_t y)
{
    (void)data, (void)p, (void)time, (void)x, (void)y;
}
static void pointer_button(
    void *data, struct wl_pointer *p, uint32_t serial, uint32_t time, uint32_t button, uint32_t state)
{
    (void)data, (void)p, (void)serial, (void)time, (void)button, (void)state;
}
static void pointer_axis(void *data, struct wl_pointer *p, uint32_t time, uint32_t axis, wl_fixed_t value)
{
    (void)data, (void)p, (void)time, (void)axis, (void)value;
}
// These five are the pointer events up to version 4 of the seat, the highest that global_added
// binds. Binding a higher version would bring events whose handlers are null here.
static const struct wl_pointer_listener pointer_listener = {.enter = pointer_enter,
    .leave = pointer_leave,
    .motion = pointer_motion,
    .button = pointer_button,
    .axis = pointer_axis};

// Can run again whenever the seat gains or loses a device, so the null checks keep a repeated
// capability from creating a second object.
static void seat_capabilities(void *data, struct wl_seat *seat, uint32_t caps)
{
    struct window *w = data;
    if ((caps & WL_SEAT_CAPABILITY_KEYBOARD) && !w->keyboard) {
        w->keyboard = wl_seat_get_keyboard(seat);
        wl_keyboard_add_listener(w->keyboard, &keyboard_listener, w);
    } else if (!(caps & WL_SEAT_CAPABILITY_KEYBOARD) && w->keyboard) {
        wl_keyboard_destroy(w->keyboard);
        w->keyboard = NULL;
    }
    if ((caps & WL_SEAT_CAPABILITY_POINTER) && !w->pointer) {
        w->pointer = wl_seat_get_pointer(seat);
        wl_pointer_add_listener(w->pointer, &pointer_listener, w);
    }
}
static void seat_name(void *data, struct wl_seat *seat, const char *name)
{
    (void)data, (void)seat, (void)name;
}
static const struct wl_seat_listener seat_listener = {seat_capabilities, seat_name};

static void global_added(
    void *data, struct wl_registry *registry, uint32_t name, const char *interface, uint32_t version)
{
    struct window *w = data;
    (void)version;
    if (strcmp(interface, wl_compositor_interface.name) == 0) {
        w->compositor = wl_registry_bind(registry, name, &wl_compositor_interface, 1);
    } else if (strcmp(interface, wl_shm_interface.name) == 0) {
        w->shm = wl_registry_bind(registry, name, &wl_shm_interface, 1);
    } else if (strcmp(interface, xdg_wm_base_interface.name) == 0) {
        w->wm_base = wl_registry_bind(registry, name, &xdg_wm_base_interface, 1);
        xdg_wm_base_add_listener(w->wm_base, &wm_base_listener, w);
    } else if (strcmp(interface, wl_seat_interface.name) == 0 && !w->seat) {
        // The first seat is used and later ones are ignored. The version is the lower of the
        // compositor's and 4: an offer of 7 binds 4, an offer of 3 binds 3. The keyboard and
        // pointer inherit it, and the listeners cover the events up to 4.
        w->seat = wl_registry_bind(registry, name, &wl_seat_interface, version < 4 ? version : 4);
        wl_seat_add_listener(w->seat, &seat_listener, w);
    }
}
static void global_removed(void *data, struct wl_registry *registry, uint32_t name)
{
    (void)data, (void)registry, (void)name;
}
static const struct wl_registry_listener registry_listener = {global_added, global_removed};

// A buffer of the window's size in its colour.
static int draw(struct window *w)
{
    // Each dimension falls back by itself, so 0 x 0 becomes 1280 x 800.
    const int32_t width = w->width > 0 ? w->width : 1280, height = w->height > 0 ? w->height : 800;
    // With the size unchanged the attached buffer still serves, but a commit is needed for the
    // acknowledged configure to take effect.
    if (w->buffer && width == w->drawn_w && height == w->drawn_h) {
        wl_surface_commit(w->surface);
        return 0;
    }
    // Four bytes a pixel with no padding: 1280 x 800 gives a stride of 5120 and a size of 4096000
    // bytes.
    const int32_t stride = width * 4;
    const size_t size = (size_t)stride * (size_t)height;
    const int fd = memfd_create("wl_window", MFD_CLOEXEC);
    if (fd < 0)
        return -1;
    // A new memfd is empty, and writing to a mapping beyond its end would raise SIGBUS.
    if (ftruncate(fd, (off_t)size) < 0) {
        close(fd);
        return -1;
    }
    // Shared, so that the pixels reach the memory the compositor maps from the same descriptor.
    uint32_t *pixels = mmap(NULL, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (pixels == MAP_FAILED) {
        close(fd);
        return -1;
    }
    // The colour fills the low 24 bits: ff8000 becomes 0xffff8000. The XRGB format ignores the top
    // byte.
    for (size_t i = 0; i < size / 4; i++)
        pixels[i] = 0xff000000u | w->colour;
    munmap(pixels, size);
    struct wl_shm_pool *pool = wl_shm_create_pool(w->shm, fd, (int32_t)size);
    if (w->buffer)
        wl_buffer_destroy(w->buffer);
    w->buffer = wl_shm_pool_create_buffer(pool, 0, width, height, stride, WL_SHM_FORMAT_XRGB8888);
    // The buffer keeps the pool's memory alive, and libwayland duplicated the descriptor when the
    // request was made, so both can go now.
    wl_shm_pool_destroy(pool);
    close(fd);
    w->drawn_w = width;
    w->drawn_h = height;
    // Attach and damage only change pending state; the commit applies them together.
    wl_surface_attach(w->surface, w->buffer, 0, 0);
    wl_surface_damage(w->surface, 0, 0, width, height);
    wl_surface_commit(w->surface);
    return 0;
}

// Ends a configure sequence, so the size from toplevel_configure is already stored. The
// acknowledgement has to come before the commit that draw makes.
static void xdg_surface_configure(void *data, struct xdg_surface *xdg_surface, uint32_t serial)
{
    struct window *w = data;
    xdg_surface_ack_configure(xdg_surface, serial);
    if (draw(w) < 0) {
        fprintf(stderr, "wl_window: no buffer: %s\n", strerror(errno));
        w->closed = 1;
    }
}
static const struct xdg_surface_listener xdg_surface_listener = {xdg_surface_configure};

static void toplevel_configure(
    void *data, struct xdg_toplevel *toplevel, int32_t width, int32_t height, struct wl_array *states)
{
    (void)toplevel, (void)states;
    struct window *w = data;
    w->width = width;
    w->height = height;
}
static void toplevel_close(void *data, struct xdg_toplevel *toplevel)
{
    (void)toplevel;
    ((struct window *)data)->closed = 1;
}
static const struct xdg_toplevel_listener toplevel_listener
    = {.configure = toplevel_configure, .close = toplevel_close};

int main(int argc, char **argv)
{
    if (argc != 3 && !(argc == 4 && strcmp(argv[3], "fullscreen") == 0)) {
        fprintf(stderr, "usage: wl_window RRGGBB KEYLOG [fullscreen]\n");
        return 2;
    }
    struct window w = {0};
    w.colour = (uint32_t)strtoul(argv[1], NULL, 16);
    // Append mode creates a missing file and keeps what an existing one holds.
    w.keylog = fopen(argv[2], "a");
    if (!w.keylog) {
        fprintf(stderr, "wl_window: cannot open %s: %s\n", argv[2], strerror(errno));
        return 1;
    }
    w.xkb = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    struct wl_display *display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "wl_window: cannot connect to the Wayland display\n");
        return 1;
    }
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, &w);
    // The globals are announced during this round trip, so the check below needs it to have
    // finished.
    wl_display_roundtrip(display);
    if (!w.compositor || !w.shm || !w.wm_base) {
        fprintf(stderr, "wl_window: the compositor lacks wl_compositor, wl_shm or xdg_wm_base\n");
        return 1;
    }
    w.surface = wl_compositor_create_surface(w.compositor);
    w.xdg_surface = xdg_wm_base_get_xdg_surface(w.wm_base, w.surface);
    xdg_surface_add_listener(w.xdg_surface, &xdg_surface_listener, &w);
    w.toplevel = xdg_surface_get_toplevel(w.xdg_surface);
    xdg_toplevel_add_listener(w.toplevel, &toplevel_listener, &w);
    xdg_toplevel_set_title(w.toplevel, "ampelle-native");
    xdg_toplevel_set_app_id(w.toplevel, "ampelle-native");
    if (argc == 4)
        xdg_toplevel_set_fullscreen(w.toplevel, NULL);
    else
        xdg_toplevel_set_maximized(w.toplevel);
    // The first commit carries no buffer: it asks for the initial configure, and attaching a
    // buffer before that is a protocol error. The first drawing therefore happens in
    // xdg_surface_configure.
    wl_surface_commit(w.surface);
    // Dispatching also sends the queued requests before it waits, so no separate flush is needed.
    while (!w.closed && wl_display_dispatch(display) >= 0) {}
    wl_display_disconnect(display);
    fclose(w.keylog);
    return 0;
}
