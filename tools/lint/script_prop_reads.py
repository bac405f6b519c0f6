#!/usr/bin/env python3
"""Fails on a prop of a script's element that is read so that a value of the wrong kind becomes the default unsaid.

`props.GetProperty("colorStyle").StringOr()` takes a number, an object or a function for "no colour style", and the
package author never learns why the tag stays grey. The typed readers of IJsObject (`Get`, `GetOr`,
`GetProperties`) refuse such a value by the prop's name, and the element shows an error card that says so. So in the
folders of the elements, their controls and the page's segments, a property read straight into one of Value's
`...Or` defaults is refused.

The keyword and the id are read that way on purpose: they decide which element a definition is before there is one
to fail, a keyword of the wrong kind is an unknown one, and an id of the wrong kind is none.

Usage: script_prop_reads.py FILE... (prints each offending line as FILE:LINE and exits with 1).
"""
import re
import sys

FOLDERS = ("src/ui/elements/", "src/ui/controls/", "src/ui/edits/", "src/ui/pages/segments/")
SILENT_READ = re.compile(
    r"\bGetProperty(?:AsGiven|AsWritten)?\(\s*\"(\w+)\"\s*\)\s*\.\s*(?:StringOr|BoolOr|DoubleOr|Int32Or|Int64Or)\s*\(")
STRUCTURAL = ("type", "id")


def code_of(line):
    return line.split("//", 1)[0]


def main(paths):
    failed = False
    for path in paths:
        if not any(folder in path for folder in FOLDERS):
            continue
        with open(path, encoding="utf-8") as file:
            for number, line in enumerate(file, 1):
                for match in SILENT_READ.finditer(code_of(line)):
                    if match.group(1) in STRUCTURAL:
                        continue
                    print(f"{path}:{number}: read '{match.group(1)}' with Get, GetOr or GetProperties, which refuse "
                          f"a value of the wrong kind by name: {line.strip()}")
                    failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
