"""What effects are made of. Time runs from 0 to 1; the origin is a unit's chin, and blows come from the left."""
import math
import random

from brushwork.curves import arc, brush, comet, polar, star
from brushwork.pen import disc, downward, faded, glow, lighter, line, outward, place, shape
from troupe.dyes import CHALK, GOLD, INK, ORANGE, RED

HEART, FEET = 14, 46
FLAME = downward(RED, ORANGE, GOLD)


def phase(t, start, end):
    return min(1, max(0, (t - start) / (end - start)))


def swift(t):
    return 1 - (1 - t) ** 3


def swell(t):
    return max(0, math.sin(math.pi * t)) ** 0.6


def chances(seed, count):
    """Three fixed numbers from 0 to 1 for each of `count` things, the same in every frame."""
    source = random.Random(seed)
    return [(source.random(), source.random(), source.random()) for _ in range(count)]


def stroke(points, breadth, colour):
    """A loaded brush: ink beneath, colour, and a core of light."""
    def keen(share):
        return comet(share ** 0.72) ** 1.8

    layers = ((2, colour, 0.16), (1.45, colour, 0.3), (1, colour, 1), (0.7, lighter(colour, 0.5), 1), (0.4, CHALK, 1))
    return (place(brush(points, breadth * 0.6, INK, keen, opacity=0.8), x=breadth * 0.3, y=breadth * 0.3)
            + "".join(brush(points, breadth * share, fill, keen, opacity=opacity) for share, fill, opacity in layers))


def burst(t, colour, radius, x=0, y=HEART):
    """The flash of a blow, with sparks and drops of ink flying from it."""
    if not 0 < t < 1:
        return ""
    flash = glow(0, 0, radius, colour) + shape(star(0, 0, radius * 0.8, radius * 0.17, 7), CHALK, colour, 0.8)
    flying = ""
    for index, (a, b, c) in enumerate(chances(radius, 14)):
        angle, far = 360 * (index + a) / 14, radius * (0.6 + 0.8 * b) * swift(t)
        flying += brush([polar(far * (0.35 + 0.6 * t), angle), polar(far, angle)], 2.4 * (1 - t), colour, comet)
        flying += disc(*polar(far * 0.9, angle + 14, y=10 * t * t), (0.3 + c) * swell(t) * radius / 30, INK)
    return place(faded(1.3 - 2.2 * t, place(flash, scale=0.7 + t)), flying, x=x, y=y)


def ripple(t, colour, radius, y=FEET):
    """A ring that spreads over the ground."""
    if not 0 < t < 1:
        return ""
    return place(disc(0, 0, radius * swift(t), outward((colour, 0), (colour, 0.05), (colour, 0.2), (colour, 0.8)),
                      opacity=1 - t * t), y=y, scale_y=0.28)


def flame(x, y, height, flicker):
    lean = 5 * math.sin(flicker)
    tongue = (f"M0,0C-13,0 -15,-12 -9,-22Q-8,-16 -5,-16C-9,-28 {2 + lean:.1f},-30 {lean:.1f},-44"
              f"C{10 + lean:.1f},-34 5,-26 7,-20Q10,-22 {10 - lean / 3:.1f},-27C17,-14 13,0 0,0Z")
    return place(shape(tongue, FLAME, opacity=0.8), place(shape(tongue, downward(GOLD, CHALK)), scale=0.52, y=-1),
                 x=x, y=y, scale=height / 44 * (1 if math.sin(x * 7) > 0 else -1), scale_y=height / 44)


def sparkle(x, y, size, colour):
    return glow(x, y, size * 1.3, colour, 0.7) + shape(star(x, y, size, size / 4, 4), CHALK, colour, size / 9)


def rising(t, count, width, bottom, height, draw):
    """Things that float up and fade, each in its own turn, so that t = 1 meets t = 0."""
    things = ""
    for index, (a, b, _) in enumerate(chances(count, count)):
        age = (t + index * 0.382) % 1
        x = width * ((index + a) / count - 0.5) + 2 * math.sin(6 * age + 9 * b)
        things += faded(swell(age), draw(x, bottom - height * age, 0.6 + 0.6 * b))
    return things


def dart(x, y, turn):
    """An arrow whose point is at (x, y)."""
    return place(line("M-30,0H-3", INK, 1.1), shape("M0,0L-7,-2.4L-5.5,0L-7,2.4Z", CHALK, INK, 0.6),
                 shape("M-33,-2.6H-27L-24,0L-27,2.6H-33L-31,0Z", RED, INK, 0.4), x=x, y=y, turn=turn)


def eddy(y, radius, turn, breadth, colour, squash=0.3):
    """A stroke that circles a unit at one height."""
    points = [(px, y + py * squash) for px, py in arc(radius, turn, turn + 230, 9)]
    return brush(points, breadth, colour, comet) + brush(points, breadth * 0.35, lighter(colour, 0.85), comet)
