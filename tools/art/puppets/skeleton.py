"""A pose, and the joints that follow from it. The origin is on the ground; points are complex numbers, y down."""
import cmath
import math
from typing import NamedTuple


class Pose(NamedTuple):
    hip: complex = -68j
    lean: float = 0
    nod: float = 0
    front_foot: complex = 33 - 10j
    back_foot: complex = -37 - 10j
    hand: complex = 0  # the hands are measured from the chest
    off_hand: complex = 0
    aim: float = 0
    off_aim: float = 0
    sway: float = 0  # how far flags, plumes and beard lag behind
    pull: float = 0  # the bowstring is held above one half
    flash: float = 0  # the trail of a blow or the light of a spell

    def but(self, **changes):
        return self._replace(**changes)

    def moved(self, by):
        return self.but(hip=self.hip + by, front_foot=self.front_foot + by, back_foot=self.back_foot + by)

    def towards(self, other, share):
        return Pose(*(a + (b - a) * share for a, b in zip(self, other)))


def turned(point, degrees):
    return point * cmath.rect(1, math.radians(degrees))


def heading(start, end):
    return math.degrees(cmath.phase(end - start))


def reach(root, target, upper, lower, bend):
    """The middle joint and the end of a two-piece limb that reaches for the target; `bend` is 1 or -1."""
    distance = min(max(abs(target - root), abs(upper - lower) + 1), upper + lower - 0.01)
    direction = turned(1, heading(root, target))
    angle = math.acos((upper ** 2 + distance ** 2 - lower ** 2) / (2 * upper * distance))
    return root + direction * cmath.rect(upper, bend * angle), root + direction * distance
