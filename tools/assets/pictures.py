"""Line drawings on a 24 by 24 grid: read from SVG, combined, and written as SVG again."""

import math
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass, field

from fontTools.pens.basePen import BasePen
from fontTools.svgLib.path import parse_path

GRID = 24

# A badge is drawn at half size around this point, and the picture behind it stays this far away.
BADGE_CENTRE = (18.25, 18.25)
BADGE_SCALE = 0.5
BADGE_CLEARANCE = 7.5
BADGE_STROKE = 0.8

# Longest straight piece that stands in for a curve; short enough to look round at 200 pixels.
FLATNESS = 0.3


@dataclass
class Shape:
    """One SVG path, stroked or filled. `weight` scales the stroke width of the whole picture."""

    data: str
    filled: bool = False
    weight: float = 1.0


@dataclass
class Picture:
    shapes: list = field(default_factory=list)

    @staticmethod
    def read(file):
        root = ElementTree.parse(file).getroot()
        picture = Picture()
        for element in root:
            if not element.tag.endswith("}path"):
                raise ValueError(f"{file}: only paths are supported")
            fill = element.get("fill", root.get("fill"))
            if fill != "none":
                picture.shapes.append(Shape(element.get("d"), filled=True))
            if element.get("stroke", root.get("stroke", "none")) != "none":
                picture.shapes.append(Shape(element.get("d")))
        return picture

    def with_badge(self, badge):
        """Cuts the lines themselves, because the SVG renderer knows neither masks nor clip paths."""
        shapes = []
        for shape in self.shapes:
            lines = [part for line in polylines(shape.data) for part in _outside_badge(line)]
            shapes.append(Shape(_path_data(lines), shape.filled))
        for shape in badge.shapes:
            lines = [[_into_badge(point) for point in line] for line in polylines(shape.data)]
            shapes.append(Shape(_path_data(lines), shape.filled, BADGE_STROKE))
        return Picture([shape for shape in shapes if shape.data])

    def to_svg(self, size, stroke, colour):
        paths = "".join(
            f'<path d="{shape.data}" fill="{colour}"/>' if shape.filled else
            f'<path d="{shape.data}" stroke="{colour}" stroke-width="{stroke * shape.weight:g}"/>'
            for shape in self.shapes)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {GRID} {GRID}" '
                f'fill="none" stroke-linecap="round" stroke-linejoin="round">{paths}</svg>\n')


def polylines(data, flatness=FLATNESS):
    """The path as lists of points, none further than about `flatness` from the next."""
    pen = _FlatteningPen(flatness)
    parse_path(data, pen)
    return pen.lines


class _FlatteningPen(BasePen):
    def __init__(self, flatness):
        super().__init__()
        self.flatness = flatness
        self.lines = []

    def _moveTo(self, point):
        self.lines.append([point])

    def _lineTo(self, point):
        self._follow([self.lines[-1][-1], point])

    def _curveToOne(self, first, second, end):
        self._follow([self.lines[-1][-1], first, second, end])

    def _closePath(self):
        self._lineTo(self.lines[-1][0])

    def _follow(self, controls):
        length = sum(math.dist(a, b) for a, b in zip(controls, controls[1:]))
        steps = max(1, math.ceil(length / self.flatness))
        self.lines[-1].extend(_bezier_point(controls, step / steps) for step in range(1, steps + 1))


def _bezier_point(controls, t):
    while len(controls) > 1:
        controls = [(ax + (bx - ax) * t, ay + (by - ay) * t) for (ax, ay), (bx, by) in zip(controls, controls[1:])]
    return controls[0]


def _outside_badge(line):
    parts = [[]]
    for point in line:
        if math.dist(point, BADGE_CENTRE) >= BADGE_CLEARANCE:
            parts[-1].append(point)
        elif parts[-1]:
            parts.append([])
    # A stub left over from a cut would read as a speck of dirt; an uncut dot is meant.
    return [part for part in parts if len(part) == len(line) or len(part) > 4]


def _into_badge(point):
    return tuple(centre + (value - GRID / 2) * BADGE_SCALE for value, centre in zip(point, BADGE_CENTRE))


def _path_data(lines):
    return "".join("M" + "L".join(f"{x:.3f} {y:.3f}" for x, y in without_straight_runs(line)) for line in lines)


def without_straight_runs(line):
    """Drops the points that lie on the straight way between their neighbours."""
    kept = line[:1]
    for point, following in zip(line[1:], line[2:]):
        (ax, ay), (bx, by), (cx, cy) = kept[-1], point, following
        turns = abs((bx - ax) * (cy - by) - (by - ay) * (cx - bx)) > 1e-6
        reverses = (bx - ax) * (cx - bx) + (by - ay) * (cy - by) < 0
        if turns or reverses:
            kept.append(point)
    return kept + line[1:][-1:]
