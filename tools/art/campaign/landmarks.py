"""What stands beside a stage on a city's map. Each is painted into a scene with the middle of its foot at (x, y), about 200 wide at scale 1."""
from drawing import circle, line, path, placed
from glyphs import word
from landscape import mix
from town.carpentry import (AMBER, GOLD, JADE, PLASTER, RED, SLATE, STONE, WOOD, arch, battlements, box, drum, inked, lanterns, masonry,
                            pennant, railing, roof, shade, shadow, spread, stairs, storey)
from town.city import BLOSSOM, house, tree, willow

THATCH = "#d2ac5c"


def tent(x, foot, half, colour):
    wall = foot - half * 0.62
    return (inked(f"M{x - half} {foot}V{wall}Q{x - half * 0.3} {wall - half * 0.25} {x} {wall - half}Q{x + half * 0.3} {wall - half * 0.25} {x + half} {wall}V{foot}z", PLASTER)
            + line(f"M{x - half} {wall}h{2 * half}", colour, 4) + line(f"M{x - half * 0.4} {wall}L{x} {wall - half}L{x + half * 0.4} {wall}", colour, 1.3)
            + path(f"M{x - half * 0.3} {foot}L{x} {wall + 2}L{x + half * 0.3} {foot}z", shade(WOOD, 0.6)))


def palisade(x, foot, width):
    stakes = "".join(f"M{u - 3:.1f} {foot}v-17l3-6l3 6v17z" for u in spread(x, width, int(width / 7)))
    return inked(stakes, "#a87a48", 0.8) + line(f"M{x - width / 2 - 4} {foot - 8}h{width + 8}", shade(WOOD), 2)


def flames(scene, x, y, scale):
    tongue = "M-20 0Q-30-20-14-38Q-12-26-6-24Q-12-50 8-72Q4-48 16-38Q20-44 20-50Q36-22 20 0Q0 8-20 0z"
    scene.add(circle(x, y - 25 * scale, 80 * scale, scene.radial(x, y - 25 * scale, 80 * scale, (0, "#ff9a3c", 0.6), (1, "#ff9a3c", 0))),
              *(placed(x, y, scale * size, path(tongue, colour), mirrored=size == 0.7) for size, colour in ((1, "#dc4522"), (0.7, "#f7932e"), (0.4, "#ffe28a"))))


def orchard(scene, x, y, scale, _colour):
    scene.add(placed(x, y, scale, tree(scene.between, -18, -26, 1.35, "#f0b4b4"), house(26, -4, 70), tree(scene.between, -66, 2, 1.2, BLOSSOM),
                     tree(scene.between, 92, 6, 1.0, "#e58f98")))


def camp(scene, x, y, scale, colour):
    scene.add(placed(x, y, scale, shadow(0, -2, 220, 22), pennant(-42, -20, 92, colour, -1), pennant(46, -20, 104, colour), tent(-62, -12, 28, colour),
                     tent(66, -12, 28, colour), tent(0, -10, 44, colour), palisade(-62, 2, 64), palisade(62, 2, 64)))


def burning_camp(scene, x, y, scale, colour):
    flames(scene, x + 22 * scale, y - 44 * scale, 1.05 * scale)
    camp(scene, x, y, scale, colour)
    flames(scene, x - 62 * scale, y - 4 * scale, 0.7 * scale)
    flames(scene, x + 82 * scale, y, 0.5 * scale)


def granaries(scene, x, y, scale, colour):
    def barn(u, foot, size):
        return placed(u, foot, size, inked("M-24 0q24 8 48 0l3-38h-54z", "#e6d2a0"), line("M-25-12q25 7 50 0M-26-25q26 7 52 0", WOOD, 1),
                      inked("M-35-34Q0-24 35-34Q12-48 0-72Q-12-48-35-34z", THATCH), line("M0-70L-17-32M0-70V-30M0-70L17-32", shade(THATCH), 1),
                      path("M0-25l9 9l-9 9l-9-9z", RED))

    scene.add(placed(x, y, scale, shadow(0, -2, 200, 20), pennant(34, -20, 104, colour), barn(-54, -10, 0.9), barn(58, -8, 0.85), barn(0, -2, 1.15)))


