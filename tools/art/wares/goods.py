"""Pills, herbs, ores, books and whatever can be opened, by icon id."""
from brushwork.curves import brush, comet, spread
from brushwork.pen import darker, disc, glow, lighter, line, mirrored, place, shape, symmetric
from glyphs import outline
from troupe.dyes import (BLACK, BLUE, BROWN, CHALK, CREAM, GOLD, GREEN, INK, IRON, JADE, NAVY, OCHRE, ORANGE,
                         RED, SKY, STEEL, TEAL, WINE, YELLOW)
from troupe.ornaments import jewel, scroll
from wares.materials import ball, box, oval, rod, solid, sparkle, tassel, turned


def character(text, x, y, size, colour):
    return shape(outline(text, x, y, size), colour, colour, size / 40)


def _label(text, y, ink=INK, paper=RED):
    return solid(f"M0,{y - 12}l12,12l-12,12l-12,-12Z", paper, 0.8) + character(text, 0, y, 13, ink)


def _vial():
    return (solid("M-8,-31Q0,-35 8,-31L4,-21H-4Z", RED)
            + turned(symmetric("M0,-23L8,-23L5,-14C24,-6 22,20 11,30L0,30"), CHALK) + line("M-6,-13H6M-11,26H11", BLUE, 1.6) + _label("气", 8))


def _dish_of_pills():
    return (ball(0, -13, 12, ORANGE) + ball(-12, 2, 12, ORANGE) + ball(12, 2, 12, ORANGE) + turned(box(-11, 24, 22, 6), JADE)
            + turned("M-31,7H31Q26,26 0,26Q-26,26 -31,7Z", JADE) + "".join(scroll(x, 16, 4, CREAM, 1) for x in (-13, 0, 13)))


def _gourd():
    return (rod("M0,-33V-27", BROWN, 4) + ball(0, 13, 19, RED) + ball(0, -15, 12.5, RED) + rod("M-8,-4H8", GOLD, 2.5)
            + line("M8,-4Q24,-10 25,4", GOLD, 1.5) + tassel(25, 5, GOLD) + character("丹", 0, 14, 21, GOLD))


def _elixir():
    petals = [place(solid("M0,0Q-11,-12 0,-27Q11,-12 0,0Z", JADE, 0.9), y=29, turn=turn) for turn in (-72, 72, -38, 38)]
    return (glow(0, -6, 36, CREAM) + "".join(petals) + ball(0, -6, 19, GOLD) + scroll(1, -4, 12, RED, 1.6, turns=2.2)
            + sparkle(22, -24, 8) + sparkle(-24, -15, 5))


def _herb():
    leaves = [brush([(0, 24), (x * 0.45, y / 2 + 4), (x, y)], 11, lighter(GREEN, shade), edge=INK, width=1)
              for x, y, shade in ((-31, 4, 0.15), (31, 0, 0.15), (-22, -20, 0.3), (23, -22, 0.3), (0, -30, 0.5))]
    return (line("M0,24q-3,5 -9,8M0,24v10M0,24q4,4 9,7", CREAM, 1.4) + "".join(leaves)
            + ball(-5, -10, 4, RED) + ball(5, -12, 4, RED) + ball(0, -4, 4, RED) + rod("M-3,21H3", GOLD, 3))


def _dew():
    return (solid("M-32,18Q-16,8 0,12Q18,8 32,18Q22,33 0,29Q-22,33 -32,18Z", GREEN) + line("M0,22L-24,19M0,22L24,19M0,22L-13,28M0,22L13,28", JADE, 1)
            + solid(symmetric("M0,-32C6,-18 18,-8 18,5C18,16 10,22 0,22"), lighter(SKY, 0.3))
            + line("M-11,2Q-12,12 -4,16", CHALK, 2.6, 0.85) + sparkle(17, -19, 7))


def _fungus():
    cap = (solid("M-24,0C-30,-20 -8,-24 0,-20C10,-25 30,-19 24,0C20,9 6,6 0,3C-6,7 -20,9 -24,0Z", RED)
           + line("M-19,-1C-21,-16 21,-16 19,-1M-11,-1C-11,-9 11,-9 11,-1", GOLD, 1.3))
    return (rod("M4,31Q-8,12 -5,-8", WINE, 6) + rod("M3,30Q14,26 18,14", WINE, 4) + place(cap, x=-5, y=-10, turn=-10)
            + place(cap, x=19, y=14, scale=0.52, turn=18))


def _plume():
    barbs = [brush([(0, y), (9, y - 6), (reach, y - 17)], 7, colour, edge=WINE, width=0.7)
             for y, reach, colour in zip(spread(28, -14, 8), (8, 11, 14, 16, 18, 18, 16, 11), (YELLOW, ORANGE, RED) * 3)]
    return place(mirrored(*barbs), brush("0,-10 0,-25 0,-43", 19, RED, edge=WINE, width=0.8), rod("M0,42V-12", CREAM, 1.4),
                 solid(oval(0, -21, 7.5, 10), GOLD, 0.8), ball(0, -20, 4.5, TEAL), turn=40)


def _ingots(colour, vein):
    bar = (shape("M-14,-9H14L17,-1H-17Z", lighter(colour, 0.45), INK, 1) + solid("M-17,-1H17L19,11H-19Z", colour, 1)
           + line("M-12,6q4,-5 8,0t8,0t8,0", vein, 1.2))
    return place(place(bar, x=-17, y=15), place(bar, x=17, y=15), place(bar, y=-4), scale=0.92) + sparkle(14, -14, 8)


