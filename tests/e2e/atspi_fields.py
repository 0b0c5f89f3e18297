#!/usr/bin/python3
"""A window of the program as a screen reader reads it, for the end-to-end
scenarios.

    atspi_fields.py APPLICATION TITLE

Looks on the accessibility bus for the application's window titled TITLE
and prints each text field, drop-down and picture in it, one a line, as
tab-separated columns: the role, the name, the names of what labels it
(its labelled-by relations, joined by " | ") and the name of the group or
window it stands in. Exits 1 when the window is not there.
"""

import sys

import pyatspi

KINDS = {pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_COMBO_BOX,
         pyatspi.ROLE_IMAGE, pyatspi.ROLE_ICON}


def labels_of(accessible):
    names = []
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return " | ".join(names)


def walk(accessible, parent_name, lines):
    for child in accessible:
        if child is None:
            continue
        if child.getRole() in KINDS:
            lines.append("\t".join([child.getRoleName(), child.name, labels_of(child), parent_name]))
            # A drop-down's list and its items are no fields of their own.
            if child.getRole() == pyatspi.ROLE_COMBO_BOX:
                continue
        walk(child, child.name or parent_name, lines)


def main():
    application, title = sys.argv[1], sys.argv[2]
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.name != application:
            continue
        for window in app:
            if window is not None and window.name == title:
                lines = []
                walk(window, title, lines)
                print("\n".join(lines))
                return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())
