"""Generates the icons, the fonts and the code that names them from src/ui/theme/assets. The build runs this."""

import argparse
from pathlib import Path

import fonts
from icon_table import PictureLibrary, read_icons, read_images

NOTICE = "// Generated from src/ui/theme/assets by tools/assets/generate.py.\n"
UNTINTED_ICON_COLOUR = "#242526"
ARTWORK_SYMBOL_COLOUR = "#FFFFFF"
ALIASES = {"ButtonMenu": "More", "ButtonClose": "Close"}
TEXT_WEIGHTS = ("Light", "Medium", "Bold")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for option in ("assets", "node-modules", "text-fonts", "output"):
        parser.add_argument(f"--{option}", type=Path, required=True)
    options = parser.parse_args()

    library = PictureLibrary(options.assets / "icons", options.node_modules / "@tabler/icons/icons")
    icons = read_icons(options.assets / "icons.txt", library)
    images = read_images(options.assets / "images.txt")
    variants = [variant for icon in icons for variant in icon.variants if variant]
    constants = {entry.constant: entry.resource for entry in images + variants}
    constants.update({alias: constants[name] for alias, name in ALIASES.items()})

    resources = dict(icon_files(icons))
    resources.update(image_files(images, library, options.assets))
    resources.update(font_files(icons, options.text_fonts, options.node_modules))

    write(options.output / "ui/theme/icons/Icon.h", icon_class(constants))
    write(options.output / "ui/theme/icons/IconTable.inc", table_rows(icons))
    for name, content in resources.items():
        write(options.output / name, content)
    (options.output / "Assets.qrc").write_text(resource_list(resources), encoding="utf-8")


def icon_files(icons):
    for icon in icons:
        for variant in filter(None, icon.variants):
            svg = icon.picture.to_svg(variant.size.pixels, variant.size.stroke, UNTINTED_ICON_COLOUR)
            yield f"images/{variant.resource}", svg


def image_files(images, library, assets):
    for image in images:
        if image.source.startswith("artwork/"):
            yield f"images/{image.resource}", (assets / image.source).read_bytes()
        else:
            yield f"images/{image.resource}", library.find(image.source).to_svg(24, 1.75, ARTWORK_SYMBOL_COLOUR)


def font_files(icons, text_fonts, node_modules):
    # The text font has private-use characters of its own, which would hide the symbols.
    for weight in TEXT_WEIGHTS:
        source = text_fonts / f"Inter-{weight}.otf"
        yield f"fonts/Text{weight}.otf", fonts.as_family(source, f"Tambrel {weight}", without=fonts.PRIVATE_USE)
    yield "fonts/Symbols.otf", fonts.symbol_font("Tambrel Symbols", text_fonts / "Inter-SemiBold.otf", icons)
    awesome = node_modules / "@fortawesome/fontawesome-free/webfonts"
    yield "fonts/AwesomeRegular.ttf", fonts.as_family(awesome / "fa-regular-400.ttf", "Tambrel Awesome Regular")
    yield "fonts/AwesomeSolid.ttf", fonts.as_family(awesome / "fa-solid-900.ttf", "Tambrel Awesome Solid")


def resource_list(resources):
    files = "".join(f"<file>{name}</file>\n" for name in resources)
    return f'<RCC><qresource prefix="/Korvid">\n{files}</qresource></RCC>\n'


def icon_class(constants):
    members = "".join(f"    Q_PROPERTY(QString {name} MEMBER {name} CONSTANT)\n"
                      f'    static constexpr QLatin1StringView {name}{{"{resource}", {len(resource)}}};\n'
                      for name, resource in constants.items())
    return NOTICE + (Path(__file__).parent / "Icon.h.in").read_text(encoding="utf-8").replace("@MEMBERS@\n", members)


def table_rows(icons):
    def cell(variant):
        return f'{{"{variant.resource}", {variant.character or 0:#x}}}' if variant else "{}"

    return NOTICE + "".join(f'{{"{icon.name}", {", ".join(map(cell, icon.variants))}}},\n' for icon in icons)


def write(file, content):
    """Leaves an unchanged file alone, so that what includes it is not compiled again."""
    content = content.encode() if isinstance(content, str) else content
    if not file.exists() or file.read_bytes() != content:
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_bytes(content)


if __name__ == "__main__":
    main()