def burning_granaries(scene, x, y, scale, colour):
    flames(scene, x - 40 * scale, y - 46 * scale, 1.1 * scale)
    granaries(scene, x, y, scale, colour)
    flames(scene, x + 58 * scale, y - 4 * scale, 0.75 * scale)


def watchtowers(scene, x, y, scale, colour):
    def tower(u, foot, size):
        legs = "M-20 0L-13-62M20 0L13-62M-19-6L15-34L-13-60M19-6L-15-34L13-60"
        return placed(u, foot, size, line(legs, shade(WOOD), 3.2), line("M-14-62v-24M14-62v-24", shade(RED), 3), inked(box(0, -60, 40, 13), "#a87a48"),
                      roof(0, -86, 60, 20, SLATE, 0.05))

    scene.add(placed(x, y, scale, shadow(0, -2, 190, 18), pennant(4, -10, 84, colour), tower(-44, -6, 1.05), tower(62, -8, 0.85), palisade(4, 2, 164)))


def altar(scene, x, y, scale, colour):
    scene.add(placed(x, y, scale, shadow(0, 0, 210, 18), pennant(-50, -40, 84, colour, -1), pennant(50, -40, 84, colour), masonry(0, -22, 120, 24),
                     masonry(0, 0, 180, 22), stairs(0, 2, 34, 48), drum(-74, -24, 11), drum(74, -24, 11),
                     line("M-11-47l2-12M11-47l-2-12M-14-76v-6M14-76v-6", shade(JADE, 0.5), 4), inked("M-19-77h38q0 22-19 22t-19-22z", shade(JADE, 0.15)),
                     line("M-17-70h34", GOLD, 1.5)))
    flames(scene, x, y - 79 * scale, 0.36 * scale)


def _gate(colour, tiles, storeys):
    shapes = [masonry(0, -2, 236, 40, 3), battlements(0, -42, 228), pennant(-92, -44, 58, colour, -1), pennant(92, -44, 58, colour)]
    foot = -54
    for level in range(storeys):
        width, is_top = 88 - 22 * level, level == storeys - 1
        shapes += [storey(0, foot, width, 30, 3), roof(0, foot - 28, width + 52, 26 if is_top else 13, tiles, 0.45 if is_top else 0.55, is_top)]
        foot -= 40
    return shapes + [masonry(0, 2, 124, 56, 8), battlements(0, -54, 110), arch(0, 1, 34, 42), lanterns(-34, -46), lanterns(34, -46)]


def gate(scene, x, y, scale, colour):
    scene.add(placed(x, y, scale, *_gate(colour, SLATE, 1)))


def citadel(scene, x, y, scale, colour):
    scene.add(placed(x, y, scale, *_gate(colour, AMBER, 2)))


def mountain_pass(scene, x, y, scale, colour):
    for side, height in ((-1, 190), (1, 230)):
        scene.peak(x + side * 128 * scale, y + 24 * scale, 190 * scale, height * scale, scene.hills)
    scene.add(placed(x, y, scale, *_gate(colour, SLATE, 2)))


def flooded_gate(scene, x, y, scale, colour):
    scene.add(placed(x, y, scale, *_gate(colour, JADE, 1)))
    for row, share in ((-12, 0.1), (-2, 0.4)):
        crests = f"M-135 {row + 12}" + "q10-20 26-16q-8 6 4 16" * 9
        scene.add(placed(x + row, y, scale, path(crests + "q-135 18-270 0z", mix("#5d949c", scene.haze, share)), line(crests, "#eef6f0", 1.6)))


