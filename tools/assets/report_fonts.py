"""Writes the font faces of the wizard's report: the regular and the medium text font as WOFF, then WOFF2, each a
base64 data URL, so that the report shows its fonts without reaching for any file. The build runs this."""

import argparse
import base64
import io
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

FACES = (("fontRegular", "Inter-Regular.otf"), ("fontMedium", "Inter-Medium.otf"))
# The Latin scripts that record data is written in, with their punctuation and symbols: the report stays small. Other
# characters fall back to the browser's fonts, as they would in the application itself.
UNICODES = "U+0000-024F,U+0300-036F,U+1E00-1EFF,U+2000-206F,U+20A0-20CF,U+2100-215F,U+2190-21FF"


def compressed(source, flavor):
    font = TTFont(source, recalcTimestamp=False)
    options = subset.Options()
    options.flavor = flavor
    options.hinting = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=subset.parse_unicodes(UNICODES))
    subsetter.subset(font)
    font.flavor = flavor
    output = io.BytesIO()
    font.save(output)
    return base64.b64encode(output.getvalue()).decode("ascii")


def font_face(family, source):
    woff = compressed(source, "woff")
    woff2 = compressed(source, "woff2")
    return (
        f"@font-face {{ font-family: '{family}'; "
        f"src: url(data:application/font-woff;charset=utf-8;base64,{woff}) format('woff'), "
        f"url(data:application/octet-stream;base64,{woff2}) format('woff2'); }}\n"
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--text-fonts", type=Path, required=True)
    parser.add_argument("--output", type=Path, required=True)
    options = parser.parse_args()
    faces = "".join(font_face(family, options.text_fonts / file) for family, file in FACES)
    options.output.parent.mkdir(parents=True, exist_ok=True)
    options.output.write_text(faces, encoding="ascii")


if __name__ == "__main__":
    main()
