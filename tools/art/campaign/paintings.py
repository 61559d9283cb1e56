"""A city's two paintings: the long map with its road of stages, and the narrow one on its card."""
import math

from drawing import path, placed, polyline, rect
from glyphs import word
from landscape import INK, PAPER, Landscape, dash, mix, stroke
from town.city import house, tree

HEIGHT, HORIZON = 640, 262
CARD = (140, 236)


class Road:
    """The stops of a map, y down: one for each stage and a last one for the chest. All lie between the top bar and the stage board."""

    def __init__(self, stages):
        # Stops 298 apart on a map that scrolls: wherever the map comes to rest (at either end, or centred on the avatar's
        # stage), no stage's name plate or chest stands across the screen's edge.
        self.width = 960 if stages <= 3 else 298 * stages + 310
        first, last = (230 if stages == 2 else 140), self.width - 170
        self.stops = [(round(first + (last - first) * i / stages), 320 if i % 2 else 345) for i in range(stages + 1)]

    def y_at(self, x):
        """The road swings through its stops and on past both edges."""
        (x0, y0), (x1, y1) = self.stops[:2]
        return (y0 + y1) / 2 + (y0 - y1) / 2 * math.cos(math.pi * (x - x0) / (x1 - x0))

    def stones(self, stop):
        """The stepping stones that lead to a stop from the one before."""
        start, end = self.stops[stop - 1][0] + 58, self.stops[stop][0] - 58
        count = round((end - start) / 24)
        return [(x, self.y_at(x)) for x in (start + (end - start) * i / count for i in range(count + 1))]


def _scene(seed, city, width, height):
    scene = Landscape(seed, city.haze, width, height)
    scene.hills = city.hills
    return scene


def _distance(scene, city):
    tall = {"plain": 0.62, "river": 0.85, "forest": 0.85, "mountains": 1.15}[city.country]
    foot = HORIZON - (36 if city.country == "river" else -18)
    scene.sky(city.sky, HORIZON + 10)
    scene.sun(scene.width * 0.42, 128, 38, city.sun)
    scene.mist(scene.width * 0.42 + 30, 154, 200, 20)
    for x in range(100, scene.width + 200, 460):
        scene.ridge(x, foot, 720, 130 * tall, mix(city.hills, city.haze, 0.6))
    for gap, fade, rise in ((170, 0.45, 150), (310, 0.1, 190)):
        for x in range(gap, scene.width + gap, gap):
            x += scene.between(-50, 50)
            low = 0.55 if abs(x - scene.width * 0.42) < 130 or x < 190 else scene.between(0.75, 1.1)
            scene.peak(x, foot + 10, scene.between(220, 300), rise * tall * low, mix(city.hills, city.haze, fade), 0.7 - fade)
    scene.birds(scene.width * 0.42 + 70, 118, 5, mix(city.hills, INK, 0.6))


