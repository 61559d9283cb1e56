"""The landscapes behind the login screen and the ordinary screens, the game's name as it is written over the first, and
the game's icon for the desktop."""
import sys

from drawing import Picture, circle, path, rect
from glyphs import word
from landscape import INK, PAPER, VERMILION, Landscape


def login():
    scene = Landscape(7)
    scene.sky("#e9d3a4", 300)
    scene.sun(760, 140, 70)
    scene.mist(730, 186, 260, 32)
    scene.ridge(520, 420, 720, 150, "#a9b4ab")
    scene.peak(665, 440, 200, 130, "#a3b3aa", 0.25)
    scene.peak(365, 440, 190, 120, "#a3b3aa", 0.25)
    scene.peak(770, 440, 250, 230, "#8fa39d", 0.35)
    scene.peak(270, 440, 230, 220, "#8fa39d", 0.35)
    scene.peak(905, 490, 260, 370, "#4f7470")
    scene.peak(60, 480, 280, 420, "#466a68")
    scene.peak(175, 500, 220, 270, "#3c5c57")
    scene.pavilion(*scene.peak(790, 520, 300, 140, "#3c5c57"), 0.55, "#26332f", storeys=4)
    scene.mist(130, 410, 400, 60)
    scene.ripples((200, 470, 900, 630), 44, "#5d7c78")
    scene.ripples((720, 530, 790, 600), 12, VERMILION, 0.4)
    scene.junk(300, 492, 0.5)
    scene.junk(372, 468, 0.28, "#5d6b66", "#cf9a74")
    scene.birds(660, 122, 6)
    scene.pine(50, 586, 1.3)
    scene.rock(40, 650, 330, 105, "#46564e")
    scene.rock(200, 650, 150, 42, "#56665b")
    scene.rock(920, 650, 220, 60, "#46564e")
    scene.grass((800, 630, 950, 645), 9, INK, 56)
    return scene


def logo():
    picture = Picture(380, 190)
    ink = picture.vertical(20, 170, (0, "#14100e", 1), (1, "#39403c", 1))
    return picture.add(word("鼎", 92, 92, 172, ink, PAPER, 2, weight=4), word("立", 242, 102, 150, ink, PAPER, 2, weight=6),
                       rect(326, 84, 44, 80, "#c0301f", rx=5), rect(329.5, 87.5, 37, 73, "none", rx=3, stroke=PAPER),
                       word("三", 348, 107, 30, PAPER, weight=0.8), word("国", 348, 140, 30, PAPER, weight=0.4))


def icon():
    picture = Picture(256, 256)
    ink = picture.vertical(40, 220, (0, "#14100e", 1), (1, "#39403c", 1))
    return picture.add(rect(8, 8, 240, 240, PAPER, rx=36), rect(20, 20, 216, 216, "none", rx=26, stroke=VERMILION, stroke_width=4),
                       word("鼎", 128, 124, 176, ink, PAPER, 2, weight=4))


def hills():
    scene = Landscape(3)
    scene.sky("#e2d0a6", 320)
    scene.sun(250, 170, 40, "#d9704e")
    scene.ridge(420, 400, 900, 190, "#b0b8a8")
    scene.peak(590, 450, 240, 150, "#a9b6a4", 0.25)
    scene.peak(190, 470, 240, 220, "#9fb09f", 0.3)
    scene.ridge(430, 520, 620, 130, "#9fae9a")
    scene.peak(720, 470, 280, 270, "#92a596", 0.4)
    scene.peak(890, 540, 300, 420, "#62816f", 0.55)
    scene.peak(60, 540, 320, 380, "#62816f", 0.55)
    scene.peak(250, 590, 340, 190, "#7b957f", 0.5)
    scene.ridge(600, 670, 800, 130, "#8ea08a")
    scene.birds(440, 170, 5, "#55605a")
    scene.pine(930, 625, 0.9, "#2c3832", mirrored=True)
    scene.rock(930, 650, 260, 60, "#63705f")
    return scene


def river():
    scene = Landscape(12, haze="#ece8d4")
    scene.sky("#c9d6cf", 300)
    scene.ridge(620, 370, 800, 140, "#a3b7b8")
    scene.peak(190, 400, 260, 190, "#88a5a8", 0.35)
    scene.peak(40, 440, 260, 310, "#5a8088", 0.55)
    scene.peak(900, 430, 300, 220, "#6f9298", 0.45)
    scene.wash(440, 640, scene.haze, "#b4cbc6")
    scene.ripples((0, 400, 960, 635), 70, "#4f7a80")
    scene.junk(640, 450, 0.6)
    scene.junk(520, 405, 0.3, "#5d6b66", "#cf9a74")
    scene.birds(380, 170, 5, "#55605a")
    scene.grass((0, 630, 170, 650), 12, "#2c3f3b", 80)
    scene.grass((850, 630, 960, 650), 7, "#2c3f3b", 64)
    return scene


def night():
    scene = Landscape(5, haze="#3b4a5c")
    scene.sky("#121a2b", 420)
    scene.add(*(circle(x, y, near, "#f6e3a1", opacity=0.6) for x, y, near in scene.scatter((0, 0, 960, 280), 50)))
    scene.sun(730, 170, 52, "#f6e9c0")
    scene.mist(770, 205, 280, 28, 0.8)
    scene.ridge(480, 470, 900, 170, "#27344a")
    scene.peak(870, 560, 320, 330, "#1c283a")
    scene.peak(80, 560, 340, 400, "#1c283a")
    scene.pavilion(*scene.peak(270, 620, 380, 160, "#16202e"), 0.7, "#0e141e", storeys=3)
    scene.ripples((420, 520, 900, 630), 26, "#c9c4a4", 0.25)
    scene.pine(930, 630, 1.0, "#0b1018", mirrored=True)
    scene.add(path("M760 640Q850 606 960 612V640z", "#0b1018"))
    return scene


if __name__ == "__main__":
    login().save(sys.argv[1], "view/login/backdrop")
    logo().save(sys.argv[1], "view/login/logo")
    icon().save(sys.argv[1], "icon/tripod")
    for paint in (hills, river, night):
        paint().save(sys.argv[1], f"view/backdrop/{paint.__name__}")
