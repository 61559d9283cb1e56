"""The small signs that many screens share: professions, countries, terrains, terrain fitness and the small currency icons."""
import re
import sys
from pathlib import Path

from drawing import Picture, circle, line, path, placed, rect
from glyphs import word

CONTENT = Path(__file__).resolve().parents[2] / "content"
INK, CREAM = "#1c1210", "#fff3d6"

# The colours of the disc and a pictogram in a square of 36.
PROFESSIONS = {
    1: ("#5a93c4", "#234a75", "M18 7.5Q22 10 26.5 10V18Q26 25 18 29Q10 25 9.5 18V10Q14 10 18 7.5zM18 13l-3.5 5l3.5 5l3.5-5z"),
    2: ("#e05a3c", "#8a1b15", "M27.5 8.5L26.5 14L18 22l2.5 2.5l-1.8 1.8l-3.3-3.3l-4.4 4.8l-2.8-2.8l4.8-4.4l-3.3-3.3l1.8-1.8L14 18L22 9.5z"),
    3: ("#6aad5a", "#2a5c2b", "M13 7C27 11 27 25 13 29V7h1.2v2.5V26.5C23 22 23 14 14.2 9.5V7zM7 17h6v2H7zM14.2 17h6.6v2h-6.6zM23.5 17H26v-2.5l4.5 3.5l-4.5 3.5V19h-2.5z"),
    4: ("#a274d0", "#4f2f85", "M17 29.5V24L7.5 15Q8 11 12 10L16.5 20L13.3 9Q18 4.5 22.7 9L19.5 20L24 10Q28 11 28.5 15L19 24V29.5z"),
    5: ("#e0a93e", "#8f5a14", "M16.5 6.5h3v2.5a4.6 4.6 0 0 1 1.8 7.5a7 7 0 1 1-6.6 0a4.6 4.6 0 0 1 1.8-7.5zM14.8 16.6v1.5h6.4v-1.5z"),
}
COUNTRIES = {0: ("无", "#6d665e"), 1: ("魏", "#2f5f9a"), 2: ("蜀", "#2f7a4f"), 3: ("吴", "#b92f22"), 4: ("群", "#6d4496")}
FITNESS = {0: ("E", "#a39c90"), 1: ("E", "#a39c90"), 2: ("D", "#cfc6b4"), 3: ("C", CREAM), 4: ("B", "#7fe0a4"), 5: ("A", "#6cc8ff"), 6: ("S", "#ffc83d")}


def fir(x, y, scale, colour):
    return placed(x, y, scale, path("M0-46L10-30H5L15-15H8L19 0H2.5V8H-2.5V0H-19L-8-15H-15L-5-30H-10z", colour))


# The name, the sky and a scene inside a circle of radius 52 around (60, 60).
TERRAINS = {
    1: ("平原", "#f6dfa0", [circle(74, 46, 13, "#d8452c"), path("M8 62Q40 52 70 62T112 60A52 52 0 0 1 8 62z", "#b4b25e"),
                          path("M12 80Q60 64 108 80A52 52 0 0 1 12 80z", "#6f9445"),
                          line("M36 94l-5-10M38 94V81M40 94l6-10M72 100l-5-10M74 100V87M76 100l6-10", "#e9efb4", 2)]),
    2: ("山地", "#f0d9b8", [path("M56 70L82 36L110 74L100 90z", "#b08a62"), path("M12 80L32 50L39 57L56 22L76 58L84 54L105 86A52 52 0 0 1 12 80z", "#7a563a"),
                          path("M56 22L76 58L84 54L105 86A52 52 0 0 1 66 111L54 74L61 56z", "#553a28"), path("M56 22L66 40L59 37L54 44L52 38L47 41z", CREAM)]),
    3: ("林地", "#dfe8bd", [path("M14 84Q60 72 106 84A52 52 0 0 1 14 84z", "#7ba05b"), fir(34, 78, 0.95, "#4c8a60"), fir(87, 78, 0.9, "#4c8a60"),
                          fir(60, 88, 1.45, "#1f5a43")]),
    4: ("水上", "#d7e9e6", [path("M8 66H112A52 52 0 0 1 8 66z", "#3f86b0"), path("M52 20Q76 26 78 58H52zM48 32V58H34Q38 40 48 32z", "#c8372a"),
                          path("M26 60H94L82 73H40z", "#4a2c1c"), line("M22 83q9.5 8 19 0q9.5 8 19 0q9.5 8 19 0q9.5 8 19 0M41 97q9.5 8 19 0q9.5 8 19 0", CREAM, 2.5)]),
}


