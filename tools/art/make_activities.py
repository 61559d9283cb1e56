"""The pictures of the activity pages, each as wide as the page (912 x 376), the noon and dusk cards of free energy,
the stamps of a claimed or missed slot, and the sign-in's bar."""
import sys

from drawing import Picture, circle, path, rect
from glyphs import word
from landscape import INK, PAPER, VERMILION, Landscape

WIDTH, HEIGHT = 912, 376


def sign():
    scene = Landscape(21, width=WIDTH, height=HEIGHT)
    scene.sky("#f1d9a6", 200)
    scene.sun(700, 90, 46)
    scene.ridge(300, 250, 700, 120, "#b9bea6")
    scene.peak(120, 300, 260, 220, "#7d9683", 0.45)
    scene.peak(820, 320, 280, 240, "#62816f", 0.5)
    scene.pavilion(*scene.peak(560, 330, 260, 110, "#6d8a78"), 0.45, "#2e3a33", storeys=2)
    scene.mist(460, 300, 520, 40)
    scene.birds(380, 70, 5, "#55605a")
    return scene


def energy():
    scene = Landscape(8, haze="#efe6cc", width=WIDTH, height=HEIGHT)
    scene.sky("#cfdcd0", 190)
    scene.sun(180, 80, 38, "#e58a45")
    scene.ridge(600, 220, 800, 110, "#a7b9b2")
    scene.peak(60, 270, 240, 200, "#5d8086", 0.5)
    scene.peak(860, 260, 260, 180, "#6f9298", 0.45)
    scene.ripples((0, 240, 912, 370), 46, "#4f7a80")
    # The boat, the tent and the banner keep clear of the wait for the next slot, written at the middle.
    scene.junk(700, 300, 0.45)
    scene.tent(240, 300, 0.7, "#8a5b3a")
    scene.banner(200, 290, 0.6, VERMILION)
    return scene


def first():
    scene = Landscape(15, width=WIDTH, height=HEIGHT)
    scene.sky("#e8cf9c", 210)
    scene.sun(456, 110, 54, "#d9704e")
    scene.ridge(456, 260, 900, 150, "#b0b8a8")
    scene.peak(200, 320, 300, 260, "#62816f", 0.5)
    scene.peak(720, 330, 320, 280, "#4f7470", 0.55)
    scene.banner(640, 180, 0.9, VERMILION, mirrored=True)
    scene.banner(280, 200, 0.8, VERMILION)
    scene.mist(456, 320, 700, 40)
    return scene


def download():
    scene = Landscape(5, haze="#3b4a5c", width=WIDTH, height=HEIGHT)
    scene.sky("#121a2b", 260)
    scene.add(*(circle(x, y, near, "#f6e3a1", opacity=0.6) for x, y, near in scene.scatter((0, 0, WIDTH, 200), 40)))
    scene.sun(720, 90, 40, "#f6e9c0")
    scene.ridge(456, 300, 900, 120, "#27344a")
    scene.pavilion(*scene.peak(200, 376, 360, 180, "#16202e"), 0.6, "#0e141e", storeys=3)
    scene.peak(820, 376, 300, 220, "#1c283a")
    scene.add(word("鼎立三国", 456, 150, 64, "#f3dca0", INK, 3, weight=2))
    return scene


def campaign():
    scene = Landscape(11, width=WIDTH, height=HEIGHT)
    scene.sky("#e2d0a6", 220)
    scene.ridge(456, 250, 900, 140, "#b0b8a8")
    scene.peak(120, 320, 280, 240, "#62816f", 0.55)
    scene.peak(780, 320, 300, 260, "#7b957f", 0.5)
    for x in (300, 360, 420, 480, 540, 600):
        scene.tent(x, 300 + (x % 120) / 6, 0.55, "#8a5b3a")
    scene.banner(450, 250, 0.9, VERMILION)
    scene.mist(456, 340, 700, 36)
    # Its name above the banner, as the download page has its own, since the page holds nothing but its button.
    scene.add(word("征战天下", 456, 80, 56, VERMILION, PAPER, 3, weight=2))
    return scene


def invade():
    scene = Landscape(9, haze="#d9b48a", width=WIDTH, height=HEIGHT)
    scene.sky("#8e3b2a", 230)
    scene.sun(760, 80, 44, "#f2b35c")
    scene.ridge(400, 260, 900, 130, "#6a3b30")
    scene.peak(100, 330, 280, 230, "#3c2a26", 0.5)
    scene.peak(840, 330, 280, 240, "#3c2a26", 0.5)
    # The camp lies along the foot, beside the challenge, where the page's panels leave it whole.
    for x in (150, 250, 660, 760):
        scene.tent(x, 350, 0.6, "#4a2a22")
    for x in (200, 710):
        scene.banner(x, 368, 0.5, "#1c1210")
    scene.mist(456, 350, 800, 30, 0.6)
    return scene


def card(sky, sun, foot):
    picture = Landscape(3, haze=foot, width=210, height=150)
    picture.sky(sky, 110)
    picture.sun(*sun)
    picture.ridge(105, 140, 220, 60, "#7d9683")
    picture.add(rect(1.5, 1.5, 207, 147, "none", rx=10, stroke="#e8c66a", stroke_width=3))
    return picture


def stamp(text, colour):
    picture = Picture(96, 96)
    return picture.add(circle(48, 48, 42, "none", stroke=colour, stroke_width=5, opacity=0.9),
                       circle(48, 48, 34, "none", stroke=colour, stroke_width=2, opacity=0.9),
                       word(text, 48, 50, 30, colour, weight=1))


def bar():
    picture = Picture(100, 12)
    return picture.add(rect(0, 0, 100, 12, picture.vertical(0, 12, (0, "#ffe59a", 1), (1, "#c8862a", 1)), rx=6))


if __name__ == "__main__":
    for paint in (sign, energy, first, download, campaign, invade):
        paint().save(sys.argv[1], f"view/activity/bg_{paint.__name__}")
    card("#f6d98e", (150, 40, 24, "#e2552c"), "#f3e5bf").save(sys.argv[1], "view/activity/slot_noon")
    card("#d9825a", (60, 70, 26, "#f0a040"), "#e6c49a").save(sys.argv[1], "view/activity/slot_dusk")
    stamp("已领", VERMILION).save(sys.argv[1], "view/activity/label_received")
    stamp("过期", "#6d665e").save(sys.argv[1], "view/activity/label_outdated")
    bar().save(sys.argv[1], "view/sign/progress_bar")
