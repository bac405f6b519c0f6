#!/usr/bin/env python3
"""Fails on a function that views can call but that bypasses the boundary which catches what it throws.

An exception that unwinds into QML or the script engine ends the process. So:

- No `Q_INVOKABLE` or `Q_SCRIPTABLE` may stand outside VIEW_INVOKABLE, and in the views' own folders no `Q_SLOT` or
  `Q_SLOTS` outside VIEW_SLOT: such a slot is connected to a view's signal and runs inside its emit.
- No `Q_PROPERTY` written out may name an accessor of ours that QML would call bare. Its READ, WRITE and RESET are what
  a binding calls, so a property with accessors is declared with VIEW_PROPERTY, VIEW_WRITABLE_PROPERTY or
  VIEW_WRITABLE_MEMBER (framework/observables/ViewProperty.h), or with the property macros of Properties.h and
  ListProperties.h. Written out, a property may have:
    - MEMBER alone: Qt reads and writes the data member itself;
    - a READ that is a VIEW_INVOKABLE of the same file, which already has the boundary;
    - a READ that cannot throw and says so: defined inline in the same file, declared `noexcept`, and returning a data
      member as it is, `Type Name() const noexcept { return member_; }`.
  Anything else, every WRITE and RESET included, is refused: with MEMBER, a WRITE of ours is the only code that runs.

Usage: view_invokables.py FILE... (prints each offending line as FILE:LINE and exits with 1).
"""
import re
import sys

# The places that may name them: where the macros are defined.
BOUNDARIES = ("src/framework/observables/ViewAccess.h", "src/framework/observables/ViewSlot.h")
PROPERTY_BOUNDARIES = (
    "src/framework/observables/ViewProperty.h",
    "src/framework/observables/Properties.h",
    "src/framework/collections/ListProperties.h",
)
VIEW_FOLDERS = ("src/ui/", "src/screens/")
INVOKABLE = re.compile(r"\b(?:Q_INVOKABLE|Q_SCRIPTABLE)\b")
SLOT = re.compile(r"\bQ_SLOTS?\b")
PROPERTY = re.compile(r"\bQ_PROPERTY\s*\(")
ACCESSOR = re.compile(r"\b(READ|WRITE|RESET)\s+(\w+)")


def code_of(line):
    return line.split("//", 1)[0]


def balanced_end(text, start):
    """The index just past the parenthesis that closes the one opened before `start`."""
    depth = 1
    for index in range(start, len(text)):
        depth += {"(": 1, ")": -1}.get(text[index], 0)
        if depth == 0:
            return index + 1
    return len(text)


def read_is_safe(code, name):
    invokable = re.search(r"\bVIEW_INVOKABLE\(\s*[^,]+,\s*" + name + r"\s*,", code)
    trivial = re.search(r"\b" + name + r"\s*\(\s*\)\s*const\s+noexcept\s*\{\s*return\s+[A-Za-z_]\w*\s*;\s*\}", code)
    return bool(invokable or trivial)


def property_failures(code):
    """(line, message) of each written-out property whose accessor QML would call bare."""
    for match in PROPERTY.finditer(code):
        declaration = " ".join(code[match.end() : balanced_end(code, match.end()) - 1].split())
        for kind, name in ACCESSOR.findall(declaration):
            if kind == "READ" and read_is_safe(code, name):
                continue
            macro = "VIEW_PROPERTY" if kind == "READ" else "VIEW_WRITABLE_PROPERTY or VIEW_WRITABLE_MEMBER"
            if kind == "RESET":
                macro = "a RESET form of the macros in framework/observables/ViewProperty.h"
            line = code.count("\n", 0, match.start()) + 1
            yield line, f"its {kind} {name} bypasses the boundary: declare it with {macro}: Q_PROPERTY({declaration})"


def main(paths):
    failed = False
    for path in paths:
        if path.endswith(BOUNDARIES):
            continue
        in_views = any(folder in path for folder in VIEW_FOLDERS)
        with open(path, encoding="utf-8") as file:
            lines = file.readlines()
        for number, line in enumerate(lines, 1):
            code = code_of(line)
            if INVOKABLE.search(code):
                print(f"{path}:{number}: call it through VIEW_INVOKABLE: {line.strip()}")
                failed = True
            elif in_views and SLOT.search(code):
                print(f"{path}:{number}: declare it with VIEW_SLOT: {line.strip()}")
                failed = True
        if path.endswith(PROPERTY_BOUNDARIES):
            continue
        for number, message in property_failures("\n".join(code_of(line.rstrip("\n")) for line in lines)):
            print(f"{path}:{number}: {message}")
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
