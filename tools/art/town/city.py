"""The ground of the town: hills, walls, streets, the river, and the houses and trees between the buildings."""
from functools import partial

from drawing import Picture, circle, element, line, path, placed, rect
from landscape import Landscape, dash, mix

from town.carpentry import (GOLD, PLASTER, RED, SLATE, STONE, WOOD, arch, battlements, box, inked, lanterns, masonry, pennant, roof,
                            shade, shadow, spread, storey)

WIDTH, HEIGHT = 1532, 640
QUARTER, OVERHANG = 530, 80  # the width of a quarter, and how far its things may reach beyond it
EARTH, LAWN, PAVING, WATER, WALL = "#d5c896", "#b7bf86", "#ece0bf", "#7fb3a8", "#a9a898"
GREEN, MAPLE, GINKGO, BLOSSOM = "#5c8a58", "#cc5a30", "#deaa3c", "#e9a3a0"
RIVER = "M1040 138C1030 220 1000 270 985 350C972 410 900 404 810 424C730 444 790 560 680 640H1010C1060 560 1078 450 1076 370C1076 280 1104 220 1100 138z"
STREETS = (("M495 128V142L940 352L1120 366Q1240 376 1236 330M1120 366Q1170 540 1350 522L1540 540", 46),
           ("M600 192Q420 250 350 340Q320 420 208 410L-10 430M330 380Q300 500 490 500Q660 500 670 400Q680 330 770 274M850 262V306", 30))

# (x, foot, width) of the houses, and (x, foot, size, colour) of the trees.
HOUSES = ((30, 200, 70), (112, 180, 56), (372, 196, 60), (20, 290, 60), (668, 176, 58), (968, 190, 60), (566, 286, 62), (470, 270, 50),
          (730, 392, 54), (40, 500, 76), (150, 488, 62), (236, 520, 66), (110, 556, 70), (330, 566, 72), (440, 578, 60), (560, 572, 70),
          (1150, 186, 52), (1376, 196, 66), (1470, 186, 58), (1420, 268, 70), (1504, 300, 62), (1128, 560, 64), (1230, 590, 70), (1480, 596, 66))
TREES = ((320, 188, 1.0, GINKGO), (66, 248, 0.9, GREEN), (424, 222, 0.7, BLOSSOM), (586, 160, 0.6, GREEN), (730, 196, 0.85, MAPLE), (30, 392, 1.15, MAPLE),
         (636, 318, 0.9, BLOSSOM), (370, 286, 0.75, GREEN), (668, 372, 0.7, GREEN), (206, 470, 0.65, GINKGO), (94, 478, 0.7, GREEN), (268, 586, 0.9, MAPLE),
         (504, 584, 0.75, GREEN), (190, 580, 0.7, GREEN), (20, 590, 0.9, GINKGO), (386, 540, 0.55, BLOSSOM), (1330, 250, 1.0, MAPLE), (1310, 176, 0.7, GREEN),
         (1360, 330, 0.8, GINKGO), (1450, 340, 0.75, GREEN), (1514, 230, 0.8, BLOSSOM), (1518, 470, 1.0, MAPLE), (1320, 596, 0.7, GREEN),
         (1400, 600, 0.8, GINKGO), (1178, 430, 0.7, BLOSSOM))
WILLOWS = ((972, 286, 0.9), (1126, 300, 1.0), (1094, 496, 1.1), (1056, 596, 0.9), (622, 590, 0.9))
STALLS = ((800, 358, RED), (696, 296, "#3b628f"), (610, 246, GOLD))


def house(x, foot, width):
    """A whitewashed house seen from the front and a little from the right, where its gable shows."""
    left, right, eave = x - width / 2, x + width / 2, foot - 24
    tile = mix(SLATE, "#7d766c", (x * 7 % 10) / 12)
    ribs = "".join(f"M{u:.1f} {eave + 1}q8-8 11-22" for u in spread(x - 2, width, int(width / 6)))
    return (shadow(x + 12, foot - 1, width + 36, 12) + inked(f"M{right} {foot}l18-10v-24l-9-11L{right} {eave}z", "#d9cdb0", 0.9)
            + inked(box(x, foot, width, 24), PLASTER, 0.9) + path(box(x, foot, width, 4), shade(STONE, 0.15))
            + path(box(x, eave + 6, width, 6), "#b9ab8e") + path(box(x - width * 0.2, foot, 11, 17), shade(WOOD))
            + path(box(x + width * 0.2, foot - 8, 12, 8), "#f3c56e", stroke=WOOD)
            + inked(f"M{left - 6} {eave + 2}H{right + 2}q8-8 11-24H{left + 5}q-3 16-11 24z", tile)
            + path(ribs, "none", stroke=mix(tile, PLASTER, 0.3), stroke_width=1.6)
            + line(f"M{left + 2} {eave - 26}q1 4 6 4H{right + 11}q4 0 5-4M{right + 12} {eave - 21}q3 9 10 13", shade(tile, 0.55), 3))


