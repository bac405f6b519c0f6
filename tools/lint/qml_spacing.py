#!/usr/bin/env python3
"""Fails on a margin, padding or spacing in a view that is a number of pixels instead of a `Spacing` token.

0 and 1 may stand as they are, and so may a number that multiplies or divides something that is not a number itself,
such as the 3 of `3 * root.rowHeight`. A value that goes on over the next lines, as a condition that ends in `?` or an
operator, is read to its end. Usage: qml_spacing.py FILE... (prints each offending line and exits with 1).
"""
import re
import sys

# An assignment to a margin, padding or spacing, up to where its value ends on the line.
ASSIGNMENT = re.compile(
    r"(?<![\w.])(?:anchors\.|Layout\.)?(?:[a-z][A-Za-z]*)?(?:[sS]pacing|[pP]adding|[mM]argins?)\s*:\s*([^;\n{}]*)")
NUMBER = re.compile(r"(?<![\w.])\d+(?:\.\d+)?(?![\w.])")
# What a line of a value that the next line continues ends in, and what the next line then starts with.
CONTINUED = re.compile(r"(?:[-+*/?:(,]|&&|\|\||[=!<>]=?)\s*$")
CONTINUING = re.compile(r"^\s*(?:[-+*/?:)]|&&|\|\|)")
LITERAL = re.compile(r"\d+(?:\.\d+)?")


def is_factor(value, match):
    """Whether the number multiplies or divides an operand that is not a literal, which then carries the pixels."""
    before = value[:match.start()].rstrip()
    after = value[match.end():].lstrip()
    if before.endswith(("*", "/")):
        return not re.search(r"(?<![\w.])\d+(?:\.\d+)?\s*[*/]$", before)
    if after.startswith(("*", "/")):
        return not LITERAL.match(after[1:].lstrip())
    return False


def code_of(line):
    return line.split("//", 1)[0]


def literals(value):
    """The pixel numbers of a spacing assignment's value."""
    for number in NUMBER.finditer(value):
        if float(number.group()) not in (0, 1) and not is_factor(value, number):
            yield number.group()


def assignments(lines):
    """Each spacing assignment as (line number, its first line, its whole value)."""
    for index, line in enumerate(lines):
        code = code_of(line)
        for assignment in ASSIGNMENT.finditer(code):
            value = assignment.group(1)
            following = index + 1
            while following < len(lines) and (not value.strip() or CONTINUED.search(value)
                                              or CONTINUING.match(code_of(lines[following]))):
                value += " " + code_of(lines[following]).strip()
                following += 1
            yield index + 1, line, value


def main(paths):
    faults = 0
    for path in paths:
        with open(path, encoding="utf-8") as file:
            lines = file.read().splitlines()
        for number, line, value in assignments(lines):
            found = list(literals(value))
            if found:
                faults += 1
                print(f"{path}:{number}: use a Spacing token for {', '.join(found)}: {line.strip()}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
