"""The six buildings that can be entered, each with a silhouette of its own. All keep their bottom 20 clear for a signboard."""
from drawing import Picture, circle, element, line, path
from glyphs import word
from landscape import mix

from town.carpentry import (AMBER, AZURE, GOLD, JADE, OUTLINE, PLASTER, RED, SLATE, WOOD, arch, battlements, box, drum, inked, lanterns,
                            masonry, pennant, railing, roof, shade, spread, stairs, storey)


def tavern():
    x = 135
    picture = Picture(270, 270)
    for wing in (x - 84, x + 84):
        picture.add(storey(wing, 228, 62, 40, 2), roof(wing, 190, 90, 24, JADE, 0.55))
    return picture.add(
        masonry(x, 244, 246, 16), storey(x, 228, 132, 56, 5, door=True), stairs(x, 248, 44, 20), roof(x, 174, 190, 24, JADE, 0.64, False),
        storey(x, 150, 108, 44, 3), railing(x, 149, 126), roof(x, 107, 164, 20, JADE, 0.56, False),
        storey(x, 88, 78, 32, 3), roof(x, 58, 138, 40, JADE, 0.42),
        inked(box(x, 128, 34, 20), OUTLINE), word("賢", x, 118, 16, GOLD, weight=0.4),
        *(lanterns(x + side * 74, 105, 3) + lanterns(x + side * 26, 180) for side in (-1, 1)),
        line("M244 176V70M238 78h26", shade(WOOD), 2.6), inked("M246 80h20v50l-5-6l-5 6l-5-6l-5 6z", PLASTER, 0.9), word("酒", 256, 101, 18, RED, weight=0.5))


def observatory():
    x, stone = 100, "#b9bdb6"
    rings = "".join(element("ellipse", rx=27, ry=tall, fill="none", stroke=colour, stroke_width=width, transform=f"translate({x} 42) rotate({turn})")
                    for tall, turn in ((27, 0), (10, -28), (10, 52), (4, 0)) for colour, width in ((OUTLINE, 4.4), (GOLD, 2.6)))
    picture = Picture(200, 210).add(inked(f"M{x - 22} 88q14-6 16-20h12q2 14 16 20z", shade(JADE, 0.2)), circle(x, 42, 26, "#27406b"),
                                    *(circle(x + u, 42 + v, 1.3, PLASTER) for u, v in ((-16, -12), (8, -19), (17, 9), (-6, 18), (-19, 8))),
                                    rings, circle(x, 42, 5, "#ffeeb0", stroke=OUTLINE))
    for side in (-1, 1):
        picture.add(storey(x + side * 64, 136, 28, 28, 1), roof(x + side * 64, 110, 58, 22, AZURE, 0.05))
    return picture.add(masonry(x, 138, 100, 50, 10, stone), railing(x, 86, 78, PLASTER), masonry(x, 186, 184, 50, 10, stone),
                       *(arch(x + side * 56, 185, 18, 28) for side in (-1, 1)), stairs(x, 136, 20, 46), stairs(x, 190, 32, 54))


def arena():
    x = 150
    rope = "M62 104L30 134M238 104l32 30"
    return Picture(300, 210).add(
        pennant(52, 118, 100, RED, -1), pennant(248, 118, 100, AZURE),
        inked("M58 112H242L278 154H22z", "#e2d6b8"), inked("M78 117H222L244 149H56z", RED, 0.8),
        element("ellipse", cx=x, cy=133, rx=48, ry=12, fill="none", stroke=GOLD, stroke_width=2),
        element("ellipse", cx=x, cy=133, rx=22, ry=5, fill=GOLD),
        inked(box(x, 114, 112, 62), "#5c1f19"), circle(x, 88, 21, OUTLINE, stroke=GOLD, stroke_width=2), word("武", x, 88, 29, GOLD, weight=0.6),
        line("".join(f"M{u} 112V76" for u in (104, 112, 120, 180, 188, 196)), "#c79a5a", 1.5),
        path("".join(f"M{u} 66l3 11h-6z" for u in (104, 112, 120, 180, 188, 196)), "#dfe6e8"),
        inked(box(x - 56, 116, 7, 64) + box(x + 56, 116, 7, 64), RED), roof(x, 54, 168, 34, mix(RED, WOOD, 0.45), 0.55),
        drum(72, 122, 14), drum(228, 122, 14), line(rope, shade(RED), 2),
        masonry(x, 182, 268, 28, 5), railing(68, 152, 86), railing(232, 152, 86), stairs(x, 188, 60, 34))


