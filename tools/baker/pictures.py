"""Pictures: the SVG files and the table rows under content/pictures/."""

import dataclasses
import functools
import re
from pathlib import Path
from typing import Callable

from . import svg
from .job import BakeError, Job, blame, fingerprint, parse_xml, read_table, read_text
from .library import LIBRARY_SUFFIX, TEMPLATE_SUFFIX, Libraries
from .template import parse_arguments, parse_size, substitute

SEARCH_PATH = "ipad/"

_SERIES = re.compile(r"\{(\d+)\.\.(\d+)\}")


def jobs(content):
    pictures = gallery(content)
    for name, picture in pictures.by_name.items():
        yield render_job(picture.source, SEARCH_PATH + name, pictures.document(name))


def render_job(source, output, document):
    """The job that renders a self-contained document."""
    digest = fingerprint(document, svg.renderer_fingerprint())
    return Job(source, [output], digest, lambda folder: svg.render(document, folder / output))


@functools.cache
def gallery(content):
    return Gallery(content / "pictures")


@dataclasses.dataclass(frozen=True)
class _Picture:
    source: Path | str
    folder: Path
    draw: Callable[[], str]


class Gallery:
    """Every picture under a root, by the name that the game asks for."""

    def __init__(self, root):
        self.libraries = Libraries(root, self.document)
        self.by_name = {}
        self._root = root
        self._documents = {}
        for path in sorted(root.rglob("*.*")):
            if path.suffix == ".tsv":
                for source, cells in read_table(path):
                    with blame(source):
                        self._add_row(source, path.parent, cells)
            elif path.suffix == ".svg" and not path.name.endswith((LIBRARY_SUFFIX, TEMPLATE_SUFFIX)):
                with blame(path):
                    self._add_file(path)

    def document(self, name):
        """The picture as one self-contained SVG."""
        if name not in self.by_name:
            raise BakeError(f"there is no picture {name}")
        if name not in self._documents:
            picture = self.by_name[name]
            self._documents[name] = None
            with blame(picture.source):
                self._documents[name] = self.libraries.assemble(picture.draw(), picture.folder)
        if self._documents[name] is None:
            raise BakeError(f"{name} is used within itself")
        return self._documents[name]

    def _add_file(self, path):
        markup = read_text(path)
        parse_xml(path, markup)
        root, _ = svg.split(markup)
        size = svg.size(root)
        name = path.stem if path.stem.endswith(".jpg") else f"{path.stem}.png"
        name = self._add(name, _Picture(path, path.parent, lambda: markup))
        if "data-pressed" in root:
            self._add_filled(root["data-pressed"], path, path.parent, "pressed", size, {"of": name})

    def _add_row(self, source, folder, cells):
        if len(cells) < 3:
            raise BakeError("a row is: name, template, WIDTHxHEIGHT, then name=value…, with tabs between")
        template, size = cells[1], parse_size(cells[2])
        for name, arguments in _members(cells[0], parse_arguments(cells[3:])):
            pressed = arguments.pop("pressed", None)
            name = self._add_filled(name, source, folder, template, size, arguments)
            if pressed and "down" in self.libraries.template(template, folder).defaults:
                self._add_filled(pressed, source, folder, template, size, {**arguments, "down": "1"})
            elif pressed:
                self._add_filled(pressed, source, folder, "pressed", size, {"of": name})

    def _add_filled(self, name, source, folder, template, size, arguments):
        fill = self.libraries.template(template, folder).fill
        return self._add(name, _Picture(source, folder, lambda: fill(*size, arguments)))

    def _add(self, name, picture):
        if not name.endswith((".png", ".jpg")):
            raise BakeError(f"{name} ends in neither .png nor .jpg")
        name = name[1:] if name.startswith("/") else self._prefix(picture.folder) + name
        if name in self.by_name:
            raise BakeError(f"{name} is also made by {self.by_name[name].source}")
        self.by_name[name] = picture
        return name

    @functools.cache
    def _prefix(self, folder):
        if (folder / "prefix.txt").exists():
            return (folder / "prefix.txt").read_text().strip()
        return "" if folder == self._root else self._prefix(folder.parent)


def _members(name, arguments):
    """The (name, arguments) of a row: several if the name holds a range such as {0..9}."""
    series = _SERIES.search(name)
    if not series:
        return [(name, arguments)]
    numbers = range(int(series[1]), int(series[2]) + 1)
    if not numbers:
        raise BakeError(f"{series[0]} counts backwards")
    return [(name.replace(series[0], str(n)),
             {key: substitute(value, {"n": n, "i": i}) for key, value in arguments.items()})
            for i, n in enumerate(numbers)]
