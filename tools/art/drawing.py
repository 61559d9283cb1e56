"""Writes SVG in the subset that the game draws: shapes, transforms and gradients."""
from pathlib import Path


def element(tag, body="", **attributes):
    """An element; underscores in attribute names become hyphens and None is left out."""
    pairs = "".join(f' {name.replace("_", "-")}="{round(value, 3) if isinstance(value, float) else value}"'
                    for name, value in attributes.items() if value is not None)
    return f"<{tag}{pairs}>{body}</{tag}>" if body else f"<{tag}{pairs}/>"


def path(outline, fill, **attributes):
    return element("path", d=outline, fill=fill, **attributes)


def line(outline, colour, width, **attributes):
    return path(outline, "none", stroke=colour, stroke_width=width, stroke_linecap="round", stroke_linejoin="round", **attributes)


def circle(x, y, radius, fill, **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def rect(x, y, width, height, fill, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, fill=fill, **attributes)


def placed(x, y, scale, *shapes, mirrored=False):
    return element("g", "".join(shapes), transform=f"translate({x:.1f} {y:.1f}) scale({-scale if mirrored else scale:.3f} {scale:.3f})")


def polyline(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


class Picture:
    """A canvas, y down. Gradient stops are (offset from 0 to 1, colour, opacity)."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self._gradients, self._shapes = [], []

    def add(self, *shapes):
        self._shapes += shapes
        return self

    def vertical(self, top, bottom, *stops):
        return self._gradient("linearGradient", stops, x1=0, y1=top, x2=0, y2=bottom)

    def radial(self, x, y, radius, *stops):
        return self._gradient("radialGradient", stops, cx=x, cy=y, r=radius)

    def save(self, pack, stem):
        file = Path(pack, stem + ".svg")
        file.parent.mkdir(parents=True, exist_ok=True)
        body = "\n".join([element("defs", "".join(self._gradients)), *self._shapes])
        file.write_text(element("svg", body, xmlns="http://www.w3.org/2000/svg", width=self.width, height=self.height,
                                viewBox=f"0 0 {self.width} {self.height}") + "\n")

    def _gradient(self, kind, stops, **geometry):
        name = f"g{len(self._gradients)}"
        body = "".join(element("stop", offset=f"{offset:.0%}", stop_color=colour, stop_opacity=opacity) for offset, colour, opacity in stops)
        self._gradients.append(element(kind, body, id=name, gradientUnits="userSpaceOnUse", **geometry))
        return f"url(#{name})"