def hall(scene, x, y, scale, _colour):
    scene.add(placed(x, y, scale, shadow(0, 0, 210, 18), masonry(0, 0, 184, 16), storey(0, -16, 136, 46, 5, door=True), roof(0, -60, 196, 42, JADE, 0.5),
                     stairs(0, 4, 36, 20), lanterns(-84, -62, 2), lanterns(84, -62, 2)))


def garden(scene, x, y, scale, _colour):
    pillars = "".join(box(u, -12, 4.5, 46) for u in spread(0, 60, 4))
    scene.add(placed(x, y, scale, willow(scene.between, -66, -4, 1.3), tree(scene.between, 70, -2, 1.0, BLOSSOM), masonry(0, 0, 92, 12, 3, STONE),
                     inked(pillars, RED, 0.7), railing(0, -13, 68), roof(0, -56, 116, 40, JADE, 0.03)))


def ambush(scene, x, y, scale, colour):
    """Banners that show among pines."""
    for u, v, way in ((-28, -10, -1), (40, -14, 1)):
        scene.add(placed(x, y, scale, pennant(u, v, 100, colour, way)))
    for u, size, mirrored in ((-62, 0.56, True), (66, 0.5, False), (-6, 0.68, False)):
        scene.pine(x + u * scale, y - 2, size * scale, "#26382f", mirrored)
    scene.rock(x - 40 * scale, y + 4, 100 * scale, 30 * scale, mix(scene.hills, STONE, 0.5))
    scene.rock(x + 46 * scale, y + 4, 80 * scale, 22 * scale, mix(scene.hills, STONE, 0.5))


def summit(scene, x, y, scale, colour):
    top = scene.peak(x, y + 20 * scale, 250 * scale, 160 * scale, scene.hills)
    scene.add(placed(*top, scale * 0.8, pennant(0, 4, 56, colour)), placed(x, y, scale, tent(-40, 0, 26, colour), tent(30, 2, 32, colour)))


def broken_bridge(scene, x, y, scale, colour):
    half = inked("M-96 0Q-60-36-14-42l6 5l-7 3l5 6Q-46-24-58 0z", STONE) + line("M-92-16Q-60-48-18-54M-84-10v-13M-62-26v-14M-40-36v-14M-20-41v-13", RED, 2.6)
    scene.add(placed(x, y, scale, path("M-120 2Q-60-14 0-12T120 2Q0 20-120 2z", "#7fb3a8"), line("M-40 0h30M6 5h34M-4-6h26", PLASTER, 1.4),
                     pennant(92, -4, 100, colour), half, placed(0, 0, 1, half, mirrored=True)))


def fleet(scene, x, y, scale, colour):
    for u, v, size in ((-62, -46, 0.75), (70, -42, 0.8), (0, -30, 1.15)):
        scene.junk(x + u * scale, y + v * scale, size * scale, "#2a201c", mix(colour, "#e8c88a", 0.35))


def burning_fleet(scene, x, y, scale, colour):
    flames(scene, x - 50 * scale, y - 62 * scale, 1.1 * scale)
    flames(scene, x + 62 * scale, y - 56 * scale, 1.3 * scale)
    fleet(scene, x, y, scale, colour)
    flames(scene, x - 14 * scale, y - 38 * scale, 0.7 * scale)


def ring(scene, x, y, scale, colour):
    scene.add(placed(x, y, scale, pennant(-78, -24, 96, colour, -1), pennant(78, -24, 96, colour), inked(box(0, -26, 96, 56), "#5c1f19"),
                     word("擂", 0, -52, 32, GOLD, weight=0.6), inked(box(-48, -26, 6, 58) + box(48, -26, 6, 58), RED), roof(0, -82, 150, 32, AMBER, 0.5),
                     masonry(0, 0, 196, 26), drum(-72, -27, 13), drum(72, -27, 13), stairs(0, 3, 44, 30)))
