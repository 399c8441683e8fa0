"""Bitmap fonts (content/fonts/bitmap.tsv) and copies of the typeface (content/fonts/truetype.tsv)."""

import dataclasses
import math
from pathlib import PurePosixPath

from . import assets, pictures, svg
from .job import BakeError, Job, blame, copy_job, fingerprint, read_table
from .lettering import measure
from .template import number, parse_arguments, parse_size

_GAP = 2


@dataclasses.dataclass(frozen=True)
class _Glyph:
    character: str
    x: int
    width: int
    advance: int


def jobs(content):
    yield copy_job(assets.font_licence(), "fonts/OFL.txt")
    for table, make_job in (("bitmap.tsv", _bitmap_job), ("truetype.tsv", _truetype_job)):
        for source, cells in read_table(content / "fonts" / table):
            with blame(source):
                yield make_job(content, source, cells)


def _truetype_job(_content, _source, cells):
    if len(cells) != 2:
        raise BakeError("a row is: name, weight")
    return copy_job(assets.font_file(number(cells[1])), cells[0])


def _bitmap_job(content, source, cells):
    if len(cells) < 3:
        raise BakeError("a row is: name, characters, WIDTHxHEIGHT of a digit, then name=value…")
    name = PurePosixPath(pictures.SEARCH_PATH, cells[0])
    page_name = name.with_suffix(".png")
    digit_width, height = parse_size(cells[2])
    arguments = parse_arguments(cells[3:])
    glyphs, width = _lay_out(cells[1], digit_width, number(arguments.get("edge", "0")))
    page = _draw_page(content, glyphs, width, height, arguments)
    description = _describe(page_name, glyphs, width, height)

    def run(folder):
        svg.render(page, folder / page_name)
        (folder / name).write_text(description, encoding="utf-8")

    digest = fingerprint(page, description, svg.renderer_fingerprint())
    return Job(source, [str(name), str(page_name)], digest, run)


def _lay_out(characters, digit_width, edge):
    """The glyphs along one row, and the row's width.

    Without an `edge` all digits advance alike. With one, each character takes only the room that it needs
    and shares its outline with its neighbours, so that a small number reads as one word.
    """
    glyphs, x = [], _GAP
    for character in characters:
        face = (digit_width - 2 * edge) * measure(character) / measure("0")
        width = digit_width if character.isdigit() else max(digit_width, math.ceil(face + 2 * edge))
        glyphs.append(_Glyph(character, x, width, round(face + edge / 2) if edge else width))
        x += width + _GAP
    return glyphs, x


def _draw_page(content, glyphs, page_width, height, arguments):
    style = {f"data-{key}": value for key, value in arguments.items()}
    body = "".join(svg.element("use", {"href": "#template-digit", "x": glyph.x, "width": glyph.width,
                                       "height": height, "data-text": glyph.character, **style})
                   for glyph in glyphs)
    page = svg.document({"width": page_width, "height": height}, body)
    return pictures.gallery(content).libraries.assemble(page, content / "fonts")


def _describe(page_name, glyphs, page_width, height):
    lines = [
        f'info face="Fredoka" size={height} bold=1 italic=0 charset="" unicode=1 stretchH=100 smooth=1 aa=1 '
        f"padding=0,0,0,0 spacing={_GAP},{_GAP}",
        f"common lineHeight={height} base={height} scaleW={page_width} scaleH={height} pages=1 packed=0",
        f'page id=0 file="{page_name.name}"',
        f"chars count={len(glyphs)}",
        *(f"char id={ord(glyph.character)} x={glyph.x} y=0 width={glyph.width} height={height} "
          f"xoffset={(glyph.advance - glyph.width) // 2} yoffset=0 xadvance={glyph.advance} page=0 chnl=15"
          for glyph in glyphs),
    ]
    return "\n".join(lines) + "\n"
