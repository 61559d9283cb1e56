"""A puppet's headdress in profile, in the same space as its face, and what streams from it."""
from brushwork.curves import arc, brush, spline, star, tail
from brushwork.pen import disc, line, place
from puppets.leather import EDGE, flower, hide, inlay, punched, slits
from troupe.dyes import BLACK, CHALK, CREAM, GOLD, INK, IRON, JADE, RED, STEEL, WHITE, YELLOW
from troupe.ornaments import plume, taiji

DOME = "M-22,-32Q-28,-66 -2,-68Q20,-67 21,-44Z"


def _ball(x, y, radius, dye):
    return disc(x, y, radius, dye, EDGE, 1.2)


def _band(dye):
    return inlay("M-23,-28L-24,-38Q0,-53 23,-51L22,-42Q-2,-43 -23,-28Z", dye) + punched("-19,-35 0,-45 18,-47", 3, 2.2)


def _neck_guard(dye):
    return hide("M-10,-38Q-14,-16 -9,0Q-22,6 -34,-2Q-25,-16 -23,-36Z", dye) + punched("-20,-26 -22,-12 -26,-2", 2)


def _ear_wing():
    return (inlay("M-6,-32Q-10,-22 -20,-27Q-32,-34 -35,-52Q-27,-44 -22,-46L-21,-54Q-8,-46 -6,-32Z", GOLD)
            + _ball(-15, -35, 3, RED))


def _crest():
    return inlay("M8,-48Q8,-58 16,-60L19,-68Q30,-58 24,-47Z", GOLD) + _ball(19, -54, 3, RED)


def _pompoms(dye):
    return "".join(_ball(x, y, 5.2, dye) for x, y in arc(27, -150, -50, 5, 0, -44))


def helmet(role):
    return (_neck_guard(role.cloth) + inlay("M-6,-68L-3,-90L1,-68Z", GOLD) + hide(DOME, role.cloth)
            + _pompoms(role.trim)
            + flower(-2, -56, 6, role.trim) + _band(role.trim) + _crest() + _ear_wing())


def marshal(role):
    return (_neck_guard(role.cloth) + inlay("M-5,-66V-80L-2,-92L1,-80V-66Z", STEEL) + hide(DOME, GOLD)
            + flower(0, -56, 6, role.cloth)
            + inlay("M0,-78Q-24,-84 -38,-56L-27,-62L-26,-54L-17,-64Q-4,-68 8,-65Z", RED) + _band(role.cloth) + _crest()
            + _ear_wing())


def horned(role):
    mane = inlay(star(-12, -40, 29, 21, 11), CHALK if role.cloth == WHITE else role.trim)
    horn = brush("2,-56 -2,-70 6,-82 18,-86", 10, CREAM, tail, 3, edge=EDGE, width=1.2)
    beast = inlay("M4,-48Q6,-64 20,-62L31,-54L25,-49L27,-42Z", GOLD) + _ball(18, -55, 2.2, RED)
    return (place(mane, x=-12, y=-8, scale=0.8) + _neck_guard(role.cloth) + place(horn, x=-12) + hide(DOME, role.cloth)
            + horn + _band(role.trim) + beast)


def coronet(role):
    return (inlay("M-22,-32Q-24,-58 0,-58Q18,-58 20,-44Z", INK)
            + hide("M-12,-55L-18,-74L-8,-70L-2,-78L4,-70L13,-74L9,-55Z", GOLD)
            + punched("-9,-63 7,-63") + _band(role.trim) + _crest() + _ear_wing() + _ball(24, -72, 6, RED))


def crown(role):
    beads = line("".join(f"M{x},{y - x / 8}h.1" for x in (-32, -26, 26, 32) for y in (-67, -62, -57, -52)), RED, 4)
    return (hide("M-22,-34L-16,-70L14,-74L21,-44Z", role.cloth) + flower(-1, -59, 7, role.trim) + _band(GOLD) + beads
            + inlay("M-36,-71L36,-80V-74L-36,-65Z", BLACK) + punched("-31,-68.5 31,-76.5", 9, 1.8))


def minister(role):
    return (inlay("M-20,-46L-56,-50L-64,-58Q-68,-42 -54,-42L-20,-39Z", BLACK) + punched("-26,-43 -56,-46", 5)
            + hide("M-23,-32L-24,-74Q-10,-80 0,-74L2,-62Q20,-62 21,-44Z", BLACK) + flower(-11, -62, 7, role.cloth)
            + _band(GOLD))


def scholar(role):
    return (hide("M-23,-32Q-34,-60 -22,-72Q-16,-82 -4,-79Q10,-84 18,-72Q24,-60 21,-44Z", role.trim)
            + slits("M-18,-44Q-26,-60 -18,-70M-8,-50Q-14,-64 -5,-75M2,-52Q0,-68 8,-76") + _band(role.cloth)
            + taiji(13, -60, 6.5))


