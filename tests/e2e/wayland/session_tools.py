#!/usr/bin/env python3
"""Input and screenshots through the D-Bus interfaces of the headless
compositors of the end-to-end suite, which have no input devices of their
own and show nothing on a screen.

  session_tools.py mutter          commands on standard input, one a line,
                                   each answered with "ok" or "error: ...":
      move X Y                     the pointer to X, Y of the primary monitor
      click                        a press and release of the left button
      type WORD                    the letters of WORD
      shot FILE                    the monitor as the compositor draws it, PNG
  session_tools.py kwin-shot FILE  the screen as KWin draws it, as a PPM file

mutter: one RemoteDesktop session with a ScreenCast stream of the primary
monitor (its pointer moves need a stream), kept for the whole run, so the
virtual devices and the pointer's place last; a frame of the stream is read
through PipeWire with GStreamer's pipewiresrc.
KWin: ScreenShot2's CaptureScreen, which writes the raw image into a pipe.
"""
import os
import subprocess
import sys

from gi.repository import Gio, GLib

BTN_LEFT = 0x110
TIMEOUT_MS = 5000


def call(bus, dest, path, iface, method, args=None, reply=None, fds=None):
    if fds is None:
        return bus.call_sync(dest, path, iface, method, args,
                             GLib.VariantType(reply) if reply else None,
                             Gio.DBusCallFlags.NONE, TIMEOUT_MS, None)
    result, _ = bus.call_with_unix_fd_list_sync(dest, path, iface, method, args,
                                                GLib.VariantType(reply) if reply else None,
                                                Gio.DBusCallFlags.NONE, TIMEOUT_MS, fds, None)
    return result


class Mutter:
    RD = "org.gnome.Mutter.RemoteDesktop"
    SC = "org.gnome.Mutter.ScreenCast"

    def __init__(self, bus):
        self.bus = bus
        self.session = call(bus, self.RD, "/org/gnome/Mutter/RemoteDesktop", self.RD,
                            "CreateSession", None, "(o)").unpack()[0]
        session_id = call(bus, self.RD, self.session, "org.freedesktop.DBus.Properties", "Get",
                          GLib.Variant("(ss)", (self.RD + ".Session", "SessionId")), "(v)").unpack()[0]
        cast = call(bus, self.SC, "/org/gnome/Mutter/ScreenCast", self.SC, "CreateSession",
                    GLib.Variant("(a{sv})", ({"remote-desktop-session-id": GLib.Variant("s", session_id)},)),
                    "(o)").unpack()[0]
        # "" is the primary monitor; the pointer is left out of the picture.
        self.stream = call(bus, self.SC, cast, self.SC + ".Session", "RecordMonitor",
                           GLib.Variant("(sa{sv})", ("", {"cursor-mode": GLib.Variant("u", 0)})),
                           "(o)").unpack()[0]
        nodes = []
        loop = GLib.MainLoop()

        def added(_conn, _sender, _path, _iface, _signal, params):
            nodes.append(params.unpack()[0])
            loop.quit()

        bus.signal_subscribe(None, self.SC + ".Stream", "PipeWireStreamAdded", self.stream, None,
                             Gio.DBusSignalFlags.NONE, added)
        self.remote("Start")
        GLib.timeout_add(TIMEOUT_MS, loop.quit)
        loop.run()
        if not nodes:
            raise RuntimeError("the screen cast stream never reached PipeWire")
        self.node = nodes[0]

    def remote(self, method, args=None):
        call(self.bus, self.RD, self.session, self.RD + ".Session", method, args)

    def move(self, x, y):
        # To a pixel short of the place, then that last pixel as a relative
        # motion, as a mouse or touchpad moves. An absolute motion alone
        # comes to XWayland from another of its input devices than a
        # relative one, and XWayland tells an X11 window that the pointer
        # has left it for a native window only when the last motion over it
        # came from the relative one: with absolute moves alone (a tablet,
        # a remote desktop) X11 never hears that the pointer has gone.
        self.remote("NotifyPointerMotionAbsolute", GLib.Variant("(sdd)", (self.stream, float(x) - 1.0, float(y))))
        self.remote("NotifyPointerMotionRelative", GLib.Variant("(dd)", (1.0, 0.0)))

    def click(self):
        for state in (True, False):
            self.remote("NotifyPointerButton", GLib.Variant("(ib)", (BTN_LEFT, state)))

    def type(self, word):
        for c in word:
            for state in (True, False):
                self.remote("NotifyKeyboardKeysym", GLib.Variant("(ub)", (ord(c), state)))

    def shot(self, path):
        subprocess.run(["gst-launch-1.0", "-q", "pipewiresrc", "path=%d" % self.node, "num-buffers=1",
                        "!", "videoconvert", "!", "pngenc", "!", "filesink", "location=" + path],
                       check=True, timeout=10, stdin=subprocess.DEVNULL)


