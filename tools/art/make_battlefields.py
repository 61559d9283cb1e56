"""A battlefield for each terrain: scenery above the horizon, and open ground below it on which the figures read clearly."""
import sys

from drawing import line, path, polyline, rect
from landscape import INK, VERMILION, Landscape, mix

HORIZON = 216
GROUND = (0, HORIZON + 14, 960, 635)


def field(seed, haze, sky, ground):
    scene = Landscape(seed, haze)
    scene.wash(0, HORIZON + 1, sky, haze)
    scene.wash(HORIZON, 640, haze, ground)
    for x, foot, width, height in ((150, 290, 620, 52), (800, 320, 660, 64), (330, 430, 760, 70), (860, 530, 640, 84), (120, 610, 700, 96)):
        scene.swell(x, foot, width, height, mix(ground, INK, 0.25))
    return scene


def plain():
    scene = field(2, "#efe2ba", "#e6c48c", "#aeaa68")
    scene.sun(600, 122, 46)
    scene.ridge(250, 225, 700, 130, "#9aa68f")
    scene.ridge(780, 228, 620, 100, "#879878")
    scene.birds(400, 110, 5)
    for x, scale in ((40, 0.9), (118, 0.7), (186, 0.55), (780, 0.55), (846, 0.7), (924, 0.9)):
        scene.tent(x, 208 + 20 * scale, scale, "#6b5638")
    for x, scale in ((80, 0.8), (156, 0.6)):
        scene.banner(x, 224, scale, VERMILION)
        scene.banner(964 - x, 224, scale, "#d9a02e", mirrored=True)
    scene.ripples(GROUND, 60, "#7d7c40", 0.25)
    scene.grass(GROUND, 46, "#66702f", 13, 0.55)
    scene.grass((0, 625, 960, 650), 24, "#39431f", 36)
    return scene


def mountain():
    scene = field(9, "#ebdcc0", "#d8c3a2", "#a88c68")
    scene.ridge(480, 220, 700, 140, "#b0a494")
    scene.add(path("M340 222V186H620V222H496V208a16 16 0 0 0-32 0V222z", scene.vertical(186, 224, (0, "#7d6f60", 1), (1, "#7d6f60", 0))),
              path("M340 184H620", "none", stroke="#7d6f60", stroke_width=5, stroke_dasharray="7 5"))
    scene.pavilion(480, 184, 0.95, "#453c36", storeys=2)
    scene.peak(320, 240, 220, 170, "#958a7c", 0.4)
    scene.peak(645, 240, 240, 185, "#958a7c", 0.4)
    for x, width, height, colour in ((170, 260, 240, "#7a6a58"), (810, 250, 225, "#7a6a58"), (20, 240, 300, "#5c5044"), (950, 240, 310, "#5c5044")):
        scene.peak(x, 262, width, height, colour)
    scene.ripples(GROUND, 70, "#6d5438", 0.28)
    for x, y, near in scene.scatter((0, 500, 960, 630), 6):
        scene.rock(x, y, 34 * near, 10 * near, "#a8947a")
    scene.grass(GROUND, 14, "#5c5230", 12, 0.5)
    scene.rock(30, 650, 280, 100, "#6d5e4e")
    scene.rock(930, 650, 240, 76, "#6d5e4e")
    return scene


def forest():
    scene = field(4, "#e2e6c4", "#c2d2ac", "#7f9c68")
    scene.ridge(520, 200, 800, 150, "#a3b99e")
    scene.woods((0, 170, 960, 205), 60, 70, "#8aa88a")
    scene.woods((0, 205, 340, 232), 16, 96, "#52795f")
    scene.woods((620, 205, 960, 232), 16, 96, "#52795f")
    scene.ripples(GROUND, 50, "#4c6c3c", 0.22)
    scene.grass(GROUND, 40, "#3f6236", 13, 0.5)
    for x, lean in ((70, 30), (128, 44), (850, -40), (905, -24)):
        scene.bamboo(x, 236, 270, lean, 5, "#477052", 0.8)
    for x, lean, width in ((8, 14, 11), (34, 30, 7), (950, -16, 11), (928, -26, 7)):
        scene.bamboo(x, 650, 690, lean, width, "#27452f")
    scene.grass((0, 628, 960, 650), 22, "#23402a", 36)
    return scene


def deck(scene):
    """The planks and rail of a warship."""
    scene.wash(HORIZON + 10, 640, "#dcc39a", "#a57c52")
    seams = [HORIZON + 10 + 11 * i + 0.75 * i * i for i in range(18)]
    butts = (polyline([(x, top), (x + (x - 480) * (bottom - top) / 700, bottom)])
             for top, bottom in zip(seams, seams[1:]) for x in (scene.between(0, 320) + 320 * third for third in range(3)))
    scene.add(path("".join(f"M0 {y:.1f}H960v1.4H0z" for y in seams), "#5c3c22", opacity=0.3), line("".join(butts), "#5c3c22", 1.2, opacity=0.3))
    scene.ripples(GROUND, 50, "#6d4828", 0.14)
    scene.add(rect(0, 198, 960, 5, "#8a2f20"), rect(0, 212, 960, 3, "#6d2519"), rect(0, 223, 960, 7, "#4a2c1c"))
    for x in range(36, 960, 80):
        scene.add(rect(x, 192, 8, 34, "#6d2519"), rect(x - 1, 188, 10, 5, "#d9b25f", rx=2))


def river():
    scene = Landscape(6, "#ecdfc4")
    scene.wash(0, 151, "#e3b98c", scene.haze)
    scene.wash(150, HORIZON + 12, scene.haze, "#7fa9ae")
    scene.sun(400, 96, 34)
    scene.ridge(400, 165, 640, 80, "#a5aca6")
    scene.peak(770, 178, 240, 130, "#b07a5e", 0.5)
    scene.peak(910, 188, 260, 200, "#9c523a")
    scene.peak(50, 180, 280, 140, "#73908e", 0.5)
    scene.ripples((0, 162, 960, 220), 50, "#3f6f7a")
    for x, y, scale in ((250, 176, 0.55), (330, 166, 0.34), (560, 168, 0.38), (650, 182, 0.68)):
        scene.junk(x, y, scale, INK)
    deck(scene)
    scene.banner(40, 226, 1.2, VERMILION)
    scene.banner(920, 226, 1.2, "#2f5f9a", mirrored=True)
    return scene


if __name__ == "__main__":
    for paint in (plain, mountain, forest, river):
        paint().save(sys.argv[1], f"view/vcombat/map/{paint.__name__}")
