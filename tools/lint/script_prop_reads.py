#!/usr/bin/env python3
"""Fails on a prop of a script's page or element that is read so that a value of the wrong kind becomes none unsaid.

`props.GetProperty("colorStyle").StringOr()` takes a number, an object or a function for "no colour style", and the
package author never learns why the tag stays grey; `AsJsObject(props.GetProperty("validate"))` takes a text where a
function goes for no function, and the wizard step never validates; a read whose kind is tested on the spot
(`collapsed.IsBool()`) takes every other kind for none as well. The typed readers of IJsObject (`Get`, `GetOr`,
`GetProperties`) refuse such a value by the prop's name, and the element shows an error card or the page the error
page that says so. So in the folders that read what a package's pages give, a property read straight into one of
Value's `...Or` defaults, or into a handle that is none for anything else, is refused. A handle that the next lines
refuse when it is none (`if (!props) throw ...`) is no silent default and passes.

A name passed in counts as any prop, so a helper that reads whatever it is given so is refused as well.

The keyword and the id are read that way on purpose: they decide which element a definition is before there is one
to fail, a keyword of the wrong kind is an unknown one, and an id of the wrong kind is none.

Usage: script_prop_reads.py FILE... (prints each offending line as FILE:LINE and exits with 1).
"""
import re
import sys

FOLDERS = ("src/ui/", "src/screens/")
# The options of a navigation call and of a page's registration, which the script module checks before they come here.
CHECKED_BEFORE = ("src/ui/pages/frame/host/PageOptions.cpp", "src/ui/pages/frame/host/PageTransientSession.cpp")
# The name as a literal, or passed in (`GetProperty(name)` in a helper), which may be any prop at all.
NAME = r"\s*((?:u8?|L)?\"\w+\"(?:_s|_L1)?|[^\"()\s][^\"()]*?)\s*"
SILENT_READ = re.compile(
    r"\bGetProperty(?:AsGiven|AsWritten)?\(" + NAME + r"\)\s*\.\s*(?:StringOr|BoolOr|DoubleOr|Int32Or|Int64Or)\s*\(")
# `if (const Value collapsed = props.GetProperty("collapsed"); collapsed.IsBool())`: any other kind is none as well.
KIND_CHECKED = re.compile(r"\bValue\s+(\w+)\s*=\s*[\w.>()*-]*?(?:\.|->)GetProperty(?:AsGiven|AsWritten)?\(" + NAME +
                          r"\)\s*;\s*\1\s*\.\s*Is(?:Bool|String|Number|Double|Int32|Int64)\s*\(")
HANDLE_READ = re.compile(r"\bAsJsObject\(\s*[\w.>()*-]*?(?:\.|->)GetProperty(?:AsGiven|AsWritten)?\(" + NAME + r"\)\s*\)")
ASSIGNED = re.compile(r"\b(\w+)\s*=\s*AsJsObject\(")
STRUCTURAL = re.compile(r"(?:u8?|L)?\"(?:type|id)\"(?:_s|_L1)?")


def code_of(line):
    return line.split("//", 1)[0]


def refused_on_the_spot(line, following):
    """Whether the handle that `line` assigns is refused by the next lines when it is none."""
    assigned = ASSIGNED.search(code_of(line))
    if not assigned or not following:
        return False
    test = re.compile(r"^\s*if \(!" + re.escape(assigned.group(1)) + r"\b")
    return bool(test.match(following[0])) and any("throw " in each for each in following[:3])


def main(paths):
    failed = False
    for path in paths:
        if not any(folder in path for folder in FOLDERS) or any(path.endswith(each) for each in CHECKED_BEFORE):
            continue
        with open(path, encoding="utf-8") as file:
            lines = file.read().splitlines()
        for index, line in enumerate(lines):
            code = code_of(line)
            names = [match.group(1) for match in SILENT_READ.finditer(code)]
            names += [match.group(2) for match in KIND_CHECKED.finditer(code)]
            if not refused_on_the_spot(line, lines[index + 1:index + 4]):
                names += [match.group(1) for match in HANDLE_READ.finditer(code)]
            for name in names:
                if STRUCTURAL.fullmatch(name):
                    continue
                print(f"{path}:{index + 1}: read {name} with Get, GetOr or GetProperties, which refuse a value of "
                      f"the wrong kind by name: {line.strip()}")
                failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
