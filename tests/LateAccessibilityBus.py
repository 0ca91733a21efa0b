#!/usr/bin/python3
"""A session bus whose accessibility service is slow to answer, as on a loaded desktop:
it says a screen reader is on at once, but gives the address of the accessibility bus
(the real one, of the session this runs in) only after SECONDS.
Prints the new session bus's address once it serves, then serves until terminated.
Usage: LateAccessibilityBus.py SECONDS"""
import signal
import subprocess
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

seconds = float(sys.argv[1])
real_address = dbus.SessionBus().get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(
    dbus_interface="org.a11y.Bus")

daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address"],
                          stdout=subprocess.PIPE, text=True)
address = daemon.stdout.readline().strip()
dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
bus = dbus.bus.BusConnection(address)


class LateService(dbus.service.Object):
    @dbus.service.method("org.a11y.Bus", out_signature="s", async_callbacks=("reply", "error"))
    def GetAddress(self, reply, error):
        GLib.timeout_add(int(seconds * 1000), lambda: reply(real_address) and False)

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        return dbus.Boolean(True, variant_level=1)

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return {"IsEnabled": dbus.Boolean(True), "ScreenReaderEnabled": dbus.Boolean(True)}


name = dbus.service.BusName("org.a11y.Bus", bus)
LateService(bus, "/org/a11y/bus")
print(address, flush=True)
loop = GLib.MainLoop()
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, loop.quit)
try:
    loop.run()
finally:
    daemon.terminate()
