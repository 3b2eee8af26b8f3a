#!/usr/bin/env python3
"""Writes the metafile fixtures of the picture tests, record by record.

Both drawings are the same 80 x 60 pixel scene at 96 dpi: a red rectangle
filling the whole picture with a blue diamond inside it, so a test can look
at a corner (red) and at the centre (blue) to know the drawing was played and
not just sized. A polygon rather than an ellipse: libwmf's raster output
draws only the outline of an ellipse. No text is drawn: text would depend on the fonts installed.

Run from any directory; the files land next to this script:
    python3 make_metafiles.py
"""

import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

WIDTH, HEIGHT = 80, 60
RED = (0xFF, 0x00, 0x00)
BLUE = (0x00, 0x00, 0xFF)
DIAMOND = [(40, 12), (60, 30), (40, 48), (20, 30)]


def colorref(rgb):
    r, g, b = rgb
    return struct.pack("<BBBB", r, g, b, 0)


# ---------------------------------------------------------------- WMF

def wmf_record(function, params=b""):
    assert len(params) % 2 == 0
    words = 3 + len(params) // 2
    return struct.pack("<IH", words, function) + params


def wmf_box(function, left, top, right, bottom):
    # Rectangle-like records store their corners bottom-first.
    return wmf_record(function, struct.pack("<hhhh", bottom, right, top, left))


def make_wmf():
    META_SETWINDOWORG = 0x020B
    META_SETWINDOWEXT = 0x020C
    META_CREATEPENINDIRECT = 0x02FA
    META_CREATEBRUSHINDIRECT = 0x02FC
    META_SELECTOBJECT = 0x012D
    META_DELETEOBJECT = 0x01F0
    META_RECTANGLE = 0x041B
    META_POLYGON = 0x0324
    META_EOF = 0x0000
    PS_NULL = 5
    BS_SOLID = 0

    def brush(rgb):
        return wmf_record(META_CREATEBRUSHINDIRECT,
                          struct.pack("<H", BS_SOLID) + colorref(rgb) + struct.pack("<H", 0))

    # A WMF names objects by the slot they were created in: the pen takes
    # slot 0, the red brush 1 and the blue brush 2.
    records = [
        wmf_record(META_SETWINDOWORG, struct.pack("<hh", 0, 0)),
        wmf_record(META_SETWINDOWEXT, struct.pack("<hh", HEIGHT, WIDTH)),
        wmf_record(META_CREATEPENINDIRECT,
                   struct.pack("<Hhh", PS_NULL, 0, 0) + colorref((0, 0, 0))),
        wmf_record(META_SELECTOBJECT, struct.pack("<H", 0)),
        brush(RED),
        wmf_record(META_SELECTOBJECT, struct.pack("<H", 1)),
        # A null pen leaves the right and bottom edges unpainted, so the
        # rectangle reaches one unit past the picture.
        wmf_box(META_RECTANGLE, 0, 0, WIDTH + 1, HEIGHT + 1),
        brush(BLUE),
        wmf_record(META_SELECTOBJECT, struct.pack("<H", 2)),
        wmf_record(META_POLYGON,
                   struct.pack("<h", len(DIAMOND))
                   + b"".join(struct.pack("<hh", x, y) for x, y in DIAMOND)),
        wmf_record(META_DELETEOBJECT, struct.pack("<H", 1)),
        wmf_record(META_DELETEOBJECT, struct.pack("<H", 2)),
        wmf_record(META_DELETEOBJECT, struct.pack("<H", 0)),
        wmf_record(META_EOF),
    ]
    body = b"".join(records)
    max_record = max(len(r) for r in records) // 2

    header_words = 9
    header = struct.pack("<HHHIHIH",
                         1,             # memory metafile
                         header_words,
                         0x0300,        # record set version 3.00
                         header_words + len(body) // 2,
                         3,             # objects alive at once
                         max_record,
                         0)

    # The placeable header gives the picture its physical size: with 96
    # logical units per inch the metafile is WIDTH x HEIGHT pixels at 96 dpi.
    key = 0x9AC6CDD7
    fields = struct.pack("<IHhhhhHI", key, 0, 0, 0, WIDTH, HEIGHT, 96, 0)
    checksum = 0
    for (word,) in struct.iter_unpack("<H", fields):
        checksum ^= word
    placeable = fields + struct.pack("<H", checksum)
    return placeable + header + body