def cap(role):
    return (hide("M-22,-32L-36,-60L-18,-74L8,-75L23,-64L21,-44Z", role.trim)
            + slits("M-16,-44L-27,-60M-7,-50L-13,-69M4,-52L5,-70")
            + "".join(_ball(x, y, 4, role.cloth) for x, y in ((-36, -60), (-18, -74), (8, -75))) + _band(role.cloth)
            + inlay("M20,-48Q14,-60 28,-76Q32,-56 24,-48Z", STEEL) + flower(-14, -32, 8, RED))


def turban(_):
    return (inlay("M-8,-60Q-24,-80 -30,-70Q-24,-60 -8,-60Q-6,-80 8,-78Q6,-64 -8,-60Z", YELLOW)
            + hide("M-23,-26Q-30,-62 -2,-63Q24,-62 23,-41Q-2,-42 -23,-26Z", YELLOW)
            + line("M-22,-36Q-4,-52 20,-50M-22,-46Q-10,-58 8,-59", EDGE, 1.1))


def fur(role):
    return (_neck_guard(IRON) + brush("-2,-76 -12,-84 -28,-76 -34,-60", 10, role.trim, tail, 3, edge=EDGE, width=1.2)
            + hide("M-22,-34Q-22,-60 -8,-66L-2,-80L4,-66Q20,-62 21,-44Z", IRON) + punched("-2,-66 -1,-54", 2)
            + "".join(inlay(star(x, y, 8.5, 6, 6, x * 9), "#e2d3b8") for x,
                      y in spline("-22,-20 -16,-38 0,-46 18,-48", 2)))


def topknot(role):
    return (inlay("M-20,-40Q-30,-10 -38,16Q-16,12 -10,-10Z", role.hair)
            + inlay("M-22,-32Q-24,-58 0,-58Q18,-58 20,-44Z", role.hair)
            + line("M-26,-62L18,-68", JADE, 3.4)
            + hide("M-12,-56Q-22,-66 -18,-76L-9,-69L-4,-82L3,-70L11,-77Q15,-64 6,-56Z", GOLD)
            + _band(role.cloth))


def _coiffure(role):
    return (inlay("M-12,-24Q-14,10 -20,34Q-34,10 -24,-34Q-24,-58 0,-57Q20,-56 20,-41Q12,-44 8,-40Q2,-42 -1,-36Q-6,-34 -5,-22Z", INK)
            + punched("-4,-42 6,-48 17,-48", 3) + flower(-13, -36, 8, role.trim) + flower(-15, -23, 5.5, role.cloth))


def tresses(role):
    return (line("M-4,-54C-34,-62 -26,-88 -10,-76Q-4,-68 -4,-54C-6,-88 22,-82 12,-66Q6,-58 -4,-54", INK, 6)
            + line("M-12,-52L-38,-58", GOLD, 2.6)
            + line("M-37,-53v.1M-37,-47v.1M-37,-41v.1", RED, 4) + _coiffure(role) + place(_crest(), x=-6, y=-4))


def buns(role):
    return (_ball(4, -62, 10, INK) + _ball(-18, -56, 12, INK) + punched(arc(8, 0, 300, 6, -18, -56), 1)
            + _coiffure(role) + flower(4, -56, 6, role.trim))


def phoenix(role):
    return (_coiffure(role) + _pompoms(role.cloth)
            + inlay("M-18,-48L-16,-62L-7,-57L0,-66L6,-58L14,-62L16,-50Q0,-56 -18,-48Z", GOLD) + _crest())


HATS = {hat.__name__: hat for hat in
        (helmet, marshal, horned, coronet, crown, minister, scholar, cap, turban, fur, topknot, tresses, buns, phoenix)}


def trailing(role, sway):
    """Plumes and ribbons, which bend by `sway` and so are cut anew for each frame."""
    if role.has("plumes"):
        return "".join(plume([(4, -58), (-4 - sway * 0.2, -92 + sag), (-38 - sway * 0.6, -112 + sag * 2),
                              (-74 - sway, -98 + sag * 2 - sway * 0.5), (-90 - sway * 1.4, -64 + sag - sway * 1.4)],
                             7.5, 5)
                       for sag in (0, 9))
    if role.hat in ("turban", "scholar", "buns") or role.has("streamers"):
        return "".join(brush([(-20, -38), (-32 - sway * 0.3, -26 - lift),
                              (-36 - sway * 0.8, -6 - lift * 2 - sway * 0.4),
                              (-50 - sway * 1.2, 10 - lift * 3 - sway)], 8, role.trim, tail, 3, edge=EDGE, width=1.2)
                       for lift in (0, 5))
    return ""
