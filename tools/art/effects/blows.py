"""The effects of weapons."""
import math

from brushwork.curves import arc, brush, comet, leaf, polar, polyline, spread, tail
from brushwork.pen import faded, glow, line, place, shape
from effects.elements import FEET, HEART, burst, chances, dart, phase, ripple, stroke, swell, swift
from troupe.dyes import BLUE, BROWN, CHALK, GOLD, GREEN, INK, JADE, ORANGE, RED, SKY


def _cut(t, colour, radius=56, breadth=8):
    """A crescent that is drawn through the origin and then dries away."""
    if not 0 < t < 1:
        return ""
    head, end = -48 + 96 * swift(phase(t, 0, 0.4)), -50 + 50 * phase(t, 0.35, 1)
    bristles = "".join(brush(arc(radius + off, end + 4, head - off, 6, -radius), 0.9, INK, comet, opacity=0.6)
                       for off in (7, 10))
    return faded(3 * (1 - t), stroke(arc(radius, end, head, 7, -radius), breadth * (1 - 0.7 * t), colour), bristles)


def slash(t):
    return (place(_cut(phase(t, 0, 0.75), RED), y=HEART, x=3, turn=-38)
            + place(_cut(phase(t, 0.2, 1), ORANGE), y=HEART, x=3, turn=48)
            + burst(phase(t, 0.15, 1), ORANGE, 28))


def thrust(t):
    head, end = -30 + 88 * swift(phase(t, 0, 0.5)), -60 + 112 * phase(t, 0.25, 1)
    lances = "".join(stroke([(end + lag, HEART + y * 1.6), (head - lag, HEART + y)], breadth * (1 - 0.8 * t), colour)
                     for y, lag, breadth, colour in ((-7, 16, 3, SKY), (7, 20, 3, SKY), (0, 0, 10, BLUE)))
    rings = "".join(place(ripple(phase(t, start, start + 0.6), SKY, size, 0), x=x, y=HEART, turn=90)
                    for start, x, size in ((0.1, 0, 28), (0.2, 16, 20), (0.3, 30, 13)))
    return rings + faded(3 * (1 - t), lances) + burst(phase(t, 0.12, 0.9), SKY, 25)


def smash(t):
    drop, after = phase(t, 0, 0.25), phase(t, 0.18, 1)
    blow = faded(1 - phase(t, 0.25, 0.5), stroke([(-26, -56), (-8, -34 + 20 * drop), (0, -20 + 62 * drop)], 12, ORANGE))
    if not after:
        return blow
    cracks = "".join(brush([(0, 0), polar(18, turn + 14), polar(30, turn - 6), polar(50, turn + 4)], 5, INK, tail, 1)
                     for turn in range(10, 360, 50))
    stones = "".join(place(shape("M-3,-2L1,-3L4,0L1,3L-3,2Z", BROWN, INK, 0.5), x=(a - 0.5) * 100 * after,
                           y=FEET - (30 + 40 * b) * math.sin(after * 2.8), turn=500 * after * c, scale=0.5 + c)
                     for a, b, c in chances(3, 11))
    return (faded(2.5 * (1 - after), place(cracks, y=FEET, scale_y=0.3), stones) + ripple(after, ORANGE, 58) + blow
            + burst(after, GOLD, 36, y=22))


def arrow(t):
    flight = phase(t, 0, 0.3)
    x, y = -36 + 38 * flight, HEART - 5 * (1 - flight)
    streak = faded(1 - phase(t, 0.3, 0.55), brush([(-63, y - 8), (x, y)], 6, GOLD, comet))
    return (streak + faded(3 * (1 - t), dart(x, y, 7 + 5 * math.sin(t * 40) * (flight == 1)))
            + burst(phase(t, 0.22, 1), GOLD, 22))