# ---------------------------------------------------------------- EMF

def emf_record(kind, params=b""):
    assert len(params) % 4 == 0
    return struct.pack("<II", kind, 8 + len(params)) + params


def make_emf():
    EMR_HEADER = 1
    EMR_EOF = 14
    EMR_SELECTOBJECT = 37
    EMR_CREATEPEN = 38
    EMR_CREATEBRUSHINDIRECT = 39
    EMR_DELETEOBJECT = 40
    EMR_POLYGON16 = 86
    EMR_RECTANGLE = 43
    PS_NULL = 5
    BS_SOLID = 0

    def brush(handle, rgb):
        return emf_record(EMR_CREATEBRUSHINDIRECT,
                          struct.pack("<II", handle, BS_SOLID) + colorref(rgb) + struct.pack("<I", 0))

    def box(kind, left, top, right, bottom):
        return emf_record(kind, struct.pack("<iiii", left, top, right, bottom))

    records = [
        emf_record(EMR_CREATEPEN, struct.pack("<IIii", 1, PS_NULL, 0, 0) + colorref((0, 0, 0))),
        emf_record(EMR_SELECTOBJECT, struct.pack("<I", 1)),
        brush(2, RED),
        emf_record(EMR_SELECTOBJECT, struct.pack("<I", 2)),
        box(EMR_RECTANGLE, 0, 0, WIDTH, HEIGHT),
        brush(3, BLUE),
        emf_record(EMR_SELECTOBJECT, struct.pack("<I", 3)),
        emf_record(EMR_POLYGON16,
                   struct.pack("<iiii", 20, 12, 60, 48) + struct.pack("<I", len(DIAMOND))
                   + b"".join(struct.pack("<hh", x, y) for x, y in DIAMOND)),
        emf_record(EMR_DELETEOBJECT, struct.pack("<I", 2)),
        emf_record(EMR_DELETEOBJECT, struct.pack("<I", 3)),
        emf_record(EMR_DELETEOBJECT, struct.pack("<I", 1)),
        emf_record(EMR_EOF, struct.pack("<III", 0, 16, 20)),
    ]

    # The reference device is a 96 dpi screen of 960 x 960 pixels, which is
    # 254 mm square; the frame is the picture in hundredths of a millimetre.
    device_px, device_mm = 960, 254
    frame_right = round(WIDTH * device_mm * 100 / device_px)
    frame_bottom = round(HEIGHT * device_mm * 100 / device_px)
    header_size = 108
    body = b"".join(records)
    total = header_size + len(body)
    header_params = struct.pack(
        "<iiii iiii I I I I HH I I I ii ii III II",
        0, 0, WIDTH - 1, HEIGHT - 1,           # bounds, inclusive, in pixels
        0, 0, frame_right - 1, frame_bottom - 1,
        0x464D4520,                            # " EMF"
        0x00010000,
        total,
        len(records) + 1,
        4,                                     # handle table size, slot 0 included
        0,
        0, 0,                                  # no description
        0,                                     # no palette
        device_px, device_px,
        device_mm, device_mm,
        0, 0, 0,                               # no pixel format, not OpenGL
        device_mm * 1000, device_mm * 1000,    # device size in micrometres
    )
    header = emf_record(EMR_HEADER, header_params)
    assert len(header) == header_size
    return header + body


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as out:
        out.write(data)


def main():
    wmf = make_wmf()
    emf = make_emf()
    write("sample.wmf", wmf)
    write("sample.emf", emf)
    # Cut inside the first drawing record: the headers are intact and promise
    # more than there is.
    write("truncated.wmf", wmf[:22 + 18 + 30])
    write("truncated.emf", emf[:108 + 20])
    write("garbage.wmf", b"This is plain text, not a metafile.\n" * 4)
    write("garbage.emf", b"This is plain text, not a metafile.\n" * 4)
    write("empty.wmf", b"")
    write("empty.emf", b"")


if __name__ == "__main__":
    main()
