"""Packs the readable translation table into the block that the library carries.

usage: pack_translations.py translations.txt output.inc

The table has one pair a line: the English text, a tab, the Indonesian text (which may be empty).
The block is the number of pairs (16 bits, little-endian) and then every text behind its length byte.
It is written as the bytes of a C++ initialiser list.
"""

import struct
import sys
from pathlib import Path


def pack(table: Path) -> bytes:
    lines = table.read_bytes().splitlines()
    if not 0 < len(lines) <= 0xFFFF:
        sys.exit(f"{table}: error: {len(lines)} pairs, where 1 to 65535 are allowed")
    block = struct.pack("<H", len(lines))
    for number, line in enumerate(lines, 1):
        where = f"{table}:{number}: error:"
        texts = line.split(b"\t")
        if len(texts) != 2 or not texts[0]:
            sys.exit(f"{where} expected an English text, one tab and its translation")
        for text in texts:
            if len(text) > 0xFF:
                sys.exit(f"{where} a text of {len(text)} characters, where 255 are allowed")
            if not all(0x20 <= byte <= 0x7E for byte in text):
                sys.exit(f"{where} {text!r} is not printable ASCII")
            block += bytes([len(text)]) + text
    return block


if __name__ == "__main__":
    source, output = map(Path, sys.argv[1:])
    packed = pack(source)
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_text("".join(f"{byte},\n" for byte in packed))
