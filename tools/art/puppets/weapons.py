"""Weapons, each gripped at the origin and pointing right, and the manner in which each is used."""
from typing import Callable, NamedTuple

from brushwork.curves import arc, brush, polyline, rosette, tail
from brushwork.pen import disc, downward, line, place, shape
from puppets.leather import EDGE, flower, hide, inlay, punched, slits
from troupe.dyes import BROWN, CHALK, GOLD, GREEN, INK, IRON, JADE, ORANGE, PINK, RED, STEEL, WINE, YELLOW
from troupe.ornaments import taiji


def _blade(path):
    return shape(path, downward(CHALK, STEEL, "#8fa6b6"), EDGE, 1.5)


def _shaft(first, last, dye):
    return (line(f"M{first},0H{last}", EDGE, 5.6) + line(f"M{first},0H{last}", dye, 3)
            + disc(first, 0, 3.6, GOLD, EDGE, 1.2))


def _tassel(x):
    return inlay(f"M{x},-3Q{x - 10},-10 {x - 22},-4L{x - 16},0L{x - 24},6L{x - 15},6L{x - 19},14Q{x - 4},12 {x},3Z",
                 RED) + disc(x, 0, 3.6, GOLD, EDGE, 1.2)


def _hilt():
    return _shaft(-11, 8, WINE) + inlay("M7,-9Q14,0 7,9L12,8Q16,0 12,-8Z", GOLD)


def spear(role):
    return (_shaft(-50, 98, role.trim) + _blade("M98,0L107,-6.5L132,0L107,6.5Z") + line("M102,0H124", IRON, 1)
            + _tassel(97))


def serpent(_):
    return (_shaft(-50, 92, INK) + _blade("M92,-3Q99,-10 106,-4Q112,0 117,-5Q124,-8 134,-4L127,0L134,4Q124,0 119,4Q112,9 105,4Q99,-1 92,4Z")
            + _tassel(91))


def _crescent():
    return line("M-6,0V10M6,0V10", EDGE, 2.6) + _blade("M-19,22Q0,-4 19,22Q0,10 -19,22Z")


def halberd(_):
    return (_shaft(-50, 108, RED) + place(_crescent(), x=98) + place(_crescent(), x=98, scale_y=-1)
            + _blade("M108,0L114,-5L134,0L114,5Z") + _tassel(82))


def halberds(_):
    return _shaft(-14, 58, INK) + place(_crescent(), x=46) + _blade("M56,0L62,-5L80,0L62,5Z")


def glaive(role):
    return (_shaft(-52, 76, WINE) + _blade("M72,-4L92,-5L96,-14L102,-6Q120,-8 134,-22Q132,14 98,15L72,9Z")
            + brush("76,2 88,5 98,1 110,3 122,-4", 5, GREEN if role.cloth == GREEN else ORANGE, tail, 3)
            + inlay(rosette(72, 2, 9), GOLD) + _tassel(62))


def axe(role):
    return (_shaft(-52, 108, role.trim) + _blade("M88,-9H102Q102,10 116,20Q95,38 74,20Q88,10 88,-9Z")
            + flower(95, 12, 6, RED)
            + _blade("M107,-4L124,0L107,4Z") + _tassel(80))


def hammer(_):
    return (_shaft(-14, 46, WINE) + inlay("M74,-5L86,0L74,5Z", STEEL)
            + disc(59, 0, 19, downward(YELLOW, GOLD, BROWN), EDGE, 1.9)
            + line("M40,0H78M41,0Q59,-22 77,0Q59,22 41,0", EDGE, 1.2))


def sword(_):
    return (brush("-12,0 -18,8 -18,24", 6, RED, steps=3) + _blade("M10,-4H72L82,0L72,4H10Z") + line("M14,0H70", IRON, 1)
            + _hilt())


def sabre(_):
    return _blade("M10,-3Q40,-3 58,-10L62,-6L76,-14Q68,12 40,9L10,5Z") + line("M16,0Q40,2 58,-3", IRON, 1) + _hilt()


def whip(_):
    return (inlay("M10,-5L74,-3L80,0L74,3L10,5Z", IRON) + line("".join(f"M{x},-4V4" for x in range(20, 76, 9)), GOLD, 3)
            + _hilt())