def serve_mutter():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    mutter = Mutter(bus)
    # The first key of a new session can be lost: a Shift on its own first.
    for state in (True, False):
        mutter.remote("NotifyKeyboardKeysym", GLib.Variant("(ub)", (0xffe1, state)))
    print("ready", flush=True)
    for line in sys.stdin:
        words = line.split()
        try:
            if words[:1] == ["move"] and len(words) == 3:
                mutter.move(int(words[1]), int(words[2]))
            elif words == ["click"]:
                mutter.click()
            elif words[:1] == ["type"] and len(words) == 2:
                mutter.type(words[1])
            elif words[:1] == ["shot"] and len(words) == 2:
                mutter.shot(words[1])
            else:
                raise ValueError("unknown command: " + line.strip())
            print("ok", flush=True)
        except (GLib.Error, subprocess.SubprocessError, ValueError, OSError) as error:
            print("error: %s" % str(error).replace("\n", " "), flush=True)


# QImage formats KWin hands out: RGB32, ARGB32 and ARGB32_Premultiplied are
# all 32-bit B, G, R, A in memory on a little-endian machine.
BGRA_FORMATS = {4, 5, 6}


def kwin_shot(path):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    read_end, write_end = os.pipe()
    fds = Gio.UnixFDList.new()
    fds.append(write_end)
    os.close(write_end)
    result = call(bus, "org.kde.KWin", "/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2",
                  "CaptureActiveScreen", GLib.Variant("(a{sv}h)", ({"include-cursor": GLib.Variant("b", False),
                                                                    "native-resolution": GLib.Variant("b", True)}, 0)),
                  "(a{sv})", fds).unpack()[0]
    # The list held its own copy of the pipe's end; KWin writes into the other.
    fds = None
    data = bytearray()
    with os.fdopen(read_end, "rb") as pipe:
        while True:
            chunk = pipe.read(1 << 20)
            if not chunk:
                break
            data += chunk
    width, height, stride, fmt = (result[k] for k in ("width", "height", "stride", "format"))
    if fmt not in BGRA_FORMATS:
        raise SystemExit("kwin-shot: image format %d not handled" % fmt)
    rgb = bytearray(width * height * 3)
    for y in range(height):
        row = data[y * stride:y * stride + width * 4]
        out = rgb[y * width * 3:(y + 1) * width * 3]
        out[0::3] = row[2::4]
        out[1::3] = row[1::4]
        out[2::3] = row[0::4]
        rgb[y * width * 3:(y + 1) * width * 3] = out
    with open(path, "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % (width, height))
        f.write(rgb)


def main():
    if sys.argv[1:2] == ["mutter"]:
        serve_mutter()
    elif sys.argv[1:2] == ["kwin-shot"] and len(sys.argv) == 3:
        kwin_shot(sys.argv[2])
    else:
        sys.exit("usage: session_tools.py mutter | kwin-shot FILE")


if __name__ == "__main__":
    main()
