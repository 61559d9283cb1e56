"""What lies over the town: the menu's medallions, the battle drum, the player's panel and the signboards."""
from drawing import Picture, circle, element, line, path, placed, rect
from glyphs import word

from town.carpentry import GOLD, JADE, OUTLINE, PLASTER, RED, WOOD, inked, shade

LACQUER, STEEL, SCARLET = "#2b1a17", "#dfe6e8", "#dd4630"


def turned(degrees, *shapes):
    return element("g", "".join(shapes), transform=f"rotate({degrees})")


def figure(x, y, robe):
    return placed(x, y, 1, inked("M-14 18q0-17 14-17t14 17z", robe), circle(0, -7, 8, "#f3d2a4", stroke=OUTLINE),
                  inked("M-8-8a8 8 0 0 1 16 0q-8-4-16 0zM-3-14v-6h6v6z", OUTLINE))


def flag(x, y, colour):
    return placed(x, y, 1, line("M0 14V-18", PLASTER, 2), inked("M1-18l17 7l-17 8z", colour))


# Pictograms, drawn about the origin within a radius of 26, each with the colour of its ground.
PICTOGRAMS = {
    "settings": ("#4a5560", "".join(turned(45 * i, inked("M-5-14l1-9h8l1 9z", GOLD)) for i in range(8)) + circle(0, 0, 16, GOLD, stroke=OUTLINE)
                 + circle(0, 0, 7, LACQUER)),
    "friends": ("#35607f", figure(9, -2, JADE) + figure(-8, 2, SCARLET)),
    "mall": ("#8f2a20", element("ellipse", cy=-5, rx=12, ry=12, fill="#ffe9a0", stroke=OUTLINE)
             + inked("M-25-9Q-12-4 0 0Q12-4 25-9Q22 15 10 16H-10Q-22 15-25-9z", GOLD) + line("M-15 2q3 8 9 9", "#fff3c8", 2)),
    "smithy": ("#6e3a1c", inked("M-24 2H20v6q-10 1-11 7l6 6H-13l6-6q-1-5-6-6q-8-1-11-7z", "#9aa7ad")
               + turned(38, inked("M-6-17H20v4H-6z", "#c79a5a"), inked("M-17-24h12v19h-12z", STEEL)) + line("M-12-3l-6-6M-7-5l-2-7", GOLD, 2)),
    "backpack": ("#2c6655", inked("M-6-10Q-24-2-21 12Q-19 21 0 21T21 12Q24-2 6-10L13-22Q0-17-13-22z", "#dba55a")
                 + line("M-8-10H8M2-10l8 9M2-10l-3 11", SCARLET, 3) + circle(0, 10, 5, "none", stroke=WOOD, stroke_width=2)),
    "rangers": ("#5a3470", inked("M0-15Q0-30 17-23Q8-22 5-13z", SCARLET) + inked("M-16 0Q-16-16 0-17Q16-16 16 0L23 18L10 21V4H-10V21L-23 18z", GOLD)
                + inked("M-10 3H10V14Q0 25-10 14z", "#f3d2a4") + inked("M-17-2H-5L0-9L5-2H17v5H4L0 8L-4 3H-17z", SCARLET) + line("M-7 8l4 2M7 8l-4 2", OUTLINE, 1.6)),
    "lineup": ("#2f5878", inked("M-17 6H17L24 19H-24z", "#c9a868") + line("M-20 12H20M-6 6l-2 13M6 6l2 13", WOOD, 1) + flag(-3, -6, SCARLET)
               + flag(-16, 2, GOLD) + flag(8, 4, "#58b890")),
    "rewards": ("#2c6655", inked("M-21 19V-4Q-21-17-10-17H10Q21-17 21-4V19z", RED) + line("M-21-1H21M-12-16V18M12-16V18", GOLD, 3)
                + inked("M-5-5H5V7L0 10L-5 7z", "#ffe9a0")),
    "activities": ("#5a3470", line("M0-25V26", GOLD, 2.5) + inked("M-8-19H8v36H-8z", GOLD) + element("ellipse", cy=-1, rx=21, ry=15, fill=SCARLET, stroke=OUTLINE)
                   + element("ellipse", cy=-1, rx=11, ry=15, fill="#f4763c", stroke=GOLD) + line("M0-15V13", GOLD, 1)),
    "mail": ("#35607f", turned(-10, inked("M-21-14H21V15H-21z", PLASTER), line("M-21-14L0 4L21-14", WOOD, 1.4), circle(0, 3, 5.5, SCARLET))),
}


