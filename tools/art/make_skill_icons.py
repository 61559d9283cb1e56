"""An icon for each skill of config/kungfu.xml: its name on a ground that tells its kind."""
import math
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

from drawing import Picture, circle, line, rect
from glyphs import word

SKILLS = Path(__file__).resolve().parents[2] / "content" / "config" / "kungfu.xml"
SIZE, MIDDLE = 80, 40
INK, GOLD, CREAM = "#1c1210", "#e3bb62", "#fff3d6"
PHYSICAL, MAGIC, HEALING = ("#e05a3c", "#6e1410"), ("#a274d0", "#38205f"), ("#63b98f", "#17503c")
TALENT, LEARNED = ("#e0a93e", "#6f420c"), ("#5a93c4", "#1a3759")


def ground(skill):
    if skill.get("type") in ("0", "2"):
        return TALENT if skill.get("type") == "2" else LEARNED
    if skill.get("apply_type") == "6":
        return HEALING
    return MAGIC if int(skill.get("anima_pos")) >> 4 == 2 else PHYSICAL


def rays(count):
    ends = ((math.cos(angle), math.sin(angle)) for angle in (math.tau * (i + 0.5) / count for i in range(count)))
    return "".join(f"M{MIDDLE + 33 * x:.1f} {MIDDLE + 33 * y:.1f}L{MIDDLE + 39 * x:.1f} {MIDDLE + 39 * y:.1f}" for x, y in ends)


def name_block(name):
    """Four characters stand as on a seal, fewer in one line."""
    if len(name) < 4:
        return [word(name, MIDDLE, MIDDLE, 60 / len(name), CREAM, INK, 1.5)]
    return [word(name[:2], MIDDLE, 28, 24, CREAM, INK, 1.5), word(name[2:4], MIDDLE, 52, 24, CREAM, INK, 1.5)]


def icon(skill):
    picture = Picture(SIZE, SIZE)
    light, dark = ground(skill)
    picture.add(rect(0, 0, SIZE, SIZE, picture.radial(MIDDLE, 34, 56, (0, light, 1), (1, dark, 1))),
                circle(MIDDLE, MIDDLE, 31, "none", stroke=GOLD, stroke_width=1.5, opacity=0.55))
    if skill.get("type") == "1":
        picture.add(line(rays(24), GOLD, 1.5, opacity=0.7))
    return picture.add(*name_block(skill.get("sname")))


if __name__ == "__main__":
    for row in ET.parse(SKILLS).iter("tmpl"):
        icon(row).save(sys.argv[1], f"view/icon/item/{row.get('niconid')}")