def _meteorite():
    flames = [brush([(-4 + x, 4 + y), (14 + x, -14 + y), (32 + x / 2, -32 + y / 2)], 15, colour, comet, opacity=0.85)
              for x, y, colour in ((-11, -9, SKY), (9, 11, SKY), (0, 0, CHALK))]
    return ("".join(flames) + solid("M-29,6L-20,-12L-2,-17L13,-6L16,14L2,29L-19,26Z", IRON) + shape("M-20,-12L-2,-17L-4,0L-17,6Z", STEEL, opacity=0.45)
            + line("M-27,7L-17,6L-4,0L12,-5M-4,0L0,14L14,14M0,14L-9,25", ORANGE, 1.7))


def _slips():
    slips = "".join(turned(box(x, -25 + loss, 8, 50 - loss), lighter(OCHRE, 0.4), 0.8) + line(f"M{x + 4},{loss / 2 - 7}V9", INK, 1.6, 0.55)
                    for x, loss in zip(range(-28, 28, 8), (13, 6, 0, 3, 0, 0, 0)))
    return place(slips, line("M-28,16H28M-20,-14H28", WINE, 1.5), turn=-8)


def _book(cover, title):
    return place(shape(box(-19, -26, 44, 57), CREAM, INK, 1), solid(box(-23, -30, 44, 57), cover),
                 line("M-16,-29V26M-22,-21h6M-22,-8h6M-22,5h6M-22,18h6", CREAM, 1), shape(box(-3, -25, 19, 39), CREAM, INK, 0.8),
                 character(title[0], 6.5, -14, 16, INK), character(title[1], 6.5, 3, 16, INK), scroll(-7, 19, 4, GOLD, 1), turn=8)


def _pouch(cloth, cord, text):
    return (solid("M-7,-15L-17,-29Q-8,-25 -5,-31Q0,-26 6,-31Q9,-25 17,-29L7,-15Z", cloth)
            + turned(symmetric("M0,-17L8,-17C30,-4 34,30 10,30L0,30"), cloth) + rod("M-9,-16H9", cord, 3)
            + line("M9,-16Q25,-20 28,-8", cord, 1.6) + tassel(28, -7, cord) + _label(text, 9, INK, cord))


def _sycee(x, y, scale):
    return place(ball(0, -4, 8, GOLD), solid("M-19,-8Q0,4 19,-8Q16,11 0,11Q-16,11 -19,-8Z", GOLD), x=x, y=y, scale=scale)


def _casket():
    return (solid("M-25,0L-21,-27H21L25,0Z", WINE) + glow(0, -4, 27, CREAM) + _sycee(-13, -1, 0.7) + _sycee(13, -1, 0.7) + _sycee(0, -10, 0.85)
            + solid(box(-28, 4, 56, 24), RED) + line(box(-25, 7, 50, 18), GOLD, 1.2) + jewel(0, 15, 3.4, JADE))


def _grain():
    ears = [solid(oval(x + side * 2.5, y, 2.6, 3.8), GOLD, 0.6) for x, top in ((-10, -27), (0, -31), (10, -26))
            for y in range(top, -12, 5) for side in (-1, 1)]
    return (solid(oval(0, -9, 21, 7), CREAM) + "".join(ears) + turned("M-21,-6Q-32,14 -24,29Q0,34 24,29Q32,14 21,-6Q0,2 -21,-6Z", OCHRE)
            + rod("M-21,-7Q0,1 21,-7", lighter(OCHRE), 4) + _label("粮", 16))


def _chest(wood, bands, clasp):
    return (solid(box(-30, -2, 60, 28), wood) + solid("M-30,-2V-10Q-29,-24 -16,-24H16Q29,-24 30,-10V-2Z", wood)
            + line("M-29,8H29M-29,17H29M-28,-13H28", darker(wood, 0.5), 0.8)
            + mirrored(turned(box(15, -24, 7, 50), bands, 1), *(disc(18.5, y, 1.2, INK) for y in (-17, -8, 7, 19))) + clasp)


def _map_scrap():
    return (solid("M-28,-26L8,-30L5,-21L18,-18L16,-8L29,-3L24,8L30,25L4,29L-4,24L-27,28L-30,2Z", lighter(OCHRE, 0.6))
            + line("M-23,-9l6,-11l5,8l4,-6l6,9", BROWN, 1.5) + line("M-26,19q7,-6 12,0t12,0", TEAL, 1.5)
            + line("M-20,4h3m4,-1l3,-1m4,0l3,1m3,2l3,2", BROWN, 1.6) + line("M10,7l10,11m0,-11l-10,11", RED, 3))


GOODS = {
    1001: _vial(), 1002: _dish_of_pills(), 1003: _gourd(), 1004: _elixir(),
    1101: _herb(), 1102: _dew(), 1103: _fungus(), 1104: _plume(),
    1201: _ingots(lighter(IRON), STEEL), 1202: _ingots(BLACK, GOLD), 1203: _meteorite(),
    1301: _slips(), 1302: _book(BROWN, "司马"), 1303: _book(NAVY, "六韬"), 1304: _book(WINE, "孙子"), 1305: _book(TEAL, "太平"),
    1401: _pouch(BLUE, STEEL, "银"), 1402: _casket(), 1403: _grain(),
    1404: _chest(BROWN, IRON, _label("兵", 0, INK, CREAM)), 1405: _chest(RED, GOLD, jewel(0, -1, 5, SKY) + sparkle(26, -25, 8)),
    1406: _map_scrap(), 1407: _pouch(RED, GOLD, "贤"),
}
