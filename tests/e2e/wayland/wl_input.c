// A Wayland client that moves the pointer, presses its left button and
// types letters the way an input device would, for the end-to-end suite's
// headless compositors, which have no input devices of their own. It speaks
// whichever of two protocols the compositor offers: wlroots' virtual
// pointer (sway) or KWin's fake input (which also carries keys).
//
//   wl_input WIDTH HEIGHT     then commands on standard input, one a line:
//     move X Y                the pointer to X, Y of the WIDTH x HEIGHT output
//     click                   a press and release of the left button
//     type WORD               the letters a-z of WORD (fake input only)
//
// Each command is answered on standard output with "ok" once the
// compositor has received it, or with "error: ..." on one line. The devices
// live as long as the program, so the pointer stays where it was put.
#include <linux/input-event-codes.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

#include "fake-input-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

struct devices {
    struct wl_seat *seat;
    struct zwlr_virtual_pointer_manager_v1 *pointer_manager;
    struct org_kde_kwin_fake_input *fake_input;
    uint32_t fake_input_version;
};

static void global_added(
    void *data, struct wl_registry *registry, uint32_t name, const char *interface, uint32_t version)
{
    struct devices *d = data;
    if (strcmp(interface, wl_seat_interface.name) == 0 && !d->seat) {
        d->seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    } else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
        d->pointer_manager = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
    } else if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0) {
        d->fake_input_version = version < 4 ? version : 4;
        d->fake_input = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, d->fake_input_version);
    }
}

static void global_removed(void *data, struct wl_registry *registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = {global_added, global_removed};

static uint32_t now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (uint32_t)(t.tv_sec * 1000 + t.tv_nsec / 1000000);
}

// The evdev key code of a lower-case letter, 0 for anything else.
static uint32_t letter_key(char c)
{
    static const uint32_t keys[26] = {KEY_A, KEY_B, KEY_C, KEY_D, KEY_E, KEY_F, KEY_G, KEY_H, KEY_I, KEY_J, KEY_K,
        KEY_L, KEY_M, KEY_N, KEY_O, KEY_P, KEY_Q, KEY_R, KEY_S, KEY_T, KEY_U, KEY_V, KEY_W, KEY_X, KEY_Y, KEY_Z};
    return c >= 'a' && c <= 'z' ? keys[c - 'a'] : 0;
}

static int answer(struct wl_display *display, const char *error)
{
    if (!error && wl_display_roundtrip(display) < 0)
        error = "the compositor closed the connection";
    if (error)
        printf("error: %s\n", error);
    else
        printf("ok\n");
    fflush(stdout);
    return error ? 1 : 0;
}

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: wl_input WIDTH HEIGHT\n");
        return 2;
    }
    const uint32_t width = (uint32_t)strtoul(argv[1], NULL, 10);
    const uint32_t height = (uint32_t)strtoul(argv[2], NULL, 10);
    struct wl_display *display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "wl_input: cannot connect to the Wayland display\n");
        return 1;
    }
    struct devices d = {0};
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, &d);
    wl_display_roundtrip(display);

    struct zwlr_virtual_pointer_v1 *pointer = NULL;
    if (d.pointer_manager) {
        pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(d.pointer_manager, d.seat);
    } else if (d.fake_input && d.fake_input_version >= 4) {
        org_kde_kwin_fake_input_authenticate(d.fake_input, "ampelle end-to-end tests", "drives the pointer and keys");
    } else {
        fprintf(stderr,
            "wl_input: the compositor offers neither zwlr_virtual_pointer_manager_v1 nor "
            "org_kde_kwin_fake_input version 4\n");
        return 1;
    }
    if (wl_display_roundtrip(display) < 0) {
        fprintf(stderr, "wl_input: the compositor refused the input device\n");
        return 1;
    }
    printf("ready %s\n", pointer ? "zwlr_virtual_pointer_v1" : "org_kde_kwin_fake_input");
    fflush(stdout);

    char line[256];
    int failures = 0;
    while (fgets(line, sizeof line, stdin)) {
        unsigned x, y;
        char word[200];
        if (sscanf(line, "move %u %u", &x, &y) == 2) {
            if (pointer) {
                zwlr_virtual_pointer_v1_motion_absolute(pointer, now_ms(), x, y, width, height);
                zwlr_virtual_pointer_v1_frame(pointer);
            } else {
                org_kde_kwin_fake_input_pointer_motion_absolute(
                    d.fake_input, wl_fixed_from_int((int)x), wl_fixed_from_int((int)y));
            }
            failures += answer(display, NULL);
        } else if (strncmp(line, "click", 5) == 0) {
            for (uint32_t state = 1;; state = 0) {
                if (pointer) {
                    zwlr_virtual_pointer_v1_button(pointer, now_ms(), BTN_LEFT, state);
                    zwlr_virtual_pointer_v1_frame(pointer);
                } else {
                    org_kde_kwin_fake_input_button(d.fake_input, BTN_LEFT, state);
                }
                wl_display_roundtrip(display);
                if (state == 0)
                    break;
            }
            failures += answer(display, NULL);
        } else if (sscanf(line, "type %199s", word) == 1) {
            if (pointer) {
                failures += answer(display, "no keyboard on this protocol");
                continue;
            }
            const char *error = NULL;
            for (const char *c = word; *c && !error; c++) {
                const uint32_t key = letter_key(*c);
                if (!key) {
                    error = "only the letters a-z can be typed";
                    break;
                }
                org_kde_kwin_fake_input_keyboard_key(d.fake_input, key, 1);
                org_kde_kwin_fake_input_keyboard_key(d.fake_input, key, 0);
                wl_display_roundtrip(display);
            }
            failures += answer(display, error);
        } else {
            failures += answer(display, "unknown command");
        }
    }
    wl_display_disconnect(display);
    return failures ? 1 : 0;
}
