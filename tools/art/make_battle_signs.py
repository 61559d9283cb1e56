"""What a battle shows besides its figures: the bars over the units, and the gauge, marks and banner of the heads-up layer."""
import math
import random
import sys

from drawing import Picture, circle, line, path, placed, polyline, rect
from glyphs import word

INK, CREAM, GOLD, VERMILION = "#1c1210", "#fff3d6", "#e3bb62", "#c8372a"
# A super's badge: one target, several, healing, support.
BADGES = {1: ("单", "#b92f22"), 2: ("群", "#6d4496"), 3: ("疗", "#2f7a4f"), 4: ("辅", "#2f5f9a")}


def gilt(picture, top=0, bottom=None):
    return picture.vertical(top, bottom or picture.height, (0, "#fff6cf", 1), (0.5, GOLD, 1), (1, "#a4742c", 1))


def star(size):
    middle = size / 2
    points = [(middle + reach * math.sin(math.pi * tip / 5), middle * 1.08 - reach * math.cos(math.pi * tip / 5))
              for tip, reach in enumerate((middle * 0.92, middle * 0.46) * 5)]
    return Picture(size, size).add(path(polyline(points) + "z", "#ffdc66", stroke="#5a3208", stroke_width=size / 12, stroke_linejoin="round"))


def hp_ground():
    return Picture(96, 24).add(rect(16, 5, 79.5, 14, INK, rx=4, stroke=GOLD, stroke_width=1), rect(23, 7, 70, 10, "#5a1712", rx=2),
                               circle(12, 12, 11.5, INK))


def hp_bar():
    picture = Picture(70, 10)
    return picture.add(rect(0, 0, 70, 10, picture.vertical(0, 10, (0, "#c9f7a8", 1), (0.4, "#62cf62", 1), (1, "#23873f", 1)), rx=2))


def word_ground():
    """The overlay centres this 10 right of its word and below it; the margins bring the stroke behind the word."""
    return Picture(160, 60).add(path("M18 10C40 3 80 4 120 6L110 12L126 17L113 22L124 29L108 32L116 38C80 41 40 41 20 37C8 33 8 15 18 10z",
                                     INK, opacity=0.82))


def arrow(outline, colour):
    """Drawn in a corner of its picture, which is what puts it beside the word."""
    return Picture(96, 84).add(placed(84, 14, 1, path(outline, colour, stroke=INK, stroke_width=1.5, stroke_linejoin="round")))


def badge(sign, colour):
    picture = Picture(32, 32)
    return picture.add(circle(16, 16, 15.8, INK), circle(16, 16, 14, colour, stroke=gilt(picture), stroke_width=1.6),
                       word(sign, 16, 16, 19, CREAM, weight=0.4))


def shelf():
    picture = Picture(960, 96)
    lacquer = picture.vertical(6, 96, (0, "#47241c", 1), (0.25, "#2b1a17", 1), (1, "#150d0b", 1))
    return picture.add(rect(0, 4, 960, 92, lacquer), rect(0, 2, 960, 5, INK), rect(0, 3, 960, 2.5, GOLD), rect(0, 10, 960, 1, "#8c6428"))


def gauge_well():
    picture = Picture(128, 128)
    return picture.add(circle(64, 64, 62, INK), circle(64, 64, 52, picture.radial(64, 70, 56, (0, "#4a1a14", 1), (1, "#140a08", 1))))


def gauge_fire():
    picture = Picture(100, 100)
    return picture.add(circle(50, 50, 50, picture.vertical(0, 100, (0, "#fff0a0", 1), (0.35, "#ffab2e", 1), (0.75, "#e4501e", 1), (1, "#a81e14", 1))),
                       line("M18 76q10-12 20-3t22-4t22 2M12 46q12-12 24-3t26-5t26 3", "#fff0a0", 2, opacity=0.35))


def gauge_rim():
    """Its two lines part the gauge into the three supers that it can hold."""
    picture = Picture(128, 128)
    studs = [circle(64 + 55.5 * math.sin(turn * math.pi / 6), 64 + 55.5 * math.cos(turn * math.pi / 6), 1.8, "#6b3f14") for turn in range(12)]
    return picture.add(line("M17 47.3H111M17 80.7H111", GOLD, 1, opacity=0.55), path("M28 44Q40 19 68 20Q44 27 33 48z", "#ffffff", opacity=0.3),
                       circle(64, 64, 55.5, "none", stroke=gilt(picture), stroke_width=9), circle(64, 64, 50.5, "none", stroke=INK, stroke_width=1.5), *studs)


