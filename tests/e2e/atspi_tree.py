#!/usr/bin/env python3
"""Prints what a screen reader sees of a program's windows, read over AT-SPI.

Usage: atspi_tree.py PROGRAM

One line an object, depth first: its path from the window (child indices joined by "."), its
role, name and description, tab-separated. Exit status 1 when no application of that name is on
the accessibility bus.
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


def main():
    program = sys.argv[1]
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
