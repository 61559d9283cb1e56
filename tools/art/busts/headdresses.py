"""Headdresses from the front. Each gives what lies behind the face and what lies over it."""
from brushwork.curves import arc, brush, even, polar, polyline, spline, spread, star, tail
from brushwork.pen import darker, disc, downward, lighter, line, mirrored, place, shape, symmetric
from troupe.dyes import BLACK, BRONZE, CHALK, CREAM, GOLD, INK, IRON, JADE, PINK, RED, SKY, STEEL, WHITE, YELLOW
from troupe.ornaments import blossom, jewel, pearl, pompom, scroll, taiji

GILT = downward(lighter(GOLD, 0.5), GOLD, BRONZE)
DOME = symmetric("M0,-132C44,-132 68,-100 68,-44L0,-60")
BROW = "0,-66 26,-65 48,-54 63,-28"


def _silk(path, colour):
    return shape(path, downward(lighter(colour, 0.22), colour, darker(colour, 0.25)), INK, 1.8)


def _band(colour):
    rim = symmetric("M0,-78C38,-80 68,-66 73,-20L58,-12C56,-46 34,-60 10,-58L0,-52")
    return (shape(rim, colour, INK, 3.6) + line(rim, GOLD, 2)
            + mirrored(*(pearl(x + 1, y - 2, 2.8) for x, y in spline(BROW, 3)[1:])))


def _tassel(x, y, length, colour):
    skirt = f"M-4,16Q-10,{length / 2} -9,{length}H9Q10,{length / 2} 4,16Z"
    return place(line("M0,0V16", GOLD, 2), _silk(skirt, colour),
                 line(f"M-3,26L-4,{length}M3,26L4,{length}", darker(colour), 1),
                 disc(0, 16, 5.5, GOLD, INK, 1.2), x=x, y=y)


def _wings(colour):
    wing = "M62,-14Q84,-8 94,-28Q100,-44 98,-62Q90,-50 84,-52Q84,-62 78,-72Q74,-56 64,-54Z"
    return mirrored(_tassel(84, -20, 92, colour), shape(wing, GILT, INK), scroll(80, -33, 11, darker(BRONZE), 1.8, 200))


def _hood(colour):
    return _silk(symmetric("M0,-70L66,-50Q74,30 98,92L0,100"), darker(colour, 0.35))


def _crest(colour):
    flames = symmetric("M0,-118Q6,-104 14,-102L20,-108Q22,-96 32,-94L40,-98Q40,-80 26,-74L0,-68")
    return shape(flames, GILT, INK) + mirrored(scroll(24, -86, 7, darker(BRONZE), 1.4)) + jewel(0, -84, 8, colour)


def _pompoms(colour, radius, count, size):
    balls = arc(radius, -162, -18, count, y=-40)
    return ("".join(line(polyline([(x * 0.6, y * 0.6 - 20), (x, y)]), BRONZE, 2) for x, y in balls)
            + "".join(pompom(x, y, size, colour) for x, y in balls))


def _hair(colour):
    return shape(symmetric("M0,-100C44,-100 68,-70 66,-10L56,10C54,-30 40,-56 0,-60"), colour, INK)


def helmet(role):
    spike = shape(symmetric("M0,-180L7,-158L3,-150L10,-130L0,-128"), GILT, INK) + pompom(0, -146, 12, RED)
    studs = "".join(pearl(x, y, 4) for x, y in arc(66, -152, -28, 10, y=-40))
    return (_hood(role.cloth),
            spike + _silk(DOME, role.cloth) + _pompoms(role.trim, 84, 8, 12) + studs + _wings(role.trim)
            + _band(role.cloth)
            + _crest(role.trim))


def marshal(role):
    fork = mirrored(shape("M0,-206L5,-186L3,-172Q13,-174 13,-192Q24,-168 4,-162V-130H0Z", STEEL, INK))
    mane = _silk(symmetric("M0,-164Q30,-164 44,-116L30,-124L24,-112L12,-122L0,-112"), RED)
    ribs = mirrored(line("M16,-126Q34,-104 36,-70M36,-120Q56,-98 58,-58", darker(BRONZE), 1.6))
    return (_hood(role.cloth),
            fork + shape(DOME, GILT, INK, 1.8) + ribs + mane + _wings(role.cloth) + _band(role.cloth)
            + _crest(role.cloth)
            + mirrored(pompom(52, -88, 10, role.trim)))


