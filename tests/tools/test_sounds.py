import array
import math
import sys
import tempfile
import unittest
import wave
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from baker import runner, sounds
from baker.job import BakeError


def bake(layer, seconds=1, level=-20, loop="no"):
    """The samples of a one-layer recipe, from -1 to 1."""
    with tempfile.TemporaryDirectory() as scratch:
        root = Path(scratch)
        (root / "sounds").mkdir()
        (root / "sounds/sounds.ini").write_text(
            f"[a.mp3]\nseconds = {seconds}\nlevel = {level}\nloop = {loop}\nlayers = {layer}\n")
        runner.bake(list(sounds.jobs(root)), root / "out")
        with wave.open(str(root / "out/a.mp3")) as file:
            return [sample / 32768 for sample in array.array("h", file.readframes(file.getnframes()))]


def decibels(samples):
    return 10 * math.log10(sum(sample * sample for sample in samples) / len(samples))


class SoundsTest(unittest.TestCase):
    def test_length_and_level_are_the_recipes_whatever_the_source(self):
        for layer in ("synth 0.8 sine 2000 gain -30", "synth 3 square 2000"):
            samples = bake(layer)
            self.assertEqual(len(samples), sounds.RATE)
            self.assertAlmostEqual(decibels(samples[10000:20000]), -20, delta=0.5)

    def test_a_loop_carries_its_last_note_over_the_seam(self):
        samples = bake("synth 0.5 sine 441.7 pad 0.75", loop="yes")
        across = samples[-500:] + samples[:500]
        steps = [abs(b - a) for a, b in zip(across, across[1:])]
        self.assertAlmostEqual(decibels(across[:500]), decibels(across[500:]), delta=0.5)
        self.assertLessEqual(steps[499], max(steps[:499]) * 1.01)

    def test_a_bad_recipe_stops_the_bake_and_is_named(self):
        for layer in ("hum 1", "score absent.abc", "notes 0 100 c?d", "synth 1 sine 440 vol 0",
                      "synth 1 sine 5"):
            with self.subTest(layer), self.assertRaisesRegex(BakeError, r"sounds.ini \[a.mp3\]"):
                bake(layer)
