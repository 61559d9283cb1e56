"""What the wares are made of. Each is drawn about the origin, within 36 of it."""
from brushwork.curves import star
from brushwork.pen import darker, disc, downward, lighter, line, rightward, shape
from troupe.dyes import CHALK, GOLD, INK


def solid(path, colour, width=1.2):
    """Lit from above."""
    return shape(path, downward(lighter(colour, 0.4), colour, darker(colour, 0.3)), INK, width)


def turned(path, colour, width=1.2):
    """Round in section, and lit from the left."""
    return shape(path, rightward(colour, lighter(colour, 0.5), colour, darker(colour, 0.4)), INK, width)


def rod(path, colour, width):
    return line(path, INK, width + 2) + line(path, colour, width) + line(path, lighter(colour, 0.4), width / 4, 0.7)


def ball(x, y, radius, colour):
    return (disc(x, y, radius, downward(lighter(colour, 0.3), colour, darker(colour, 0.4)), INK, 1)
            + disc(x - radius * 0.35, y - radius * 0.4, radius * 0.24, CHALK, opacity=0.8))


def oval(x, y, half_width, half_height):
    arc = f"A{half_width},{half_height} 0 0 1"
    return f"M{x - half_width},{y}{arc} {x + half_width},{y}{arc} {x - half_width},{y}Z"


def box(x, y, width, height):
    return f"M{x},{y}h{width}v{height}h{-width}Z"


def sparkle(x, y, radius):
    return shape(star(x, y, radius, radius / 5, 4), CHALK)


def tassel(x, y, colour, length=14):
    return (solid(f"M{x - 1.5},{y}h3l2.5,{length}q-4,2 -8,0Z", colour, 0.8)
            + line(f"M{x - 1},{y + 4}l-0.6,{length - 5}M{x + 1},{y + 4}l0.6,{length - 5}", darker(colour), 0.6)
            + disc(x, y, 2.2, GOLD, INK, 0.8))
