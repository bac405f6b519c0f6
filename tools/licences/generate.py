"""Builds the licence texts of the credited libraries from the notices that come with them on the build machine.

Each line of the list names a library and where its notice lies: a file, or a part of one after " :: ", which is either
a Markdown heading (the file from there to its end) or a "License:" line (its stand-alone paragraph in a Debian
copyright file); several such notices are joined with " + ", as a copyright file and the licence text that it only
names. The last field names the packages that the line credits, which a test compares with what the programs link.
The texts become a translation file of the licence table, one HTML document per key. The build runs this."""

import argparse
import html
import sys
from pathlib import Path
from xml.sax.saxutils import escape

# Over the application's style sheet, which the viewer puts first: the page is black in either theme.
STYLE = ("<style>html, body { background: black !important; } "
         "body { color: #939598 !important; font-family: 'fontMedium' !important; padding: 10px !important; } "
         "pre { white-space: pre-wrap; word-wrap: break-word; font-family: inherit; }</style>")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--list", type=Path, required=True)
    parser.add_argument("--root", type=Path, required=True, help="where relative paths of the list start")
    parser.add_argument("--output", type=Path, required=True)
    options = parser.parse_args()

    texts = {}
    for number, line in enumerate(options.list.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = [field.strip() for field in line.split("|")]
        if len(fields) != 6:
            sys.exit(f"{options.list}:{number}: expected key | title | rights holders | project page | notice | "
                     "packages")
        key, notices = fields[0], fields[4]
        if key not in texts:
            where = f"{options.list}:{number}"
            texts[key] = document("\n\n".join(read_notice(options.root, notice, where)
                                              for notice in notices.split(" + ")))

    messages = "".join(f'    <message id="{key}"><translation>{escape(text)}</translation></message>\n'
                       for key, text in texts.items())
    options.output.write_text('<?xml version="1.0" encoding="utf-8"?>\n<TS version="2.1" language="en">\n'
                              f"<context>\n{messages}</context>\n</TS>\n", encoding="utf-8")


def read_notice(root, notice, where):
    path, _, part = (piece.strip() for piece in notice.partition(" :: "))
    heading = part if part.startswith("#") else None
    paragraph = part if part and not heading else None
    file = root / path
    if not file.is_file():
        sys.exit(f"{where}: {file} is missing; install the project's packages with ./dev")
    lines = file.read_text(encoding="utf-8", errors="replace").splitlines()
    if paragraph:
        return licence_paragraph(lines, paragraph) or sys.exit(f"{where}: no text of '{paragraph}' in {file}")
    if heading:
        start = next((i for i, line in enumerate(lines) if line.strip() == heading), None)
        if start is None:
            sys.exit(f"{where}: no heading '{heading}' in {file}")
        return "\n".join(lines[start + 1:]).strip()
    return "\n".join(lines).strip()


def licence_paragraph(lines, header):
    """The text of the first "License:" line with that name that indented lines follow; " ." is an empty line."""
    for i, line in enumerate(lines):
        if line.strip() != header or i + 1 >= len(lines) or not lines[i + 1].startswith(" "):
            continue
        body = []
        for continued in lines[i + 1:]:
            if not continued.startswith(" "):
                break
            body.append("" if continued.strip() == "." else continued[1:])
        return "\n".join(body).strip()
    return None


def document(text):
    return (f"<html><head>#htmlHeadContent#{STYLE}</head>"
            f"<body><pre class=\"smallText\">{html.escape(text, quote=False)}</pre></body></html>")


if __name__ == "__main__":
    main()