def horned(role):
    horn = brush("48,-76 80,-92 92,-124 78,-160", 26, downward(CREAM, GOLD), tail, edge=INK)
    mane = shape(star(0, -62, 94, 76, 18), CHALK if role.cloth == WHITE else role.trim, INK)
    beast = (shape(symmetric("M0,-116Q14,-118 22,-110L34,-116Q42,-100 34,-88Q34,-68 14,-66L0,-68"), GILT, INK)
             + mirrored(brush("4,-96 16,-104 30,-104", 5, INK), disc(16, -93, 5, role.trim, INK),
                        disc(16, -93, 1.8, INK),
                        shape("M8,-72L13,-54L19,-72Z", CHALK, INK, 1.2), line("M0,-79Q12,-72 24,-80", INK))
             + shape("M-7,-88H7L0,-79Z", INK))
    return _hood(role.cloth) + mane, mirrored(horn) + _silk(DOME, role.cloth) + _band(role.trim) + beast


def coronet(role):
    cup = shape(symmetric("M0,-152Q10,-138 18,-140L30,-148Q36,-120 24,-96L0,-94"), GILT, INK)
    return (_hood(BLACK),
            _hair(INK) + cup + pompom(0, -152, 14, RED) + _pompoms(role.trim, 70, 8, 10) + _wings(role.trim)
            + _band(role.cloth) + _crest(RED))


def crown(role):
    board = shape(symmetric("M0,-148L72,-148L90,-128L0,-128"), BLACK, INK) + shape("M-90,-129H90V-121H-90Z", GILT, INK)
    beads = "".join(disc(x, y, 3.3, (CHALK, RED, JADE)[row % 3], INK, 0.7)
                    for x in (44, 57, 70, 83) for row, y in enumerate(spread(-116, -66, 8)))
    cap = symmetric("M0,-128L44,-128Q46,-90 66,-46L0,-60")
    return _hood(role.cloth), _silk(cap, role.cloth) + _band(BLACK) + _crest(RED) + mirrored(beads) + board


def minister(role):
    wing = "M50,-88L160,-94Q178,-96 186,-112Q192,-80 164,-76L50,-72Z"
    top = symmetric("M0,-150L38,-150Q50,-148 50,-134L52,-90L0,-90")
    cap = symmetric("M0,-112L46,-110Q64,-104 66,-40L0,-60")
    return (mirrored(shape(wing, BLACK, INK, 4), line(wing, GOLD, 1.8),
                     *(scroll(x, -83, 5, GOLD, 1.3) for x in range(80, 170, 16))),
            _silk(top, BLACK) + line("M0,-150V-112", GOLD, 2) + _silk(cap, BLACK) + line(cap, GOLD, 1.6) + _band(BLACK)
            + mirrored(scroll(34, -92, 10, GOLD, 2)) + jewel(0, -86, 8, role.cloth))


def scholar(role):
    cap = symmetric("M0,-156Q24,-158 32,-146Q52,-146 54,-128Q68,-118 64,-96L64,-40L0,-60")
    pleats = mirrored(line("M12,-154Q16,-120 12,-78M32,-146Q38,-110 32,-76M54,-128Q54,-96 50,-66", GOLD, 1.8))
    ribbon = brush("60,-70 80,-20 78,50 102,130", 17, role.trim, even, edge=INK)
    return (mirrored(ribbon) + _hood(BLACK), _silk(cap, role.trim) + pleats + _band(role.cloth)
            + disc(0, -92, 20, GOLD, INK) + taiji(0, -92, 16))


def cap(role):
    body = symmetric("M0,-140L40,-136L80,-110L78,-84L62,-50L0,-60")
    leaf = shape(symmetric("M0,-128Q8,-104 20,-92Q22,-76 0,-66"), downward(CHALK, STEEL), INK)
    return ("", _silk(body, role.trim) + mirrored(line("M40,-136L30,-76M80,-110L52,-66", GOLD, 1.6),
                                                  scroll(52, -104, 9, GOLD))
            + mirrored(*(pompom(x, y, 9, role.cloth) for x, y in ((22, -138), (50, -132), (74, -114), (82, -90))))
            + _band(role.cloth) + leaf + jewel(0, -84, 5, RED) + blossom(-70, -30, 21, RED))


def turban(role):
    wrap = symmetric("M0,-116C44,-118 74,-86 68,-26Q44,-56 0,-54")
    folds = line("M-66,-40Q-20,-96 50,-98M-40,-54Q10,-84 64,-74M66,-40Q40,-68 10,-70M-62,-76Q-36,-106 14,-112", BRONZE,
                 2)
    ends = mirrored(brush("0,-108 22,-132 52,-130", 24, YELLOW, edge=INK))
    tails = brush("60,-50 86,-10 80,40 100,84", 22, darker(YELLOW, 0.12), tail, edge=INK)
    charm = shape("M-10,-100H10V-58L0,-52L-10,-58Z", role.cloth,
                  INK) + line("M-5,-93H5M0,-96V-82L-5,-78H5L-4,-70H4L0,-61", CREAM)
    return mirrored(tails), ends + _silk(wrap, YELLOW) + folds + disc(0, -110, 10, YELLOW, INK) + charm


