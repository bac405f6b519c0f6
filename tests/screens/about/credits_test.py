"""Checks that the credits of the information page name every library that the shipped programs link, and no package
that they do not, by reading the ELF "NEEDED" entries of the built programs and the package of each library.

    credits_test.py --list texts/licences/libraries.txt --readelf READELF PROGRAM...

The sixth field of each line of the list names the Debian source packages that it credits, or "-" for what is not
linked (fonts, icons, the scripts' libraries)."""

import argparse
import os
import subprocess
import sys
from pathlib import Path

# The system's C library and the compiler's runtime: every program of the desktop links them, and their licences (with
# the GCC runtime library exception) ask nothing of a program that only links them.
SYSTEM_RUNTIME = {"glibc", "gcc-12", "gcc-13", "gcc-14"}
LIBRARY_FOLDERS = ["/usr/lib/x86_64-linux-gnu", "/lib/x86_64-linux-gnu", "/usr/lib64", "/usr/lib", "/lib"]


def needed(readelf, program):
    output = subprocess.run([readelf, "--dynamic", program], check=True, capture_output=True, text=True).stdout
    return {line.split("[", 1)[1].split("]", 1)[0] for line in output.splitlines() if "(NEEDED)" in line}


def source_packages(sonames):
    """The Debian source package that installed each library; one query each for all, since each reads the whole
    package database. A library that no package installed is missing from the result."""
    candidates = {}
    for soname in sonames:
        for folder in LIBRARY_FOLDERS:
            path = Path(folder) / soname
            if path.exists():
                for name in (str(path), os.path.realpath(path), "/usr" + str(path), str(path).removeprefix("/usr")):
                    candidates.setdefault(name, soname)
    found = subprocess.run(["dpkg-query", "--search", *candidates], capture_output=True, text=True).stdout
    binary = {}
    for line in found.splitlines():
        packages, _, path = line.partition(": ")
        if path in candidates:
            binary.setdefault(candidates[path], packages.split(",")[0].split(":")[0].strip())
    shown = subprocess.run(["dpkg-query", "--show", "--showformat=${Package} ${source:Package}\\n",
                            *set(binary.values())], check=True, capture_output=True, text=True).stdout
    sources = dict(line.split() for line in shown.splitlines() if line.strip())
    return {soname: sources[package] for soname, package in binary.items()}


def credited_packages(list_file):
    packages = {}
    for number, line in enumerate(list_file.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = [field.strip() for field in line.split("|")]
        if len(fields) != 6:
            sys.exit(f"{list_file}:{number}: expected six fields, the last the packages that the line credits")
        for package in fields[5].split():
            if package != "-":
                packages.setdefault(package, fields[1])
    return packages


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--list", type=Path, required=True)
    parser.add_argument("--readelf", required=True)
    parser.add_argument("programs", nargs="+", type=Path)
    options = parser.parse_args()

    missing = [program for program in options.programs if not program.is_file()]
    if missing:
        sys.exit(f"Not built: {', '.join(map(str, missing))}; build the target 'installable' first")
    own = {program.name for program in options.programs}
    sonames = set().union(*(needed(options.readelf, program) for program in options.programs)) - own
    packages = source_packages(sonames)
    if unpackaged := sorted(sonames - packages.keys()):
        sys.exit(f"The programs link {', '.join(unpackaged)}, which no package of this machine installed")
    linked = {}
    for soname, package in packages.items():
        linked.setdefault(package, set()).add(soname)

    credited = credited_packages(options.list)
    faults = [f"{package} ({', '.join(sorted(sonames))}) is linked but not credited"
              for package, sonames in sorted(linked.items())
              if package not in credited and package not in SYSTEM_RUNTIME]
    faults += [f"{package} ({name}) is credited but not linked"
               for package, name in sorted(credited.items()) if package not in linked]
    if faults:
        sys.exit(f"{options.list} differs from what the programs link:\n  " + "\n  ".join(faults))
    print(f"{len(linked)} linked packages, all credited")


if __name__ == "__main__":
    main()
