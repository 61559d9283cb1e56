"""What lies over a city's map and its card: stage dots, the attack button, the chest, stars, tabs and the card's mount."""
import math

from drawing import Picture, circle, element, line, path, placed, polyline, rect
from glyphs import word
from landscape import dash, mix
from town.carpentry import GOLD, JADE, OUTLINE, PLASTER, RED, WOOD, inked, shade, shadow
from town.fittings import LACQUER, SCARLET, STEEL, medallion, turned

BRIGHT_GOLD = "#ffe9a0"


def oval(x, y, rx, ry, fill, **attributes):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def stage_dot(colour):
    """A drum-shaped dais. The picture is taller than the dais, because it is also where a finger may land."""
    studs = (circle(46 + 38 * math.cos(turn), 41 + 16 * math.sin(turn), 1.5, GOLD) for turn in (0.35 + i * 0.407 for i in range(7)))
    return Picture(92, 72).add(shadow(46, 46, 92, 36), inked("M6 36v8a40 16 0 0 0 80 0v-8z", shade(colour, 0.45)), *studs,
                               oval(46, 36, 40, 16, GOLD, stroke=OUTLINE), oval(46, 36, 35, 13, colour),
                               oval(46, 36, 22, 7.5, "none", stroke=mix(colour, BRIGHT_GOLD, 0.7), stroke_width=1.5), oval(46, 36, 8, 3, BRIGHT_GOLD))


def stone():
    return Picture(16, 12).add(oval(8, 7, 7, 4.5, shade(RED, 0.4)), oval(8, 5.5, 6.5, 4, "#d9573a"))


def name_tag():
    return Picture(136, 32).add(path("M10 2H126L134 16L126 30H10L2 16z", LACQUER, opacity=0.92, stroke=GOLD, stroke_width=1.4))


def attack(colour):
    sword = inked("M-3 20V-26L0-34L3-26V20z", STEEL) + inked("M-9 20H9v4H-9zM-2.5 24h5v9h-5z", GOLD)
    return Picture(72, 76).add(placed(36, 34, 1, turned(-48, sword), turned(48, sword)), inked("M28 56L36 72L44 56z", GOLD),
                               circle(36, 34, 25, GOLD, stroke=OUTLINE, stroke_width=1.5), circle(36, 34, 22, colour),
                               word("战", 36, 34, 31, "#fff3d6", shade(colour, 0.6), 1, weight=0.8))


def chest(is_open):
    body = (inked("M10 62H94L90 104H14z", RED, 1.6) + path("M12 92H92l-2 11H14z", shade(RED)) + inked("M22 62h9v42h-8zM73 62h9l-1 42h-8z", GOLD)
            + inked("M11 100h14v7H11zM79 100h14v7H79z", shade(GOLD, 0.2)) + inked("M8 59H96v7H8z", GOLD))
    if is_open:
        hoard = "".join(circle(x, y, 8, BRIGHT_GOLD, stroke=shade(GOLD)) for x, y in ((40, 48), (60, 46), (24, 57), (78, 56), (36, 58), (51, 55), (66, 58)))
        lid = inked("M12 60L6 20Q52 4 98 20L92 60z", GOLD, 1.6) + path("M18 58L13 25Q52 12 91 25L86 58z", shade(RED, 0.55)) + hoard
    else:
        lid = (inked("M9 60Q8 30 30 28H74Q96 30 95 60z", SCARLET, 1.6) + line("M34 35H70", "#ff9a78", 3)
               + inked("M22 60Q21 36 30 28h8Q30 38 31 60zM82 60Q83 36 74 28h-8Q74 38 73 60z", GOLD))
    return Picture(104, 108).add(lid, body, circle(52, 70, 12, BRIGHT_GOLD, stroke=OUTLINE), circle(52, 68, 3, OUTLINE), line("M52 68v8", OUTLINE, 2.4))


