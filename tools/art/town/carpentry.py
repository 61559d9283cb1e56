"""The members of Chinese timber building, seen from the front. Each gives SVG, centred on x, with y running down."""
from drawing import circle, element, line, path, rect
from landscape import mix

OUTLINE, RED, GOLD, PLASTER, STONE, WOOD, LAMPLIGHT = "#2a201c", "#b8372a", "#e6b94f", "#f6ecd4", "#c9c0a8", "#7a4a2c", "#ffd98a"
SLATE, JADE, AMBER, AZURE = "#56666c", "#35806c", "#dd9a2e", "#3b628f"


def shade(colour, share=0.3):
    return mix(colour, OUTLINE, share)


def inked(outline, fill, width=1.1):
    return path(outline, fill, stroke=OUTLINE, stroke_width=width, stroke_linejoin="round")


def box(x, foot, width, height):
    """Path data for a rectangle that stands on `foot`."""
    return f"M{x - width / 2:.1f} {foot:.1f}h{width:.1f}v{-height:.1f}h{-width:.1f}z"


def spread(x, width, count):
    """Evenly spaced places from one edge of the width to the other."""
    return [x + width * (i / (count - 1) - 0.5) for i in range(count)]


def shadow(x, y, width, height):
    return element("ellipse", cx=x, cy=y, rx=width / 2, ry=height / 2, fill="#4a3a22", opacity=0.2)


def roof(x, eave, width, rise, colour, ridge=0.5, crowned=True):
    """A hipped roof with flying corners. `ridge` is the top's share of the width; a lower roof of several is not crowned."""
    half, top, lift = width / 2, eave - rise, min(12, width * 0.09)
    neck = half * ridge
    waist = neck + (half - neck) * 0.3

    def edge(t):
        return x + half * t, eave - lift * abs(t) ** 4

    def eaves(drop):
        return "L".join(f"{u:.1f} {v + drop:.1f}" for u, v in map(edge, spread(0, 2, 21)))

    def slope(t):
        return f"M{x + neck * t:.1f} {top:.1f}Q{x + waist * t:.1f} {eave - rise * 0.22:.1f} {edge(t)[0]:.1f} {edge(t)[1]:.1f}"

    soffit = f"M{x - half:.1f} {eave - lift:.1f}Q{x - half * 0.85:.1f} {eave + 8:.1f} {x - half * 0.66:.1f} {eave + 7:.1f}H{x + half * 0.66:.1f}" \
             f"Q{x + half * 0.85:.1f} {eave + 8:.1f} {x + half:.1f} {eave - lift:.1f}z"
    body = slope(-1) + "L" + eaves(0) + f"Q{x + waist:.1f} {eave - rise * 0.22:.1f} {x + neck:.1f} {top:.1f}z"
    ribs = spread(0, 1.84, max(5, int(width / 7)))
    shapes = [path(soffit, "#4a221a"), inked(body, colour),
              path("".join(slope(t) for t in ribs), "none", stroke=mix(colour, PLASTER, 0.32), stroke_width=2),
              path("".join(slope(t + 3.4 / width) for t in ribs), "none", stroke=shade(colour, 0.45), stroke_width=0.9),
              line("M" + eaves(0.5), shade(colour, 0.5), 3), line("M" + eaves(-0.3), mix(colour, GOLD, 0.7), 1.1),
              line(slope(-1) + "l-3-4" + slope(1) + "l3-4", shade(colour, 0.55), 3)]
    if crowned and neck > 4:
        horns = f"M{x - neck - 3:.1f} {top - 8:.1f}q-3 8 4 8H{x + neck - 1:.1f}q7 0 4-8"
        shapes += [line(horns, shade(colour, 0.6), 4.5), line(horns, mix(colour, GOLD, 0.75), 1.3)]
    elif crowned:
        shapes += [line(f"M{x} {top}v-18", shade(GOLD), 2), *(circle(x, top - up, size, GOLD, stroke=OUTLINE) for up, size in ((2, 4.5), (10, 3)))]
    return "".join(shapes)


def storey(x, foot, width, height, bays, door=False):
    """Red pillars with lit lattice windows between them, under a painted beam."""
    pillars = spread(x, width, bays + 1)
    bay, sill, tall = width / bays, foot - height * 0.28, height * 0.42
    middles = [u + bay / 2 for u in pillars[:-1]]
    lattice = "".join(f"M{bar:.1f} {sill:.1f}v{-tall:.1f}" for u in middles for bar in spread(u, bay * 0.3, 3))
    lattice += "".join(f"M{u - bay * 0.3:.1f} {sill - tall / 2:.1f}h{bay * 0.6:.1f}" for u in middles)
    shapes = [inked(box(x, foot, width, height), PLASTER), path(box(x, foot, width, height * 0.2), mix(RED, WOOD, 0.6)),
              path("".join(box(u, sill, bay * 0.6, tall) for u in middles), LAMPLIGHT, stroke=WOOD, stroke_width=1.4),
              path(lattice, "none", stroke=WOOD, stroke_width=0.9)]
    if door:
        shapes += [inked(box(x, foot, bay - 5, height * 0.76), "#3a1d16"), path(box(x, foot, bay * 0.42, height * 0.68), "#f2b65a")]
    return "".join(shapes + [path(box(x, foot - height + 11, width, 5), JADE), path(box(x, foot - height + 6, width, 6), "#4a221a"),
                             inked("".join(box(u, foot, 4.6, height) for u in pillars), RED, 0.7)])


