"""Skeletons, baked from a small rig and judged by their JSON and atlas."""

import cmath
import itertools
import json
import math
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from baker import skeletons
from baker.job import BakeError
from baker.skeletons.arm import DRAWN_LENGTH, Arm, Pose
from baker.skeletons.atlas import Region, pack

DRAWINGS = """<svg xmlns="http://www.w3.org/2000/svg">
  <rect id="flag-red" x="40" y="-80" width="40" height="20" fill="red"/>
  <rect id="flag-blue" x="40" y="-80" width="40" height="20" fill="blue"/>
</svg>"""

RIG = """skeleton flag origin=0,100 scale=2
drawings flag.svg
bone pole root 40,-40
slot flag pole flag-red flag-blue
"""


class BakedSkeletonTest(unittest.TestCase):
    def bake(self, more=""):
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (root / "skeletons").mkdir()
        (root / "skeletons/flag.svg").write_text(DRAWINGS)
        (root / "skeletons/flag.rig").write_text(RIG + more)
        for job in skeletons.jobs(root):
            (root / "ipad").mkdir()
            job.run(root)
        return json.loads((root / "ipad/flag.json").read_text())

    def test_a_drawing_is_trimmed_and_stays_where_it_was_drawn(self):
        skeleton = self.bake()
        pole, flag = skeleton["bones"][1], skeleton["skins"]["default"]["flag"]["flag-red"]
        self.assertEqual((pole["x"], pole["y"]), (80, 180))
        self.assertLess(math.dist((flag["x"], flag["y"]), (40, 60)), 6)
        self.assertIn(flag["width"], range(80, 96))
        self.assertIn(flag["height"], range(40, 56))

    def test_an_animation_holds_at_rest_what_others_move_but_an_overlay_does_not(self):
        animations = self.bake("animation raise 1\n  0-0.5 shift pole 0,-10\n"
                               "animation still 2\n"
                               "animation swap 1 overlay=yes\n  0.5 show flag=blue\n")["animations"]
        self.assertEqual(animations["raise"]["bones"]["pole"]["translate"][-1], {"time": 1, "x": 0, "y": 20})
        still = animations["still"]
        self.assertEqual(still["bones"]["pole"]["translate"], [{"time": 0, "x": 0, "y": 0}])
        self.assertEqual(still["slots"]["flag"]["attachment"], [{"time": 0, "name": "flag-red"}])
        self.assertEqual(still["bones"]["root"]["rotate"][-1]["time"], 2)
        self.assertNotIn("pole", animations["swap"]["bones"])

    def test_a_spin_has_keys_close_enough_to_turn_the_right_way(self):
        skeleton = self.bake("animation spin 2\n  turn pole 1440\n")
        keys = skeleton["animations"]["spin"]["bones"]["pole"]["rotate"]
        self.assertEqual(keys[-1]["angle"], -1440)
        for before, after in itertools.pairwise(keys):
            self.assertTrue(0 <= before["angle"] - after["angle"] < 180)

    def test_a_motion_is_stretched_and_repeated_over_its_span(self):
        skeleton = self.bake("motion knock\n  0.5 event tap\nanimation visit 4\n  1-3 play knock x2\n")
        self.assertEqual([key["time"] for key in skeleton["animations"]["visit"]["events"]], [1.5, 2.5])
        self.assertIn("tap", skeleton["events"])

    def test_a_prop_has_no_size_until_it_is_brought(self):
        animations = self.bake("layer top\nprop pennant pole flag-blue layer=top\n"
                               "animation hoist 1\n  0.51-1 bring pennant\nanimation still 1\n")["animations"]
        for name, animation in animations.items():
            keys = animation["bones"]["pennant"]["scale"]
            self.assertEqual({key["x"] for key in keys if key["time"] < 0.51}, {0}, name)

    def test_a_fault_names_its_line(self):
        for more, report in [
            ("bone tip mast\n", "flag.rig:5: there is no bone mast"),
            ("bone tip\n", "flag.rig:5: bone: missing"),
            ("bone tip pole $top\n", "flag.rig:5: there is no variable top"),
            ("animation a 1\n  show flag=green\n", "flag.rig:6: the slot flag has no picture green"),
            ("animation a 1\n  0.5-2 turn pole 5\n", "flag.rig:6: 0.5-2 does not lie within 0-1"),
        ]:
            with self.subTest(more), self.assertRaises(BakeError) as raised:
                self.bake(more)
            self.assertIn(report, str(raised.exception))


class ArmTest(unittest.TestCase):
    def test_the_hand_arrives_upright_at_the_end_of_an_unbroken_arm(self):
        arm = Arm("r", 100, 90, outward=1)
        for x, y in itertools.product(range(-300, 301, 50), repeat=2):
            poses = {name: Pose(0, 0) for name in arm.bones} | {arm.hand: Pose(x, y)}
            arm.bend(poses)
            shoulder, upper_arm, elbow, forearm, hand, _ = poses.values()
            place, turn = 0j, 0
            for joint, piece, next_joint in (shoulder, upper_arm, elbow), (elbow, forearm, hand):
                self.assertEqual((next_joint.x, next_joint.y), (0, piece.scale_y * DRAWN_LENGTH), (x, y))
                turn += joint.turn
                place += cmath.rect(next_joint.y, math.radians(turn + 90))
            self.assertAlmostEqual(turn + hand.turn, 0)
            self.assertLess(abs(place), 220, (x, y))
            if math.hypot(x, y) < 190:
                self.assertLess(abs(place - complex(x, y)), 5, (x, y))


class PackingTest(unittest.TestCase):
    def test_regions_lie_apart_and_on_the_page(self):
        regions = [Region(str(n), (0, 0), 20 + n * 37 % 300, 20 + n * 53 % 200) for n in range(40)]
        width, height = pack(regions)
        for a in regions:
            self.assertTrue(a.x + a.width <= width and a.y + a.height <= height)
        for a, b in itertools.combinations(regions, 2):
            self.assertTrue(a.x + a.width <= b.x or b.x + b.width <= a.x
                            or a.y + a.height <= b.y or b.y + b.height <= a.y)
