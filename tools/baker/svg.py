"""SVG as text: taking it apart, renaming its ids, and rendering it.

Every bake assembles every picture to learn whether it changed, and patterns do that several times
faster than a tree. A template's markup that is not well formed is caught when it is rendered.
"""

import functools
import os
import re
from pathlib import Path
from xml.sax.saxutils import unescape

from . import assets
from .job import BakeError, fingerprint, run_tool

_COMMENT = re.compile(r"<!--.*?-->", re.S)
_ROOT = re.compile(r"<svg\b([^>]*)>(.*)</svg>", re.S)
_ATTRIBUTE = re.compile(r"""([\w:-]+)\s*=\s*(["'])(.*?)\2""", re.S)
_ID = re.compile(r'id="(?<=\sid=")([^"]+)"')
_REFERENCE = re.compile(r'(href="|url\()([^"#()]*#[^")]+)')

_DEFAULTS = {
    "xmlns": "http://www.w3.org/2000/svg", "xmlns:xlink": "http://www.w3.org/1999/xlink",
    "font-family": "Fredoka", "font-weight": "600", "stroke-linecap": "round", "stroke-linejoin": "round",
}


def attributes(tag):
    return {name: unescape(value, {"&quot;": '"'}) for name, _, value in _ATTRIBUTE.findall(tag)}


def element(name, values, body=""):
    quoted = (f'{key}="' + str(value).replace("&", "&amp;").replace('"', "&quot;").replace("<", "&lt;") + '"'
              for key, value in values.items())
    return f"<{name} {' '.join(quoted)}>{body}</{name}>"


def without_comments(markup):
    return _COMMENT.sub("", markup)


def split(document):
    """The root's attributes, and its contents without comments."""
    match = _ROOT.search(without_comments(document))
    if not match:
        raise BakeError("there is no <svg>…</svg>")
    return attributes(match[1]), match[2]


def size(root):
    try:
        return tuple(float(root[side].removesuffix("px")) for side in ("width", "height"))
    except (KeyError, ValueError):
        raise BakeError("<svg> needs a width and a height in pixels") from None


def document(root, body):
    """A whole document, with the game's typeface and round strokes unless `root` says otherwise."""
    return element("svg", {**_DEFAULTS, **root}, body)


def for_editors(markup):
    """The document with its links in the older spelling, the only one that Inkscape 1.2 follows."""
    return re.sub(r'(?<=\s)href="', 'xlink:href="', markup)


def nested(markup, x=0, y=0, width=None, height=None):
    """A document as an element of another, fitted into a box. Its ids are left as they are."""
    root, body = split(markup)
    own_width, own_height = size(root)
    root.setdefault("viewBox", f"0 0 {own_width:g} {own_height:g}")
    box = {"x": x, "y": y, "width": width or own_width, "height": height or own_height}
    return element("svg", {**root, **box}, body)


def ids(markup):
    return set(_ID.findall(markup))


def redirect(markup, rename):
    """Points each reference ("#id" or "file#id") at the id that `rename(reference)` returns."""
    return _REFERENCE.sub(lambda match: f"{match[1]}#{rename(match[2])}", markup)


def prefix_definitions(markup, prefix):
    return _ID.sub(lambda match: f'id="{prefix}{match[1]}"', markup)


def isolate(markup, prefix):
    """Prefixes the ids that the markup defines, and its references to them."""
    own = {f"#{name}" for name in ids(markup)}

    def rename(match):
        return f"{match[1]}#{prefix}{match[2][1:]}" if match[2] in own else match[0]

    return prefix_definitions(_REFERENCE.sub(rename, markup), prefix)


@functools.cache
def renderer_fingerprint():
    """Covers all that decides a rendered picture besides its document."""
    return fingerprint(Path(__file__), assets.typeface_fingerprint())


def render(markup, target):
    """Writes a self-contained document as a PNG or, if `target` ends in .jpg, as a JPEG."""
    environment = {**os.environ, "FONTCONFIG_FILE": str(assets.FONT_CONFIG), "RAYON_NUM_THREADS": "1"}
    image = run_tool(["rsvg-convert", "--unlimited"], markup.encode(), environment)
    if target.suffix == ".jpg":
        pixels = run_tool(["pngtopnm", "-mix", "-background=rgb:ff/ff/ff"], image)
        image = run_tool(["pnmtojpeg", "--quality=94", "--sample=1x1,1x1,1x1"], pixels)
    target.write_bytes(image)
