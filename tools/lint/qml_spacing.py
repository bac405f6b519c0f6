#!/usr/bin/env python3
"""Fails on a margin, padding or spacing in a view that is a number of pixels instead of a `Spacing` token.

0 and 1 may stand as they are, and so may a number that multiplies or divides, such as the 3 of
`3 * root.rowHeight`. Usage: qml_spacing.py FILE... (prints each offending line and exits with 1).
"""
import re
import sys

# An assignment to a margin, padding or spacing, up to where its value ends on the line.
ASSIGNMENT = re.compile(
    r"(?<![\w.])(?:anchors\.|Layout\.)?(?:[a-z][A-Za-z]*)?(?:[sS]pacing|[pP]adding|[mM]argins?)\s*:\s*([^;\n{}]*)")
NUMBER = re.compile(r"(?<![\w.])\d+(?:\.\d+)?(?![\w.])")


def is_factor(value, match):
    before = value[:match.start()].rstrip()
    after = value[match.end():].lstrip()
    return before.endswith(("*", "/")) or after.startswith(("*", "/"))


def literals(line):
    """The pixel numbers of the line's spacing assignments."""
    code = line.split("//", 1)[0]
    for assignment in ASSIGNMENT.finditer(code):
        value = assignment.group(1)
        for number in NUMBER.finditer(value):
            if float(number.group()) not in (0, 1) and not is_factor(value, number):
                yield number.group()


def main(paths):
    faults = 0
    for path in paths:
        with open(path, encoding="utf-8") as file:
            for number, line in enumerate(file, 1):
                found = list(literals(line))
                if found:
                    faults += 1
                    print(f"{path}:{number}: use a Spacing token for {', '.join(found)}: {line.strip()}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