def gilt(picture):
    return picture.vertical(0, picture.height, (0, "#fbeeb8", 1), (0.5, "#e3bb62", 1), (1, "#a4742c", 1))


def profession(light, dark, pictogram):
    picture = Picture(36, 36)
    disc = picture.vertical(0, 36, (0, light, 1), (1, dark, 1))
    return picture.add(circle(18, 18, 17.8, INK), circle(18, 18, 16, disc, stroke=gilt(picture), stroke_width=1.6),
                       path(pictogram, CREAM, fill_rule="evenodd"))


def country(name, colour):
    picture = Picture(56, 56)
    banner = "M7 4H49V44L28 54L7 44z"
    return picture.add(line(banner, INK, 4), path(banner, colour, stroke=gilt(picture), stroke_width=2),
                       rect(2, 1, 52, 5, "#d9b25f", rx=2.5, stroke=INK), word(name, 28, 26, 32, CREAM, weight=0.4))


def fitness(letter, colour):
    return Picture(36, 36).add(word(letter, 18, 18, 32, colour, INK, weight=1.4))


def medallion(size, sky, scene):
    picture = Picture(size, size)
    rim = picture.vertical(0, 120, (0, "#fbeeb8", 1), (1, "#a4742c", 1))
    return picture.add(placed(0, 0, size / 120, circle(60, 60, 59, INK), circle(60, 60, 53, sky), *scene,
                              circle(60, 60, 54.5, "none", stroke=rim, stroke_width=5)))


def caption(text, size):
    picture = Picture(size * len(text) + 16, size + 16)
    return picture.add(word(text, picture.width / 2, picture.height / 2, size, gilt(picture), INK, size / 14, weight=size / 50))


def resize(pack, source, target, side):
    """Shows a square picture of the pack under another name, at another size."""
    file = Path(pack, target + ".svg")
    file.parent.mkdir(parents=True, exist_ok=True)
    drawing = (CONTENT / (source + ".svg")).read_text()
    file.write_text(re.sub(r'width="\d+" height="\d+"', f'width="{side}" height="{side}"', drawing, count=1))


def main(pack):
    for number, look in PROFESSIONS.items():
        profession(*look).save(pack, f"view/icon/profession/{number}")
    for number, look in COUNTRIES.items():
        country(*look).save(pack, f"view/icon/country/country_{number}")
    for level, look in FITNESS.items():
        fitness(*look).save(pack, f"view/icon/terrain/{level}")
    for number, (name, sky, scene) in TERRAINS.items():
        medallion(120, sky, scene).save(pack, f"view/icon/terrain/field_{number}")
        medallion(64, sky, scene).save(pack, f"view/lineup/terrain_{number}")
        caption(name + "之战", 52).save(pack, f"view/icon/terrain/field_battle_{number}")
        caption(name, 28).save(pack, f"view/icon/terrain/field_desc{number}")
    for currency in range(1, 8):
        resize(pack, f"view/icon/currency_big/{currency}", f"view/icon/currency/{currency}", 36)
    resize(pack, "view/icon/currency_big/6", "view/icon/common/1", 36)
    resize(pack, "view/common/star", "view/icon/activity/star_n", 24)
    resize(pack, "view/theme/star_off", "view/icon/activity/star_d", 24)


if __name__ == "__main__":
    main(sys.argv[1])
