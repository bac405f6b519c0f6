#!/usr/bin/env python3
"""Fails on a `FocusRing` whose visibility its caller decides.

A ring shows while its item has the active focus and the user works with the keys, and never after a tap; the ring
decides that alone, the same way for every control. A caller names the item (`item: control`, null while the ring
must not show) and never binds `visible` or `opacity`, which would bring back a rule of its own.
Usage: qml_focus_rings.py FILE... (prints each offending ring and exits with 1).
"""
import re
import sys

from qml_delegates import block_end, strip_comments, top_level

RING = re.compile(r"(?<![\w.])FocusRing\s*\{")
DECIDES = re.compile(r"(?<![\w.])(visible|opacity)\s*:")


def offences(text):
    code = strip_comments(text)
    for match in RING.finditer(code):
        opening = match.end() - 1
        body = top_level(code[opening + 1:block_end(code, opening) - 1])
        found = DECIDES.search(body)
        if found:
            yield code.count("\n", 0, match.start()) + 1, found.group(1)


def main(paths):
    failed = False
    for path in paths:
        if path.endswith("/FocusRing.qml"):
            continue
        with open(path, encoding="utf-8") as file:
            for line, name in offences(file.read()):
                print(f"{path}:{line}: a FocusRing decides when it shows; set its item, not its {name}")
                failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