def medallion(size, ground, *shapes):
    picture, middle = Picture(size, size), size / 2
    gilt = picture.vertical(0, size, (0, "#f9e9ae", 1), (0.5, "#d9b25f", 1), (1, "#8c6428", 1))
    return picture.add(circle(middle, middle, middle - 2, gilt, stroke=OUTLINE, stroke_width=2),
                       circle(middle, middle, middle - 7, picture.vertical(0, size, (0, ground, 1), (1, shade(ground, 0.65), 1)), stroke=OUTLINE),
                       placed(middle, middle - 2, size / 80, *shapes))


def battle():
    sword = inked("M-3 12V-24L0-31L3-24V12z", STEEL, 0.7) + inked("M-2 14h4v11h-4z", LACQUER, 0.7) + inked("M-8 11H8l-2 4H-6z", GOLD, 0.7)
    studs = (turned(20 * i, circle(0, -31, 1.2, GOLD)) for i in range(18))
    return medallion(132, SCARLET, placed(0, 1.2, 1, *studs), circle(0, 0, 22, "#f6d98c", opacity=0.3), placed(0, -3, 0.95, turned(42, sword), turned(-42, sword))
                     ).add(path("M8 94H124l-7 14l7 14H8l7-14z", LACQUER, stroke=GOLD, stroke_width=2, stroke_linejoin="round"))


def chevrons(way):
    marks = f"M{-2 * way} -14l{14 * way} 12l{-14 * way} 12M{-14 * way} -14l{14 * way} 12l{-14 * way} 12"
    return medallion(92, RED, line(marks, OUTLINE, 7), line(marks, "#f6e3a1", 4.5))


def info_panel():
    return Picture(280, 104).add(path("M52 12H262q14 0 14 14V76q0 14-14 14H52z", LACQUER, stroke=GOLD, stroke_width=1.6, fill_opacity=0.94),
                                 rect(107, 72, 154, 10, "#0f0908", rx=5, stroke="#8c6428"), rect(10, 10, 84, 84, "#e4d3a8", rx=6))


def head_frame():
    corners = "M5 24V5H24M76 5H95V24M95 76V95H76M24 95H5V76"
    return Picture(100, 100).add(rect(7, 7, 86, 86, "none", rx=5, stroke=OUTLINE, stroke_width=9), rect(7, 7, 86, 86, "none", rx=5, stroke=RED, stroke_width=5),
                                 rect(10, 10, 80, 80, "none", rx=2, stroke=GOLD), line(corners, OUTLINE, 6.5), line(corners, GOLD, 4))


def progress_bar():
    picture = Picture(152, 8)
    return picture.add(rect(0, 0, 152, 8, picture.vertical(0, 8, (0, "#a6eec0", 1), (1, "#2f9a72", 1)), rx=4))


def vip(ground, trim):
    return Picture(64, 22).add(rect(1, 1, 62, 20, ground, rx=10, stroke=trim), word("VIP", 24, 11, 17, trim, weight=0.6))


def signboard():
    return Picture(104, 34).add(path("M10 2H94q0 6 8 7V25q-8 1-8 7H10q0-6-8-7V9q8-1 8-7z", "#6e1f18", stroke=OUTLINE, stroke_width=3),
                                path("M11 3H93q0 6 8 7V24q-8 1-8 7H11q0-6-8-7V10q8-1 8-7z", "none", stroke=GOLD, stroke_width=1.3))


def shelf():
    return Picture(120, 64).add(rect(1, 1, 118, 62, LACQUER, rx=19, fill_opacity=0.9, stroke=GOLD, stroke_width=1.6))


def leaf():
    return Picture(20, 20).add(path("M10 0l2.5 6L18 3.5L15.5 10L20 12.5L12 15H8L0 12.5L4.5 10L2 3.5L7.5 6z", "#d9532b"),
                               line("M10 5V20", "#8f2a18", 1))


def fittings():
    pictures = {name: medallion(78, *look) for name, look in PICTOGRAMS.items()}
    return pictures | {"battle": battle(), "expand": chevrons(-1), "collapse": chevrons(1), "info_panel": info_panel(), "head_frame": head_frame(),
                       "progress_bar": progress_bar(), "vip": vip(RED, "#f6e3a1"), "vip_grey": vip("#55504c", "#c4beb4"), "signboard": signboard(),
                       "shelf": shelf(), "leaf": leaf()}
