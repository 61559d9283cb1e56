"""Ornaments that busts and puppets share."""
from brushwork.curves import brush, polyline, rosette, spiral, spline, tail
from brushwork.pen import darker, disc, lighter, line, outward, place, shape
from troupe.dyes import BRONZE, CHALK, CREAM, GOLD, INK, OCHRE


def pompom(x, y, radius, colour):
    fill = outward(lighter(colour, 0.35), colour, darker(colour, 0.15))
    return disc(x, y, radius, fill, darker(colour, 0.6), 1.1)


def pearl(x, y, radius):
    return disc(x, y, radius, CHALK, darker(BRONZE), 0.8)


def jewel(x, y, radius, colour):
    return (shape(rosette(x, y, radius * 1.9, 8), GOLD, darker(BRONZE), 1) + disc(x, y, radius, colour, INK, 1)
            + disc(x - radius / 3, y - radius / 3, radius / 3.5, CHALK, opacity=0.85))


def blossom(x, y, radius, colour):
    return (shape(rosette(x, y, radius, 6), colour, darker(colour, 0.55), 1)
            + shape(rosette(x, y, radius * 0.6, 6), lighter(colour, 0.55)) + disc(x, y, radius * 0.22, GOLD))


def scroll(x, y, radius, colour, width=1.6, start=0, turns=1.4):
    return line(polyline(spiral(x, y, radius, start, turns)), colour, width)


def taiji(x, y, radius):
    dark = "M0,-10A10,10 0 0 1 0,10A5,5 0 0 1 0,0A5,5 0 0 0 0,-10Z"
    return place(disc(0, 0, 10, CHALK, INK, 1), shape(dark, INK), disc(0, -5, 1.7, INK), disc(0, 5, 1.7, CHALK),
                 x=x, y=y, scale=radius / 10)


def plume(points, width, steps=8):
    """A pheasant's barred tail feather."""
    run = spline(points, steps)
    bars = ""
    for index in range(2, len(run) - 2):
        (x0, y0), (x, y), (x1, y1) = run[index - 1:index + 2]
        reach = width * tail(index / (len(run) - 1)) / 2 / abs(complex(x1 - x0, y1 - y0))
        dx, dy = (x1 - x0) * reach, (y1 - y0) * reach
        bars += polyline([(x + dy + dx, y - dx + dy), (x, y), (x - dy + dx, y + dx + dy)])
    return brush(points, width, lighter(OCHRE, 0.3), tail, edge=INK, width=1) + line(bars, INK, width / 5)


def pennant(cloth, trim):
    """One of the four flags on a general's back: its staff rises 100 from the origin and it flies to the right."""
    flames = "M0,-98Q10,-101 14,-92Q25,-94 28,-84Q39,-85 41,-75Q52,-74 58,-60Q48,-62 43,-55Q34,-58 29,-49Q19,-52 15,-43Q6,-46 0,-37Z"
    return (shape(flames, trim, INK, 1.3) + shape("M0,-90L42,-65L0,-46Z", cloth, GOLD, 1.8)
            + shape(rosette(13, -67, 8, 6), GOLD, INK, 0.7) + disc(13, -67, 2.6, CREAM) + line("M0,0V-100", INK, 2.2)
            + shape("M0,-113L3.5,-103L0,-98L-3.5,-103Z", GOLD, INK, 1))
