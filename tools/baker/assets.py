"""The icon set and the typeface, which npm installs in content/node_modules."""

import functools
import json
from pathlib import Path

from .job import BakeError, fingerprint

CONTENT = Path(__file__).resolve().parents[2] / "content"
FONT_CONFIG = CONTENT / "fonts.conf"

_WEIGHTS = {300: "Light", 400: "Regular", 500: "Medium", 600: "SemiBold", 700: "Bold"}
_SKIN_TONES = ("-light", "-medium", "-dark")


def _installed(name):
    path = CONTENT / "node_modules" / name
    if not path.exists():
        raise BakeError("the icon set and the typeface are missing; run scripts/setup, or `npm ci`", CONTENT)
    return path


def font_file(weight):
    if weight not in _WEIGHTS:
        raise BakeError(f"the typeface has no weight {weight}")
    style = f"{weight}{_WEIGHTS[weight]}"
    return _installed(f"@expo-google-fonts/fredoka/{style}/Fredoka_{style}.ttf")


def font_licence():
    return _installed("@expo-google-fonts/fredoka/LICENSE_FONT")


@functools.cache
def typeface_fingerprint():
    return fingerprint(FONT_CONFIG, *map(font_file, _WEIGHTS))


@functools.cache
def _icon_set():
    return json.loads(_installed("@iconify-json/fluent-emoji-flat/icons.json").read_bytes())


def icon(name):
    """The icon's view box and markup."""
    icons = _icon_set()
    entry = icons["icons"].get(icons["aliases"].get(name, {}).get("parent", name))
    if entry is None:
        raise BakeError(f"there is no icon {name}; search with tools/bake.py --icons WORD")
    return f"0 0 {entry.get('width', icons['width'])} {entry.get('height', icons['height'])}", entry["body"]


def find_icons(words):
    """The names that hold any of the words, less the variants by skin tone."""
    names = _icon_set()["icons"]
    variants = {name + tone for name in names for tone in _SKIN_TONES}
    return [name for name in names if name not in variants and any(word in name for word in words)]
