"""The screen as grab_screen saves it in a PPM file, for the scenarios' checks of what it shows."""


def read_ppm(path):
    """The picture's width, height and its pixels, three bytes each, row by row."""
    data = open(path, "rb").read()
    fields, position = [], 0
    while len(fields) < 4:  # magic, width, height, maximum; comments are not written
        while data[position:position + 1].isspace():
            position += 1
        start = position
        while not data[position:position + 1].isspace():
            position += 1
        fields.append(data[start:position])
    return int(fields[1]), int(fields[2]), data[position + 1:]
