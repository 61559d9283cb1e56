"""The loops that cling to a unit while a state lasts. They are shown smaller than blows, so the feet lie lower."""
import math

from brushwork.curves import arc, polar, rosette, star
from brushwork.pen import disc, downward, faded, glow, outward, place, shape
from effects.elements import eddy, flame, rising, sparkle
from troupe.dyes import BRONZE, CHALK, GOLD, GREEN, INK, JADE, NAVY, ORANGE, PURPLE, RED, SKY

FEET = 69
CHEVRON = "M-5,3L0,-3L5,3V7L0,1.5L-5,7Z"


def _pulse(t):
    return 0.75 + 0.25 * math.sin(2 * math.pi * t)


def burning(t):
    return (glow(0, FEET - 4, 30, ORANGE, 0.6 * _pulse(t), 0.4)
            + rising(t, 6, 44, FEET + 2, 34, lambda x, y, size: flame(x, y, 20 * size, y / 3)))


def poisoned(t):
    def bubble(x, y, size):
        return disc(x, y, 3.6 * size, outward((JADE, 0.5), PURPLE), INK, 0.4) + disc(x - size, y - size, 0.8, CHALK)

    return glow(0, FEET - 4, 32, PURPLE, 0.6 * _pulse(t), 0.4) + rising(t, 8, 46, FEET, 62, bubble)


def stunned(t):
    stars = (polar(20, 120 * (t + index)) for index in range(3))
    return eddy(-12, 20, 360 * t, 2, GOLD) + "".join(shape(star(x, -12 + y * 0.3, 5 + y / 16, 2.2, 5), GOLD, INK, 0.6)
                                                     for x, y in stars)


def shielded(t):
    bell = disc(0, 0, 40, outward((SKY, 0), (SKY, 0.03), (SKY, 0.1), (SKY, 0.5)), SKY, 0.9)
    studs = "".join(shape(rosette(x, y, 3.4), CHALK, NAVY, 0.5) for x, y in arc(40, 60 * t, 60 * t + 300, 6))
    return place(faded(_pulse(t), bell), studs, y=25, scale_y=1.2)


def strengthened(t):
    return glow(0, FEET, 32, RED, 0.5, 0.3) + rising(t, 5, 56, FEET - 6, 52, lambda x, y,
                                                     size: place(shape(CHEVRON, RED, GOLD, 0.7), x=x, y=y, scale=size))


def weakened(t):
    return glow(0, FEET, 32, NAVY, 0.5, 0.3) + rising(t, 5, 56, 14, -52, lambda x, y, size: place(shape(CHEVRON, NAVY, SKY, 0.7), x=x, y=y, scale=-size))


def mending(t):
    return glow(0, FEET, 32, JADE, 0.6, 0.3) + rising(t, 6, 52, FEET, 64, lambda x, y,
                                                      size: sparkle(x, y, 4.6 * size, GREEN))


def super_ready(t):
    seal = place(shape(star(0, 0, 40, 31, 12, 30 * t), None, ORANGE, 2.4), disc(0, 0, 28, None, BRONZE, 1.6), y=FEET,
                 scale_y=0.26)
    rays = rising(t, 9, 60, FEET, 56, lambda x, y,
                  size: shape(f"M{x:.1f},{y - 24 * size:.1f}l1.8,8L{x:.1f},{y:.1f}l-1.8,{8 - 24 * size:.1f}Z",
                                                             downward(CHALK, GOLD, ORANGE)))
    return glow(0, 30, 38, GOLD, 0.45 * _pulse(t), 1.3) + glow(0, FEET, 42, GOLD, 0.8, 0.26) + seal + rays
