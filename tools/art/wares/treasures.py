"""The treasures, by icon id."""
from brushwork.curves import arc, brush, spread
from brushwork.pen import disc, glow, lighter, line, mirrored, place, shape, symmetric
from troupe.dyes import BRONZE, CHALK, CREAM, GOLD, INK, JADE, ORANGE, RED, TEAL, WINE, YELLOW
from troupe.ornaments import jewel, scroll
from wares.goods import character
from wares.materials import ball, box, rod, solid, sparkle, tassel, turned

PATINA = lighter(TEAL, 0.25)
COPPER = lighter(BRONZE, 0.2)


def _goblet():
    return (mirrored(turned("M3,12H11Q12,24 19,33Q8,26 3,12Z", PATINA), rod("M6,-19V-28", PATINA, 2), ball(6, -29, 3, GOLD))
            + rod("M11,-7Q26,-4 12,9", PATINA, 2.6) + turned("M-3,14H3L0,31Z", PATINA)
            + turned("M-32,-25Q0,-13 30,-26Q14,-16 12,-8V8Q10,17 0,17Q-10,17 -12,8V-8Q-16,-16 -32,-20Z", PATINA)
            + line("M-11,-6H11M-11,7H11", GOLD, 1.2) + mirrored(scroll(5.5, 0.5, 4, GOLD, 1.1)))


def _tally():
    return (rod("M24,0Q36,-6 31,-17Q27,-22 24,-17", GOLD, 3.2)
            + solid("M-33,-6L-28,-14L-24,-15L-22,-21L-16,-15Q-8,-8 4,-9Q26,-14 28,4L26,18H11L15,11Q0,14 -9,10L-12,18H-28L-20,9L-22,4L-31,4L-27,-1Z", GOLD)
            + line("M-12,-9q4,7 0,13M-4,-7q4,7 0,14M4,-7q4,7 0,14", INK, 2) + scroll(18, 2, 6, INK, 1.3) + disc(-24, -8, 1.8, RED, INK, 0.7))


def _jade_disc():
    return (line("M0,-38V-8", RED, 2) + disc(0, -2, 18, None, INK, 21) + disc(0, -2, 18, None, CREAM, 19)
            + "".join(scroll(x, y, 3.8, JADE, 1.1) for x, y in arc(18, 0, 324, 10, 0, -2))
            + disc(0, -2, 25, None, JADE, 0.8) + disc(0, -2, 11, None, JADE, 0.8) + line("M0,-30V-10", RED, 2) + tassel(0, 25, RED, 10))


def _censer():
    peaks = [solid(f"M{x - 8},{y + 12}Q{x - 6},{y + 2} {x},{y - 3}Q{x + 6},{y + 2} {x + 8},{y + 12}Z", COPPER, 0.9)
             for x, y in ((0, -20), (-7, -13), (7, -13), (-13, -6), (13, -6), (0, -7))]
    return (mirrored(brush("8,-14 21,-18 18,-27 28,-34", 4.5, CHALK, opacity=0.75)) + "".join(peaks)
            + turned(symmetric("M0,5L22,5Q20,18 4,20L4,25Q16,27 18,32L0,32"), COPPER) + rod("M-21,6H21", GOLD, 2.2)
            + "".join(scroll(x, 13, 3, GOLD, 0.9) for x in (-9, 0, 9)))


def _sparrow():
    tail = [brush([(6, 6), (18, y / 2), (x, y)], 9, colour, edge=INK, width=1) for x, y, colour in ((34, 2, PATINA), (33, -14, COPPER), (25, -28, PATINA))]
    return ("".join(tail) + rod("M-5,14V27M2,14V27", GOLD, 1.6) + solid(box(-16, 27, 29, 5), PATINA)
            + brush("-16,-23 -12,-30 -4,-31", 5, RED, edge=INK, width=0.8) + solid("M-23,-19L-32,-15L-23,-13Z", GOLD, 0.9)
            + solid("M-24,-18Q-20,-28 -11,-22Q-6,-16 -6,-7Q8,-6 15,6Q6,18 -7,16Q-24,10 -21,-10Z", COPPER)
            + solid("M-11,0Q2,-8 14,3Q2,13 -11,0Z", GOLD, 0.9) + line("M-4,0L9,3M-4,3L5,6", BRONZE, 0.8) + disc(-17, -18, 1.7, INK))


def _lamp():
    cups = [(x, -17 + abs(x) * 0.62) for x in spread(-28, 28, 7)]
    flames = [glow(x, y - 8, 10, YELLOW, 0.8) + brush([(x, y - 2), (x - 0.6, y - 7), (x + 1, y - 15)], 5, CREAM, edge=ORANGE, width=1) for x, y in cups]
    return ("".join(rod(f"M0,20Q{x:.1f},18 {x:.1f},{y:.1f}", COPPER, 1.8) for x, y in cups) + "".join(flames)
            + "".join(solid(f"M{x - 4.5:.1f},{y - 2:.1f}h9q-4.5,8 -9,0Z", GOLD, 0.8) for x, y in cups)
            + turned(symmetric("M0,17L3,17L4,25Q14,27 16,32L0,32"), GOLD) + ball(0, 19, 4, JADE))


def _saddle():
    return (solid("M-25,-6H25L27,18Q0,28 -27,18Z", RED) + line("M-23,15Q0,24 23,15", GOLD, 2) + mirrored(tassel(26, 18, GOLD, 11))
            + solid("M-30,-24Q-22,-27 -19,-17Q0,-4 18,-15Q22,-29 31,-26Q30,-6 20,2Q0,10 -20,2Q-29,-6 -30,-24Z", GOLD)
            + line("M-20,-9Q0,4 20,-8", BRONZE, 1.2) + rod("M0,4V20", WINE, 3) + rod("M0,20Q-9,24 -7,32H7Q9,24 0,20", GOLD, 2)
            + jewel(0, 1, 3, JADE))


def _seal():
    stone = lighter(JADE, 0.55)
    return (glow(0, -8, 34, CREAM) + rod("M-16,-8C-24,-24 -6,-24 -3,-14C0,-6 12,-8 10,-20", stone, 6)
            + brush("10,-25 6,-31 -1,-33", 3.5, GOLD, edge=INK, width=0.7) + solid("M6,-27Q14,-30 23,-24L17,-22L21,-18Q10,-15 6,-21Z", stone, 1)
            + disc(13, -24, 1.2, RED) + shape("M-18,-9H18L25,-1H-25Z", lighter(stone), INK, 1.2) + solid(box(-25, -1, 50, 30), stone)
            + character("天", -10, 14, 19, WINE) + character("命", 9, 14, 19, WINE) + solid("M25,19V29H15Z", GOLD, 0.9) + sparkle(-26, -22, 7))


TREASURES = {5001: _goblet(), 5002: _tally(), 5003: _jade_disc(), 5004: _censer(),
             5005: _sparrow(), 5006: _lamp(), 5007: _saddle(), 5008: _seal()}
