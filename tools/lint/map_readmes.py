#!/usr/bin/env python3
"""Fails on a folder of src/ that the map names but that has no README.md of its own.

The map (ARCHITECTURE.md) sends a newcomer to a folder; the folder's README.md says what lies there. A folder is named
by a path in backticks that ends in "/", written from the checkout's root ("src/sync/") or from src/ ("sync/runs/").
Paths with a placeholder ("<name>") and paths that are no folder are passed over.
Usage: map_readmes.py [MAP] (ARCHITECTURE.md by default; prints each folder without a README and exits with 1).
"""
import os
import re
import sys

PATH = re.compile(r"`([\w./-]+/)`")


def named_folders(text):
    """The folders under src/ that the text names, each once, in the order of their first mention."""
    folders = []
    for path in PATH.findall(text):
        for candidate in (path, os.path.join("src", path)):
            if candidate.startswith("src/") and os.path.isdir(candidate):
                folder = os.path.normpath(candidate)
                if folder not in folders:
                    folders.append(folder)
                break
    return folders


def main(arguments):
    map_path = arguments[0] if arguments else "ARCHITECTURE.md"
    with open(map_path, encoding="utf-8") as source:
        folders = named_folders(source.read())
    missing = [folder for folder in folders if folder != "src" and not os.path.isfile(os.path.join(folder, "README.md"))]
    for folder in missing:
        print(f"{map_path}: names {folder}/, which has no README.md")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
