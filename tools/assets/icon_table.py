"""Reads the tables that name the application's icons and images."""

import re
from dataclasses import dataclass
from typing import Optional

from pictures import Picture

RESOURCE_PREFIX = "Korvid.svg."


@dataclass(frozen=True)
class Size:
    suffix: str
    pixels: int
    stroke: float  # In grid units: the smaller the icon is shown, the heavier its line must be.


SIZES = (Size("", 24, 1.75), Size("Small", 16, 2.0), Size("Large", 48, 1.4))


@dataclass
class Variant:
    size: Size
    constant: str
    resource: str
    character: Optional[int]


@dataclass
class Icon:
    name: str
    picture: Picture
    variants: list  # One per entry of SIZES, None where the icon has no such variant.


@dataclass
class Image:
    constant: str
    resource: str
    source: str


class PictureLibrary:
    """Finds the picture that a table row describes."""

    def __init__(self, own_folder, tabler_folder):
        self.folders = {"own": own_folder, "filled": tabler_folder / "filled", "": tabler_folder / "outline"}

    def find(self, description):
        base, _, badge = description.partition(" + ")
        picture = self._read(base)
        return picture.with_badge(self._read(badge)) if badge else picture

    def _read(self, name):
        folder, _, stem = name.rpartition("/")
        return Picture.read(self.folders[folder] / f"{stem}.svg")


def read_icons(file, library):
    return [
        Icon(name, library.find(picture), [_variant(name, size, cell) for size, cell in zip(SIZES, cells)])
        for name, *cells, picture in _rows(file, columns=5)
    ]


def read_images(file):
    return [Image(constant, RESOURCE_PREFIX + name, source) for constant, name, source in _rows(file, columns=3)]


def _variant(name, size, cell):
    if cell == "-":
        return None
    constant = name + size.suffix
    resource = f"{RESOURCE_PREFIX}icons.{'_'.join(re.findall('[A-Z][^A-Z]*', constant))}.svg"
    return Variant(size, constant, resource, None if cell == "yes" else int(cell, 16))


def _rows(file, columns):
    lines = (line.strip() for line in file.read_text(encoding="utf-8").splitlines())
    return [line.split(None, columns - 1) for line in lines if line and not line.startswith("#")]
