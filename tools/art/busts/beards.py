"""The opera's hanging beards, seen from the front."""
from brushwork.curves import brush, spread, tail
from brushwork.pen import darker, downward, lighter, mirrored, shape, symmetric
from troupe.dyes import CHALK, INK, WINE


def _mass(half, hair):
    return shape(symmetric(half), downward(lighter(hair, 0.1), hair, darker(hair, 0.15)), darker(hair, 0.65), 1.5)


def _combed(hair, first, last, length, count):
    sheen = darker(hair, 0.3) if hair == CHALK else lighter(hair, 0.35)
    return mirrored(*(brush([(x, 58 - x / 4 + index % 3 * 7), (x * 1.06, 105), (x * 0.68, length - x - index % 2 * 22)],
                            1.7, sheen, opacity=0.75) for index, x in enumerate(spread(first, last, count))))


def _moustache(hair):
    return mirrored(brush("0,43 18,43 34,54 42,84", 13, lighter(hair, 0.08), tail, edge=darker(hair, 0.65), width=1))


def full(hair, length=205):
    half = f"M0,40Q30,36 46,32Q57,26 60,12C70,70 62,130 36,{length - 28}Q20,{length - 4} 0,{length}"
    return _mass(half, hair) + _combed(hair, 4, 54, length, 9) + _moustache(hair)


def long(hair):
    return full(hair, 246)


def strands(hair):
    side = brush("54,16 54,70 47,120 40,170", 13, hair, tail, edge=darker(hair, 0.65), width=1)
    return (mirrored(side) + _mass("M0,64Q10,64 17,62C26,110 16,170 0,208", hair) + _combed(hair, 3, 13, 190, 3)
            + mirrored(brush("0,43 14,43 25,54 29,96", 9, hair, tail, edge=darker(hair, 0.65), width=1)))


def bristling(hair):
    half = ("M0,40Q30,36 46,34Q57,28 60,14L78,34L69,40L86,64L72,66L82,98L66,94L70,134L54,122L50,166L36,148L24,188L12,170"
            "L0,200")
    mouth = (shape(symmetric("M0,52Q14,51 22,68Q10,64 0,65"), WINE, INK)
             + mirrored(shape("M0,52Q9,52 15,57L13,66L9,58H0Z", CHALK, INK, 0.8)))
    tufts = mirrored(*(brush(f"60,6 {70 + i * 5},{-14 + i * 7} {70 + i * 11},{-50 + i * 15}", 12, hair, tail,
                             edge=darker(hair, 0.65), width=1) for i in range(3)))
    return tufts + _mass(half, hair) + _combed(hair, 6, 60, 190, 8) + mouth + _moustache(hair)


def stubble(hair):
    return _mass("M0,74Q30,72 44,50Q56,38 60,18L68,44L61,48L63,70L52,70L48,92L36,87L27,106L15,97L0,114", hair)


def whiskers(hair):
    return (mirrored(brush("2,42 16,42 30,50 46,42", 8, hair, tail, edge=CHALK, width=0.6))
            + brush("0,70 0,90 0,122", 15, hair, tail))


BEARDS = {cut.__name__: cut for cut in (full, long, strands, bristling, stubble, whiskers)}


def beard(role):
    return BEARDS[role.beard](role.hair) if role.beard else ""
