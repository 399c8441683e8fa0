"""Bends an arm to wherever an animation puts its hand.

The arm is solved in three dimensions and seen from the front, so a hand at the chest or the mouth has
its elbow low and its forearm foreshortened, and the elbow never flips from one side to the other.
"""

import dataclasses
import math

DRAWN_LENGTH = 100

_PARTS = ("shoulder", "upper_arm", "elbow", "forearm", "hand", "palm")
_LONGEST_STRETCH = 1.15
_TIGHTEST_FOLD = 0.68
_ELBOW_LEANS = (0.6, 1.0, -0.3)  # outward, down, towards the viewer


@dataclasses.dataclass
class Pose:
    """A bone in its parent's space."""

    x: float
    y: float
    turn: float = 0
    scale_x: float = 1
    scale_y: float = 1


class Arm:
    """Six bones named after `side`. Only the hand is moved by hand; it never turns, so what it holds
    stays upright, while the palm turns with the forearm. Shoulder, elbow and hand are a chain, so the arm
    stays in one piece while the engine fades from one animation to another."""

    def __init__(self, side, upper_length, lower_length, outward):
        self.bones = [f"{part}_{side}" for part in _PARTS]
        self.shoulder, self.upper_arm, self.elbow, self.forearm, self.hand, self.palm = self.bones
        self._upper, self._lower, self._outward = upper_length, lower_length, outward

    def bend(self, poses):
        """Poses the arm's bones for the hand's place, which comes counted from the shoulder. A hand that is
        out of reach is drawn in."""
        shoulder, upper_arm, elbow, forearm, hand, palm = (poses[name] for name in self.bones)
        x, y = hand.x, hand.y
        within_reach = min(1, _LONGEST_STRETCH * (self._upper + self._lower) / max(math.hypot(x, y), 1))
        x, y = x * within_reach, y * within_reach
        elbow_x, elbow_y = self._elbow(x, y)

        shoulder.turn, upper_arm.scale_y = _aim(elbow_x, elbow_y)
        forearm_turn, forearm.scale_y = _aim(x - elbow_x, y - elbow_y)
        elbow.y, elbow.turn = upper_arm.scale_y * DRAWN_LENGTH, forearm_turn - shoulder.turn
        hand.x, hand.y, hand.turn = 0, forearm.scale_y * DRAWN_LENGTH, -forearm_turn
        palm.turn += forearm_turn

    def _elbow(self, x, y):
        """Where the elbow is seen, from the shoulder, for a hand seen at x, y."""
        length = self._upper + self._lower
        depth = math.sqrt(max(0, (_TIGHTEST_FOLD * length) ** 2 - x * x - y * y))
        reach = math.hypot(x, y, depth)
        if reach >= length:
            return x * self._upper / length, y * self._upper / length
        axis = (x / reach, y / reach, depth / reach)
        lean = (_ELBOW_LEANS[0] * self._outward, *_ELBOW_LEANS[1:])
        lean_along = sum(a * b for a, b in zip(axis, lean))
        across = [b - lean_along * a for a, b in zip(axis, lean)]
        along = (reach ** 2 + self._upper ** 2 - self._lower ** 2) / (2 * reach)
        aside = math.sqrt(max(0, self._upper ** 2 - along ** 2)) / math.hypot(*across)
        return along * axis[0] + aside * across[0], along * axis[1] + aside * across[1]


def _aim(x, y):
    """The turn and the scale that lay a piece drawn hanging down along x, y."""
    return math.degrees(math.atan2(-x, y)), max(math.hypot(x, y) / DRAWN_LENGTH, 0.05)
