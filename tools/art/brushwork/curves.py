"""Curves through points, and the swelling brush stroke that follows them."""
import math

from brushwork.pen import shape


def polar(radius, degrees, x=0, y=0):
    return x + radius * math.cos(math.radians(degrees)), y + radius * math.sin(math.radians(degrees))


def spread(first, last, count):
    return [first + (last - first) * index / (count - 1) for index in range(count)]


def arc(radius, first, last, count=12, x=0, y=0):
    return [polar(radius, degrees, x, y) for degrees in spread(first, last, count)]


def polyline(points):
    return "M" + " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


def spline(points, steps=5):
    """A smooth run of points through the given ones, which may be written as "x,y x,y"."""
    if isinstance(points, str):
        points = [tuple(map(float, point.split(","))) for point in points.split()]
    padded = [points[0], *points, points[-1]]
    run = []
    for window in zip(padded, padded[1:], padded[2:], padded[3:]):
        for t in (step / steps for step in range(steps)):
            run.append(tuple(b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
                             for a, b, c, d in zip(*window)))
    return [*run, points[-1]]


def leaf(t):
    return math.sin(math.pi * t) ** 0.8


def tail(t):
    return min(1, 0.55 + 4 * t) * (1 - t) ** 0.7


def comet(t):
    return leaf(t ** 2.2)


def even(_):
    return 1


def brush(points, breadth, fill, swell=leaf, steps=5, **style):
    """A stroke through the points whose breadth at each share of its length is `breadth * swell(share)`."""
    run = spline(points, steps)
    left, right = [], []
    for index, (x, y) in enumerate(run):
        (x0, y0), (x1, y1) = run[max(index - 1, 0)], run[min(index + 1, len(run) - 1)]
        reach = breadth * swell(index / (len(run) - 1)) / 2 / (math.hypot(x1 - x0, y1 - y0) or 1)
        left.append((x + (y1 - y0) * reach, y - (x1 - x0) * reach))
        right.append((x - (y1 - y0) * reach, y + (x1 - x0) * reach))
    return shape(polyline(left + right[::-1]) + "Z", fill, **style)


def spiral(x, y, radius, start=0, turns=1.4):
    """Points that wind inwards from the angle `start`; negative turns wind anticlockwise."""
    return [polar(radius * (1 - 0.85 * t), start + 360 * turns * t, x, y) for t in spread(0, 1, 18)]


def star(x, y, outer, inner, rays, turn=-90):
    return polyline(polar(inner if i % 2 else outer, turn + 180 * i / rays, x, y) for i in range(2 * rays)) + "Z"


def rosette(x, y, radius, petals=6):
    """The outline of a round flower."""
    first, *others = arc(radius * 0.62, -90, 270, petals + 1, x, y)
    tips = arc(radius * 1.45, -90 + 180 / petals, 270 + 180 / petals, petals + 1, x, y)
    return (polyline([first]) + "".join(f"Q{a:.1f},{b:.1f} {c:.1f},{d:.1f}" for (a, b), (c, d) in zip(tips, others))
            + "Z")