def arrow_rain(t):
    volley = ""
    for index, (a, _, c) in enumerate(chances(10, 30)):
        x, y, start = -56 + 100 * (index * 0.618 % 1), 96 * ((index * 0.41 + 0.2 * a) % 1) - 4, index * 0.017
        fall = 1 - phase(t, start, start + 0.22)
        if fall < 1:
            tip = x - 30 * fall, y - 56 * fall
            trail = brush([(tip[0] - 20, tip[1] - 36), tip], 3.4, ORANGE, comet, opacity=0.7) if fall else ""
            volley += faded(4 * (1 - fall), trail, place(dart(0, 0, 56 + 10 * c), x=tip[0], y=tip[1], scale=0.8))
            landed = phase(t, start + 0.2, start + 0.5)
            volley += burst(landed, ORANGE, 12, x, y) if index % 2 else place(ripple(landed, INK, 11, y), x=x)
    return faded(6 * (1 - t), volley)


def _dragon_head():
    return (brush("-4,-5 -14,-15 -26,-16", 4, GOLD, tail, edge=INK, width=0.5)
            + brush("0,-6 -7,-18 -16,-23", 3.4, GOLD, tail, edge=INK, width=0.5)
            + shape("M-4,-7L-20,-8L-14,-3L-24,1L-14,3L-20,11L-9,8L-8,16L0,8Z", ORANGE, INK, 0.6)
            + shape("M4,1L18,-1L15,8L3,6Z", RED) + shape("M16,-1L15,4L13,0L11,3L9,0ZM16,9L15,5L13,8Z", CHALK)
            + shape("M-9,-5Q-2,-12 6,-7L14,-6Q19,-11 22,-5L21,-1L5,1Q4,6 18,9L16,12Q0,12 -9,5Z", JADE, INK, 0.8)
            + shape("M0,-6L7,-4Q3,0 0,-6Z", GOLD, INK, 0.6) + line("M19,-4Q26,-16 14,-18M18,-2Q28,6 22,16", INK, 0.6))


def _dragon(t):
    def track(s):
        return -92 + 170 * s, 14 - 30 * math.sin(s * 8.5)

    spine = [track(s) for s in spread(t - 0.62, t, 22) if s > -0.04]
    if len(spine) < 3:
        return ""
    (x0, y0), (x, y) = spine[-2:]

    def girth(share):
        return leaf(0.78 * share)

    return (place(brush(spine, 13, ORANGE, lambda share: girth(share) * (1 + 0.35 * math.sin(share * 130)), 4), y=-2.5)
            + brush(spine, 13, GREEN, girth, edge=INK, width=0.8) + place(brush(spine, 4, GOLD, girth), y=3)
            + line("".join(polyline([(px + 1, py - 3.5), (px - 1.5, py - 1), (px + 1, py + 1)]) for px,
                           py in spine[3:]), JADE, 0.8)
            + place(_dragon_head(), x=x, y=y, turn=0.6 * math.degrees(math.atan2(y - y0, x - x0))))


def dragon_crescent(t):
    return (glow(-10, HEART, 80, JADE, 0.55 * swell(t))
            + place(_cut(phase(t, 0.25, 1), JADE, 92, 17), y=HEART, x=10, turn=-16)
            + burst(phase(t, 0.4, 1), JADE, 48) + faded(6 * (1 - t), _dragon(0.1 + 0.88 * t)))


def war_cry(t):
    waves = ""
    for start, colour in ((0, RED), (0.16, GOLD), (0.32, RED)):
        age = phase(t, start, start + 0.68)
        if 0 < age < 1:
            waves += faded(2 * (1 - age), *(stroke(arc(8 + 50 * swift(age), turn, turn + 100, 6), 7 * (1 - age), colour)
                                            for turn in spread(start * 300, start * 300 + 240, 3)))
    rays = "".join(brush([polar(14 + 36 * t, 22.5 * i), polar(26 + (22 + 14 * a) * swift(t), 22.5 * i)], 2.6, INK,
                         comet)
                   for i, (a, _, _) in enumerate(chances(12, 16)))
    return place(faded(swell(t), glow(0, 0, 48, ORANGE, 0.6), rays), waves, y=4) + ripple(t, RED, 54)
