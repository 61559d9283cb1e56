"""The seven lines of equipment. Each takes its tier, 1 to 5, and grows richer with it."""
from brushwork.curves import brush, comet, polar, rosette, spread
from brushwork.pen import darker, disc, lighter, line, mirrored, place, shape, symmetric
from troupe.dyes import (BLACK, BLUE, BRONZE, BROWN, CHALK, CREAM, GOLD, GREEN, INK, IRON, JADE, NAVY, OCHRE, ORANGE,
                         PINK, PURPLE, RED, SKY, STEEL, TEAL, WHITE, WINE, YELLOW)
from troupe.ornaments import blossom, jewel, scroll, taiji
from wares.materials import ball, box, oval, rod, solid, tassel, turned


def _fitting(tier):
    return (IRON, BRONZE, STEEL, GOLD, GOLD)[tier - 1]


def sabre(tier):
    blade = ("M-4,18V-44Q4,-38 5,-28V18Z", "M-4,18Q-3,-20 -7,-45Q7,-34 7,-16L5,18Z", "M-4,18Q-4,-10 -9,-30L-5,-33L-8,-45Q13,-32 10,-12L6,18Z",
             "M-5,18L-7,-32L-3,-35L-6,-45Q12,-38 11,-24L7,18Z", "M-5,18Q-4,-18 -12,-45Q13,-36 11,-10L6,18Z")[tier - 1]
    metal = _fitting(tier)
    gems = [disc(1.5, y, 1.9, colour, INK, 0.6) for y, colour in zip(spread(12, -26, 7), (RED, YELLOW, JADE, SKY, BLUE, PURPLE, PINK))]
    return place(turned(blade, STEEL), line("M-1,16Q0,-12 -2,-28", GOLD if tier == 4 else IRON, 1.2),
                 *(scroll(3, y, 2.6, IRON, 0.7) for y in (-14, -4, 6) if tier == 2), *(gems if tier == 5 else ()),
                 rod("M0,21V35", (BROWN, GREEN, NAVY, WINE, RED)[tier - 1], 5), line("M-2,25l4,2M-2,29l4,2M-2,33l4,2", INK, 0.7),
                 solid(oval(0, 20, 7 + tier, 3), metal), jewel(0, 19, 3.2, (ORANGE, JADE, RED)[tier - 3]) if tier > 2 else "",
                 disc(0, 40, 4, None, INK, 4), disc(0, 40, 4, None, metal, 2.2), turn=45)


def spear(tier):
    metal, plume = _fitting(tier), (RED, RED, NAVY, CHALK, RED)[tier - 1]
    head = symmetric(("M0,-45L5,-30L2,-19L0,-19", "M0,-47Q9,-32 6,-27L2,-19L0,-19")[tier % 2 == 0])
    hook = turned("M1,-23Q16,-28 19,-10Q12,-20 1,-17Z", STEEL) if tier == 3 else ""
    moons = mirrored(rod("M0,-25H10M0,-18H10", GOLD, 1.5), turned("M17,-36Q0,-22 17,-7Q10,-22 17,-36Z", STEEL)) if tier == 5 else ""
    strands = [brush([(0, -15), (x * 0.7, -7), (x + 3, 4)], 5, plume, edge=darker(plume, 0.6), width=0.7) for x in (-10, 8, -5, 4, 0)]
    return place(rod("M0,-18V44", (CREAM, BROWN, BLACK, STEEL, WINE)[tier - 1], 3.6),
                 *(rod(f"M-1.5,{y}h3", metal, 1.6) for y in spread(40, 12, 5)[:tier]), *strands, hook, moons,
                 turned(head, STEEL), line("M0,-41V-21", IRON, 0.8), ball(0, -17, 3.4, metal),
                 jewel(0, -17, 2.8, SKY) if tier == 4 else "", turn=45)


