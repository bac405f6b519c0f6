#!/usr/bin/env python3
"""Fails on a function that views can call but that bypasses the boundary which catches what it throws.

An exception that unwinds into QML or the script engine ends the process. So no `Q_INVOKABLE` or `Q_SCRIPTABLE` may
stand outside VIEW_INVOKABLE, and in the views' own folders no `Q_SLOT` or `Q_SLOTS` outside VIEW_SLOT: such a slot is
connected to a view's signal and runs inside its emit. Usage: view_invokables.py FILE... (prints each offending line
as FILE:LINE and exits with 1).
"""
import re
import sys

# The places that may name them: where the macros are defined.
BOUNDARIES = ("src/framework/observables/ViewAccess.h", "src/framework/observables/ViewSlot.h")
VIEW_FOLDERS = ("src/ui/", "src/screens/")
INVOKABLE = re.compile(r"\b(?:Q_INVOKABLE|Q_SCRIPTABLE)\b")
SLOT = re.compile(r"\bQ_SLOTS?\b")


def code_of(line):
    return line.split("//", 1)[0]


def main(paths):
    failed = False
    for path in paths:
        if path.endswith(BOUNDARIES):
            continue
        in_views = any(folder in path for folder in VIEW_FOLDERS)
        with open(path, encoding="utf-8") as file:
            for number, line in enumerate(file, 1):
                code = code_of(line)
                if INVOKABLE.search(code):
                    print(f"{path}:{number}: call it through VIEW_INVOKABLE: {line.strip()}")
                    failed = True
                elif in_views and SLOT.search(code):
                    print(f"{path}:{number}: declare it with VIEW_SLOT: {line.strip()}")
                    failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