def forge():
    """The smoke of "yan.xml" rises from this chimney."""
    return (masonry(733, 520, 22, 58, 3, "#a8765a") + house(690, 536, 62) + inked(box(690, 536, 26, 17), "#3a1d16")
            + path("M681 536q2-10 6-7q3-10 6-2q5-3 6 9z", "#ff9a3a"))


def stall(x, foot, colour):
    stripes = "".join(f"M{u - 3:.1f} {foot - 32}h5l1 10h-6z" for u in spread(x, 26, 3))
    return (shadow(x + 3, foot, 48, 8) + line(f"M{x - 18} {foot}v-24M{x + 18} {foot}v-24", WOOD, 2) + inked(box(x, foot, 32, 9), "#a87848", 0.8)
            + "".join(circle(u, foot - 11, 3, fruit) for u, fruit in zip(spread(x, 21, 4), (MAPLE, GREEN, GINKGO, MAPLE)))
            + inked(f"M{x - 18} {foot - 32}h36l5 10h-46z", colour, 0.8) + path(stripes, PLASTER))


def puffs(between, count, reach, size, lift):
    """Path data for a cloud of round tufts."""
    spots = ((between(-1, 1), between(-1, 1), between(0.7, 1.2) * size) for _ in range(count))
    return "".join(f"M{u * reach * (1 - 0.35 * v * v) - r - lift / 2:.1f} {v * reach * 0.55 - 52 - lift:.1f}a{r:.1f} {r * 0.8:.1f} 0 0 1 {2 * r:.1f} 0"
                   f"a{r:.1f} {r * 0.6:.1f} 0 0 1 {-2 * r:.1f} 0z" for u, v, r in spots)


def tree(between, x, foot, size, colour):
    return placed(x, foot, size, shadow(6, 0, 64, 13), path("M-5 0q4-14 1-26l-12-16l3-2l12 12l9-16l3 2l-7 20q-1 14 3 26z", shade(WOOD, 0.45)),
                  path(puffs(between, 20, 27, 13, 0), shade(colour, 0.32)), path(puffs(between, 18, 24, 10, 5), colour),
                  path(puffs(between, 12, 19, 5.5, 11), mix(colour, "#fff2c0", 0.38)))


def willow(between, x, foot, size):
    def fronds(count):
        return "".join(dash(u, -78 + u * u / 42 + between(-4, 10), u * 0.3, between(30, 50), 5) for u in spread(0, 56, count))

    return placed(x, foot, size, shadow(4, 0, 56, 11), path(fronds(14), "#5f8c54"), path("M-6 0q8-22 0-44l-9-22h3l11 18l10-22h2l-7 28q5 22 1 42z", shade(WOOD, 0.45)),
                  path(dash(-27, -64, 54, 0, 17), "#7ea662"), path(fronds(13), "#8fb468"), path(fronds(8), "#c0d488"))


def bridge(x, y):
    deck = f"M{x - 80} {y}Q{x} {y - 44} {x + 80} {y}"

    def parapet(drop):
        posts = "".join(f"M{x + 80 * t:.1f} {y + drop - 22 * (1 - t * t):.1f}v-13" for t in spread(0, 2, 9))
        rails = posts + f"M{x - 80} {y + drop - 9}Q{x} {y + drop - 53} {x + 80} {y + drop - 9}"
        return line(rails, shade(RED, 0.5), 3.6) + line(rails, RED, 2.2)

    return (inked(f"M{x - 80} {y - 20}Q{x} {y - 64} {x + 80} {y - 20}V{y}Q{x} {y - 44} {x - 80} {y}z", PAVING) + parapet(-20)
            + path(f"M{x - 38} {y + 18}a38 30 0 0 1 76 0a38 16 0 0 1-76 0z", shade(WATER, 0.3))
            + inked(deck + f"v18H{x + 38}a38 30 0 0 0-76 0H{x - 80}z", STONE) + line(f"M{x - 41} {y + 16}a41 31 0 0 1 82 0", PLASTER, 3) + parapet(0))


