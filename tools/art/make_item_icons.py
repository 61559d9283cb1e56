"""An icon for each item, piece of equipment and treasure of the configuration, on a ground that tells its quality."""
import xml.etree.ElementTree as ET
from pathlib import Path

from brushwork.curves import star
from brushwork.pack import Pack
from brushwork.pen import darker, glow, lighter, line, mirrored, picture, place, shape
from make_heads import bust
from troupe.cast import CAST
from troupe.dyes import CHALK, CREAM, NAVY, SKY
from troupe.ornaments import scroll
from wares.arms import LINES
from wares.goods import GOODS, character
from wares.materials import box
from wares.treasures import TREASURES

CONFIG = Path(__file__).resolve().parents[2] / "content" / "config"
SIZE = 80
GROUNDS = {1: "#8a8072", 2: "#3f9160", 3: "#3a7cc0", 4: "#9150b8", 5: "#e08a24"}
GENERAL_SOUL, EQUIPMENT = 2000, 4000


def ground(quality):
    colour = GROUNDS[quality]
    rays = shape(star(0, 0, 40, 15, 12), lighter(colour, 0.6), opacity=0.22) if quality > 3 else ""
    clouds = mirrored(*(scroll(31, y, 6, lighter(colour, 0.1), 1) for y in (-31, 31)))
    return shape(box(-40, -40, SIZE, SIZE), darker(colour, 0.55)) + glow(0, 0, 56, lighter(colour, 0.12)) + rays + clouds


def wisp():
    return shape("M2,-34Q4,-20 14,-14Q16,-20 14,-24Q30,-8 25,12Q20,31 0,31Q-22,31 -25,11Q-27,-4 -17,-16Q-16,-9 -12,-7Q-13,-24 2,-34Z", SKY, CHALK, 1.6)


def soul(hero, quality):
    """The hero's face with two corners broken off, so that it is never taken for the hero."""
    chips = shape("M-40,-40H-14L-24,-31L-29,-21L-40,-15ZM40,40H6L17,29L23,17L40,7Z", darker(GROUNDS[quality], 0.3), CREAM, 1.2)
    badge = place(wisp(), x=27, y=25, scale=0.42) + character("魂", 27, 29, 14, NAVY)
    return place(bust(CAST[hero]), y=2, scale=0.36) + chips + badge


def subject(icon, quality):
    if icon == GENERAL_SOUL:
        return glow(0, 4, 38, CREAM) + wisp() + glow(0, 10, 22, CHALK) + character("魂", 0, 10, 28, NAVY)
    if icon - GENERAL_SOUL in CAST:
        return soul(icon - GENERAL_SOUL, quality)
    return GOODS.get(icon) or TREASURES.get(icon) or LINES[(icon - EQUIPMENT) // 10](icon % 10)


def main():
    pack = Pack(__doc__)
    for file in ("item.xml", "equipment.xml", "treasure.xml"):
        for row in ET.parse(CONFIG / file).iterfind(".//*[@iconid]"):
            icon, quality = int(row.get("iconid")), int(row.get("quality"))
            rim = line(box(-39, -39, SIZE - 2, SIZE - 2), lighter(GROUNDS[quality], 0.25), 2)
            pack.write(f"view/icon/item/{icon}.svg", picture(SIZE, SIZE, place(ground(quality), subject(icon, quality), rim, x=40, y=40)))


if __name__ == "__main__":
    main()
