#!/usr/bin/python3
"""A StatusNotifierItem watcher with a host, for the end-to-end scenarios.

    sni_watcher.py BUS_ADDRESS STATE_FILE

Owns org.kde.StatusNotifierWatcher on the bus and says a host is
registered, so that the program shows its tray icon as a StatusNotifierItem there.
For each item registered it counts the NewIcon and NewToolTip signals and,
after each, reads the item's ToolTip and IconPixmap. STATE_FILE is replaced
after every change with one JSON object:

    {"items": N, "NewIcon": N, "NewToolTip": N, "tooltip": "title|text",
     "pixmaps": [{"width": W, "height": H, "colours": {"RRGGBB": count, ...},
                  "partial": pixels neither opaque nor clear}],
     "events": ["NewIcon title|text", ...]}
"""

import json
import os
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

WATCHER = "org.kde.StatusNotifierWatcher"
ITEM = "org.kde.StatusNotifierItem"
PROPERTIES = "org.freedesktop.DBus.Properties"

INTROSPECTION = """<node>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
    <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
  </interface>
  <interface name="org.freedesktop.DBus.Properties">
    <method name="Get"><arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="v" direction="out"/></method>
    <method name="GetAll"><arg type="s" direction="in"/><arg type="a{sv}" direction="out"/></method>
  </interface>
  <interface name="org.freedesktop.DBus.Introspectable">
    <method name="Introspect"><arg type="s" direction="out"/></method>
  </interface>
</node>"""


class Watcher(dbus.service.Object):
    def __init__(self, bus, state_file):
        super().__init__(bus, "/StatusNotifierWatcher")
        self.bus = bus
        self.state_file = state_file
        self.items = []
        self.state = {"items": 0, "NewIcon": 0, "NewToolTip": 0, "tooltip": "", "pixmaps": [], "events": []}
        for signal in ("NewIcon", "NewToolTip"):
            bus.add_signal_receiver(self.counter(signal), signal_name=signal, dbus_interface=ITEM,
                                    sender_keyword="sender")
        self.write()

    def counter(self, signal):
        def count(sender=None):
            self.state[signal] += 1
            self.read_item()
            # What each signal brought, for a report on a failure.
            self.state["events"] = (self.state["events"] + ["%s %s" % (signal, self.state["tooltip"])])[-20:]
            self.write()
        return count

    def read_item(self):
        if not self.items:
            return
        service, path = self.items[-1]
        item = self.bus.get_object(service, path)
        try:
            tooltip = item.Get(ITEM, "ToolTip", dbus_interface=PROPERTIES, timeout=5)
            self.state["tooltip"] = "%s|%s" % (tooltip[2], tooltip[3])
            pixmaps = []
            for width, height, data in item.Get(ITEM, "IconPixmap", dbus_interface=PROPERTIES, timeout=5):
                colours = {}
                partial = 0
                raw = bytes(data)
                # ARGB32 in network byte order.
                for i in range(0, len(raw), 4):
                    if raw[i] == 0:
                        continue
                    if raw[i] != 255:
                        partial += 1
                    key = raw[i + 1:i + 4].hex().upper()
                    colours[key] = colours.get(key, 0) + 1
                pixmaps.append({"width": int(width), "height": int(height), "colours": colours, "partial": partial})
            self.state["pixmaps"] = pixmaps
        except dbus.exceptions.DBusException as error:
            self.state["error"] = str(error)
        self.write()

    def write(self):
        self.state["items"] = len(self.items)
        temporary = self.state_file + ".new"
        with open(temporary, "w") as out:
            json.dump(self.state, out)
        os.replace(temporary, self.state_file)

    @dbus.service.method(WATCHER, in_signature="s", out_signature="", sender_keyword="sender")
    def RegisterStatusNotifierItem(self, service, sender=None):
        # The program gives its connection's unique name, Qt's icons a
        # well-known name of that connection; others give an object path.
        path = service if service.startswith("/") else "/StatusNotifierItem"
        self.items.append((sender, path))
        self.StatusNotifierItemRegistered(sender + path)
        self.read_item()

    @dbus.service.method(WATCHER, in_signature="s", out_signature="")
    def RegisterStatusNotifierHost(self, service):
        pass

    @dbus.service.signal(WATCHER, signature="s")
    def StatusNotifierItemRegistered(self, item):
        pass

    def properties(self):
        return {
            "RegisteredStatusNotifierItems": dbus.Array([s + p for s, p in self.items], signature="s"),
            "IsStatusNotifierHostRegistered": dbus.Boolean(True),
            "ProtocolVersion": dbus.Int32(0),
        }

    # Qt reads IsStatusNotifierHostRegistered only where the introspection
    # data lists it, which dbus-python's own does not.
    @dbus.service.method("org.freedesktop.DBus.Introspectable", in_signature="", out_signature="s")
    def Introspect(self):
        return INTROSPECTION

    @dbus.service.method(PROPERTIES, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        return self.properties()[name]

    @dbus.service.method(PROPERTIES, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return self.properties()


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.bus.BusConnection(sys.argv[1])
    watcher = Watcher(bus, sys.argv[2])
    # The name last, once the object answers.
    name = dbus.service.BusName(WATCHER, bus)
    GLib.MainLoop().run()
    del name, watcher


if __name__ == "__main__":
    main()