def feathers(_):
    return (_shaft(-6, 14, BROWN) + inlay("M10,0Q22,-22 46,-18L44,-14L56,-11L52,-6L63,0L52,6L56,11L44,14L46,18Q22,22 10,0Z", CHALK)
            + line("M12,0L44,-14M12,0L52,-6M12,0L52,6M12,0L44,14", IRON, 1.1) + taiji(20, 0, 6))


def fan(_):
    return (hide(polyline([(0, 0), *arc(44, -56, 56, 9)]) + "Z", PINK)
            + inlay(polyline([(0, 0), *arc(18, -56, 56, 5)]) + "Z", GOLD)
            + punched(arc(39, -48, 48, 9), 1) + flower(28, 0, 7, RED))


def ribbon(role):
    return (brush("0,0 24,-4 42,12 32,32 50,48 70,40", 12, role.trim, steps=4, edge=EDGE, width=1.2, opacity=0.9)
            + _shaft(-6, 18, GOLD) + disc(32, 0, 16, CHALK, EDGE, 1.6, 0.92) + flower(32, 0, 10, PINK))


def gourd(_):
    return (_shaft(-66, 72, BROWN) + line("M70,0Q88,2 84,14", EDGE, 5) + line("M70,0Q88,2 84,14L76,17", BROWN, 2.6)
            + disc(53, 18, 11, ORANGE, EDGE, 1.6) + disc(68, 17, 7, ORANGE, EDGE, 1.6) + line("M62,11V24", RED, 3)
            + flower(53, 18, 5, JADE))


def banner(role):
    return (_shaft(-66, 92, BROWN) + hide("M88,2V32H40L28,28L38,22L26,17L38,12L28,6L40,2Z", YELLOW) + taiji(74, 17, 8)
            + line("M60,9V25M54,9V15M54,19V25M48,9V25", RED, 2.4) + disc(96, 0, 6, role.trim, EDGE, 1.4))


def bow(role):
    limb = "M-16,-48Q-20,-56 -12,-60M-16,-48C6,-40 6,-16 0,-6V6C6,16 6,40 -16,48Q-20,56 -12,60"
    return line(limb, EDGE, 6.4) + line(limb, role.trim, 3.4) + line("M0,-7V7M1,-30v.1M1,30v.1", GOLD, 4.6)


def crossbow(role):
    return place(bow(role), x=6, scale=0.7) + inlay("M-46,-1L18,-3V4L-30,5L-44,11Z", BROWN)


def arrow():
    return line("M0,0H78", EDGE, 2.2) + _blade("M76,-4L90,0L76,4Z") + inlay("M0,-5H10L16,0L10,5H0L4,0Z", RED)


def shield(role):
    return (disc(0, 0, 27, role.trim, EDGE, 2, 0.95) + disc(0, 0, 20, role.cloth, EDGE, 1.2)
            + punched(arc(23.5, 0, 340, 18), 1)
            + inlay(rosette(0, 0, 15, 8), GOLD) + line("M-9,-6L-3,-2M9,-6L3,-2M-6,7Q0,2 6,7", INK, 2.4)
            + slits("M-4,7v3M4,7v3"))


class Weapon(NamedTuple):
    draw: Callable
    manner: str
    is_pair: bool = False
    string_tip: tuple | None = None


WEAPONS = {
    **{draw.__name__: Weapon(draw, "thrust") for draw in (spear, serpent, halberd)},
    **{draw.__name__: Weapon(draw, "sweep") for draw in (glaive, axe)},
    **{draw.__name__: Weapon(draw, "slash") for draw in (sword, sabre, whip, hammer)},
    **{draw.__name__: Weapon(draw, "wave") for draw in (feathers, fan, ribbon)},
    **{draw.__name__: Weapon(draw, "invoke") for draw in (gourd, banner)},
    "swords": Weapon(sword, "slash", is_pair=True),
    "sabres": Weapon(sabre, "slash", is_pair=True),
    "halberds": Weapon(halberds, "slash", is_pair=True),
    "bow": Weapon(bow, "shoot", string_tip=(-16, 48)),
    "crossbow": Weapon(crossbow, "shoot", string_tip=(-5, 34)),
}
