"""The scenes behind the story dialogues, the painted map of the realm, and the marks of the raid popups."""
import math
import sys

from drawing import Picture, circle, element, line, path, polyline, rect
from glyphs import word
from landscape import INK, VERMILION, Landscape

GOLD = "#d9b25f"


def battlements(left, right, top, foot, colour):
    return [rect(left, top, right - left, foot - top, colour), *(rect(x, top - 12, 16, 13, colour) for x in range(left, right - 15, 28))]


def beacons():
    scene = Landscape(21, haze="#c9774a")
    scene.sky("#3a1a1c", 420)
    scene.sun(480, 250, 64, "#f3c06a")
    scene.ridge(480, 440, 1100, 170, "#8a4436")
    for x, foot, width, height in ((130, 520, 380, 330), (830, 520, 380, 360), (480, 560, 420, 190)):
        top_x, top_y = scene.peak(x, foot, width, height, "#4a2624")
        scene.add(circle(top_x, top_y - 40, 70, scene.radial(top_x, top_y - 40, 70, (0, "#ffcf6a", 0.8), (1, "#ff7a2e", 0))),
                  path(f"M{top_x - 9:.0f} {top_y - 32:.0f}q-6-16 6-34q0 12 7 15q4-4 4-9q9 16 1 28z", "#ffd877"),
                  *battlements(round(top_x) - 22, round(top_x) + 22, round(top_y) - 20, round(top_y) + 14, "#241211"))
    scene.wash(520, 640, scene.haze, "#2a1514")
    scene.birds(560, 130, 7, "#1c0f0e")
    return scene


def mountain_pass():
    scene = Landscape(22, haze="#dccba6")
    scene.sky("#9c9a8c", 380)
    scene.sun(480, 110, 44)
    scene.ridge(480, 400, 900, 200, "#9a9c8c")
    scene.add(*battlements(200, 760, 310, 500, "#5b5245"),
              *(line(f"M200 {y}H760", "#3d362d", 1, opacity=0.5) for y in range(330, 500, 22)),
              path("M430 500V410a50 50 0 0 1 100 0V500z", "#1f1a16"))
    scene.pavilion(480, 300, 1.9, "#2b2320", storeys=2)
    for x in (320, 380, 580, 640):
        scene.banner(x, 300, 0.7, VERMILION, mirrored=x < 480)
    scene.peak(90, 560, 440, 520, "#55604f")
    scene.peak(880, 560, 440, 500, "#55604f")
    scene.wash(495, 640, "#cdb98f", "#a58d63")
    scene.mist(480, 495, 900, 50)
    return scene


def camp():
    scene = Landscape(23)
    scene.sky("#f0c79a", 340)
    scene.sun(680, 250, 58, "#e2643c")
    scene.ridge(560, 380, 1000, 130, "#b9b7a0")
    scene.peak(120, 420, 340, 270, "#8fa393", 0.4)
    scene.swell(600, 480, 1100, 90, "#b3b583")
    scene.woods((760, 385, 960, 410), 14, 46, "#5c7560")
    for x, y, scale in ((520, 420, 0.8), (850, 440, 1.0), (680, 465, 1.5)):
        scene.tent(x, y, scale, "#b8935e")
    scene.banner(570, 470, 1.4, VERMILION)
    scene.grass((0, 480, 960, 640), 50, "#55683f", 24)
    scene.birds(470, 150, 6)
    return scene


def grove():
    scene = Landscape(24, haze="#e6e8cf")
    scene.sky("#c5d6bd", 360)
    scene.peak(380, 420, 320, 280, "#a3b8a6", 0.3)
    scene.pavilion(*scene.peak(510, 480, 360, 190, "#7b9a82", 0.5), 1.0, "#33423a")
    scene.mist(480, 440, 700, 60)
    for x, lean in ((30, 30), (90, -10), (160, 40), (800, -40), (870, 10), (935, -30)):
        scene.bamboo(x, 650, 680, lean, 11, "#3f6a4c", 0.85)
    scene.grass((0, 600, 960, 645), 30, "#3f6a4c", 40)
    return scene


def realm():
    scene = Landscape(25, width=2186, height=565)
    scene.sky("#e2d0a6", 160)
    for x in range(150, 2186, 380):
        scene.ridge(x, 170, 560, 110, "#b0b8a8")
    river = "M-20 470C300 520 420 400 700 450S1150 520 1400 455S1900 420 2210 500"
    scene.add(line(river, "#b4cbc6", 46), line(river, "#9dbcb9", 18))
    for index, x in enumerate(range(50, 2186, 190)):
        scene.peak(x, 250 + 150 * (index % 2), 170, 110 + 25 * (index % 3), ("#8fa898", "#7b957f")[index % 2], 0.5)
    scene.woods((0, 520, 2186, 565), 70, 34, "#5c7560")
    scene.junk(1500, 455, 0.5)
    return scene


def plate(colour):
    return Picture(48, 136).add(rect(1, 1, 46, 134, colour, rx=6, stroke=GOLD, stroke_width=2),
                                rect(5, 5, 38, 126, "none", rx=3, stroke=GOLD, opacity=0.5))


def scroll_deco():
    """A fret that repeats without a seam."""
    return Picture(900, 54).add(rect(0, 0, 900, 54, "#2b1a17"),
                                *(line(f"M{x} 39h30M{x + 5} 39V15h20v17h-12V23h5", GOLD, 2) for x in range(0, 900, 30)))


def star(fill, edge):
    corners = [(23 + radius * math.sin(i * math.pi / 5), 25 - radius * math.cos(i * math.pi / 5)) for i, radius in enumerate((21, 10) * 5)]
    return Picture(46, 46).add(path(polyline(corners) + "z", fill, stroke=edge, stroke_width=2.5, stroke_linejoin="round"))


def success():
    red = "#e8543c"
    stamp = [circle(70, 70, 62, "none", stroke=red, stroke_width=6), circle(70, 70, 53, "none", stroke=red, stroke_width=1.5),
             word("达", 47, 70, 46, red, weight=1.5), word("成", 93, 70, 46, red, weight=1.5)]
    return Picture(140, 140).add(element("g", "".join(stamp), transform="rotate(-14 70 70)"))


if __name__ == "__main__":
    PICTURES = {
        "scenario/beacons": beacons(), "scenario/pass": mountain_pass(), "scenario/camp": camp(), "scenario/grove": grove(),
        "chapter/realm": realm(), "chapter/title_bg_black": plate(INK), "chapter/title_bg_red": plate(VERMILION),
        "chapter/scroll_deco": scroll_deco(), "chapter/scroll_bar": Picture(900, 54).add(rect(0, 4, 900, 46, INK, rx=23)),
        "raids/str_1": star("#ffdc66", "#5a3208"), "raids/str_2": star("#4a3a30", "#8a7a62"), "raids/success": success(),
    }
    for stem, picture in PICTURES.items():
        picture.save(sys.argv[1], "view/" + stem)
