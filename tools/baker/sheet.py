"""Contact sheets: baked pictures side by side, each with its name and size."""

import base64
import fnmatch
import re
import struct

from . import lettering, svg
from .job import BakeError
from .pictures import SEARCH_PATH

_WIDTH = 1600
_LARGEST_SIDE = 568
_GAP = 12
_LABEL_SIZE = 13
_LABEL_HEIGHT = 32


def select(jobs, patterns):
    """The pictures whose name matches a pattern, or whose source is in a folder or file of that name."""
    chosen = []
    for pattern in patterns:
        source = re.compile(f"/{re.escape(pattern.strip('/'))}(/|:|$)")
        names = [name for job in jobs for name in job.outputs if name.endswith((".png", ".jpg")) and (
            fnmatch.fnmatchcase(f"/{name}", f"*/{pattern}") or source.search(str(job.source)))]
        if not names:
            raise BakeError(f"no picture matches {pattern}")
        chosen += sorted(names, key=_natural_order)
    if not chosen:
        raise BakeError("a sheet needs at least one pattern")
    return list(dict.fromkeys(chosen))


def write(target, baked, names):
    cells = []
    x, y, row_height = _GAP, _GAP, 0
    for name in names:
        markup, width, height = _cell(name.removeprefix(SEARCH_PATH), (baked / name).read_bytes())
        if x + width > _WIDTH:
            x, y, row_height = _GAP, y + row_height + _GAP, 0
        cells.append(f'<g transform="translate({x} {y})">{markup}</g>')
        x, row_height = x + width + _GAP, max(row_height, height)
    ground = '<rect width="100%" height="100%" fill="#7f8ca3"/>'
    size = {"width": _WIDTH, "height": y + row_height + _GAP}
    svg.render(svg.document(size, ground + "".join(cells)), target)


def _cell(name, image):
    kind, (full_width, full_height) = _identify(image)
    scale = 1 if max(full_width, full_height) <= _LARGEST_SIDE else 0.5
    width, height = round(full_width * scale), round(full_height * scale)
    note = f"{full_width}x{full_height}" + (" at half size" if scale < 1 else "")
    label = lettering.Block((name.rpartition("/")[2][:-4], note), _LABEL_SIZE, 500)
    box = f'width="{width}" height="{height}"'
    markup = (f'<rect {box} fill="#8d99ae"/>'
              f'<image {box} href="data:image/{kind};base64,{base64.b64encode(image).decode()}"/>'
              f'<g fill="#fff">{label.at(0, height + _LABEL_HEIGHT / 2, "start")}</g>')
    return markup, max(width, round(label.width)), height + _LABEL_HEIGHT


def _identify(image):
    if image.startswith(b"\x89PNG"):
        return "png", struct.unpack_from(">II", image, 16)
    at = 2
    while image[at + 1] != 0xC0:  # the frame header
        at += 2 + struct.unpack_from(">H", image, at + 2)[0]
    return "jpeg", struct.unpack_from(">HH", image, at + 5)[::-1]


def _natural_order(name):
    return [int(part) if index % 2 else part for index, part in enumerate(re.split(r"(\d+)", name))]
