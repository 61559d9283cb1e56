"""Shoulders and chest of a bust, what stands behind them, and the clouds that they rise from."""
from brushwork.curves import arc, brush, even, rosette, spread
from brushwork.pen import darker, disc, downward, glow, lighter, line, mirrored, outward, place, shape, symmetric
from troupe.dyes import BRONZE, CHALK, CREAM, GOLD, INK, STEEL
from troupe.ornaments import blossom, jewel, pearl, pennant, plume, scroll, taiji

TORSO = symmetric("M0,70L44,72Q70,98 118,108Q156,120 166,246L0,246")


def _cloth(path, colour):
    return shape(path, downward(lighter(colour, 0.15), colour, darker(colour, 0.35)), INK, 2)


def _scales(left, right, top, bottom):
    return line("".join(f"M{x + row % 2 * 7},{y}q7,14 14,0" for row, y in enumerate(range(top, bottom, 9))
                        for x in range(left, right, 14)), GOLD, 1.4)


def _cloud_collar(colour):
    lobes = symmetric("M0,76L46,72Q70,94 104,102Q114,126 88,132Q84,158 52,150Q34,176 14,164L0,174")
    return (_cloth(lobes, colour) + place(line(lobes, GOLD, 2.4), y=9, scale=0.92)
            + mirrored(scroll(86, 116, 9, GOLD), scroll(62, 134, 10, GOLD), scroll(28, 146, 10, GOLD)))


def _lapels(colour):
    return (shape("M-36,70L0,128L36,70Z", CHALK, INK) + brush("-42,74 -20,112 12,146", 19, colour, even, edge=INK)
            + brush("42,74 14,122 -40,174 -70,240", 19, colour, even, edge=INK)
            + line("M42,76Q32,98 14,122T-40,174Q-56,200 -70,240", GOLD, 2))


def armour(role):
    guard = "M92,104Q140,92 168,128Q186,160 180,200Q166,190 156,204Q142,188 128,198Q118,180 104,184Q108,140 92,104Z"
    return (_cloth(TORSO, role.cloth) + mirrored(_scales(0, 110, 150, 240))
            + mirrored(shape(guard, role.trim, INK, 2),
                       place(_cloth(guard, role.cloth), line(guard, GOLD, 3), x=27, y=24, scale=0.8),
                       _scales(120, 150, 156, 172), jewel(134, 132, 8, role.trim))
            + _cloud_collar(role.trim) + shape(symmetric("M0,70L42,70Q40,104 0,112"), CHALK, INK)
            + shape(rosette(0, 196, 40, 12), GOLD, INK)
            + disc(0, 196, 26, outward(CHALK, STEEL, darker(STEEL)), BRONZE, 3))


def robe(role):
    if role.has("trigrams"):
        badge = taiji(0, 0, 12) + "".join(
            place(line("M-5,-18H5M-5,-22H-2M2,-22H5M-6,-26H6", role.trim, 2), turn=turn) for turn in range(0, 360, 45))
    else:
        badge = (disc(0, 0, 28, darker(role.cloth, 0.2), GOLD, 2.4) + jewel(0, 0, 4, role.trim)
                 + "".join(scroll(x, y, 8, GOLD, 1.8, 72 * i) for i, (x, y) in enumerate(arc(17, 0, 288, 5))))
    return (_cloth(TORSO, role.cloth) + mirrored(place(badge, x=106, y=158),
                                                 line("M140,150Q136,200 146,240", INK, 1.4, 0.5),
                                                brush("56,86 70,150 66,246", 13, role.trim, even, edge=INK))
            + _lapels(role.trim))


def tunic(role):
    return (_cloth(TORSO, role.cloth) + _lapels(darker(role.cloth))
            + mirrored(_cloth("M92,102Q146,100 162,160Q126,146 100,156Z", darker(role.cloth, 0.45)),
                       *(pearl(x, 132 + (x - 108) / 4, 3.2) for x in spread(108, 144, 4)))
            + _cloth(symmetric("M0,84L48,70Q66,84 68,100Q36,132 0,138"), role.trim)
            + mirrored(brush("0,134 18,160 20,196", 20, role.trim, edge=INK)) + disc(0, 136, 10, role.trim, INK))


def gown(role):
    fringe = "".join(line(f"M{x:.0f},{y:.0f}v34", role.trim, 2) + pearl(x, y + 36, 3)
                     for x, y in ((x, 164 - x * x / 220) for x in spread(6, 100, 11)))
    return place(_cloth(TORSO, role.cloth), mirrored(fringe, blossom(128, 170, 15, CHALK),
                                                     blossom(112, 206, 11, role.trim)),
                 _cloud_collar(lighter(role.cloth, 0.6)), shape(symmetric("M0,66L32,66Q34,100 0,108"), CHALK, INK),
                 jewel(0, 120, 8, role.trim), scale=0.86, scale_y=1)


COSTUMES = {dress.__name__: dress for dress in (armour, robe, tunic, gown)}


def backdrop(role):
    """A warm light that sets dark hair off from a dark panel, and the flags and plumes of a warrior."""
    behind = ""
    if role.has("flags"):
        behind += "".join(place(pennant(role.cloth, role.trim), x=x, y=y, turn=turn, scale=1.5)
                          for x, y, turn in ((52, 40, 15), (62, 132, 21)))
    if role.has("plumes"):
        behind += plume("22,-100 48,-168 108,-202 168,-176 190,-104", 15)
    return glow(0, -30, 180, GOLD, 0.4) + mirrored(behind)


def streamers(role):
    """The long silk bands that hang from the headdress of a person of rank."""
    if not role.has("streamers"):
        return ""
    return mirrored(shape("M72,0H88L102,176L90,192L78,176Z", CREAM, INK),
                    *(scroll(80 + y / 19, y, 6, role.trim, 1.6) for y in range(84, 176, 20)))


def clouds():
    # A bust stands at a quarter of the screen's width, so the outermost puff keeps within 155 of its middle: the
    # dialogue's text box hides all of it.
    puffs = ((134, 240, 19), (111, 232, 25), (81, 238, 23), (53, 240, 20), (27, 244, 17), (0, 245, 16))
    return mirrored(*(disc(x, y, size, downward(CHALK, "#e6cf9f"), BRONZE, 1.8)
                      + scroll(x, y, size * 0.68, BRONZE, 1.6, 140)
                      for x, y, size in puffs[:-1])) + blossom(*puffs[-1], GOLD)
