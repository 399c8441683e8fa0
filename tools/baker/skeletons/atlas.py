"""Renders a rig's drawings, trimmed, onto one atlas page."""

import dataclasses
import math
import struct
import zlib

from .. import svg
from ..job import BakeError
from .rig import Picture

# Drawings are measured by rendering them small, one below the other, each in a cell around its origin.
_CELL_LEFT, _CELL_TOP, _CELL_WIDTH, _CELL_HEIGHT = -400, -400, 800, 1200
_SURVEY_STEP = 4
_MARGIN = 2
_LARGEST_PAGE = 2048
_FILTERS_THAT_LOOK_UP = (2, 3, 4)


@dataclasses.dataclass
class Region:
    """A drawing's pixels on the page. `centre` is the middle of them, measured from the drawing's origin."""

    name: str
    centre: tuple[float, float]
    width: int
    height: int
    x: int = 0
    y: int = 0


class Atlas:
    """`assemble(markup)` makes a document self-contained. `survey` changes whenever a drawing does."""

    def __init__(self, rig, assemble):
        self._assemble = assemble
        self._pixels_a_unit = rig.scale * rig.density
        self._drawings = list(dict.fromkeys(
            attachment.drawing for slot in rig.slots.values() for attachment in slot.attachments.values()
            if isinstance(attachment, Picture)))
        cells = (f'<g transform="scale({1 / _SURVEY_STEP}) translate({-_CELL_LEFT} '
                 f'{index * _CELL_HEIGHT - _CELL_TOP})">{_use(drawing)}</g>'
                 for index, drawing in enumerate(self._drawings))
        self.survey = self._document(_CELL_WIDTH // _SURVEY_STEP,
                                     len(self._drawings) * _CELL_HEIGHT // _SURVEY_STEP, cells)

    def write(self, page, index):
        """Writes the page and its index, and returns the region of each drawing."""
        svg.render(self.survey, page)
        regions = dict(zip(self._drawings, self._measure(list(_filtered_rows(page.read_bytes())))))
        width, height = pack(list(regions.values()))
        svg.render(self._document(width, height, map(self._placed, regions, regions.values())), page)

        lines = ["", page.name, f"size: {width},{height}", "format: RGBA8888", "filter: Linear,Linear",
                 "repeat: none"]
        for region in regions.values():
            size = f"{region.width}, {region.height}"
            lines += [region.name, "  rotate: false", f"  xy: {region.x}, {region.y}", f"  size: {size}",
                      f"  orig: {size}", "  offset: 0, 0", "  index: -1"]
        index.write_text("\n".join(lines) + "\n")
        return regions

    def _document(self, width, height, elements):
        return self._assemble(svg.document({"width": width, "height": height}, "".join(elements)))

    def _measure(self, rows):
        cell_rows = _CELL_HEIGHT // _SURVEY_STEP
        for index, drawing in enumerate(self._drawings):
            bounds = _inked_bounds(rows[index * cell_rows:(index + 1) * cell_rows])
            if bounds is None or min(bounds) == 0:
                raise BakeError(f"{drawing.symbol} draws nothing, or lies too far from its origin")
            left, top, right, bottom = (value * _SURVEY_STEP for value in bounds)
            yield Region(f"{drawing.symbol}.{index}",
                         (_CELL_LEFT + (left + right) / 2, _CELL_TOP + (top + bottom) / 2),
                         math.ceil((right - left) * self._pixels_a_unit) + 2 * _MARGIN,
                         math.ceil((bottom - top) * self._pixels_a_unit) + 2 * _MARGIN)

    def _placed(self, drawing, region):
        return (f'<g transform="translate({region.x + region.width / 2} {region.y + region.height / 2}) '
                f'scale({self._pixels_a_unit}) translate({-region.centre[0]} {-region.centre[1]})">'
                f"{_use(drawing)}</g>")


def _use(drawing):
    color = {"color": drawing.color} if drawing.color else {}
    return svg.element("use", {"href": f"{drawing.file}#{drawing.symbol}",
                               "transform": "scale({} {})".format(*drawing.size), **color})


def _filtered_rows(png):
    """Yields the rows of an 8-bit RGBA PNG with their filters left on.

    Such rows are zero around a drawing, to within a pixel, which is all that trimming needs; undoing
    the filters in Python would take longer than the rest of the bake.
    """
    width, = struct.unpack_from(">I", png, 16)
    compressed, position = b"", 8
    while position < len(png):
        length, kind = struct.unpack_from(">I4s", png, position)
        if kind == b"IDAT":
            compressed += png[position + 8:position + 8 + length]
        position += length + 12
    data, stride = zlib.decompress(compressed), 1 + 4 * width
    row = empty = bytes(stride - 1)
    for start in range(0, len(data), stride):
        stored = data[start + 1:start + stride]
        repeats_the_row_above = stored == empty and data[start] in _FILTERS_THAT_LOOK_UP
        row = row if repeats_the_row_above else stored
        yield row


def _inked_bounds(rows):
    """Left, top, right and bottom of what is not zero, in pixels."""
    inked = [index for index, row in enumerate(rows) if row.count(0) < len(row)]
    if not inked:
        return None
    left = min(len(rows[index]) - len(rows[index].lstrip(b"\0")) for index in inked) // 4
    right = math.ceil(max(len(rows[index].rstrip(b"\0")) for index in inked) / 4)
    return left, inked[0], right, inked[-1] + 1


def pack(regions):
    """Gives each region its place, on the smallest page that it finds, and returns the page's size."""
    regions = sorted(regions, key=lambda region: -region.height)
    widest = max(region.width for region in regions)
    widths = (width for width in range(256, _LARGEST_PAGE + 1, 128) if width >= widest)
    pages = [(width, height) for width in widths if (height := _stack(regions, width)) <= _LARGEST_PAGE]
    if not pages:
        raise BakeError(f"the drawings do not fit on a page of {_LARGEST_PAGE} x {_LARGEST_PAGE}")
    width, _ = min(pages, key=math.prod)
    return width, _stack(regions, width)


def _stack(regions, width):
    """Puts each region as high as it goes under those before it, and returns the height used."""
    skyline = [0] * width
    for region in regions:
        steps = (x for x in range(width - region.width + 1) if x == 0 or skyline[x] != skyline[x - 1])
        region.y, region.x = min((max(skyline[x:x + region.width]), x) for x in steps)
        skyline[region.x:region.x + region.width] = [region.y + region.height] * region.width
    return max(skyline)
