"""Measures text in the typeface and fits it into a box."""

import dataclasses
import functools
import struct
from xml.sax.saxutils import escape

from . import assets
from .job import BakeError

CAP_HEIGHT = 0.7
LINE_HEIGHT = 1.15


@functools.cache
def _advances(weight):
    """Each character's advance in ems, read from the TrueType file."""
    font = assets.font_file(weight).read_bytes()

    def words(offset, count=1):
        return struct.unpack_from(f">{count}H", font, offset)

    tables = dict(struct.unpack_from(">4s4xI", font, 12 + 16 * i) for i in range(*words(4)))
    em, = words(tables[b"head"] + 18)
    widths = words(tables[b"hmtx"], 2 * words(tables[b"hhea"] + 34)[0])[::2]

    cmap = tables[b"cmap"]
    maps = (cmap + struct.unpack_from(">I", font, cmap + 8 + 8 * i)[0] for i in range(*words(cmap + 2)))
    segmented = next(offset for offset in maps if words(offset) == (4,))
    stride, = words(segmented + 6)
    advances = {}
    for at in range(segmented + 14, segmented + 14 + stride, 2):
        last, = words(at)
        first, delta, indirect = (words(at + 2 + column * stride)[0] for column in (1, 2, 3))
        for code in range(first, min(last + 1, 0xFFFF)):
            glyph = words(at + 2 + 3 * stride + indirect + 2 * (code - first))[0] if indirect else code
            advances[chr(code)] = widths[min((glyph + delta) & 0xFFFF, len(widths) - 1)] / em
    return advances


@functools.cache
def measure(text, weight=700):
    """The width of one line in ems, without kerning."""
    try:
        return sum(_advances(weight)[character] for character in text)
    except KeyError as missing:
        raise BakeError(f"the typeface has no {missing}") from None


@dataclasses.dataclass(frozen=True)
class Block:
    """Lines of text at a font size."""

    lines: tuple[str, ...]
    size: float
    weight: int

    @property
    def width(self):
        return self.size * max(measure(line, self.weight) for line in self.lines)

    def at(self, x, y, anchor="middle"):
        """SVG text elements whose capitals are centred on y. They take their paint from their parent."""
        first = y + self.size * (CAP_HEIGHT - LINE_HEIGHT * (len(self.lines) - 1)) / 2
        return "".join(
            f'<text x="{x:g}" y="{first + row * LINE_HEIGHT * self.size:g}" font-size="{self.size:g}" '
            f'font-weight="{self.weight}" text-anchor="{anchor}">{escape(line)}</text>'
            for row, line in enumerate(self.lines))


@functools.cache
def fit(text, width, height, largest, weight=700, wrap=True):
    """The text as large as fits the box, up to the font size `largest`.

    A `|` breaks the line. Text without one is broken at blanks where that lets it be larger, if `wrap`.
    """
    def block(lines):
        widest = max(measure(line, weight) for line in lines) or 1
        return Block(lines, min(largest, width / widest, height / (LINE_HEIGHT * len(lines))), weight)

    if "|" in text or not wrap:
        return block(tuple(line.strip() for line in text.split("|")))
    words = tuple(text.split()) or ("",)
    best = block((" ".join(words),))
    for count in range(2, len(words) + 1):
        if min(largest, height / (LINE_HEIGHT * count)) <= best.size:
            break
        best = max(best, block(_balance(words, count, weight)), key=lambda candidate: candidate.size)
    return best


@functools.cache
def _balance(words, count, weight):
    """The words on `count` lines, the widest of which is as narrow as can be."""
    if count == 1:
        return (" ".join(words),)
    splits = ((" ".join(words[:cut]), *_balance(words[cut:], count - 1, weight))
              for cut in range(1, len(words) - count + 2))
    return min(splits, key=lambda lines: max(measure(line, weight) for line in lines))
