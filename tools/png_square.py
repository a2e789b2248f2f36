"""Writes a square RGBA picture, drawn one pixel at a time, as a PNG with only the standard
library (zlib for the image stream). Shared by the small drawing tools in this folder."""

import struct
import zlib


def png(width, height, rows):
    """The PNG file of 8-bit RGBA `rows` (bytes objects of width * 4 bytes each)."""

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\0" + row for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def write_square(out, size, pixel):
    """Writes the size x size picture whose pixel (x, y) is the 4 bytes `pixel(x, y)` to `out`."""
    rows = [b"".join(pixel(x, y) for x in range(size)) for y in range(size)]
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_bytes(png(size, size, rows))
    print(f"wrote {out}")
