"""The effects of stratagems: fire, water, wind, thunder and medicine."""
import math

from brushwork.curves import brush, polyline, spread
from brushwork.pen import disc, downward, faded, glow, line, place, shape, symmetric
from effects.elements import FEET, HEART, burst, chances, eddy, flame, phase, ripple, rising, sparkle, swell, swift
from troupe.dyes import BLUE, CHALK, GOLD, GREEN, INK, JADE, NAVY, ORANGE, PINK, PURPLE, RED, SKY, TEAL
from troupe.ornaments import scroll


def fire(t):
    flames = ""
    for index, (x, y, height) in enumerate(((0, -3, 78), (-17, -1, 54), (18, -1, 58), (-29, 2, 30), (30, 2, 32),
                                            (-7, 5, 36), (11, 6, 28))):
        life = phase(t, index * 0.025, 0.85 + index * 0.025)
        if 0 < life < 1:
            flames += faded(4 * (1 - life), flame(x, FEET + y - 12 * life ** 3, height * swell(life ** 0.7),
                                                  t * 22 + index * 2))
    embers = rising(t, 16, 76, 30, 84, lambda x, y, size: glow(x, y, 3.4 * size, ORANGE) + disc(x, y, 0.9 * size, RED))
    smoke = "".join(glow(30 * (a - 0.5), -10 - 30 * t * b, 16 + 8 * c, INK, 0.3) for a, b, c in chances(5, 4))
    return (faded(swell(phase(t, 0.4, 1)), smoke) + glow(0, 20, 44, ORANGE, 0.7 * swell(t)) + ripple(t, RED, 50)
            + flames + faded(swell(t), embers))


def heal(t):
    petal = shape(symmetric("M0,-24Q11,-12 0,0"), downward(PINK, CHALK), "#c9507a", 0.5, 0.9)
    lotus = place(*(place(petal, turn=turn * swift(t)) for turn in (-84, 84, -56, 56, -28, 28, 0)), y=FEET + 3,
                  scale=1.2, scale_y=0.85)
    ribbons = "".join(eddy(FEET - 8 - 50 * t + lag, 24, 600 * t + lag * 14, 3.4, JADE) for lag in (0, 13))
    return ripple(t, JADE, 42) + faded(swell(t), glow(0, HEART, 32, JADE, 0.55, 1.4), lotus, ribbons,
                                       rising(t * 0.7, 9, 54, FEET, 76, lambda x, y,
                                              size: sparkle(x, y, 4.6 * size, GREEN)))


def _bolt(seed, x, length, breadth):
    jumps = chances(seed, 9)
    points = [(x * index / 8 + (-1) ** index * (2 + 7 * a) * (index % 8 > 0), -44 + length * index / 8) for index,
              (a, _, _) in enumerate(jumps)]
    path = polyline(points)
    return (line(path, PURPLE, breadth * 3.6, 0.25) + line(path, PURPLE, breadth * 1.7)
            + line(path, CHALK, breadth * 0.8))


def lightning(t):
    cloud = "".join(disc(x * (0.7 + 0.3 * swift(t)), y, size, NAVY, INK, 0.6)
                    + scroll(x * (0.7 + 0.3 * swift(t)), y, size * 0.7, SKY, 0.7, 200 * t)
                    for x, y, size in ((-31, -45, 7), (31, -45, 7), (-19, -48, 10), (19, -48, 10), (0, -49, 12)))
    flicker = round(t * 14)
    bolts = _bolt(flicker, -26, 62, 1) + _bolt(flicker + 20, 28, 72, 1) + _bolt(flicker + 40, 0, 90,
                                                                                2.8) if 0.15 < t < 0.72 else ""
    return (glow(0, 4, 50, PURPLE, swell(phase(t, 0.1, 0.85)) * (0.3 + 0.2 * (flicker % 2)))
            + ripple(phase(t, 0.2, 1), PURPLE, 50) + bolts
            + faded(1.2 * swell(phase(t, 0, 0.5)), cloud) + burst(phase(t, 0.2, 1), "#a879e8", 30, y=22))


def _breaker():
    body = "M-62,0C-40,-6 -34,-48 -2,-52C18,-54 30,-40 24,-28C20,-38 6,-38 4,-26C2,-12 20,-4 44,0Q-8,10 -62,0Z"
    currents = line("M-44,-2C-28,-14 -26,-42 -2,-46M-30,0C-18,-12 -20,-36 0,-41M-16,1C-8,-8 -12,-26 -2,-34M0,2Q-4,-6 -3,-16", CHALK, 0.8, 0.8)
    foam = "".join(disc(x, y, size, CHALK, BLUE, 0.5) + scroll(x, y, size * 0.65, SKY, 0.6)
                   for x, y, size in ((-18, -45, 3), (-11, -50, 4), (25, -28, 3.4), (26, -35, 4.6), (-2, -52, 5),
                                      (20, -44, 5.6), (9, -50, 6)))
    return shape(body, downward(NAVY, BLUE, (SKY, 0.9), (SKY, 0.1))) + currents + foam


def flood(t):
    water = ""
    for start, y, size in ((0.1, 6, 0.85), (0, 48, 1.05), (0.18, 90, 0.9)):
        age = phase(t, start, start + 0.82)
        x = -46 + 84 * age
        spray = "".join(disc(x + 20 + 22 * a * age, y - 58 * b * swell(age), 0.7 + 1.5 * c, CHALK, BLUE, 0.4) for a, b,
                        c in chances(y, 9))
        water += faded(1.5 * swell(age), place(_breaker(), x=x, y=y, scale=size * 0.9,
                                               scale_y=size * (0.15 + 0.95 * swell(age))), spray)
    return water


def whirlwind(t):
    funnel = "".join(place(eddy(y, (9 + index * 4.6) * (0.5 + 0.5 * swift(t)), 1100 * t + index * 130, 3 + index * 0.5,
                                (TEAL, INK, JADE)[index % 3]),
                           x=4 * math.sin(t * 12 + index * 0.8)) for index, y in enumerate(spread(FEET - 2, -32, 9)))
    leaves = "".join(place(brush("-4,0 0,-1 4,0", 3, (GREEN, GOLD)[c > 0.5]),
                           x=(22 + 28 * b) * math.cos(14 * t + 7 * a),
                           y=FEET - 60 * b - 24 * t, turn=700 * t + 360 * c) for a, b, c in chances(11, 12))
    return ripple(t, TEAL, 46) + faded(1.2 * swell(t), glow(0, 6, 40, JADE, 0.35, 1.3), funnel, leaves)
