#!/usr/bin/env python3
"""Fails on a list delegate that would read its view-model itself instead of through a `ViewHost`.

A list that takes a row away, or whose model goes or is replaced, hands the row's delegate a null view-model before
the delegate goes, and every binding of the delegate then runs once more with it. A `ViewHost` delegate drops its view
instead, so the view never reads the null. Hence a delegate (of a Repeater, a ListView or any `delegate:`) whose root
takes an object through a required property, declared in the delegate or in the file of the delegate's type, must be
a `ViewHost`, with the row's own view as its `viewTemplate`. Value properties (int, string, var...) may stand, and so
may a required property that the delegate sets itself. A delegate whose list styles its direct children (a tab strip, a
layout that sets their properties) says why it stands alone in a comment that starts with "qml-delegates:" on the line
before it, and reads its view-model as a view-model that may be null.
Usage: qml_delegates.py FILE... (the files that define the types as well; prints each offending delegate and exits
with 1).
"""
import os
import re
import sys

VALUE_TYPES = {"int", "real", "double", "string", "bool", "var", "url", "color", "date", "rect", "point", "size",
               "variant"}
REQUIRED = re.compile(r"^\s*required property\s+([\w.<>]+)\s+(\w+)", re.M)
# A list whose default property is its delegate, and an explicit delegate of any list.
REPEATER = re.compile(r"(?<![\w.])Repeater\s*\{")
DELEGATE = re.compile(r"(?<![\w.])delegate\s*:\s*([A-Z][\w.]*)\s*\{")
CHILD = re.compile(r"([A-Z][\w.]*)\s*\{")


def strip_comments(text):
    """The text with comments and strings blanked, so that offsets and line numbers stay."""
    def blank(match):
        return re.sub(r"[^\n]", " ", match.group())
    return re.sub(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', blank, text, flags=re.S)


def block_end(text, opening):
    """The offset just past the brace that closes the one at `opening`."""
    depth = 0
    for index in range(opening, len(text)):
        if text[index] == "{":
            depth += 1
        elif text[index] == "}":
            depth -= 1
            if depth == 0:
                return index + 1
    return len(text)


def top_level(body):
    """The parts of an object's body that are not inside a nested object."""
    depth, kept = 0, []
    for character in body:
        if character == "{":
            depth += 1
        elif character == "}":
            depth -= 1
        elif depth == 0:
            kept.append(character)
    return "".join(kept)


def object_types(body):
    """The types of the object properties that a body requires at its top level, by their names."""
    return {name: kind for kind, name in REQUIRED.findall(top_level(body)) if kind not in VALUE_TYPES}


def assigned(body):
    """The names of the properties that a body sets at its top level."""
    return set(re.findall(r"(?:^|[;{\n])\s*([a-z]\w*)\s*:(?!:)", top_level(body)))


def root_body(text):
    match = CHILD.search(text)
    return text[match.end():block_end(text, match.end() - 1) - 1] if match else ""


def first_child(text, start, end):
    """The first object declared directly in the body between `start` and `end`, as (type, its brace)."""
    depth = 0
    index = start
    while index < end:
        character = text[index]
        if character == "{":
            depth += 1
        elif character == "}":
            depth -= 1
        elif depth == 0:
            match = CHILD.match(text, index)
            before = text[:index].rstrip()
            if match and (index == 0 or not (text[index - 1].isalnum() or text[index - 1] in "._")) \
                    and not before.endswith(":"):
                return match.group(1), match.end() - 1
        index += 1
    return None


def delegates(text):
    """Each delegate of the file as (offset, type, its body)."""
    for match in DELEGATE.finditer(text):
        opening = match.end() - 1
        yield match.start(1), match.group(1), text[opening + 1:block_end(text, opening) - 1]
    for match in REPEATER.finditer(text):
        opening = match.end() - 1
        end = block_end(text, opening) - 1
        if re.search(r"(?<![\w.])delegate\s*:", top_level(text[opening + 1:end])):
            continue
        child = first_child(text, opening + 1, end)
        if child:
            kind, brace = child
            yield brace - len(kind), kind, text[brace + 1:block_end(text, brace) - 1]


def main(paths):
    texts = {path: strip_comments(open(path, encoding="utf-8").read()) for path in paths}
    own, bases = {}, {}
    for path, text in texts.items():
        name = os.path.splitext(os.path.basename(path))[0]
        own[name] = object_types(root_body(text))
        root = CHILD.search(text)
        bases[name] = root.group(1).split(".")[-1] if root else None

    def required_of(name, seen=()):
        """What a type of ours requires, its base types' requirements among it."""
        if name not in own or name in seen:
            return {}
        return required_of(bases[name], seen + (name,)) | own[name]

    types = {name: required_of(name) for name in own}
    faults = 0
    for path, text in texts.items():
        original = open(path, encoding="utf-8").read().split("\n")
        for offset, kind, body in delegates(text):
            required = types.get(kind.split(".")[-1], {}) | object_types(body)
            taken = {kind for name, kind in required.items() if name not in assigned(body)}
            line = text.count("\n", 0, offset) + 1
            excused = line >= 2 and original[line - 2].strip().startswith("// qml-delegates:")
            if kind != "ViewHost" and taken and not excused:
                print(f"{path}:{line}: the delegate {kind} takes {', '.join(sorted(taken))} itself; "
                      "make it the viewTemplate of a ViewHost")
                faults += 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
