"""SVG as plain strings, within what the game's reader draws: shapes, transforms and gradients. Y points down."""
import re
import zlib

_GRADIENTS = {}


def _attributes(fill, edge, width, opacity):
    text = f' fill="{fill or "none"}"'
    if edge:
        text += f' stroke="{edge}" stroke-width="{width:.3g}"'
    if opacity < 1:
        text += f' opacity="{max(opacity, 0):.2f}"'
    return text


def shape(path, fill, edge=None, width=1.5, opacity=1):
    return f'<path d="{path}"{_attributes(fill, edge, width, opacity)}/>'


def line(path, colour, width=1.5, opacity=1):
    return shape(path, None, colour, width, opacity)


def disc(x, y, radius, fill, edge=None, width=1.5, opacity=1):
    return f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{radius:.1f}"{_attributes(fill, edge, width, opacity)}/>'


def place(*drawings, x=0, y=0, turn=0, scale=1, scale_y=None):
    """The drawings scaled, turned clockwise by degrees and then moved."""
    transform = f"translate({x:.1f} {y:.1f})"
    if turn:
        transform += f" rotate({turn:.1f})"
    if scale != 1 or scale_y is not None:
        transform += f" scale({scale:.3f} {scale if scale_y is None else scale_y:.3f})"
    return f'<g transform="{transform}">{"".join(drawings)}</g>'


def faded(opacity, *drawings):
    """The reader does not multiply a group's opacity into its members', so each is rewritten."""
    if opacity < 0.02:
        return ""
    return re.sub(r'(?: opacity="([\d.]+)")?/>',
                  lambda found: f' opacity="{float(found[1] or 1) * min(opacity, 1):.2f}"/>',
                  "".join(drawings))


def flipped(*drawings):
    return place(*drawings, scale=-1, scale_y=1)


def mirrored(*drawings):
    """The drawings and their mirror image across x = 0."""
    return "".join(drawings) + flipped(*drawings)


def symmetric(half):
    """Closes an outline of absolute M, L, Q and C steps, which starts and ends on x = 0, with its mirror image."""
    steps = [(step[0], re.findall(r"(-?[\d.]+)[ ,]+(-?[\d.]+)", step)) for step in re.findall("[MLQC][^MLQC]+", half)]
    back = ""
    for (_, before), (command, points) in reversed(list(zip(steps, steps[1:]))):
        back += command + " ".join(f"{-float(x):g},{y}" for x, y in [*reversed(points[:-1]), before[-1]])
    return half + back + "Z"


def mix(colour, other, share):
    channels = [(int(colour[i:i + 2], 16), int(other[i:i + 2], 16)) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def lighter(colour, share=0.3):
    return mix(colour, "#fffaf0", share)


def darker(colour, share=0.3):
    return mix(colour, "#140a14", share)


def _gradient(kind, geometry, stops):
    body = ""
    for index, stop in enumerate(stops):
        colour, opacity = (stop, 1) if isinstance(stop, str) else stop
        body += f'<stop offset="{100 * index // (len(stops) - 1)}%" stop-color="{colour}" stop-opacity="{opacity}"/>'
    name = f"g{zlib.crc32((geometry + body).encode()):x}"
    _GRADIENTS[name] = f'<{kind} id="{name}" {geometry}>{body}</{kind}>'
    return f"url(#{name})"


def downward(*stops):
    """A fill of evenly spaced stops from top to bottom; a stop is a colour or (colour, opacity)."""
    return _gradient("linearGradient", 'x1="0%" y1="0%" x2="0%" y2="100%"', stops)


def rightward(*stops):
    return _gradient("linearGradient", 'x1="0%" y1="0%" x2="100%" y2="0%"', stops)


def outward(*stops):
    return _gradient("radialGradient", 'cx="50%" cy="50%" r="50%"', stops)


def glow(x, y, radius, colour, opacity=1, squash=1):
    fill = outward((colour, 1), (colour, 0.62), (colour, 0.2), (colour, 0))
    return place(disc(0, 0, radius, fill, opacity=opacity), x=x, y=y, scale_y=squash)


def picture(width, height, *drawings):
    body = "".join(drawings)
    gradients = "".join(_GRADIENTS[name] for name in sorted(set(re.findall(r"url\(#(\w+)\)", body))))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">'
            f'<defs>{gradients}</defs><g stroke-linejoin="round" stroke-linecap="round">{body}</g></svg>\n')
