"""Builds the application's fonts: one text family per weight, and the symbol font that they all fall back to."""

import io
import math

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.pens.transformPen import TransformPen
from fontTools.svgLib.path import parse_path
from fontTools.ttLib import TTFont

from pictures import GRID, polylines, without_straight_runs

PRIVATE_USE = range(0xE000, 0xF900)

# Boxed text is "[", its characters and "]", each moved up by BOXED; a single digit has a box of its own.
BOXED = 0xE000
BOXED_SINGLE_DIGIT = 0xE050

# The symbol font's design, in thousandths of the font size. It stays within the text font's ascent and descent, so a
# symbol never makes its line taller.
EM = 1000
ASCENT, DESCENT = 960, -240
BOX_TOP, BOX_BOTTOM, BOX_LINE, BOX_RADIUS = 900, -170, 72, 240
BOX_GAP = 40
BOXED_SCALE = 0.82
BOXED_BASELINE = 68
ICON_BOTTOM = -140


def as_family(source, family, without=()):
    """The font file `source` as a family of its own, so that the family's name alone selects the weight."""
    font = TTFont(source, recalcBBoxes=False, recalcTimestamp=False)
    for table in font["cmap"].tables:
        table.cmap = {code: glyph for code, glyph in table.cmap.items() if code not in without}
    names = font["name"]
    for name_id, text in {1: family, 2: "Regular", 3: family, 4: family, 6: family.replace(" ", "")}.items():
        names.removeNames(nameID=name_id)
        names.setName(text, name_id, 3, 1, 0x409)
    for typographic_name in (16, 17):
        names.removeNames(nameID=typographic_name)
    return _to_bytes(font)


def symbol_font(family, letters_source, icons):
    """The boxed characters, with the letter shapes of `letters_source`, and one glyph per icon character."""
    glyphs = dict(_boxed_glyphs(TTFont(letters_source)))
    # Where icons share a character, the one whose regular variant has it decides what it shows.
    for index in range(3):
        for icon in icons:
            variant = icon.variants[index]
            if variant and variant.character and variant.character not in glyphs:
                glyphs[variant.character] = _icon_glyph(icon.picture, variant.size.stroke)

    names = {code: f"uni{code:04X}" for code in sorted(glyphs)}
    outlines = {".notdef": _glyph(0, lambda pen: None)} | {name: glyphs[code] for code, name in names.items()}
    builder = FontBuilder(EM, isTTF=False)
    builder.setupGlyphOrder(list(outlines))
    builder.setupCharacterMap(names)
    builder.setupCFF(family.replace(" ", ""), {}, {name: outline for name, (_, outline) in outlines.items()}, {})
    builder.setupHorizontalMetrics({name: (width, 0) for name, (width, _) in outlines.items()})
    builder.setupHorizontalHeader(ascent=ASCENT, descent=DESCENT)
    builder.setupNameTable({"familyName": family, "styleName": "Regular"})
    builder.setupOS2(sTypoAscender=ASCENT, sTypoDescender=DESCENT, usWinAscent=ASCENT, usWinDescent=-DESCENT)
    builder.setupPost()
    builder.updateHead(created=0, modified=0)
    builder.font.recalcTimestamp = False
    return _to_bytes(builder.font)


def _to_bytes(font):
    stream = io.BytesIO()
    font.save(stream)
    return stream.getvalue()


def _glyph(width, draw):
    pen = T2CharStringPen(round(width), None)
    draw(pen)
    return round(width), pen.getCharString()


