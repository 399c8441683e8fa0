"""Shared symbols, gradients and templates: who sees which, and copying them into a picture."""

import dataclasses
import functools
import os
import re
from pathlib import Path
from xml.parsers import expat

from . import assets, svg
from .job import BakeError, blame, parse_xml
from .template import Template

LIBRARY_SUFFIX = ".lib.svg"
TEMPLATE_SUFFIX = ".template.svg"

_USE = re.compile(r'<use\b([^>]*href="#(icon|template|picture)-([^"]+)"[^>]*?)(?:/>|>\s*</use>)')
_ICON_SIZE = 100
_DEEPEST_NESTING = 16


@dataclasses.dataclass(frozen=True, eq=False)
class _Definition:
    """A top-level element of a library. Its ids get `prefix`, so that no picture's own can clash."""

    source: Path | None
    prefix: str
    markup: str


class Libraries:
    """The libraries and templates under one root.

    A source sees those of its folder, then of the folders above it, then all under `root`/common.
    `find_picture(name)` returns the self-contained document of a picture that another one embeds.
    """

    def __init__(self, root, find_picture):
        self._root = root
        self._find_picture = find_picture

    def template(self, name, folder):
        path = self._templates(folder).get(name)
        if path is None:
            raise BakeError(f"there is no template {name}")
        return self._read_template(path)

    def assemble(self, document, folder):
        """The document with just what it uses copied in, as seen from `folder`."""
        root, body = svg.split(document)
        body, needed = self._link(self._embed(body, folder), folder, "")
        copied = {}
        while needed:
            definition = needed.pop()
            if definition not in copied:
                copied[definition], more = self._linked(definition)
                needed += more
        return svg.document(root, f"{body}<defs>{''.join(copied.values())}</defs>")

    def _embed(self, markup, folder, depth=0):
        """Gives icons their default size and replaces uses of templates and pictures with their drawing."""
        if depth > _DEEPEST_NESTING:
            raise BakeError("a template uses itself")

        def replace(match):
            use, kind, name = svg.attributes(match[1]), match[2], match[3]
            if kind == "icon":
                side = use.get("width") or use.get("height") or _ICON_SIZE
                return svg.element("use", {"width": side, "height": side, **use})
            box = {key: use.pop(key) for key in ("x", "y", "width", "height") if key in use}
            if kind == "picture":
                drawing = self._find_picture(name)
            else:
                arguments = {key[5:]: use.pop(key) for key in list(use) if key.startswith("data-")}
                drawing = self.template(name, folder).fill(*svg.size(box), arguments)
            drawing = svg.isolate(self._embed(svg.nested(drawing, **box), folder, depth + 1),
                                  f"use{match.start()}.")
            return svg.element("g", {key: use[key] for key in use if not key.endswith("href")}, drawing)

        return _USE.sub(replace, markup)

    def _link(self, markup, folder, prefix, siblings=()):
        """The markup with its references resolved, and the definitions that they lead to."""
        own = svg.ids(markup)
        needed = []

        def resolve(reference):
            file, name = reference.split("#", 1)
            if file:
                definition = self._read(Path(os.path.normpath(folder / file))).get(name)
            elif name in own:
                return prefix + name
            elif name.startswith("icon-"):
                definition = self._icon(name)
            else:
                definition = siblings[name] if name in siblings else self._symbols(folder).get(name)
            if definition is None:
                raise BakeError(f"nothing defines {reference}")
            needed.append(definition)
            return definition.prefix + name

        markup = svg.redirect(markup, resolve)
        return svg.prefix_definitions(markup, prefix) if prefix else markup, needed

    @functools.cache
    def _linked(self, definition):
        if definition.source is None:
            return definition.markup, []
        folder = definition.source.parent
        with blame(definition.source):
            markup = self._embed(definition.markup, folder)
            return self._link(markup, folder, definition.prefix, self._read(definition.source))

    @functools.cache
    def _icon(self, name):
        view_box, body = assets.icon(name.removeprefix("icon-"))
        symbol = {"id": name, "viewBox": view_box, "overflow": "visible"}
        return _Definition(None, "", svg.element("symbol", symbol, svg.isolate(body, f"{name}.")))

    @functools.cache
    def _visible(self, folder):
        """The files that a folder sees, the nearest last."""
        if folder == self._root or self._root not in folder.parents:
            return sorted((self._root / "common").rglob("*.svg")) + sorted(self._root.glob("*.svg"))
        return self._visible(folder.parent) + sorted(folder.glob("*.svg"))

    @functools.cache
    def _symbols(self, folder):
        libraries = (path for path in self._visible(folder) if path.name.endswith(LIBRARY_SUFFIX))
        return {name: definition for path in libraries for name, definition in self._read(path).items()}

    @functools.cache
    def _templates(self, folder):
        return {path.name.removesuffix(TEMPLATE_SUFFIX): path
                for path in self._visible(folder) if path.name.endswith(TEMPLATE_SUFFIX)}

    @functools.cache
    def _read_template(self, path):
        with blame(path):
            return Template(path)

    @functools.cache
    def _read(self, path):
        """A library's definitions, by every id in them."""
        if not path.is_file():
            raise BakeError(f"there is no file {path}")
        prefix = re.sub(r"\W", ".", os.path.relpath(path, self._root)).lstrip(".").removesuffix("svg")
        definitions = [_Definition(path, prefix, markup) for markup in _top_level_elements(path)]
        return {name: definition for definition in definitions for name in svg.ids(definition.markup)}


def _top_level_elements(path):
    """The markup of each child of the root, or of the root's <defs>."""
    data = path.read_bytes()
    parser = expat.ParserCreate()
    open_elements, found = [], []

    def start(name, _):
        open_elements.append((name, parser.CurrentByteIndex))

    def end(_):
        name, begin = open_elements.pop()
        if name != "defs" and [parent for parent, _ in open_elements] in (["svg"], ["svg", "defs"]):
            stop = data.index(b">", begin) + 1
            if not data.endswith(b"/>", begin, stop):
                stop = data.index(b">", parser.CurrentByteIndex) + 1
            found.append(svg.without_comments(data[begin:stop].decode()))

    parser.StartElementHandler, parser.EndElementHandler = start, end
    parse_xml(path, data, parser)
    return found
