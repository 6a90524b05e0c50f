# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the tests and benchmarks that call the game over the accessibility bus share: the bus's
address, a connection of a client's own to it, and the unique name a process has there."""

import time

from gi.repository import Gio, GLib

BUS = ("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus")


def address():
    """The accessibility bus of this session, as its launcher on the session bus gives it."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    return session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                             None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 5000,
                             None).unpack()[0]


def connect(bus_address):
    """A connection of its own, as each client of a screen reader has."""
    return Gio.DBusConnection.new_for_address_sync(
        bus_address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
        Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)


def name_of(bus, pid, until, pause=0.005):
    """The unique name the process pid holds on the bus, as soon as it holds one; None if it
    holds none by the monotonic time until. Each name is asked about once."""
    asked = set()
    while time.monotonic() < until:
        names = bus.call_sync(*BUS, "ListNames", None, None, Gio.DBusCallFlags.NONE, 5000,
                              None).unpack()[0]
        for name in names:
            if not name.startswith(":") or name in asked:
                continue
            asked.add(name)
            try:
                owner = bus.call_sync(*BUS, "GetConnectionUnixProcessID",
                                      GLib.Variant("(s)", (name,)), None,
                                      Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
            except GLib.Error:
                continue
            if owner == pid:
                return name
        time.sleep(pause)
    return None
