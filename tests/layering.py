"""Includes point one way, and the game keeps clear of the platform's libraries."""

import re
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]

# Lowest first. A folder may include those of its own and of earlier layers.
LAYERS = [
    ["engine/base"],
    ["engine/storage", "engine/java"],
    ["engine/render", "engine/audio"],
    ["engine/scene", "engine/actions", "engine/input"],
    ["engine/widgets", "engine/skeleton"],
    ["engine/desktop"],
    ["src/core"],
    ["src/bridge"],
    ["src/kit"],
    ["src/ui"],
    ["src/scenes"],
    ["src/minigames/framework"],
    ["src/minigames"],
    ["src/prototypes"],
    ["src/app"],
]

PLATFORM_HEADER = re.compile(r"SDL|GLES|EGL|sqlite|pugixml|nlohmann")
JNI_HEADERS = {"jni.h", "engine/java/Jni.h"}
JNI_EXPORTS = {"src/app/NativeMain.cpp", "src/bridge/PubShareServiceJni.cpp"}
HAND_MADE_LIFETIME = re.compile(r"\b(?:new|(?<!= )delete|retain|release)\b")
COMMENT_OR_STRING = re.compile(r'//.*|"(?:\\.|[^"\\\n])*"')


def sources(*folders):
    for folder in folders:
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix in (".h", ".cpp"):
                yield path.relative_to(ROOT).as_posix(), path.read_text(encoding="utf-8")


def includes(*folders):
    for file, text in sources(*folders):
        for header in re.findall(r'^#include ["<](.*)[">]', text, re.MULTILINE):
            yield file, header


def layer_of(file):
    for number, folders in enumerate(LAYERS):
        if any(file.startswith(folder + "/") for folder in folders):
            return number
    raise AssertionError(f"{file} is in no layer")


class Layering(unittest.TestCase):
    def test_includes_point_one_way(self):
        upward = [
            (file, header)
            for file, header in includes("engine", "src")
            for target in (header, "src/" + header)
            if (ROOT / target).is_file() and layer_of(target) > layer_of(file)
        ]
        self.assertEqual(upward, [])

    def test_the_game_sees_no_platform_library(self):
        leaks = [
            (file, header)
            for file, header in includes("src")
            if PLATFORM_HEADER.match(header) or (header in JNI_HEADERS and file not in JNI_EXPORTS)
        ]
        self.assertEqual(leaks, [])

    def test_the_game_leaves_lifetimes_to_ref(self):
        found = [
            (file, word)
            for file, text in sources("src")
            for word in HAND_MADE_LIFETIME.findall(COMMENT_OR_STRING.sub("", text))
        ]
        self.assertEqual(found, [])


if __name__ == "__main__":
    unittest.main()