def bow(tier):
    wood = (OCHRE, CREAM, IRON, WINE, GOLD)[tier - 1]
    limb = "M0,-13Q24,-12 38,8" if tier == 1 else "M0,-9C8,-9 12,-17 22,-12C31,-7 30,6 40,6"
    vanes = [brush([(x, -13), (x + 5, -19), (x + 12, -20 + x / 5)], 5, ORANGE if tier == 5 else GOLD, edge=INK, width=0.7)
             for x in (7, 13, 19)] if tier > 3 else []
    arrow = (rod("M0,-30V30", CREAM, 1.4) + turned(symmetric("M0,-42L4.5,-29L0,-31"), STEEL, 0.9)
             + mirrored(solid("M1,19L6,24V35L1,30Z", (CHALK, CHALK, SKY, JADE, RED)[tier - 1], 0.8)))
    return place(disc(0, -6, 15, RED, GOLD, 1.2, 0.9) if tier == 5 else "", mirrored(line("M36,7L0,16", CREAM, 1), *vanes, rod(limb, wood, 4.2)),
                 mirrored(ball(22, -12, 2.6, _fitting(tier))) if tier > 1 else "", rod("M-4,-10H4" if tier > 1 else "M-4,-13H4", RED, 5),
                 arrow, turn=45, y=2, x=-2)


def fan(tier):
    if tier == 1:
        ribs = "".join(f"M0,13L{x:.1f},{y:.1f}" for x, y in (polar(23, angle, 0, -10) for angle in spread(-215, 35, 15)))
        leaf = solid(oval(0, -10, 25, 24), lighter(OCHRE, 0.45)) + line(ribs, BROWN, 0.7) + line(oval(0, -10, 23.5, 22.5), BROWN, 1.6)
    else:
        vanes = ((CHALK,), (CHALK,), (RED, ORANGE, YELLOW, JADE, SKY, BLUE, PURPLE), (RED, ORANGE))[tier - 2]
        tip = (None, BLACK, CHALK, GOLD)[tier - 2]
        leaf = ""
        for index in (0, 6, 1, 5, 2, 4, 3):
            length = 50 - 2.4 * abs(index - 3)
            leaf += place(brush([(0, 0), (0, -length / 2), (0, -length)], 13, vanes[index % len(vanes)], comet, edge=INK, width=0.9),
                          solid(oval(0, 10 - length, 3.6, 6), tip, 0.5) if tip else "", line(f"M0,0V{12 - length}", IRON, 0.6),
                          y=17, turn=13.5 * (index - 3))
    boss = taiji(0, 13, 6) if tier == 3 else jewel(0, 13, 4, JADE) if tier > 3 else ball(0, 14, 4, BRONZE)
    return place(leaf, rod("M0,14V36", BROWN if tier < 4 else GOLD, 4), boss, turn=24, x=-1)


def staff(tier):
    wood = (OCHRE, BROWN, JADE, YELLOW, CREAM)[tier - 1]
    crook = rod("M0,-8C0,-18 -13,-20 -11,-31C-9,-41 8,-41 9,-31C9,-25 1,-24 0,-29", wood, 4.4)
    gourd = line("M0,-12Q8,-16 13,-10", RED, 1.2) + ball(19, 1, 8, ORANGE) + ball(14, -8, 5, ORANGE)
    ring = disc(0, -26, 11, None, INK, 6) + disc(0, -26, 11, None, wood, 4)
    crown = (crook + gourd,
             crook + blossom(11, -24, 7, PINK) + blossom(-10, -18, 6, PINK) + blossom(3, -9, 5, PINK),
             ring + ball(0, -26, 5.5, CHALK) + tassel(11, -17, RED),
             mirrored(rod("M0,-14Q17,-18 12,-36", GOLD, 3)) + taiji(0, -28, 8) + solid(box(6, -12, 9, 20), YELLOW, 0.8)
             + line("M8,-8h5M10.5,-9v13M8,-3l5,2l-5,3", RED, 0.9),
             mirrored(brush("0,-10 15,-19 17,-33 9,-41", 7, GOLD, edge=INK, width=1)) + ball(0, -27, 9.5, SKY) + jewel(0, -12, 3, RED))[tier - 1]
    joints = [ball(0, y, 3.3, wood) for y in spread(-10, 38, 9)] if tier == 4 else []
    return place(rod("M0,-14V42" if tier > 2 else "M0,-8Q-3,8 0,20T0,42", wood, 4.2), *joints, crown, turn=38, x=-2, y=2, scale=0.94)


