#!/usr/bin/env python3
"""Fails on an inline component (`component Name: Type { ... }`) in a QML file.

The engine's disk cache refuses a file that declares one and compiles the file again at every start, each time the
file is first used. A part that a file would declare inline gets a file of its own in the same module instead, or is
written out where it is used when it is tiny. Usage: qml_inline_components.py FILE... (prints each inline component
and exits with 1).
"""
import re
import sys

from qml_delegates import strip_comments

INLINE_COMPONENT = re.compile(r"(?<![\w.])component\s+([A-Z]\w*)\s*:")


def main(paths):
    faults = 0
    for path in paths:
        text = strip_comments(open(path, encoding="utf-8").read())
        for match in INLINE_COMPONENT.finditer(text):
            line = text.count("\n", 0, match.start()) + 1
            print(f"{path}:{line}: the inline component {match.group(1)} makes the engine's disk cache refuse this "
                  "file and compile it again at every start; give it a file of its own in the module")
            faults += 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
