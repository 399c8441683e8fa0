"""SVG with placeholders. The syntax is described in content/README.md."""

import functools
import math
import re

from . import lettering
from .job import BakeError, read_text

_PARAMETERS = re.compile(r"<!--\s*parameters:(.*?)-->", re.S)
_LET = re.compile(r"<!--\s*let\s(.*?)-->", re.S)
_IF = re.compile(r"<!--\s*if\s(.*?)-->(.*?)<!--\s*end\s*-->", re.S)
_PLACEHOLDER = re.compile(r"\{\{(.*?)\}\}", re.S)
_NUMBER = re.compile(r"-?(\d+\.?\d*|\.\d+)")


def paint(colour):
    """A palette name or a literal colour, as the value of `fill` or `stroke`."""
    return colour if colour.startswith("#") or colour == "none" else f"url(#{colour})"


_FUNCTIONS = {
    "fit": lettering.fit, "measure": lettering.measure, "paint": paint,
    "sin": lambda degrees: math.sin(math.radians(degrees)),
    "cos": lambda degrees: math.cos(math.radians(degrees)),
}


@functools.cache
def _compiled(code, mode):
    return compile("\n".join(line.strip() for line in code.strip().splitlines()), "template", mode)


def _evaluate(code, values, mode="eval"):
    try:
        return eval(_compiled(code, mode), values)
    except BakeError:
        raise
    except Exception as error:
        raise BakeError(f"`{code.strip()}`: {type(error).__name__}: {error}") from None


def substitute(text, values):
    """Replaces each {{expression}} with its value."""
    def replace(match):
        value = _evaluate(match[1], values)
        return f"{value:g}" if isinstance(value, float) else str(value)

    return _PLACEHOLDER.sub(replace, text)


def number(text):
    if not _NUMBER.fullmatch(text):
        raise BakeError(f'"{text}" is not a number')
    return float(text) if "." in text else int(text)


def parse_size(text):
    match = re.fullmatch(r"(\d+)x(\d+)", text)
    if not match:
        raise BakeError(f'"{text}" is not WIDTHxHEIGHT')
    return int(match[1]), int(match[2])


def parse_arguments(cells):
    """["colour=mint", …] as a dictionary."""
    for cell in cells:
        if "=" not in cell:
            raise BakeError(f'"{cell}" is not name=value')
    return dict(cell.split("=", 1) for cell in cells)


class Template:
    def __init__(self, path):
        self.name = path.name
        self._text = read_text(path)
        self.defaults = parse_arguments(" ".join(_PARAMETERS.findall(self._text)).split())

    def fill(self, width, height, arguments):
        """The SVG at a size. A parameter whose default is a number takes numbers; any other is text."""
        values = {**_FUNCTIONS, "w": width, "h": height}
        for name, value in {**self.defaults, **arguments}.items():
            if name not in self.defaults:
                raise BakeError(f"{self.name} has no parameter {name}; it has: {' '.join(self.defaults)}")
            values[name] = number(value) if _NUMBER.fullmatch(self.defaults[name]) else value
        try:
            for code in _LET.findall(self._text):
                _evaluate(code, values, "exec")
            text = _IF.sub(lambda match: match[2] if _evaluate(match[1], values) else "", self._text)
            return substitute(text, values)
        except BakeError as error:
            raise BakeError(f"{self.name}: {error.reason}", error.source) from None
