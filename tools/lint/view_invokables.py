#!/usr/bin/env python3
"""Fails on a function that views can call but that bypasses VIEW_INVOKABLE, which catches what it throws.

An exception that unwinds into QML or the script engine ends the process, so no `Q_INVOKABLE` or `Q_SCRIPTABLE` may
stand outside the macro's own definition. Usage: view_invokables.py FILE... (prints
each offending line as FILE:LINE and exits with 1).
"""
import re
import sys

# The one place that may name them: where VIEW_INVOKABLE is defined.
BOUNDARY = "src/framework/observables/ViewAccess.h"
BARE = re.compile(r"\b(?:Q_INVOKABLE|Q_SCRIPTABLE)\b")


def code_of(line):
    return line.split("//", 1)[0]


def main(paths):
    failed = False
    for path in paths:
        if path.endswith(BOUNDARY):
            continue
        with open(path, encoding="utf-8") as file:
            for number, line in enumerate(file, 1):
                if BARE.search(code_of(line)):
                    print(f"{path}:{number}: call it through VIEW_INVOKABLE: {line.strip()}")
                    failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
