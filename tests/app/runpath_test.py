"""Checks that the search path of every program and library in the build tree names only folders that exist. An empty
entry is read by the loader as the working folder, where a planted library would be loaded before ours.

    runpath_test.py --readelf READELF FOLDER...
"""

import argparse
import subprocess
import sys
from pathlib import Path


def elf_files(folder):
    for path in sorted(Path(folder).rglob("*")):
        if path.is_file() and not path.is_symlink():
            with path.open("rb") as file:
                if file.read(4) == b"\x7fELF":
                    yield path


def search_paths(readelf, path):
    output = subprocess.run([readelf, "--dynamic", str(path)], check=True, capture_output=True, text=True).stdout
    for line in output.splitlines():
        if "(RUNPATH)" in line or "(RPATH)" in line:
            yield line.split("[", 1)[1].rsplit("]", 1)[0]


def faults(readelf, path):
    for search_path in search_paths(readelf, path):
        for entry in search_path.split(":"):
            folder = entry.replace("$ORIGIN", str(path.parent)).replace("${ORIGIN}", str(path.parent))
            if not entry:
                yield f"an empty entry in {search_path!r}"
            elif not Path(folder).is_dir():
                yield f"{entry!r} is no folder"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--readelf", required=True)
    parser.add_argument("folders", nargs="+")
    args = parser.parse_args()
    checked = 0
    failed = False
    for folder in args.folders:
        for path in elf_files(folder):
            checked += 1
            for fault in faults(args.readelf, path):
                print(f"{path}: {fault}")
                failed = True
    if not checked:
        sys.exit(f"No program or library in {', '.join(args.folders)}")
    print(f"{checked} programs and libraries checked")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
