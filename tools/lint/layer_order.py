#!/usr/bin/env python3
"""Fails where a folder of src/ uses one that the map's layer table puts below it.

The table under "## Layers" in ARCHITECTURE.md lists the folders of src/ from the bottom layer up; a folder may use only
those above it in the table, and its own. Two uses are checked: an #include of a header of src/, and a tambrel_<name>
library among the LINKS or PRIVATE_LINKS of a library's CMakeLists.txt. A file belongs to the deepest row whose folder
holds it. Rows whose folders make one library (a folder inside another's library, as the segments of the pages) are
one layer, so their files may use each other.
Usage: layer_order.py [MAP] (ARCHITECTURE.md by default; prints each use against the order and exits with 1).
"""
import os
import re
import sys

ROW = re.compile(r"^\|\s*`(src/[\w/]+/)`\s*\|")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([\w./-]+)"', re.MULTILINE)
LIBRARY = re.compile(r"\btambrel_(?:qml_)?library\(\s*(\w+)([^)]*)\)", re.DOTALL)
LINKED = re.compile(r"\btambrel_(\w+)")


def layer_rows(map_text):
    """The folders of the layer table, bottom layer first, each without its trailing slash."""
    section = map_text.split("## Layers", 1)[-1].split("\n## ", 1)[0]
    return [match.group(1).rstrip("/") for line in section.splitlines() if (match := ROW.match(line))]


def row_of(path, rows):
    """The index of the deepest row whose folder holds `path`, or None."""
    best = None
    for index, folder in enumerate(rows):
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(rows[best]):
                best = index
    return best


def libraries(root="src"):
    """Each library of src/: its name, the folder of its CMakeLists.txt and the tambrel_ libraries that it links."""
    found = {}
    for folder, _, files in os.walk(root):
        if "CMakeLists.txt" not in files:
            continue
        path = os.path.join(folder, "CMakeLists.txt")
        with open(path, encoding="utf-8") as source:
            text = source.read()
        for match in LIBRARY.finditer(text):
            found[match.group(1)] = (folder, path, LINKED.findall(match.group(2)))
    return found


def library_folder(path, folders):
    """The folder of the library that builds the file at `path`: the deepest library folder that holds it."""
    holders = [folder for folder in folders if path.startswith(folder + "/")]
    return max(holders, key=len) if holders else None


def main(arguments):
    map_path = arguments[0] if arguments else "ARCHITECTURE.md"
    with open(map_path, encoding="utf-8") as source:
        rows = layer_rows(source.read())
    libs = libraries()
    lib_folders = {folder for folder, _, _ in libs.values()}

    def layer(path):
        """The row of the library that builds the file at `path`, or of its own folder outside every library."""
        home = library_folder(path, lib_folders)
        return row_of(home or path, rows)

    faults = []
    for name, (folder, cmake, links) in sorted(libs.items()):
        mine = layer(folder + "/CMakeLists.txt")
        for linked in links:
            if linked not in libs or mine is None:
                continue
            theirs = layer(libs[linked][0] + "/CMakeLists.txt")
            if theirs is not None and theirs > mine:
                faults.append(f"{cmake}: tambrel_{name} links tambrel_{linked}, which {map_path} puts below "
                              f"{rows[mine]}/ (in {rows[theirs]}/)")
    for folder, _, files in os.walk("src"):
        for file in files:
            if not file.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, file)
            mine = layer(path)
            if mine is None:
                continue
            with open(path, encoding="utf-8") as source:
                includes = INCLUDE.findall(source.read())
            for header in includes:
                target = os.path.join("src", header)
                if not os.path.isfile(target):
                    continue
                theirs = layer(target)
                if theirs is not None and theirs > mine:
                    faults.append(f"{path}: includes {header}, which {map_path} puts below {rows[mine]}/ "
                                  f"(in {rows[theirs]}/)")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