def fur(role):
    pelt = "#d9cbb4"
    tufts = "".join(shape(star(x, y, 17, 12.5, 9, x), pelt, darker(pelt, 0.5), 1.2) for x, y in spline(BROW, 2)[::-1])
    cone = symmetric("M0,-152Q12,-124 38,-114Q64,-100 66,-50L0,-60")
    return (_hood(IRON) + mirrored(brush("66,-40 80,10 80,60 72,112", 34, pelt, edge=INK)),
            mirrored(brush("0,-150 16,-168 34,-150 40,-122", 14, role.trim, tail, edge=INK)) + _silk(cone, IRON)
            + line("M0,-150V-80", STEEL, 3) + mirrored(*(pearl(x, -100 + x / 4, 2.6) for x in (14, 28, 42)))
            + place(mirrored(tufts), y=-5) + jewel(0, -76, 6, role.trim))


def topknot(role):
    locks = _silk(symmetric("M0,-90C60,-90 76,-40 78,10Q82,70 100,112L70,100L0,100"), role.hair)
    lotus = "".join(place(shape(symmetric("M0,-48Q22,-20 0,0"), GILT, INK), y=-94, turn=turn)
                    for turn in (-52, 52, -26, 26, 0))
    combing = mirrored(line("M4,-96Q44,-88 58,-40M4,-86Q36,-80 50,-52", darker(role.hair), 1.2))
    return (locks, _hair(role.hair) + combing + line("M-58,-112H58", JADE, 5) + disc(0, -116, 22, role.hair, INK)
            + lotus
            + _band(role.cloth) + jewel(0, -72, 5, role.trim))


def _fringe(role):
    """The lady's row of flat curls, each with its pearl, and the locks that frame her cheeks."""
    curls = arc(52, -158, -22, 7, y=-8)
    return (_hair(INK) + mirrored(shape("M58,-40Q40,-14 48,20Q48,42 36,60Q62,40 64,0Z", INK))
            + "".join(disc(x, y, 11.5, INK) for x, y in curls)
            + "".join(jewel(x * 1.08, y * 1.08, 3, SKY if x ** 2 > 1 else RED) for x, y in curls)
            + "".join(pearl(x, y, 3) for x, y in arc(72, -170, -10, 23, y=-8))
            + mirrored(*(blossom(x, y, size, colour) for x, y, size, colour in
                         ((66, 12, 10, CHALK), (70, -8, 13, role.trim), (72, -32, 15, role.cloth)))))


def _locks():
    return shape(symmetric("M0,-80L62,-40Q70,40 60,110L0,110"), INK)


def _pendant(x, y):
    return "".join(pearl(x, y + drop, 2.8) for drop in range(0, 56, 7)) + shape(star(x, y + 62, 8, 4, 2), RED, INK, 1)


def tresses(role):
    loops = mirrored(line("M6,-98C0,-170 74,-172 58,-122Q48,-100 20,-94", INK, 17),
                     line("M12,-126C20,-158 56,-158 57,-134", IRON, 1.4))
    feathers = "".join(place(shape(symmetric("M0,-44Q11,-30 0,0"), GILT, INK, 1), disc(0, -29, 3.2, SKY, INK, 0.7),
                             y=-80, turn=turn)
                       for turn in spread(-72, 72, 7))
    return (_locks() + loops + mirrored(line("M40,-76L94,-88", GOLD, 3.5), _pendant(92, -80),
                                        blossom(92, -88, 8, PINK)),
            _fringe(role) + feathers + jewel(0, -84, 6, RED))


def buns(role):
    bun = (brush("70,-80 96,-40 88,20 104,76", 13, role.trim, tail, edge=INK, width=1) + disc(54, -90, 29, INK)
           + scroll(54, -90, 21, IRON, 1.2) + "".join(pearl(*polar(29, turn, 54, -90), 3)
                                                      for turn in range(-160, 40, 18)))
    return (_locks() + mirrored(bun), _fringe(role) + mirrored(blossom(34, -84, 13, role.trim))
            + blossom(0, -90, 11, CHALK))


def phoenix(role):
    return (_locks() + mirrored(_tassel(88, -40, 110, role.trim)),
            _pompoms(role.cloth, 88, 9, 11) + _pompoms(role.trim, 68, 8, 8) + _fringe(role)
            + place(_crest(role.cloth), y=-6))


HEADDRESSES = {hat.__name__: hat for hat in
               (helmet, marshal, horned, coronet, crown, minister, scholar, cap, turban, fur, topknot, tresses, buns,
                phoenix)}