def halo(colour, reach):
    rings = [rect(16 - spread, 16 - spread, 100 + 2 * spread, 100 + 2 * spread, "none", rx=8 + spread, stroke=colour, stroke_width=2.6,
                  opacity=round((1 - abs(spread + 3) / reach) ** 2, 2)) for spread in range(-7, reach - 3, 2)]
    return Picture(132, 132).add(*rings)


def stamp(text, ground, colour, size):
    return Picture(104, 104).add(rect(4, 4, 96, 96, ground, rx=8, opacity=0.55), word(text, 52, 50, size, colour, INK, 2.5, weight=0.8))


def ribbon():
    """A sweep of vermilion, frayed at its top and its ends, on which a super's caster stands."""
    picture, dice = Picture(1240, 220), random.Random(3)
    top = [(x, 28 + dice.uniform(-4, 4) - x / 70) for x in range(120, 1121, 40)]
    right = [(1110 + step % 2 * dice.uniform(50, 130), 14 + step * 11) for step in range(19)]
    left = [(130 - step % 2 * dice.uniform(50, 130), 212 - step * 10) for step in range(19)]
    lacquer = picture.vertical(0, 220, (0, "#3a0d0a", 1), (0.5, "#a3241a", 1), (1, "#2a0a08", 1))
    grain = [rect(dice.uniform(60, 860), dice.uniform(40, 200), dice.uniform(120, 300), dice.uniform(1, 3), dice.choice(("#ffb45a", INK)),
                  opacity=round(dice.uniform(0.12, 0.35), 2)) for _ in range(34)]
    return picture.add(path(polyline([*top, *right, *left]) + "z", lacquer), line(polyline(top), INK, 7), *grain,
                       rect(125, 210, 990, 10, INK, rx=5), rect(130, 212, 980, 3, GOLD))


def orbit():
    """Two comets that circle the button while the battle fights itself."""
    comet = "M52 1A51 51 0 0 1 103 52A4 4 0 0 1 95 52A48 50 0 0 0 52 1z"
    return Picture(104, 104).add(path(comet, "#ffe08a"), path(comet, "#ffe08a", transform="rotate(180 52 52)"))


def streaks():
    picture, dice = Picture(960, 170), random.Random(5)
    for _ in range(14):
        x, y, length = dice.uniform(0, 700), dice.uniform(4, 166), dice.uniform(120, 260)
        picture.add(path(polyline([(x, y), (x + length * 0.3, y - 1.6), (x + length, y), (x + length * 0.3, y + 1.6)]) + "z", "#ffe6a8", opacity=0.6))
    return picture


def great_word(sign):
    picture = Picture(220, 220)
    return picture.add(word(sign, 110, 110, 190, VERMILION, INK, 5, weight=13), word(sign, 110, 110, 190, gilt(picture, 20, 210), weight=4))


def main(pack):
    signs = {"bar_hp_bg": hp_ground(), "bar_hp": hp_bar(), "star_hp": star(12), "star_head": star(17), "bg": word_ground(),
             "icon_up": arrow("M0-12L10 0H4.5V11H-4.5V0H-10z", "#7fe0a4"), "icon_down": arrow("M0 12L10 0H4.5V-11H-4.5V0H-10z", "#ff7a5e"),
             **{f"bs_{kind}": badge(*look) for kind, look in BADGES.items()}}
    heads_up = {"shelf": shelf(), "gauge_well": gauge_well(), "gauge_fire": gauge_fire(), "gauge_rim": gauge_rim(), "halo": halo("#ffae1e", 17),
                "halo_bright": halo("#ffe9a0", 7), "dead": stamp("阵亡", INK, "#ff7a5e", 36), "cold": stamp("调息", "#12304f", "#cfeaff", 30),
                "orbit": orbit(), "ribbon": ribbon(), "streaks": streaks(), "open": great_word("开"), "fight": great_word("战")}
    for folder, pictures in (("combat", signs), ("headsup", heads_up)):
        for name, picture in pictures.items():
            picture.save(pack, f"view/{folder}/{name}")


if __name__ == "__main__":
    main(sys.argv[1])
