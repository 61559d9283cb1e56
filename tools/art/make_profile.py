"""The fittings of the profile, the chat and the settings."""
import sys

from drawing import Picture, circle, element, line, path, placed, rect
from glyphs import word
from town.carpentry import GOLD, JADE, OUTLINE, PLASTER, RED, WOOD, inked, shade
from town.fittings import LACQUER, SCARLET, figure, medallion

PALE_GOLD = "#f6e3a1"

# As the main screen's: a ground and what stands on it.
PICTOGRAMS = {
    "music": ("#2c6655", inked("M-9 12V-16L17-22V7H13V-12L-5-8V12z", GOLD) + element("ellipse", cx=-12, cy=13, rx=7.5, ry=6, fill=GOLD, stroke=OUTLINE)
              + element("ellipse", cx=10, cy=8, rx=7.5, ry=6, fill=GOLD, stroke=OUTLINE)),
    "effects": ("#35607f", inked("M-19-3Q-24 8-17 18Q0 25 17 18Q24 8 19-3z", SCARLET) + element("ellipse", cy=-3, rx=19, ry=7, fill=PLASTER, stroke=OUTLINE)
                + "".join(circle(x, 9 - x * x / 70, 1.4, GOLD) for x in range(-15, 16, 6)) + line("M-4-6L-17-20M4-6L17-20", GOLD, 3)),
    "gift": ("#5a3470", inked("M-17-2H17V20H-17z", SCARLET) + inked("M-20-10H20v9H-20z", "#f4763c") + inked("M-4-10H4V20H-4z", GOLD)
             + inked("M0-10Q-18-12-12-21Q-4-24 0-10Q4-24 12-21Q18-12 0-10z", GOLD)),
    "help": ("#2c6655", inked("M0-11Q-10-18-23-14V15Q-10 11 0 18Q10 11 23 15V-14Q10-18 0-11z", PLASTER)
             + line("M0-11V18M-17-8V8M-11-8V8M-6-6V9M17-8V8M11-8V8M6-6V9", WOOD, 1.3)),
    "site": ("#8f2a20", inked("M-18 0H18V20H-18z", PLASTER) + inked("M-6 20V10a6 6 0 0 1 12 0V20z", LACQUER)
             + inked("M-26-3Q-14-4-11-12H11Q14-4 26-3L20 2H-20zM-18-16Q-6-16 0-24Q6-16 18-16L13-12H-13z", JADE)),
    "forum": ("#35607f", inked("M-4-4H18q4 0 4 4V11q0 4-4 4v7l-8-7H-4z", GOLD)
              + inked("M-18-17H8q4 0 4 4V2q0 4-4 4H-8l-8 8V6h-2q-4 0-4-4V-13q0-4 4-4z", PLASTER) + "".join(circle(x, -5, 2, WOOD) for x in (-13, -5, 3))),
    "service": ("#6e3a1c", line("M0-18v-6", GOLD, 3) + circle(0, 17, 4.5, SCARLET, stroke=OUTLINE)
                + inked("M-20 14Q-13 8-13-4Q-13-19 0-19T13-4Q13 8 20 14z", GOLD) + line("M-12 0H12M-14 7H14", WOOD, 1.3)),
    "user": ("#5a3470", placed(0, 1, 1.15, figure(0, 0, JADE))),
}


def gilt(picture):
    return picture.vertical(0, picture.height, (0, PALE_GOLD, 1), (1, "#a87c34", 1))


def switch(ground, knob):
    picture = Picture(120, 50)
    return picture.add(rect(3, 4, 114, 42, picture.vertical(4, 46, (0, shade(ground, 0.6), 1), (1, ground, 1)), rx=21, stroke="#8c6428", stroke_width=2),
                       circle(knob, 25, 22, gilt(picture), stroke=OUTLINE, stroke_width=2), circle(knob, 25, 15, "none", stroke="#8c6428"))


def ribbon(colour):
    return Picture(104, 26).add(path("M2 2H102l-6 11l6 11H2l6-11z", colour, stroke=GOLD, stroke_width=1.4, stroke_linejoin="round"))


def lit_frame():
    return Picture(100, 100).add(rect(6, 6, 88, 88, "#5a3a24", rx=6, stroke=PALE_GOLD, stroke_width=6))


def closed_position():
    return Picture(100, 100).add(rect(7, 7, 86, 86, "#1a110f", rx=6, stroke="#5e4a30", stroke_width=2.5), line("M41 42v-8a9 9 0 0 1 18 0v8", "#7d6844", 4),
                                 rect(35, 40, 30, 22, "#7d6844", rx=3), circle(50, 50, 3.5, "#1a110f"), word("未开启", 50, 77, 16, "#9a8560"))


def handle():
    picture = Picture(44, 132)
    return picture.add(path("M0 2L34 20q8 4 8 13V99q0 9-8 13L0 130z", RED, stroke=OUTLINE, stroke_width=3),
                       path("M0 8L32 25q5 3 5 9V98q0 6-5 9L0 124", "none", stroke=gilt(picture), stroke_width=1.6))


def main(pack):
    pictures = {f"setup/{name}": medallion(78, *look) for name, look in PICTOGRAMS.items()} | {
        "setup/switch_on": switch("#3f8f78", 95), "setup/switch_off": switch("#2a211e", 25), "talk/handle": handle(),
        "playerview/btn3_n": ribbon(RED), "playerview/btn3_d": ribbon(shade(RED, 0.7)), "playerview/frame_head_g": lit_frame(),
        "playerview/kuang": closed_position()}
    for stem, picture in pictures.items():
        picture.save(pack, f"view/{stem}")


if __name__ == "__main__":
    main(sys.argv[1])
