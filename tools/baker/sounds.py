"""Music and effects from the recipes in content/sounds/sounds.ini, which explains their format.

The game asks for most sounds by a name that ends in .mp3, but that format pads both ends with silence, which
would delay every click and tear every loop. The engine goes by a file's content, so all are stored as WAV
whatever they are called. The music too: it plays on while the game is minimised, and then must cost nothing.
"""

import configparser
import dataclasses
import re
import shutil
import subprocess
import tempfile
from pathlib import Path

from .job import BakeError, Job, blame, fingerprint, run_tool

SOUND_FONTS = ("/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/soundfonts/TimGM6mb.sf2")
RATE = 44100
HIGHEST_PEAK = -3  # dB; leaves room for the music underneath
LEVEL_TOLERANCE = 1  # dB that a sound may stay below its level to respect that peak
LONGEST_EFFECT = 10  # seconds; anything longer is music: stereo and compressed
LONGEST_RING = 4  # seconds that a loop's last notes are given to die away

# Low notes measure louder than they sound, above all on small speakers, so they count for less.
_HEARING = ("highpass", "-1", "200")
_WORKING_FORMAT = ("-e", "floating-point", "-b", 32)


@dataclasses.dataclass(frozen=True)
class Layer:
    """A score, if there is one, through a chain of sox effects."""

    score: str | None
    effects: tuple


@dataclasses.dataclass(frozen=True)
class Recipe:
    seconds: float
    level: float
    loop: bool
    layers: tuple

    @property
    def is_music(self):
        return self.seconds > LONGEST_EFFECT


def jobs(content):
    book = content / "sounds/sounds.ini"
    if not book.exists():
        return
    sections = configparser.ConfigParser(interpolation=None)
    try:
        sections.read(book, encoding="utf-8")
    except (configparser.Error, UnicodeDecodeError) as error:
        raise BakeError(str(error), book) from None
    for names in sections.sections():
        source = f"{book} [{names}]"
        with blame(source):
            recipe = _read_recipe(sections[names], book.parent)
        yield _job(source, names.split(), recipe)


def _measure(path, *effects):
    """The peak and the loudest tenth of a second, in dB below full scale."""
    # The padding is a run-up for sox's running average.
    command = ["sox", path, "-n", *effects, "pad", "1", "1", "stats", "-w", "0.1"]
    report = subprocess.run(command, capture_output=True, text=True, check=True).stderr
    return tuple(float(re.search(rf"{row} +(\S+)", report)[1]) for row in ("Pk lev dB", "RMS Pk dB"))


def _read_recipe(section, folder):
    try:
        layers = tuple(_read_layer(line, folder) for line in section["layers"].splitlines() if line)
        return Recipe(float(section["seconds"]), float(section["level"]), section.getboolean("loop"), layers)
    except KeyError as error:
        raise BakeError(f"{error} is missing") from None
    except (OSError, ValueError, ZeroDivisionError) as error:
        raise BakeError(str(error)) from None


def _read_layer(line, folder):
    match line.split():
        case ["synth", *_] as effects:
            return Layer(None, tuple(effects))
        case ["score", name, *effects]:
            return Layer((folder / name).read_text(encoding="utf-8"), tuple(effects))
        case ["notes", program, milliseconds, notes, *effects]:
            tempo = round(30000 / float(milliseconds))
            score = f"X:1\nM:none\nL:1/8\nQ:1/4={tempo}\nK:C\n%%MIDI program {program}\n{notes}\n"
            return Layer(score, tuple(effects))
    raise BakeError(f"not a layer: {line}")


def _job(source, outputs, recipe):
    def run(folder):
        with tempfile.TemporaryDirectory() as scratch:
            sound = _master(_mix(recipe, Path(scratch)), recipe)
            for name in outputs:
                shutil.copyfile(sound, folder / name)

    return Job(source, outputs, fingerprint(recipe), run)


def _sox(*arguments):
    run_tool(["sox", "-R", *arguments])  # -R: the same noise on every bake


def _mix(recipe, scratch):
    channels = 2 if recipe.is_music else 1
    tracks = [scratch / f"layer{index}.wav" for index in range(len(recipe.layers))]
    for layer, track in zip(recipe.layers, tracks):
        if layer.score:
            # Brought to full scale like sox's generator, less the headroom that filters need.
            _sox(_perform(layer.score, track), track, "channels", channels, "norm", -6, *layer.effects)
        else:
            _sox("-r", RATE, "-c", channels, "-n", *_WORKING_FORMAT, track, *layer.effects, "gain", -6)

    mix = scratch / "mix.wav"
    _sox(*(["-m"] if len(tracks) > 1 else []), *tracks, mix, "pad", 0, recipe.seconds + LONGEST_RING)
    return mix


def _perform(score, track):
    abc, midi, performance = (track.with_suffix(suffix) for suffix in (".abc", ".mid", ".synth.wav"))
    abc.write_text(score, encoding="utf-8")
    # abc2midi carries on, and succeeds, after a bar of the wrong length or a note that it cannot read.
    report = run_tool(["abc2midi", abc, "-o", midi]).decode()
    if complaint := re.search(r"^(Error|Warning).*", report, re.MULTILINE):
        raise BakeError(f"abc2midi: {complaint[0]}")
    sound_font = next((path for path in SOUND_FONTS if Path(path).exists()), None)
    if not sound_font:
        raise BakeError("the sound font is not installed; run scripts/setup")
    run_tool(["fluidsynth", "-ni", "-q", "-C0", "-r", RATE, "-O", "float", "-F", performance,
              sound_font, midi])
    return performance


def _master(mix, recipe):
    """Cuts the mix to length, brings it to its level and encodes it."""
    cut, ring = mix.with_name("cut.wav"), mix.with_name("ring.wav")
    length = f"{round(recipe.seconds * RATE)}s"
    if recipe.loop:
        _sox(mix, ring, "trim", length, LONGEST_RING, "fade", "t", 0, LONGEST_RING, 1)
        _sox("-m", mix, ring, cut, "trim", 0, length)
    else:
        _sox(mix, cut, "trim", 0, length, "fade", "t", 0, length, 0.01)

    peak, _ = _measure(cut)
    _, loudness = _measure(cut, *_HEARING)
    gain = min(recipe.level - loudness, HIGHEST_PEAK - peak)
    if not loudness + gain >= recipe.level - LEVEL_TOLERANCE:  # silence gives not-a-number
        raise BakeError(f"it is silent, or too deep or spiky to reach {recipe.level:g} dB without clipping")
    sound = mix.with_name("sound.wav")
    _sox("-D", cut, "-e", "signed-integer", "-b", 16, sound, "gain", gain)
    return sound