def railing(x, foot, width, colour=RED):
    posts = "".join(f"M{u:.1f} {foot}v-12" for u in spread(x, width, int(width / 12) + 2))
    rails = posts + "".join(f"M{x - width / 2:.1f} {foot - up}h{width}" for up in (4, 9))
    return line(rails, shade(colour, 0.6), 2.8) + line(rails, colour, 1.5) + inked(box(x, foot + 3, width + 6, 4), shade(colour, 0.2), 0.8)


def masonry(x, foot, width, height, batter=4, colour=STONE):
    """A block of coursed stone whose sides lean inwards, with a coping."""
    courses = max(1, round(height / 8))
    joints = ""
    for course in range(courses):
        y, half = foot - height * course / courses, width / 2 - batter * (course + 1) / courses
        joints += f"M{x - half:.1f} {y:.1f}h{2 * half:.1f}"
        joints += "".join(f"M{x + u} {y:.1f}v{-height / courses:.1f}" for u in range(int(-half) + 6 + course % 2 * 9, int(half) - 2, 18))
    return (inked(f"M{x - width / 2} {foot}h{width}l{-batter} {-height}h{2 * batter - width}z", colour)
            + path(joints, "none", stroke=shade(colour, 0.22), stroke_width=0.8)
            + inked(box(x, foot - height + 2, width - 2 * batter + 5, 4), mix(colour, PLASTER, 0.6), 0.9))


def battlements(x, foot, width, colour=STONE):
    return inked("".join(box(u, foot, 9, 8) for u in spread(x, width - 9, int(width / 15) + 1)), mix(colour, PLASTER, 0.25), 0.8)


def stairs(x, foot, width, height):
    flare, count = height * 0.22, max(2, int(height / 4))
    treads = "".join(f"M{x - width / 2 - flare * i / count:.1f} {foot - height + height * i / count:.1f}h{width + 2 * flare * i / count:.1f}"
                     for i in range(1, count))
    cheeks = f"M{x - width / 2} {foot - height}l{-flare:.1f} {height}M{x + width / 2} {foot - height}l{flare:.1f} {height}"
    return (inked(f"M{x - width / 2} {foot - height}h{width}l{flare:.1f} {height}h{-width - 2 * flare:.1f}z", "#e9e0c8")
            + path(treads, "none", stroke=shade(STONE, 0.3)) + line(cheeks, shade(STONE, 0.5), 4) + line(cheeks, PLASTER, 2.2))


def arch(x, foot, width, height, fill="#33241d"):
    return path(f"M{x - width / 2} {foot}v{width / 2 - height}a{width / 2} {width / 2} 0 0 1 {width} 0V{foot}z", fill,
                stroke=mix(STONE, PLASTER, 0.5), stroke_width=2.5)


def lanterns(x, y, count=1):
    bulbs = (element("ellipse", cx=x, cy=y + 9 + 10 * i, rx=5.5, ry=4.6, fill="#e8452c", stroke=shade(RED), stroke_width=0.8)
             + rect(x - 1, y + 6 + 10 * i, 2, 6, "#ffb060") for i in range(count))
    return line(f"M{x} {y}v{10 * count + 9}", shade(GOLD, 0.2), 1.2) + "".join(bulbs)


def pennant(x, foot, height, colour, way=1):
    top = foot - height
    cloth = f"M{x} {top + 4}q{14 * way} -3 {21 * way} 6t{17 * way} 7l{-8 * way} 3l{way} 4l{-9 * way} 0l{-way} 5l{-9 * way} -1l{-3 * way} 4L{x} {top + 31}z"
    return (inked(cloth, colour, 0.8) + circle(x + 11 * way, top + 17, 4.5, GOLD) + line(f"M{x} {foot}V{top}", shade(WOOD), 2.4)
            + inked(f"M{x} {top - 9}l3 10h-6z", GOLD, 0.6))


def drum(x, foot, radius):
    y = foot - radius * 1.7
    return (line(f"M{x - radius} {foot}L{x} {y}L{x + radius} {foot}", shade(WOOD), 3) + circle(x, y, radius, RED, stroke=OUTLINE)
            + circle(x, y, radius * 0.72, PLASTER, stroke=GOLD, stroke_width=1.5) + circle(x, y, radius * 0.25, RED))
