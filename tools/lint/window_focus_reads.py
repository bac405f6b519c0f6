#!/usr/bin/env python3
"""Fails on a question to a window about its focus that does not go through WindowFocus.

A window that is being destroyed hides and unparents its items one by one, and whatever hears of that asks the window
which item has the focus after it has let go of what holds it: the client crashes as it quits. WindowFocus answers
none then, so every read of a window's active focus item in our code goes through it.

Usage: window_focus_reads.py FILE... (prints each offending line as FILE:LINE and exits with 1).
"""
import re
import sys

HELPER = "src/ui/theme/focus/WindowFocus.cpp"
READ = re.compile(r"\bactiveFocusItem\s*\(\s*\)")


def code_of(line):
    return line.split("//", 1)[0]


def main(paths):
    failed = False
    for path in paths:
        if path.endswith(HELPER):
            continue
        with open(path, encoding="utf-8") as file:
            for number, line in enumerate(file, 1):
                if READ.search(code_of(line)):
                    print(f"{path}:{number}: ask WindowFocus::ItemOf, which knows a window that is being destroyed: "
                          f"{line.strip()}")
                    failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
