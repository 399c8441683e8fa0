"""The skeleton's JSON. Here the drawings' space becomes the engine's: y up, angles counter-clockwise."""

import math

from .motion import Performance
from .rig import Box, Clip

_SAMPLES_A_SECOND = 30

# For each kind of bone timeline: its fields, their values at rest, and the error that goes unseen.
_TIMELINES = {
    "translate": (("x", "y"), (0, 0), 0.25),
    "rotate": (("angle",), (0,), 0.15),
    "scale": (("x", "y"), (1, 1), 0.003),
}
# The engine turns the shorter way between two keys, so keys must be less than half a turn apart.
_LONGEST_TURN = 120
# A mesh is four triangles that meet in the middle of the picture.
_FAN = ((0.5, 0.5), (0, 0), (1, 0), (1, 1), (0, 1))
_FAN_TRIANGLES = [0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1]


def build(rig, regions):
    """`regions` gives the atlas region of each drawing."""
    setup = Performance(rig, Clip()).poses(0)
    animations = {name: _animation(rig, clip, setup) for name, clip in rig.animations.items()}
    for name, clip in rig.animations.items():
        if not clip.overlay:
            _key_the_rest(rig, animations[name], animations.values())
    return {
        "bones": [_bone(rig, name, pose) for name, pose in setup.items()],
        "slots": [{"name": slot.name, "bone": slot.bone, **({"attachment": slot.shown} if slot.shown else {})}
                  for slot in rig.slots.values()],
        "skins": {"default": {slot.name: {name: _attachment(rig, slot, attachment, regions)
                                          for name, attachment in slot.attachments.items()}
                              for slot in rig.slots.values()}},
        "events": {key["name"]: rig.event_values.get(key["name"], {})
                   for animation in animations.values() for key in animation.get("events", ())},
        "animations": animations,
    }


def _rounded(**values):
    return {name: round(value, 3) + 0 for name, value in values.items()}


def _bone(rig, name, pose):
    parent = rig.bones[name].parent
    return {"name": name, **({"parent": parent} if parent else {}),
            **_rounded(x=pose.x * rig.scale, y=-pose.y * rig.scale, rotation=-pose.turn,
                       scaleX=pose.scale_x, scaleY=pose.scale_y)}


def _attachment(rig, slot, attachment, regions):
    if isinstance(attachment, Box):
        bone_x, bone_y = rig.bones[slot.bone].place
        return {"type": "boundingbox",
                "vertices": [round(value * rig.scale, 1)
                             for x, y in attachment.corners for value in (x - bone_x, bone_y - y)]}
    region = regions[attachment.drawing]
    side = -1 if attachment.mirrored else 1
    x, y = (centre - pivot * size
            for centre, pivot, size in zip(region.centre, attachment.pivot, attachment.drawing.size))
    cos, sin = math.cos(math.radians(attachment.turn)), math.sin(math.radians(attachment.turn))

    def on_bone(u, v):
        """Where a point of the region lies, given as fractions from its top left corner."""
        across = side * (x * rig.scale + (u - 0.5) * region.width / rig.density)
        down = y * rig.scale + (v - 0.5) * region.height / rig.density
        return _rounded(x=across * cos - down * sin, y=-(across * sin + down * cos))

    if attachment.as_mesh:
        return {"type": "mesh", "path": region.name, "triangles": _FAN_TRIANGLES,
                "uvs": [value for point in _FAN for value in point],
                "vertices": [value for point in _FAN for value in on_bone(*point).values()]}
    return {"path": region.name, "width": region.width, "height": region.height, **on_bone(0.5, 0.5),
            **_rounded(rotation=-attachment.turn, scaleX=side / rig.density, scaleY=1 / rig.density)}


