#!/usr/bin/env python3
"""Prints what a screen reader sees of a program's windows, read over AT-SPI.

Usage: atspi_tree.py PROGRAM
       atspi_tree.py --listen

One line an object, depth first: its path from the window (child indices joined by "."), its
role, name and description, tab-separated. Exit status 1 when no application of that name is on
the accessibility bus.

With --listen it prints "listening" once its listeners are registered, then, until it is ended,
a line for each change of an image's name or description that a program announces: "name" or
"description", a tab, and the text the image holds as the change is heard. Started before the
program, it is among the listeners that the program reads when it joins the bus, so that no
change the program makes is missed while it catches up with listeners registered later.
"""
import sys

import pyatspi


def clean(text):
    return (text or "").replace("\t", " ").replace("\n", " ")


def walk(node, path, out):
    out.append("\t".join([path, node.getRoleName(), clean(node.name), clean(node.description)]))
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            walk(child, f"{path}.{index}", out)


def listen():
    def heard(event):
        if event.source is not None and event.source.getRoleName() == "image":
            # The event names the object, not its text: read that as the event arrives.
            kind = event.type.minor.replace("accessible-", "")
            text = event.source.name if kind == "name" else event.source.description
            print("\t".join([kind, clean(text)]), flush=True)

    pyatspi.Registry.registerEventListener(heard,
                                           "object:property-change:accessible-name",
                                           "object:property-change:accessible-description")
    print("listening", flush=True)
    pyatspi.Registry.start()
    return 0


def tree(program):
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
    sys.exit(listen() if sys.argv[1] == "--listen" else tree(sys.argv[1]))