def _boxed_glyphs(letters):
    shapes, characters = letters.getGlyphSet(), letters.getBestCmap()
    scale = BOXED_SCALE * EM / letters["head"].unitsPerEm
    cap = BOX_GAP + BOX_RADIUS

    def boxed(code, margin, draw_frame):
        shape = shapes[characters[code]]
        width = shape.width * scale + 2 * margin

        def draw(pen):
            draw_frame(pen, width)
            shape.draw(TransformPen(pen, (scale, 0, 0, scale, margin, BOXED_BASELINE)))

        return _glyph(width, draw)

    def whole_box(pen, width):
        _left_cap(pen)
        _rails(pen, cap, width - cap)
        _right_cap(pen, width)

    def separator(pen):
        _rails(pen, 0, 2 * cap)
        _rectangle(pen, cap - BOX_LINE / 2, BOX_BOTTOM, cap + BOX_LINE / 2, BOX_TOP)

    for code in [*range(0x20, 0x7F), *range(0xA0, 0x100)]:
        if code in characters and chr(code) not in "[]|":
            yield BOXED + code, boxed(code, 8, lambda pen, width: _rails(pen, 0, width))
    for code in range(ord("0"), ord("9") + 1):
        yield BOXED_SINGLE_DIGIT + code, boxed(code, cap + 30, whole_box)
    yield BOXED + ord("["), _glyph(cap, _left_cap)
    yield BOXED + ord("]"), _glyph(cap, lambda pen: _right_cap(pen, cap))
    yield BOXED + ord("|"), _glyph(2 * cap, separator)


def _rails(pen, left, right):
    """The box's top and bottom lines. They reach into the neighbours just far enough to leave no seam."""
    overlap = 12
    _rectangle(pen, left - overlap, BOX_TOP - BOX_LINE, right + overlap, BOX_TOP)
    _rectangle(pen, left - overlap, BOX_BOTTOM, right + overlap, BOX_BOTTOM + BOX_LINE)


def _left_cap(pen):
    outer, inner, end = BOX_GAP, BOX_GAP + BOX_LINE, BOX_GAP + BOX_RADIUS
    pen.moveTo((end, BOX_TOP))
    pen.qCurveTo((outer, BOX_TOP), (outer, BOX_TOP - BOX_RADIUS))
    pen.lineTo((outer, BOX_BOTTOM + BOX_RADIUS))
    pen.qCurveTo((outer, BOX_BOTTOM), (end, BOX_BOTTOM))
    pen.lineTo((end, BOX_BOTTOM + BOX_LINE))
    pen.qCurveTo((inner, BOX_BOTTOM + BOX_LINE), (inner, BOX_BOTTOM + BOX_RADIUS))
    pen.lineTo((inner, BOX_TOP - BOX_RADIUS))
    pen.qCurveTo((inner, BOX_TOP - BOX_LINE), (end, BOX_TOP - BOX_LINE))
    pen.closePath()


def _right_cap(pen, right):
    # Turned, not mirrored: a mirrored outline would wind the other way and cancel where it overlaps the rails.
    _left_cap(TransformPen(pen, (-1, 0, 0, -1, right, BOX_TOP + BOX_BOTTOM)))


def _rectangle(pen, left, bottom, right, top):
    _polygon(pen, [(left, bottom), (right, bottom), (right, top), (left, top)])


def _polygon(pen, points):
    pen.moveTo(points[0])
    for point in points[1:]:
        pen.lineTo(point)
    pen.closePath()


def _icon_glyph(picture, stroke):
    def draw(font_pen):
        pen = TransformPen(font_pen, (EM / GRID, 0, 0, -EM / GRID, 0, EM + ICON_BOTTOM))
        for shape in picture.shapes:
            if shape.filled:
                parse_path(shape.data, pen)
                continue
            for line in map(without_straight_runs, polylines(shape.data, flatness=1.5)):
                for start, end in zip(line, line[1:]):
                    _capsule(pen, start, end, stroke * shape.weight / 2)

    return _glyph(EM, draw)


def _capsule(pen, start, end, radius):
    """A font has no strokes: a line is a chain of these, which overlap into round joins."""
    length = math.dist(start, end)
    dx, dy = ((end[0] - start[0]) / length, (end[1] - start[1]) / length) if length else (1, 0)
    local = TransformPen(pen, (dx, dy, -dy, dx, *start))
    bulge = radius * 4 / 3
    local.moveTo((0, radius))
    local.lineTo((length, radius))
    local.curveTo((length + bulge, radius), (length + bulge, -radius), (length, -radius))
    local.lineTo((0, -radius))
    local.curveTo((-bulge, -radius), (-bulge, radius), (0, radius))
    local.closePath()