def hills(scene):
    scene.add(rect(0, 0, WIDTH, 130, scene.vertical(0, 110, (0, "#efcf9a", 1), (1, scene.haze, 1))))
    scene.sun(372, 70, 22)
    for x, width, height in ((150, 520, 70), (780, 560, 44), (1330, 600, 76)):
        scene.ridge(x, 130, width, height, "#9fb2a8")
    for x, width, height in ((330, 190, 92), (610, 150, 66), (980, 210, 100), (1130, 170, 70), (1420, 230, 118)):
        scene.peak(x, 140, width, height, "#5f8780", 0.45)
    scene.birds(1290, 70, 5)


def ground(scene):
    scene.add(rect(0, 128, WIDTH, HEIGHT - 128, EARTH))
    for x, foot, size, _ in TREES:
        scene.add(element("ellipse", cx=x, cy=foot - 6, rx=80 * size, ry=28 * size, fill=LAWN))
    scene.grass((0, 150, WIDTH, 600), 70, "#7f9460", 7, 1)
    for colour, extra in ((shade(EARTH, 0.16), 4), (PAVING, 0)):
        scene.add(*(line(course, colour, width + extra) for course, width in STREETS))
    flags = (dash(495 + 445 * t + scene.between(-22, 8), 142 + 210 * t + scene.between(-11, 11), 15, 0, 1.6) for t in spread(0.5, 0.96, 90))
    scene.add(path("".join(flags), shade(PAVING, 0.2)))
    scene.add(path(RIVER, WATER, stroke=shade(STONE, 0.4), stroke_width=11), path(RIVER, "none", stroke=STONE, stroke_width=7))
    for area, count in (((1050, 150, 1068, 270), 7), ((1010, 400, 1036, 470), 5), ((790, 500, 990, 600), 22)):
        scene.add(path("".join(dash(x - 12, y, 18 + 12 * near, 0, 2) for x, y, near in scene.scatter(area, count)), "#d5eadc"))
    for x, y in ((980, 540), (1000, 552), (972, 560), (764, 572), (786, 582)):
        scene.add(element("ellipse", cx=x, cy=y, rx=10, ry=4.5, fill="#4f8a5c"), circle(x + 3, y - 3, 2.6, BLOSSOM))
    for x, foot, width in ((214, 384, 290), (855, 262, 210), (496, 468, 304), (1242, 330, 180), (1356, 508, 290)):
        scene.add(shadow(x, foot, width, 26))


def north_wall(scene):
    scene.add(battlements(WIDTH / 2, 108, WIDTH, WALL), masonry(WIDTH / 2, 140, WIDTH + 20, 32, 0, WALL), rect(0, 140, WIDTH, 7, "#4a3a22", opacity=0.18),
              arch(1070, 141, 50, 27, shade(WATER, 0.6)))
    for x in (1070, 1500):
        scene.add(storey(x, 104, 40, 24, 2), roof(x, 82, 70, 20, SLATE, 0.4))
    scene.add(pennant(428, 104, 46, RED, -1), pennant(562, 104, 46, RED), storey(495, 96, 88, 26, 5), roof(495, 73, 128, 22, SLATE, 0.55),
              masonry(495, 146, 128, 48, 7, WALL), battlements(495, 98, 116, WALL), arch(495, 145, 34, 38), lanterns(466, 108), lanterns(524, 108))


def city():
    """The ground and its quarters by name. Apart, they are painted side by side, and the east only once it is scrolled into view."""
    scene = Landscape(11, "#f4e8cc", WIDTH, HEIGHT)
    hills(scene)
    ground(scene)
    north_wall(scene)
    scene.add(battlements(WIDTH / 2, 610, WIDTH, WALL), masonry(WIDTH / 2, 642, WIDTH + 20, 32, 0, shade(WALL, 0.15)))
    kinds = ((house, HOUSES), (stall, STALLS), (partial(tree, scene.between), TREES), (partial(willow, scene.between), WILLOWS))
    things = [(spot[1], spot[0], draw(*spot)) for draw, spots in kinds for spot in spots] + [(536, 690, forge()), (384, 1030, bridge(1030, 368))]
    pictures = {"town": scene}
    for number in range(3):
        left = number * QUARTER
        shapes = (shape for _, x, shape in sorted(things) if left <= x < left + QUARTER)
        pictures[f"quarter_{number + 1}"] = Picture(QUARTER + 2 * OVERHANG, HEIGHT).add(placed(OVERHANG - left, 0, 1, *shapes))
    return pictures
