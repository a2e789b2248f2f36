#!/usr/bin/python3
"""Builds content/fonts/NotoSansSC-Subset.otf, the game's Chinese and English font, and its licence.

The subset holds printable ASCII, Latin-1 punctuation, the common CJK and full-width punctuation,
the 3755 first-level characters of GB 2312 (the most frequent simplified Chinese characters, so new
content renders without a rebuild) and every character the player can be shown: the texts of the
localization table (content/Resources/Datas/LanguageLocalizationData.csv), the label texts of the
scene files (content/**/*.scene.json) and the dialog scripts (content/Resources/**/*.txt). An
author who adds a text runs this script again; the font coverage test names any character the
committed subset lacks. The runtime only reads the committed result.

Needs Debian's fonts-noto-cjk and python3-fonttools:
    apt-get install -y fonts-noto-cjk python3-fonttools
    tools/make_font_subset.py
"""

import csv
import json
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCE = pathlib.Path("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc")
DEBIAN_COPYRIGHT = pathlib.Path("/usr/share/doc/fonts-noto-cjk/copyright")
FAMILY = "Noto Sans CJK SC"
OUT_DIR = ROOT / "content" / "fonts"
OUT_FONT = OUT_DIR / "NotoSansSC-Subset.otf"
OUT_LICENCE = OUT_DIR / "LICENSE-NotoSansCJK.txt"
TABLE = ROOT / "content" / "Resources" / "Datas" / "LanguageLocalizationData.csv"
# The upstream licence names this reserved font name; the subset keeps the Noto name, which is free.
RESERVED_NAME = "with Reserved Font Name 'Source'."

PUNCTUATION = (
    "\u00a0¡¢£¥§©«®°±·»¿×÷"
    "\u2013\u2014\u2018\u2019\u201c\u201d\u2026\u2022\u203b"
    "\u3000、。〃々〈〉《》「」『』【】〔〕〖〗〜〝〞・"
    "！＂＃＄％＆＇（）＊＋，－．／：；＜＝＞？＠［＼］＾＿｀｛｜｝～｟｠"
    "０１２３４５６７８９"
    "□■△▲○●◎☆★※→←↑↓"
)


def gb2312_level1():
    """The 3755 first-level GB 2312 characters: rows 16 to 55, 94 cells each (row 55 has 89)."""
    chars = []
    for row in range(0xB0, 0xD8):
        for cell in range(0xA1, 0xFF):
            try:
                chars.append(bytes([row, cell]).decode("gb2312"))
            except UnicodeDecodeError:
                pass
    return chars


def table_texts():
    """The Chinese and English texts of the localization table (the columns after keyName, key)."""
    if not TABLE.exists():
        return
    with TABLE.open(encoding="utf-8-sig", newline="") as table:
        for row in list(csv.reader(table))[1:]:
            yield from row[2:]


def label_texts(node):
    """Every "text" value in a scene file's JSON: what its labels show."""
    if isinstance(node, dict):
        for key, value in node.items():
            if key == "text" and isinstance(value, str):
                yield value
            else:
                yield from label_texts(value)
    elif isinstance(node, list):
        for value in node:
            yield from label_texts(value)


def content_characters():
    chars = set()
    content = ROOT / "content"
    for text in table_texts():
        chars.update(text)
    for path in content.rglob("*.scene.json"):
        for text in label_texts(json.loads(path.read_text(encoding="utf-8"))):
            chars.update(text)
    for path in (content / "Resources").rglob("*.txt"):
        chars.update(path.read_text(encoding="utf-8"))
    return chars


def ofl_text(copyright_line):
    """The SIL Open Font License from Debian's copyright file, under the font's own copyright line."""
    lines = DEBIAN_COPYRIGHT.read_text(encoding="utf-8").splitlines()
    start = lines.index("License: SIL-1.1", lines.index("License: SIL-1.1") + 1) + 1
    body = []
    for line in lines[start:]:
        if not line.startswith(" "):
            break
        body.append("" if line.strip() == "." else line[1:])
    return "Noto Sans CJK SC, subset for this game by tools/make_font_subset.py.\n\n" + \
        copyright_line.rstrip(".") + ", " + RESERVED_NAME + "\n\n" + "\n".join(body).strip("\n") + "\n"


def main():
    if not SOURCE.exists():
        sys.exit(f"{SOURCE} is missing: apt-get install -y fonts-noto-cjk")
    collection = TTCollection(str(SOURCE))
    number = next((i for i, f in enumerate(collection.fonts) if f["name"].getDebugName(1) == FAMILY), None)
    if number is None:
        sys.exit(f"{SOURCE} has no face named {FAMILY}")
    copyright_line = collection.fonts[number]["name"].getDebugName(0)

    chars = set(chr(c) for c in range(0x20, 0x7F))
    chars.update(PUNCTUATION)
    chars.update(gb2312_level1())
    chars.update(c for c in content_characters() if c.isprintable())

    options = subset.Options()
    options.font_number = number
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.hinting = False
    options.desubroutinize = False
    font = subset.load_font(str(SOURCE), options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(ord(c) for c in chars))
    subsetter.subset(font)
    OUT_DIR.mkdir(parents=True, exist_ok=True)
    subset.save_font(font, str(OUT_FONT), options)
    OUT_LICENCE.write_text(ofl_text(copyright_line), encoding="utf-8")
    print(f"{OUT_FONT.relative_to(ROOT)}: {len(chars)} characters, {OUT_FONT.stat().st_size} bytes")


if __name__ == "__main__":
    main()
