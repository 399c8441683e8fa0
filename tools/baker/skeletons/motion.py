"""Turns the lines of an animation into values over time."""

import collections
import dataclasses
import math
import re

from ..job import BakeError, blame
from . import script
from .arm import Pose
from .script import look_up, number, pair

_TIMES = re.compile(r"([\d.]+)(?:-([\d.]+))?\s+")
_REPEAT = re.compile(r"x(\d+)")
_AT_REST = {"x": 0, "y": 0, "turn": 0, "scale_x": 1, "scale_y": 1, "opacity": 1}
_MIRRORED = ("x", "turn")
_EFFECT_GAP = 0.1  # seconds in which an effect's bone goes to its next start unseen
_SCATTER = ((0, 0), (26, 14), (-24, 6), (12, -18), (-14, 22))


def _smooth(t):
    return t * t * (3 - 2 * t)


def _overshoot(t):
    return 1 + 2.7 * (t - 1) ** 3 + 1.7 * (t - 1) ** 2


def _swing(cycles):
    return math.sin(math.tau * cycles)


def _swell(cycles):
    return math.sin(math.pi * cycles) ** 2


def _hop(cycles):
    return abs(math.sin(math.pi * cycles))


@dataclasses.dataclass(frozen=True)
class Span:
    """When a statement acts, and how many times."""

    start: float
    end: float
    count: int = 1

    def part(self, first, last):
        length = self.end - self.start
        return Span(self.start + first * length, self.start + last * length)

    def progress(self, time):
        if time >= self.end:
            return 1
        return 0 if time <= self.start else (time - self.start) / (self.end - self.start)


class Channel:
    """One number over time: it goes to one value after another, and rhythms are added on top."""

    def __init__(self, at_rest):
        self._at_rest = at_rest
        self._moves = []
        self._rhythms = []

    def go(self, span, value, ease=_smooth):
        self._moves.append((span, value, ease))
        self._moves.sort(key=lambda move: move[0].start)

    def add(self, span, amount, wave):
        self._rhythms.append((span, amount, wave))

    def at(self, time):
        value = self._at_rest
        for span, target, ease in self._moves:
            value += (target - value) * ease(span.progress(time))
        return value + sum(amount * wave(span.progress(time) * span.count)
                           for span, amount, wave in self._rhythms)


