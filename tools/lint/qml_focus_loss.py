#!/usr/bin/env python3
"""Fails on a view that follows `activeFocus` to learn that its user left an input.

Qt Quick takes the active focus from every item of a window that goes to the background and gives it back as the
window returns, so a handler of `activeFocus` ends an edit, commits half a value or formats it each time the user
turns to another window. `UserFocus.onIsFocusedChanged` (and `UserFocus.isFocused`) of `Tambrel.Theme` changes only
when the user moves the focus. A binding that only draws the focus, such as a ring, may read `activeFocus`.
Usage: qml_focus_loss.py FILE... (prints each offending line and exits with 1).
"""
import re
import sys

HANDLER = re.compile(r"(?<![\w.])onActiveFocusChanged\s*[:(]")


def strip_comments(text):
    """The text with comments blanked, so that line numbers stay."""
    def blank(match):
        return re.sub(r"[^\n]", " ", match.group())
    return re.sub(r"//[^\n]*|/\*.*?\*/", blank, text, flags=re.S)


def main(paths):
    faults = 0
    for path in paths:
        text = strip_comments(open(path, encoding="utf-8").read())
        for match in HANDLER.finditer(text):
            line = text.count("\n", 0, match.start()) + 1
            print(f"{path}:{line}: a window switch runs this handler; follow UserFocus.isFocused instead")
            faults += 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