def _water(scene, city, top, bottom):
    colour = mix("#5d949c", city.sky, 0.35)
    scene.add(rect(0, top, scene.width, bottom - top, scene.vertical(top, bottom, (0, colour, 0), (0.5, colour, 0.6), (1, colour, 0.85))))
    scene.ripples((0, top + 14, scene.width, bottom), scene.width * (bottom - top) // 2200, mix(colour, INK, 0.4))


def _shore(scene, y, swing):
    phase = scene.between(0, 6)
    return [(x, y + swing * (math.sin(x / 130 + phase) + 0.4 * math.sin(x / 47))) for x in range(-20, scene.width + 40, 20)]


def _land(scene, city):
    fill = scene.vertical(HORIZON - 10, HEIGHT, (0, city.ground, 0), (0.2, city.ground, 0.6), (1, mix(city.ground, city.hills, 0.25), 1))
    if city.country != "river":
        scene.add(rect(0, HORIZON - 10, scene.width, HEIGHT, fill))
        return
    _water(scene, city, HORIZON - 80, HORIZON + 20)
    _water(scene, city, 400, HEIGHT)
    shores = _shore(scene, 272, 3), _shore(scene, 470, 16)
    scene.add(path(polyline(shores[0] + shores[1][::-1]) + "z", scene.vertical(270, 490, (0, mix(city.ground, city.haze, 0.6), 1), (1, city.ground, 1))),
              *(path(stroke(shore, [scene.between(0.5, 3.5) for _ in shore]), mix(city.hills, INK, 0.4), opacity=0.6) for shore in shores))


def _cover(scene, city):
    dark = mix(city.hills, INK, 0.35)
    if city.country != "river":
        for x in range(40, scene.width, 150 if city.country == "forest" else 380):
            scene.woods((x - 70, HORIZON + 2, x + 70, HORIZON + 24), 16, 40 if city.country == "forest" else 24, mix(city.hills, city.haze, 0.15))
        for x, y, near in scene.scatter((0, 440, scene.width, 600), scene.width // 110):
            scene.swell(x, y, 300 * near, 38 * near, city.hills)
    scene.ripples((0, 305, scene.width, 450), scene.width // 40, city.hills, 0.22)
    scene.grass((0, 385, scene.width, 450), scene.width // 45, dark, 11, 0.5)


def _road(scene, city, road):
    points = [(x, road.y_at(x)) for x in range(-20, scene.width + 40, 16)]
    scene.add(path(stroke(points, [46 + scene.between(-3, 3) for _ in points]), mix(city.ground, city.hills, 0.3), opacity=0.55),
              path(stroke(points, [40 + scene.between(-2, 2) for _ in points]), mix(city.haze, "#fffaf0", 0.4)))


def _stream(scene, city):
    course = _shore(scene, 478, 20)
    widths = [30 + 12 * math.sin(x / 90) for x, _ in course]
    scene.add(path(stroke(course, [width + scene.between(3, 7) for width in widths]), city.hills, opacity=0.35),
              path(stroke(course, widths), mix("#8fc0b8", city.haze, 0.35)),
              path("".join(dash(x, y + scene.between(-6, 6), 26, 0, 1.6) for x, y in course[::3]), city.haze))


def _grove(scene, city):
    """Trees, with farmhouses among them where the land is open."""
    is_open = city.country == "plain"
    if is_open:
        _stream(scene, city)
    for i, (x, y, near) in enumerate(scene.scatter((0, 530, scene.width, 650), scene.width // (48 if is_open else 34))):
        if is_open and i % 5 == 2:
            scene.add(placed(x, y, 0.45 + near * 0.4, house(0, 0, 64)))
        else:
            scene.add(tree(scene.between, x, y, 0.45 + near * 0.5, mix(city.leaves, city.hills, scene.between(0, 0.35))))


def _foreground(scene, city):
    dark = mix(city.hills, INK, 0.5)
    if city.country == "river":
        for x in range(260, scene.width, 380):
            scene.junk(x + scene.between(-50, 50), scene.between(560, 600), scene.between(0.55, 0.8), sail=mix(city.banners, PAPER, 0.3))
    elif city.country == "mountains":
        for x in range(0, scene.width + 200, 190):
            scene.peak(x + scene.between(-40, 40), 700, scene.between(280, 360), scene.between(130, 230), mix(city.hills, INK, 0.15))
    else:
        _grove(scene, city)
    for x, mirrored in ((14, False), (scene.width - 14, True)):
        scene.pine(x, 610, 0.85, dark, mirrored)
        scene.rock(x, 650, 300, 84, mix(city.hills, INK, 0.2))
    scene.grass((150, 634, scene.width - 150, 648), scene.width // 60, dark, 30)


def _inscription(scene, city):
    for i, character in enumerate(city.inscription):
        scene.add(word(character, 48, 98 + 37 * i, 36, "#221a16", city.haze, 1.5, weight=0.7))
    scene.add(rect(36, 236, 24, 24, "#c0301f", rx=3), word("鼎", 48, 248, 19, PAPER))


def stage_map(seed, city, road):
    scene = _scene(seed, city, road.width, HEIGHT)
    _distance(scene, city)
    _land(scene, city)
    _cover(scene, city)
    for landmark, (x, y) in zip(city.landmarks, road.stops):
        landmark(scene, x + 84, min(y - 32, 296), 0.8, city.banners)
    _road(scene, city, road)
    _foreground(scene, city)
    _inscription(scene, city)
    return scene


def card(seed, city):
    """The landmark stands high and to the right, because the general's bust covers the lower left."""
    width, height = CARD
    scene = _scene(seed, city, width, height)
    scene.sky(city.sky, 130)
    scene.sun(36, 34, 15, city.sun)
    scene.ridge(50, 130, 260, 66, mix(city.hills, city.haze, 0.55))
    scene.peak(116, 140, 130, 112, mix(city.hills, city.haze, 0.15), 0.5)
    scene.peak(6, 140, 110, 70, mix(city.hills, city.haze, 0.3), 0.4)
    scene.add(rect(0, 110, width, height, scene.vertical(110, height, (0, city.ground, 0), (0.4, city.ground, 0.9), (1, city.hills, 1))))
    if city.country == "river":
        _water(scene, city, 90, height)
    city.landmarks[city.emblem](scene, 74, 132, 0.58, city.banners)
    scene.ripples((0, 140, width, height), 8, mix(city.hills, INK, 0.3))
    scene.add(tree(scene.between, 122, 222, 0.8, city.leaves))
    scene.rock(120, 242, 110, 30, mix(city.hills, INK, 0.2))
    return scene
