#!/usr/bin/env python3
"""Prints what a screen reader sees of a program's windows, read over AT-SPI.

Usage: atspi_tree.py PROGRAM [COMMAND...]

One line an object, depth first: its path from the window (child indices joined by "."), its
role, name and description, tab-separated. With a COMMAND, it is run first while the changes of
names and descriptions that the program announces are listened to, and each change of an image
comes first as "event", "name" or "description", and the new text. Exit status 1 when no
application of that name is on the accessibility bus.
"""
import subprocess
import sys

from gi.repository import GLib

import pyatspi


def clean(text):
    return (text or "").replace("\t", " ").replace("\n", " ")


def walk(node, path, out):
    out.append("\t".join([path, node.getRoleName(), clean(node.name), clean(node.description)]))
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            walk(child, f"{path}.{index}", out)


def announced(command):
    """The image's changes of name and description while the command runs, and a little after."""
    events = []

    def heard(event):
        if event.source is not None and event.source.getRoleName() == "image":
            # The event carries the object; its text is read as the event arrives.
            kind = event.type.minor.replace("accessible-", "")
            text = event.source.name if kind == "name" else event.source.description
            events.append("\t".join(["event", kind, clean(text)]))
            if {line.split("\t")[1] for line in events} >= {"name", "description"}:
                GLib.timeout_add(500, pyatspi.Registry.stop)

    kinds = ["object:property-change:accessible-name",
             "object:property-change:accessible-description"]
    pyatspi.Registry.registerEventListener(heard, *kinds)
    GLib.timeout_add(300, lambda: subprocess.run(command, check=True) and False)
    GLib.timeout_add(8000, pyatspi.Registry.stop)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(heard, *kinds)
    return events


def main():
    program = sys.argv[1]
    events = announced(sys.argv[2:]) if len(sys.argv) > 2 else []
    if events:
        print("\n".join(events))
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.name != program:
            continue
        out = []
        for index in range(app.childCount):
            walk(app.getChildAtIndex(index), str(index), out)
        print("\n".join(out))
        return 0
    print(f"no application {program} on the accessibility bus", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