def tower_ship():
    sail = "#d9663a"

    def mast(x, top, width, height):
        battens = "".join(f"M{x - width * 0.25:.1f} {top + height * t:.1f}l{width * (0.82 + 0.2 * t):.1f} {-9 * (1 - t):.1f}" for t in (0.25, 0.5, 0.75))
        return (line(f"M{x} 140V{top - 12}", shade(WOOD), 3) + path(f"M{x} {top - 13}l-18 3l18 4z", GOLD)
                + inked(f"M{x - width * 0.25} {top}l{width * 0.65} -9q{width * 0.42} {height * 0.4} {width * 0.36} {height + 9}H{x - width * 0.25}z", sail)
                + line(battens, shade(sail, 0.45), 1.4))

    return Picture(204, 200).add(
        mast(40, 62, 36, 58), mast(88, 24, 62, 86), storey(146, 136, 66, 32, 3), roof(146, 106, 92, 12, AMBER, 0.55, False),
        storey(146, 95, 42, 24, 2), roof(146, 73, 74, 20, AMBER, 0.4), railing(74, 137, 76),
        inked("M6 116Q30 140 70 140H160L198 126Q194 166 166 174H52Q18 162 6 116z", WOOD),
        line("M12 128Q34 148 70 148H162L195 136", RED, 6), line("M24 150Q42 158 70 158H186M42 166H176", shade(WOOD), 1),
        *(circle(u, 148, 4.5, GOLD, stroke=OUTLINE) for u in spread(112, 88, 5)), circle(34, 145, 5.5, PLASTER, stroke=OUTLINE), circle(33, 145, 2.4, OUTLINE),
        line("M26 174q10-5 20 0t20 0t20 0t20 0t20 0t20 0t20 0t20 0", "#e4f1e6", 3), lanterns(195, 100))


def pagoda():
    x = 90
    picture = Picture(180, 290).add(masonry(x, 266, 150, 18), railing(x, 247, 136, PLASTER))
    foot = 248
    for level, (width, height) in enumerate(((92, 44), (78, 32), (64, 30), (50, 28))):
        is_top = level == 3
        picture.add(storey(x, foot, width, height, 3, door=level == 0),
                    roof(x, foot - height + 2, width + 56, 40 if is_top else 17, AMBER, 0.04 if is_top else (width - 12) / (width + 56), is_top),
                    *(lanterns(x + side * (width / 2 + 25), foot - height - 4) for side in (-1, 1)))
        foot -= height + 14
    return picture.add(stairs(x, 270, 30, 22))


def camp():
    x, earth = 140, "#bfa47a"

    def tent(u, foot, half, colour):
        return (inked(f"M{u - half} {foot}v-26Q{u - 12} {foot - 36} {u} {foot - 62}Q{u + 12} {foot - 36} {u + half} {foot - 26}v26z", PLASTER)
                + line(f"M{u - half} {foot - 26}h{2 * half}", colour, 5) + line(f"M{u} {foot - 60}l-14 32M{u} {foot - 60}l14 32", colour, 1.4))

    stakes = "".join(f"M{u - 4:.1f} 178v-32l4-8l4 8v32z" for side in (-1, 1) for u in spread(x + side * 93, 72, 10))
    return Picture(280, 204).add(
        pennant(76, 120, 104, RED, -1), pennant(204, 120, 104, RED), tent(46, 142, 38, RED), tent(234, 142, 38, AZURE),
        inked(stakes, "#9a6a3c", 0.9), line("M16 154H88M192 154h72M16 170H88M192 170h72", shade(WOOD), 2.4),
        storey(x, 106, 72, 38, 3), roof(x, 70, 116, 32, SLATE, 0.45), masonry(x, 180, 118, 72, 9, earth), battlements(x, 106, 104, earth),
        arch(x, 179, 44, 52, shade(RED, 0.15)), line(f"M{x} 178v-50", OUTLINE, 1.2),
        *(circle(x + u, v, 1.4, GOLD) for u in (-14, -7, 7, 14) for v in (146, 156, 166)))


BUILDINGS = (tavern, observatory, arena, tower_ship, pagoda, camp)
