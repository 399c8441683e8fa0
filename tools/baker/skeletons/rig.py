"""What a .rig file declares: bones, slots and their drawings, and the text of its animations.

Everything here is in the drawings' own space: y points down and angles turn clockwise.
"""

import dataclasses
import os

from .. import svg
from ..job import BakeError, blame, read_text
from . import script
from .arm import Arm
from .script import look_up, number, pair


@dataclasses.dataclass(frozen=True)
class Bone:
    parent: str | None
    place: tuple[float, float]


@dataclasses.dataclass(frozen=True)
class Drawing:
    """A symbol as it is rendered into the atlas. `file` is empty for a common one."""

    file: str
    symbol: str
    size: tuple[float, float]
    color: str | None


@dataclasses.dataclass(frozen=True)
class Picture:
    """A drawing on a bone. `pivot` is the point of the drawing that lies on the bone."""

    drawing: Drawing
    pivot: tuple[float, float]
    turn: float
    mirrored: bool
    as_mesh: bool


@dataclasses.dataclass(frozen=True)
class Box:
    corners: list[tuple[float, float]]


@dataclasses.dataclass
class Slot:
    name: str
    bone: str
    attachments: dict[str, Picture | Box]
    shown: str | None


@dataclasses.dataclass
class Clip:
    """An animation, or a motion that animations play. An overlay keys only what it moves itself."""

    seconds: float = 1
    overlay: bool = False
    lines: list[script.Line] = dataclasses.field(default_factory=list)


class Rig:
    """Each `do_` method is one statement of content/skeletons/README.md. `folder` holds the file."""

    def __init__(self, lines, folder):
        self._home = folder
        self.bones = {}
        self.arms = []
        self.pairs = {}
        self.followers = []
        self.props = set()
        self.effects = []
        self.event_values = {}
        self.animations = {}
        self.motions = {}
        self._layers = {None: []}
        self._layer = None
        self._symbols = {}
        self._clip = None
        for line in lines:
            with blame(line.source):
                self._read(line)
        self.slots = {slot.name: slot for layer in self._layers.values() for slot in layer}

    def offset(self, name):
        """Where a bone stands in its parent's space."""
        bone = self.bones[name]
        x, y = self.bones[bone.parent].place if bone.parent else bone.place
        return bone.place[0] - x, bone.place[1] - y

    def _read(self, line):
        if not line.indented:
            self._folder, self._clip = line.path.parent, None
            (verb, *words), options = script.split_options(line.text.split())
            script.call(self, verb, *words, **options)
        elif self._clip:
            self._clip.lines.append(line)
        else:
            raise BakeError("an indented line belongs under an animation or a motion")

    def do_skeleton(self, name, *, origin="0,0", scale="1", density="1", atlas=None):
        self.atlas = atlas or name
        self.name, self.scale, self.density = name, number(scale), number(density)
        x, y = pair(origin)
        self.bones["root"] = Bone(None, (-x / self.scale, y / self.scale))

    def do_drawings(self, *names):
        for name in names:
            path = self._folder / name
            if not path.is_file():
                raise BakeError(f"there is no file {path}")
            symbols = svg.ids(read_text(path))
            self._symbols.update(dict.fromkeys(symbols, os.path.relpath(path, self._home)))

    def do_bone(self, name, parent, place="+0,0"):
        x, y = pair(place)
        base = look_up(self.bones, parent, "bone").place
        self._add_bone(name, parent, (base[0] + x, base[1] + y) if "+" in place else (x, y))

    def do_arm(self, side, parent, *, shoulder, hand, lengths):
        arm = Arm(side, *pair(lengths), outward=1 if pair(shoulder)[0] > 0 else -1)
        self.do_bone(arm.shoulder, parent, shoulder)
        self.do_bone(arm.upper_arm, arm.shoulder)
        self.do_bone(arm.elbow, arm.shoulder)
        self.do_bone(arm.forearm, arm.elbow)
        self.do_bone(arm.hand, arm.elbow, hand)
        self.do_bone(arm.palm, arm.hand)
        self.arms.append(arm)

    def do_pair(self, name, right, left):
        self.pairs[name] = (right, left)

    def do_follow(self, name, leader, *, by):
        look_up(self.bones, name, "bone")
        look_up(self.bones, leader, "bone")
        self.followers.append((name, leader, number(by)))

    def do_layer(self, name):
        self._layers.setdefault(name, [])
        self._layer = name

    def do_slot(self, name, bone, *symbols, pivot=None, size="1", turn="0", color=None, mirror="no",
                hidden="no", mesh="no"):
        pivot = pair(pivot) if pivot else look_up(self.bones, bone, "bone").place
        if mirror == "yes":
            pivot = (-pivot[0], pivot[1])
        pictures = {symbol: Picture(Drawing(self._symbols.get(symbol, ""), symbol, pair(size), color),
                                    pivot, number(turn), mirror == "yes", mesh == "yes") for symbol in symbols}
        self._add_slot(Slot(name, bone, pictures, None if hidden == "yes" else next(iter(pictures), None)))

    def do_box(self, name, bone, corner, opposite):
        (left, top), (right, bottom) = pair(corner), pair(opposite)
        corners = [(left, top), (right, top), (right, bottom), (left, bottom)]
        self._add_slot(Slot(name, bone, {name: Box(corners)}, name))

    def do_prop(self, name, parent, *symbols, layer, at="+0,0", pivot="0,0", **look):
        look_up(self._layers, layer, "layer")
        self.do_bone(name, parent, at)
        outer, self._layer = self._layer, layer
        script.call(self, "slot", name, name, *symbols, pivot=pivot, hidden="yes", **look)
        self._layer = outer
        self.props.add(name)

    def do_effects(self, count, parent, *symbols):
        for index in range(int(number(count))):
            self.effects.append(f"effect_{index + 1}")
            self.do_bone(self.effects[-1], parent)
            self.do_slot(self.effects[-1], self.effects[-1], *symbols, pivot="0,0", hidden="yes")

    def do_event(self, name, whole, fraction, text):
        self.event_values[name] = {"int": int(number(whole)), "float": number(fraction), "string": text}

    def do_animation(self, name, seconds, *, overlay="no"):
        self._clip = self.animations[name] = Clip(number(seconds), overlay == "yes")

    def do_motion(self, name):
        self._clip = self.motions[name] = Clip()

    def _add_bone(self, name, parent, place):
        if name in self.bones:
            raise BakeError(f"there is a bone {name} already")
        self.bones[name] = Bone(parent, place)

    def _add_slot(self, slot):
        look_up(self.bones, slot.bone, "bone")
        if any(other.name == slot.name for layer in self._layers.values() for other in layer):
            raise BakeError(f"there is a slot {slot.name} already")
        self._layers[self._layer].append(slot)