def star(face, facet, edge):
    points = [(18 + radius * math.sin(i * math.pi / 5), 19 - radius * math.cos(i * math.pi / 5)) for i, radius in enumerate((16.5, 8.2) * 5)]
    facets = "".join(polyline([(18, 19), *points[i:i + 2]]) + "z" for i in range(0, 10, 2))
    return Picture(36, 36).add(path(polyline(points) + "z", face, stroke=edge, stroke_width=1.8, stroke_linejoin="round"), path(facets, facet, opacity=0.6))


def stepper(sign, colour):
    return Picture(40, 40).add(circle(20, 20, 18, colour, stroke=GOLD, stroke_width=2), line(sign, "#fff3d6", 4))


def board_tab(text, chevron):
    return Picture(168, 38).add(path("M1 39Q14 36 20 12Q23 2 34 2H134Q145 2 148 12Q154 36 167 39", LACQUER, stroke=GOLD, stroke_width=2),
                                word(text, 74, 21, 20, "#fff3d6"), line(chevron, GOLD, 3))


def page_dot(colour, radius):
    return Picture(18, 18).add(circle(9, 9, radius, colour, stroke=shade(GOLD), stroke_width=1.2))


def mount(silk, trim):
    """A hanging scroll with a window for the city's picture; the silk also hides the edges of the bust."""
    def roller(y):
        return rect(0, y + 1, 166, 8, trim, rx=3, stroke=OUTLINE) + rect(7, y, 152, 10, shade(WOOD, 0.35), rx=2, stroke=OUTLINE) + line(f"M11 {y + 3}H155", mix(WOOD, PLASTER, 0.3), 1)

    return Picture(166, 364).add(line("M50 14L83 1L116 14", trim, 1.4), path("M6 18H160V350H6zM13 68V304H153V68z", silk, fill_rule="evenodd", stroke=OUTLINE),
                                 rect(13, 68, 140, 236, "none", stroke=trim, stroke_width=2), line("M14 28H152M14 62H152", trim, 0.8, opacity=0.6), roller(13), roller(348))


def stamp():
    return Picture(96, 64).add(rect(3, 8, 90, 48, "#c0301f", rx=6), rect(7, 12, 82, 40, "none", rx=4, stroke=PLASTER, stroke_width=1.5),
                               word("已领取", 48, 32, 25, PLASTER, weight=0.6))


def atlas():
    hills = path("M-20 6l8-16l6 9l7-14l12 21z", JADE) + path(dash(-20, 12, 40, -2, 3), "#3b628f") + line("M13 2v-15", OUTLINE, 1.2) + path("M13-13l9 3.5l-9 4z", SCARLET)
    return medallion(78, "#2c6655", inked("M-24-17H24V17H-24z", PLASTER), hills, inked("M-28-21h6v42h-6zM22-21h6v42h-6z", GOLD))


def fittings():
    plus, minus = "M11 20h18M20 11v18", "M11 20h18"
    return {"stage_dot_h": stage_dot(JADE), "stage_dot_n": stage_dot(SCARLET), "stone": stone(), "name_tag": name_tag(),
            "btn_combat_n": attack(SCARLET), "btn_combat_d": attack(shade(SCARLET)), "chest": chest(False), "chest_open": chest(True),
            "xingxing_x1": star("#ffdc66", "#d98a16", "#5a3208"), "xingxing_x2": star("#6f655c", "#453c36", OUTLINE),
            "anniu4_n": stepper(plus, JADE), "anniu4_d": stepper(plus, shade(JADE, 0.5)),
            "anniu3_n": stepper(minus, JADE), "anniu3_d": stepper(minus, shade(JADE, 0.5)),
            "pull_tab": board_tab("军情", "M106 25l8-8l8 8"), "push_tab": board_tab("收起", "M106 17l8 8l8-8"),
            "icon_page_n": page_dot(BRIGHT_GOLD, 7), "icon_page_g": page_dot("#4a3a32", 5.5),
            "card_mount": mount("#8f2a20", GOLD), "card_mount_off": mount("#48423e", "#8d867a"), "stamp": stamp(), "btn_select": atlas()}
