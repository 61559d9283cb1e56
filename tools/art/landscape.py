"""Ink-wash scenery: peaks that fade into mist, pines, bamboo, water, roofs and boats. Coordinates run y down."""
import math
import random

from drawing import Picture, circle, element, line, path, placed, polyline, rect

PAPER, INK, VERMILION = "#f1e6cb", "#1f2624", "#cf3f2a"


def mix(colour, other, share):
    channels = ((int(colour[i:i + 2], 16), int(other[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def stroke(points, widths):
    """The outline of a brush stroke through the points, as wide at each as `widths` says."""
    left, right = [], []
    for i, ((x, y), width) in enumerate(zip(points, widths)):
        (x0, y0), (x1, y1) = points[max(i - 1, 0)], points[min(i + 1, len(points) - 1)]
        reach = width / 2 / (math.hypot(x1 - x0, y1 - y0) or 1)
        left.append((x + (y1 - y0) * reach, y - (x1 - x0) * reach))
        right.append((x - (y1 - y0) * reach, y + (x1 - x0) * reach))
    return polyline(left + right[::-1]) + "z"


def dash(x, y, dx, dy, width):
    """The outline of a short stroke, pointed at both ends, for a fill. It ends where it began, and is left open: a
    close would add a line of no length, which the game's reader takes thousands of steps to flatten."""
    reach = width / math.hypot(dx, dy)
    return (f"M{x:.1f} {y:.1f}q{dx / 2 + dy * reach:.1f} {dy / 2 - dx * reach:.1f} {dx:.1f} {dy:.1f}"
            f"q{-dx / 2 - dy * reach:.1f} {-dy / 2 + dx * reach:.1f} {-dx:.1f} {-dy:.1f}")


class Landscape(Picture):
    """A painting, made from the far distance forwards. `haze` is the colour that far things fade into."""

    def __init__(self, seed, haze=PAPER, width=960, height=640):
        super().__init__(width, height)
        self.haze = haze
        self.between = random.Random(seed).uniform

    def sky(self, colour, horizon):
        self.wash(0, horizon, colour, self.haze)
        self.add(rect(0, horizon - 1, self.width, self.height - horizon + 1, self.haze))

    def wash(self, top, bottom, upper, lower):
        self.add(rect(0, top, self.width, bottom - top, self.vertical(top, bottom, (0, upper, 1), (1, lower, 1))))

    def sun(self, x, y, radius, colour=VERMILION):
        self.add(circle(x, y, radius * 1.7, self.radial(x, y, radius * 1.7, (0.5, colour, 0.2), (1, colour, 0))),
                 circle(x, y, radius, self.vertical(y - radius, y + radius, (0, colour, 1), (1, mix(colour, self.haze, 0.3), 1))))

    def ridge(self, x, foot, width, height, colour):
        """Far hills in one flat wash."""
        swell = self._noise(64, 0.55)
        points = [(x + width * (i / 64 - 0.5), foot - height * math.sin(math.pi * i / 64) ** 0.7 * (0.7 + 0.45 * swell[i])) for i in range(64)]
        fill = self.vertical(foot - height, foot, (0, colour, 1), (0.6, mix(colour, self.haze, 0.55), 0.9), (1, self.haze, 0))
        self.add(path(polyline(points + [(x + width / 2, foot)]) + "z", fill))

    def swell(self, x, foot, width, height, colour):
        """A low rise of the ground: a clear wash under a thin line."""
        wobble = self._noise(32, 0.5)
        points = [(x + width * (i / 32 - 0.5), foot - height * math.sin(math.pi * i / 32) * (0.8 + 0.35 * wobble[i])) for i in range(33)]
        self.add(path(polyline(points) + "z", self.vertical(foot - height, foot, (0, colour, 0.3), (1, colour, 0))),
                 path(stroke(points, [self.between(0.4, 2.2) for _ in points]), self.vertical(foot - height, foot, (0, colour, 0.5), (0.7, colour, 0))))

    def peak(self, x, foot, width, height, colour, ink=0.7):
        """A crag with folds, a brushed contour and moss; `ink` is the strength of the brushwork. Returns a spot on its top."""
        points = self._crag(x, foot, width, height)
        top = min(y for _, y in points)
        dark = mix(colour, INK, 0.65)
        body = self.vertical(top, foot, (0, colour, 1), (0.35, mix(colour, self.haze, 0.25), 1), (0.78, mix(colour, self.haze, 0.85), 1), (1, self.haze, 0))
        brush = self.vertical(top, foot, (0, dark, ink), (0.45, dark, ink * 0.6), (0.85, dark, 0))
        self.add(path(polyline(points) + "z", body))
        for start in range(20, 48, 5):
            self._fold(points[start], x, foot, width, dark, ink, brush)
        weight = 0.8 + height / 160
        self.add(path(stroke(points, [weight * max(0.15, 0.8 + wobble) for wobble in self._noise(64, 0.95)]), brush))
        moss = (points[int(self.between(16, 49))] for _ in range(int(height / 9)))
        self.add(path("".join(dash(u + self.between(-4, 0), v + self.between(-1, 8), self.between(3, 6), -0.5, 3.2) for u, v in moss), brush))
        return points[32][0], max(y for _, y in points[29:36])

    def mist(self, x, y, width, height, opacity=0.9):
        fill = self.radial(0, 0, 100, (0, self.haze, opacity), (0.45, self.haze, opacity * 0.7), (1, self.haze, 0))
        self.add(element("circle", r=100, fill=fill, transform=f"translate({x} {y}) scale({width / 200} {height / 200})"))

    def ripples(self, area, count, colour, opacity=0.35):
        """Level strokes, longer as they come nearer: water, or the lie of the land."""
        strokes = (dash(x - 30 * near, y, self.between(40, 110) * near, self.between(-1, 1), 1.7 * near) for x, y, near in self.scatter(area, count))
        self.add(path("".join(strokes), colour, opacity=opacity))

    def grass(self, area, count, colour, height=16, opacity=0.7):
        blades = (dash(x + lean * 2, y, (lean * 0.22 + self.between(0, 0.2)) * height * near, -height * near * self.between(0.6, 1.2), 1.5 * near)
                  for x, y, near in self.scatter(area, count) for lean in range(-2, 3))
        self.add(path("".join(blades), colour, opacity=opacity))

    def scatter(self, area, count):
        """(x, y, nearness) within (left, top, right, bottom), the farthest first."""
        left, top, right, bottom = area
        depths = sorted(self.between(0, 1) for _ in range(count))
        return [(self.between(left, right), top + (bottom - top) * depth, 0.5 + depth) for depth in depths]

    def rock(self, x, foot, width, height, colour):
        points = self._crag(x, foot, width, height, roundness=0.45)
        dark = mix(colour, INK, 0.7)
        self.add(path(polyline(points) + "z", self.vertical(foot - height, foot, (0, colour, 1), (1, mix(colour, INK, 0.5), 1))))
        brush = self.vertical(foot - height, foot, (0, dark, 0.9), (1, dark, 0.3))
        for start in (16, 28, 42):
            self._fold(points[start], x, foot, width, dark, 0.8, brush)
        self.add(path(stroke(points, [(1 + height / 50) * max(0.2, 1 + wobble) for wobble in self._noise(64, 0.9)]), dark))

    def pine(self, x, y, scale, colour=INK, mirrored=False):
        """A leaning pine, 200 tall at scale 1."""
        trunk = [(40 * t + 15 * math.sin(t * 7.5) * t ** 0.5, -185 * t) for t in (i / 24 for i in range(25))]
        wood, crowns = [stroke(trunk, [14 - i * 0.48 + self.between(-1, 1) for i in range(25)])], [(*trunk[-1], 36)]
        for joint, reach in ((10, 92), (13, -56), (16, 70), (19, -48), (21, 36)):
            u, v = trunk[joint]
            bough = [(u + reach * i / 6, v + 9 * math.sin(i * 0.8) - i + self.between(-2, 2)) for i in range(7)]
            wood.append(stroke(bough, [5 - i * 0.6 for i in range(7)]))
            crowns += [(*bough[6], 28), (bough[3][0], bough[3][1] - 9, 20)]
        washes = "".join(dash(u - size * 1.2, v - 4, size * 2.4, 0, size * 0.55) for u, v, size in crowns)
        needles = "".join(self._needles(*crown) for crown in crowns) if scale > 0.45 else washes
        self.add(placed(x, y, scale, path(washes, mix(colour, "#3a6a56", 0.35), opacity=0.72), path("".join(wood), colour), path(needles, colour),
                        mirrored=mirrored))

    def woods(self, area, count, height, colour):
        """Distant firs."""
        tiers = (f"M{x:.1f} {y - height * near * (1 - tier / 6):.1f}l{spread:.1f} {height * near / 3:.1f}h{-2 * spread:.1f}z"
                 for x, y, near in self.scatter(area, count) for tier in range(5) for spread in [height * near * (0.07 + tier * 0.035)])
        self.add(path("".join(tiers), self.vertical(area[1] - height, area[3], (0, colour, 1), (0.65, colour, 0.9), (1, colour, 0.1))))

    def bamboo(self, x, foot, height, lean, width, colour, opacity=1):
        joints = [(x + lean * (i / 8) ** 1.6, foot - height * i / 8) for i in range(9)]
        cane = "".join(stroke([(u, v - 1), ((u + p) / 2, (v + q) / 2), (p, q + 1)], [width * 1.15, width * 0.85, width * 1.1])
                       for (u, v), (p, q) in zip(joints, joints[1:]))
        leaves = ""
        for u, v in joints[4:]:
            side = math.copysign(1, self.between(-1, 1))
            tip = (u + side * width * 3.5, v - width * 2)
            leaves += dash(u, v, tip[0] - u, tip[1] - v, width / 5)
            for angle in (self.between(-0.3, 0.1) + fan * 0.55 for fan in range(4)):
                length = width * self.between(4.5, 7)
                leaves += dash(*tip, side * length * math.cos(angle), length * math.sin(angle), width * 0.8)
        self.add(path(cane, colour, opacity=opacity), path(leaves, mix(colour, INK, 0.25), opacity=opacity))

    def pavilion(self, x, y, scale, colour=INK, storeys=1):
        """Pillars under upturned roofs, 70 wide at scale 1."""
        storey = [path("M-20 0h3v-22h-3zM17 0h3v-22h-3zM-7 0h2v-22h-2zM5 0h2v-22h-2zM-24 0h48v-3h-48zM-20-7h40v-1.5h-40z", mix(colour, VERMILION, 0.5)),
                  path("M-37-29Q-30-19-20-20H20Q30-19 37-29Q18-24 3-41L0-49L-3-41Q-18-24-37-29z", colour)]
        rise = 0
        for level in range(storeys):
            self.add(placed(x, y - rise, scale * 0.86 ** level, *storey))
            rise += 28 * scale * 0.86 ** level

    def junk(self, x, y, scale, colour=INK, sail="#b5532f"):
        """A sailing boat, 100 long at scale 1."""
        self.add(placed(x, y, scale, path("M-2-14L-6-84Q20-84 30-68Q38-40 34-16zM-32-14L-33-56Q-18-56-13-44Q-8-28-10-15z", sail),
                        line("M0-8L-1-92M-29-8L-30-62M-5-70L30-68M-4-54L34-51M-3-36L35-33M-33-42H-13M-32-28H-10", colour, 1.2),
                        path("M-52-18Q-30-8 20-10L30-18H52Q46-2 34 2H-32Q-44-4-52-18z", colour), path(dash(-46, 8, 96, 0, 3), colour, opacity=0.25)))

    def banner(self, x, y, scale, colour, mirrored=False):
        self.add(placed(x, y, scale, line("M0 0V-112", INK, 2.2), path("M0-124l3 12h-6z", INK),
                        path("M1-108Q24-112 34-100T66-92L56-86L58-80L46-79L45-72L33-73L29-66L18-69L12-62L1-65z", colour), mirrored=mirrored))

    def tent(self, x, y, scale, colour):
        self.add(placed(x, y, scale, path("M-30 0V-15Q-10-20 0-36Q10-20 30-15V0z", mix(colour, self.haze, 0.85), stroke=colour, stroke_width=1.2),
                        path("M-7 0L0-15L7 0zM-32-16H32v2.5H-32z", colour)))

    def birds(self, x, y, count, colour=INK):
        for i in range(count):
            lift = self.between(-9, -2)
            wings = f"M-12 {lift:.1f}Q-4-7 0 0Q5-8 13 {lift - 2:.1f}Q5-4 0 3Q-4-3-12 {lift:.1f}z"
            self.add(placed(x + i * 24 + self.between(-7, 7), y - i * 8 + self.between(-11, 11), 1 - i * 0.08, path(wings, colour, opacity=0.8)))

    def _noise(self, steps, roughness):
        """steps + 1 values of about -1 to 1, by halving; `steps` is a power of two."""
        values, reach = [self.between(-0.5, 0.5) for _ in range(5)], roughness * 0.7
        while len(values) <= steps:
            halves = [(a + b) / 2 + self.between(-reach, reach) for a, b in zip(values, values[1:])]
            values = [value for pair in zip(values, halves) for value in pair] + values[-1:]
            reach *= roughness
        return values

    def _crag(self, x, foot, width, height, roundness=1.25):
        rise, sway = self._noise(64, 0.62), self._noise(64, 0.7)
        bells = (abs(math.sin(math.pi * i / 64)) ** (2 * roundness) for i in range(65))
        return [(x + width * (i / 64 - 0.5 + 0.035 * sway[i]), foot - height * bell * (0.92 + 0.24 * rise[i])) for i, bell in enumerate(bells)]

    def _fold(self, start, middle, foot, width, dark, ink, brush):
        """A spur that runs down from the skyline, shaded on its inner side."""
        x, y = start
        drop, drift = (foot - y) * self.between(0.55, 0.85), (x - middle) * 0.1 + self.between(-0.1, 0.1) * width
        side = 1 if x < middle else -1
        sway = self._noise(16, 0.75)
        spur = [(x + (drift + side * width * 0.05) * i / 16 + (sway[i] - sway[0]) * width * 0.03, y + 1 + drop * i / 16) for i in range(17)]
        flank = [(u + side * width * 0.07 * math.sin(i / 6.5), v + i) for i, (u, v) in enumerate(spur)]
        # The flank begins where the spur does, and the close joins them.
        self.add(path(polyline(spur + flank[:0:-1]) + "z", self.vertical(y, y + drop, (0, dark, ink * 0.42), (1, dark, 0))),
                 path(stroke(spur, [self.between(0.5, 2.4) * (1 - i / 17) for i in range(17)]), brush))

    def _needles(self, x, y, size):
        fans = [(x + size * self.between(-0.15, 0.15) + step * size * 0.42, y - 7 + abs(step) * 3 + self.between(-3, 3)) for step in range(-2, 3)]
        return "".join(f"M{u - 0.9:.1f} {v:.1f}l{14 * math.cos(angle):.1f} {-11 * math.sin(angle):.1f}L{u + 0.9:.1f} {v + 1:.1f}z"
                       for u, v in fans for angle in (i * 0.39 for i in range(9)))
