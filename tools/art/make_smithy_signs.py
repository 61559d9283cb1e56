"""The pictures of the smithy and the treasure screens: the two success banners, the experience bars and the skill slots."""
import sys

from drawing import Picture, path, rect
from glyphs import word

INK, CREAM, GOLD = "#1c1210", "#fff3d6", "#e8c777"

# The banner that a strengthened (1) or refined (2) piece is celebrated with.
BANNERS = {1: "强化成功", 2: "提炼成功"}


def gilt(picture):
    return picture.vertical(0, picture.height, (0, "#fbeeb8", 1), (0.5, "#e3bb62", 1), (1, "#a4742c", 1))


def banner(text):
    picture = Picture(420, 132)
    cloth = "M30 26H390L410 66L390 106H30L10 66z"
    red = picture.vertical(26, 106, (0, "#d9503a", 1), (1, "#8f1f16", 1))
    return picture.add(path("M4 36L40 30V102L4 96L22 66z", "#6d1710"), path("M416 36L380 30V102L416 96L398 66z", "#6d1710"),
                       path(cloth, red, stroke=gilt(picture), stroke_width=4),
                       path("M44 36H376L390 66L376 96H44L30 66z", "none", stroke="#f6d58a", stroke_width=1.5, stroke_opacity=0.6),
                       word(text, 210, 66, 56, gilt(picture), INK, 4, weight=1.2))


def bar(light, dark):
    """A groove's filling, 240 by 16."""
    picture = Picture(240, 16)
    return picture.add(rect(0, 0, 240, 16, picture.vertical(0, 16, (0, light, 1), (1, dark, 1)), rx=8),
                       rect(6, 3, 228, 4, "#ffffff", rx=2, opacity=0.35))


def slot_button(light, dark, edge, locked):
    """A skill slot, 149 by 36."""
    picture = Picture(149, 36)
    ground = picture.vertical(0, 36, (0, light, 1), (1, dark, 1))
    shapes = [rect(1, 1, 147, 34, ground, rx=10, stroke=edge, stroke_width=2)]
    if locked:
        shapes.append(path("M12 16h12v12h-12zM14.5 16v-3a3.5 3.5 0 0 1 7 0v3", "none", stroke=CREAM, stroke_width=2))
    return picture.add(*shapes)


def main(pack):
    for number, text in BANNERS.items():
        banner(text).save(pack, f"view/smithy/{number}")
    bar("#8ee08a", "#2f8a3a").save(pack, "view/treasure/bar_n")
    bar("#fff1a8", "#d89a2a").save(pack, "view/treasure/bar_d")
    slot_button("#7a4a2a", "#3d2213", GOLD, False).save(pack, "view/treasure/btn_skill_n")
    slot_button("#c8372a", "#6d1710", "#fbeeb8", False).save(pack, "view/treasure/btn_skill_d")
    slot_button("#57504a", "#2a2622", "#8c8174", True).save(pack, "view/treasure/btn_skill2_n")
    slot_button("#6c645c", "#3a3530", "#b7ab9c", True).save(pack, "view/treasure/btn_skill2_d")


if __name__ == "__main__":
    main(sys.argv[1])