class Performance:
    """One animation of a rig. Each `do_` method is one action of content/skeletons/README.md."""

    def __init__(self, rig, clip):
        self.channels = {}
        self.shows = collections.defaultdict(dict)
        self.events = []
        self._rig = rig
        self._effect_uses = {name: [] for name in rig.effects}
        self._play(clip, Span(0, clip.seconds))

    def poses(self, time):
        """Every bone in its parent's space."""
        poses = {name: Pose(*self._rig.offset(name)) for name in self._rig.bones}
        for (name, quantity), channel in self.channels.items():
            if quantity != "opacity":
                base = getattr(poses[name], quantity) - _AT_REST[quantity]
                setattr(poses[name], quantity, base + channel.at(time))
        for name, leader, share in self._rig.followers:
            poses[name].turn += share * poses[leader].turn
        for arm in self._rig.arms:
            arm.bend(poses)
        return poses

    def do_move(self, span, bones, place):
        x, y = pair(place)
        for name, side in self._bones(bones):
            rest_x, rest_y = self._rig.bones[name].place
            self._channel(name, "x").go(span, side * x - rest_x)
            self._channel(name, "y").go(span, y - rest_y)

    def do_shift(self, span, bones, offset):
        self._go(span, bones, ("x", "y"), pair(offset))

    def do_turn(self, span, bones, degrees):
        self._go(span, bones, ("turn",), [number(degrees)])

    def do_scale(self, span, bones, factor):
        self._go(span, bones, ("scale_x", "scale_y"), pair(factor))

    def do_fade(self, span, slot, opacity):
        look_up(self._rig.slots, slot, "slot")
        self._channel(slot, "opacity").go(span, number(opacity))

    def do_sway(self, span, bones, degrees):
        self._add(span, bones, ("turn",), [number(degrees)], _swing)

    def do_shake(self, span, bones, offset):
        self._add(span, bones, ("x", "y"), pair(offset), _swing)

    def do_nudge(self, span, bones, offset):
        self._add(span, bones, ("x", "y"), pair(offset), _swell)

    def do_bounce(self, span, bones, offset):
        self._add(span, bones, ("x", "y"), pair(offset), _hop)

    def do_circle(self, span, bones, radii):
        x, y = pair(radii)
        self._add(span, bones, ("x",), [x], _swing)
        self._add(span, bones, ("y",), [2 * y], _swell)

    def do_pulse(self, span, bones, growth):
        self._add(span, bones, ("scale_x", "scale_y"), pair(growth), _swell)

    def do_show(self, span, **choices):
        for slots, names in choices.items():
            turns = names.split("/") * span.count
            for slot in self._rig.pairs.get(slots, [slots]):
                for index, name in enumerate(turns):
                    self._show(span.part(index / len(turns), 1).start, slot, self._attachment(slot, name))

    def do_bring(self, span, *props):
        for name in props:
            self._appear(span, name, next(iter(look_up(self._rig.slots, name, "prop").attachments)))

    def do_remove(self, span, *props):
        for name in props:
            self.do_scale(span, name, "0")
            self._show(span.end, name, None)

    def do_float(self, span, picture, origin, target):
        (from_x, from_y), (to_x, to_y) = pair(origin), pair(target)
        for index in range(span.count):
            life = span.part(index / (span.count + 1), (index + 2) / (span.count + 1))
            name = self._free_effect(life)
            aside_x, aside_y = _SCATTER[index % len(_SCATTER)]
            unseen = life.start - _EFFECT_GAP / 2
            self.do_move(Span(unseen, unseen), name, f"{from_x},{from_y}")
            self.do_move(life, name, f"{to_x + aside_x},{to_y + aside_y}")
            self._appear(life.part(0, 0.35), name, self._attachment(name, picture))
            self.do_remove(life.part(0.75, 1), name)

    def do_event(self, span, name):
        self.events += [(span.part(index / span.count, 1).start, name) for index in range(span.count)]

    def do_play(self, span, *motions):
        for name in motions:
            for index in range(span.count):
                self._play(look_up(self._rig.motions, name, "motion"),
                           span.part(index / span.count, (index + 1) / span.count))

    def do_rest(self, span):
        props = self._rig.props & self.shows.keys()
        left_alone = props.union(self._rig.effects)
        for (name, quantity), channel in self.channels.items():
            if name not in left_alone:
                channel.go(span, _AT_REST[quantity])
        for slot in self.shows.keys() - left_alone:
            self._show(span.part(0.7, 1).start, slot, self._rig.slots[slot].shown)
        self.do_remove(span.part(0, 0.8), *sorted(props))

    def _play(self, clip, whole):
        for line in clip.lines:
            with blame(line.source):
                span, text = whole, line.text
                if times := _TIMES.match(text):
                    start, end = number(times[1]), number(times[2] or times[1])
                    if not start <= end <= clip.seconds:
                        raise BakeError(f"{times[0].strip()} does not lie within 0-{clip.seconds:g}")
                    span, text = whole.part(start / clip.seconds, end / clip.seconds), text[times.end():]
                for action in text.split(";"):
                    self._act(span, action.split())

    def _act(self, span, words):
        if len(words) > 1 and (repeat := _REPEAT.fullmatch(words[-1])):
            span, words = dataclasses.replace(span, count=int(repeat[1])), words[:-1]
        words, options = script.split_options(words)
        if not words:
            raise BakeError("an action is missing")
        script.call(self, words[0], span, *words[1:], **options)

    def _bones(self, names):
        """Each bone of a list, with -1 for the left one of a pair, which does everything mirrored."""
        for listed in names.split(","):
            for name, side in zip(self._rig.pairs.get(listed, [listed]), (1, -1)):
                look_up(self._rig.bones, name, "bone")
                yield name, side

    def _channel(self, name, quantity):
        return self.channels.setdefault((name, quantity), Channel(_AT_REST[quantity]))

    def _each(self, bones, quantities, values):
        for name, side in self._bones(bones):
            for quantity, value in zip(quantities, values):
                yield self._channel(name, quantity), side * value if quantity in _MIRRORED else value

    def _go(self, span, bones, quantities, values, ease=_smooth):
        for channel, value in self._each(bones, quantities, values):
            channel.go(span, value, ease)

    def _add(self, span, bones, quantities, amounts, wave):
        for channel, amount in self._each(bones, quantities, amounts):
            channel.add(span, amount, wave)

    def _attachment(self, slot, name):
        """The slot's attachment whose name is `name` or ends in it."""
        if name == "none":
            return None
        for full_name in look_up(self._rig.slots, slot, "slot").attachments:
            if full_name == name or full_name.endswith(f"-{name}"):
                return full_name
        raise BakeError(f"the slot {slot} has no picture {name}")

    def _show(self, time, slot, attachment):
        self.shows[slot][round(time, 3)] = attachment

    def _appear(self, span, name, attachment):
        self._show(span.start, name, attachment)
        # Small from the very start: shrinking it only now would show it whole between two samples.
        if (name, "scale_x") not in self.channels:
            self.do_scale(Span(0, 0), name, "0")
        self._go(span, name, ("scale_x", "scale_y"), (1, 1), _overshoot)

    def _free_effect(self, life):
        for name, uses in self._effect_uses.items():
            if all(life.start > use.end + _EFFECT_GAP or life.end + _EFFECT_GAP < use.start for use in uses):
                uses.append(life)
                return name
        raise BakeError(f"more than {len(self._effect_uses)} effects float at once")