def armour(tier):
    plate, trim = ((BROWN, OCHRE), (IRON, RED), (SKY, NAVY), (STEEL, GOLD), (GOLD, RED))[tier - 1]
    rows = [(x, y) for y in range(-14, 28, 6) if not 8 < y < 14 for x in range(-15, 15, 5)]
    pattern = "".join(f"M{x},{y}v5h5" if tier == 2 else f"M{x},{y}q2.5,7 5,0" for x, y in rows) if tier > 1 else "M-9,-16V8M9,-16V8M0,16V30"
    pauldron = solid("M13,-25Q31,-26 34,-6L20,-3Z", plate) + line("M21,-5L33,-8", trim, 2.4) + line("M18,-14L30,-17", darker(plate, 0.5), 0.8)
    beast = (shape(rosette(0, -5, 12, 9), RED, INK, 1) + ball(0, -5, 8, GOLD)
             + mirrored(line("M2,-7L6,-9", INK, 1.8), shape("M1.5,-1H5L3.5,3Z", CHALK, INK, 0.6)))
    breast = {4: mirrored(disc(8.5, -7, 8, GOLD, INK, 1), ball(8.5, -7, 6, CHALK)), 5: beast}.get(tier, "")
    horns = mirrored(brush("22,-22 31,-25 34,-34", 6, GOLD, edge=INK, width=0.9)) if tier == 5 else ""
    return (horns + turned(symmetric("M0,-20Q7,-20 9,-28L19,-24L20,-6L16,12L22,30Q10,34 0,33"), plate)
            + line(pattern, darker(plate, 0.55), 0.8) + mirrored(pauldron) + rod("M-9,-27Q0,-13 9,-27", trim, 2.6)
            + rod("M-15,12H15", trim, 4.5) + ball(0, 12, 4, _fitting(tier)) + breast)


def robe(tier):
    cloth, trim = ((lighter(OCHRE, 0.5), BROWN), (TEAL, CREAM), (PURPLE, GOLD), (WHITE, BLACK), (RED, GOLD))[tier - 1]
    spots = ((-25, -4), (25, -4), (-9, 23), (10, 20), (9, -7))
    figure = {3: [scroll(x, y, 4.5, GOLD, 1.1) for x, y in spots],
              4: [taiji(0, 21, 7), mirrored(line("M21,-7h8M21,-4h3m2,0h3M21,-1h8", BLACK, 1.3))],
              5: [blossom(x, y, 5, colour) for (x, y), colour in zip(spots, (PINK, YELLOW, CHALK, PINK, SKY))]}.get(tier, [])
    return (mirrored(solid("M9,-27Q24,-23 35,-12L33,12Q22,14 13,-4Z", cloth), line("M33.5,-11L31.8,11", trim, 2.6))
            + turned(symmetric("M0,-25L8,-29L15,-23L13,4L21,31Q10,34 0,33"), cloth) + shape("M-7,-27H7L0,-16Z", darker(cloth, 0.6))
            + rod("M-8,-27L1,-15", trim, 2.6) + rod("M8,-27Q2,-12 -11,-2", trim, 2.6) + line("M-19,30Q0,34 19,30", trim, 2.2)
            + "".join(figure) + rod("M-12,5H12", trim, 3.6) + (tassel(0, 6, trim) if tier < 4 else ball(0, 5, 3, JADE)))


LINES = {1: sabre, 2: spear, 3: bow, 4: fan, 5: staff, 6: armour, 7: robe}