def _animation(rig, clip, setup):
    performance = Performance(rig, clip)
    count = max(1, round(clip.seconds * _SAMPLES_A_SECOND))
    times = [clip.seconds * index / count for index in range(count + 1)]
    frames = [performance.poses(time) for time in times]

    bones = {name: _bone_timelines(rig, times, [frame[name] for frame in frames], setup[name])
             for name in rig.bones}
    # An animation lasts until its last key, whether or not anything still moves then.
    bones["root"].setdefault("rotate", [{"time": 0, "angle": 0}, {"time": clip.seconds, "angle": 0}])
    slots = {}
    for name, shows in performance.shows.items():
        keys = sorted({0: rig.slots[name].shown, **shows}.items())
        slots[name] = {"attachment": [{"time": time, "name": shown} for time, shown in keys]}
    for (name, quantity), channel in performance.channels.items():
        if quantity == "opacity":
            keys = thin_out(times, [(channel.at(time),) for time in times], 0.01)
            slots.setdefault(name, {})["color"] = [_color_key(time, opacity) for time, (opacity,) in keys]
    events = [{"time": round(time, 3), "name": name} for time, name in sorted(performance.events)]
    return {"bones": {name: timelines for name, timelines in bones.items() if timelines}, "slots": slots,
            **({"events": events} if events else {})}


def _color_key(time, opacity):
    return {"time": round(time, 3), "color": f"ffffff{round(opacity * 255):02x}"}


def _bone_timelines(rig, times, poses, setup):
    samples = {
        "translate": [((pose.x - setup.x) * rig.scale, (setup.y - pose.y) * rig.scale) for pose in poses],
        "rotate": [(angle,) for angle in _unwound(setup.turn - pose.turn for pose in poses)],
        "scale": [(pose.scale_x / setup.scale_x, pose.scale_y / setup.scale_y) for pose in poses],
    }
    timelines = {}
    for kind, (fields, at_rest, tolerance) in _TIMELINES.items():
        if any(math.dist(values, at_rest) > tolerance for values in samples[kind]):
            keys = thin_out(times, samples[kind], tolerance, _LONGEST_TURN if kind == "rotate" else math.inf)
            digits = math.ceil(-math.log10(tolerance))  # finer than this goes unseen too
            timelines[kind] = [_rounded(time=time, **{field: round(value, digits)
                                                      for field, value in zip(fields, values)})
                               for time, values in keys]
    return timelines


def _unwound(angles):
    """The angles, each moved by whole turns to lie nearest to the one before."""
    previous = 0
    for angle in angles:
        previous += math.remainder(angle - previous, 360)
        yield previous


def thin_out(times, samples, tolerance, longest_step=math.inf):
    """The fewest (time, sample) keys between which straight lines stay within `tolerance` of every sample."""

    def between(first, last):
        if last - first < 2:
            return []
        errors = [math.dist(samples[index], [a + (b - a) * (index - first) / (last - first)
                                             for a, b in zip(samples[first], samples[last])])
                  for index in range(first + 1, last)]
        if max(errors) > tolerance:
            split = first + 1 + errors.index(max(errors))
        elif math.dist(samples[first], samples[last]) > longest_step:
            split = (first + last) // 2
        else:
            return []
        return [*between(first, split), split, *between(split, last)]

    last = len(samples) - 1
    return [(times[index], samples[index]) for index in (0, *between(0, last), last)]


def _key_the_rest(rig, animation, others):
    """Holds at rest whatever only other animations move, which the engine would leave as they left it."""
    for other in others:
        for name, timelines in other["bones"].items():
            for kind in timelines:
                fields, at_rest, _ = _TIMELINES[kind]
                if kind == "scale" and (name in rig.props or name in rig.effects):
                    at_rest = (0, 0)  # so that it grows from nothing during a cross-fade too
                animation["bones"].setdefault(name, {}).setdefault(kind, [dict(zip(fields, at_rest), time=0)])
        for name, timelines in other["slots"].items():
            for kind in timelines:
                key = _color_key(0, 1) if kind == "color" else {"time": 0, "name": rig.slots[name].shown}
                animation["slots"].setdefault(name, {}).setdefault(kind, [key])
