"""The puppet maker's materials: dyed hide that lets the lamp through, the holes cut in it, and rivets."""
from brushwork.curves import polyline, rosette, spline
from brushwork.pen import darker, disc, lighter, line, rightward, shape
from troupe.dyes import GOLD, INK

LAMPLIGHT = "#fff3cf"
EDGE = "#2a140e"


def hide(path, dye):
    return shape(path, rightward(darker(dye, 0.16), lighter(dye, 0.14), dye), EDGE, 1.9, 0.94)


def inlay(path, dye):
    return shape(path, dye, EDGE, 1.2)


def slits(path, width=1.5):
    return line(path, LAMPLIGHT, width)


def punched(points, steps=3, size=2.4):
    """A row of round holes along a curve."""
    return slits("".join(polyline([point]) + "h.1" for point in spline(points, steps)), size)


def scales(left, top, columns, rows, dye):
    """Rows of crescents, the cut that stands for mail."""
    cuts = "".join(f"M{left + row % 2 * 3.5},{top + row * 6}" + "q3.5,6 7,0" * (columns - row % 2)
                   for row in range(rows))
    return line(cuts, ink_or_light(dye), 1.5)


def flower(x, y, radius, dye):
    return shape(rosette(x, y, radius, 6), LAMPLIGHT, EDGE, 0.9) + disc(x, y, radius * 0.38, dye)


def ink_or_light(dye):
    """Cuts vanish in pale hide, so there they are inked."""
    return darker(dye, 0.5) if int(dye[3:5], 16) > 0xb8 else LAMPLIGHT


def rivet(x=0, y=0):
    return disc(x, y, 2.8, GOLD, INK, 1.3)
