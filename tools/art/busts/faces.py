"""The painted faces of the opera. The origin lies between the eyes; a pattern paints the right half."""
from brushwork.curves import brush, comet, rosette, spiral, tail
from brushwork.pen import darker, disc, downward, glow, lighter, line, mirrored, mix, place, shape, symmetric
from troupe.dyes import BLACK, CHALK, GOLD, GREY, INK, PINK, RED, ROUGE, WINE
from troupe.ornaments import taiji

BROAD = symmetric("M0,-78C38,-78 60,-58 61,-16C62,20 58,46 42,66C30,80 14,85 0,85")
OVAL = symmetric("M0,-76C34,-76 55,-56 56,-16C56,16 50,42 34,61C24,73 11,80 0,80")


def _eye(opening=1.0, tilt=-12, rim=2.2):
    lid = f"M-14,2Q-5,{-11 * opening:.1f} 15,-1Q2,{10 * opening:.1f} -14,2Z"
    return place(shape(lid, CHALK), disc(-1, -0.4, 5.2 * min(opening, 1.05), INK), disc(0.6, -2, 1.4, CHALK),
                 line(lid, INK, rim), x=26, y=1, turn=tilt)


def _lined_eye(opening):
    return _eye(opening, -11, 1.6) + brush("11,6 19,-3 33,-5 52,-13", 4.6, INK)


def _nose(colour):
    return line("M0,35Q4,35 6,32Q11,33 10,27", colour, 1.8) + brush("7,4 5,15 7,25", 1.6, colour, opacity=0.5)


def _lips(width, colour):
    return (shape(f"M0,50Q{width / 3},45 {width},52Q{width / 2},61 0,61Z", colour)
            + line(f"M0,53.5Q{width / 2},54.5 {width + 1},51.5", darker(colour, 0.6), 1.3))


def _snarl():
    return (shape("M0,40Q12,33 22,38Q34,40 44,30Q42,48 31,52Q36,62 32,72Q22,54 0,53Z", INK)
            + brush("0,58 12,59 24,67", 5, WINE, tail) + shape("M11,53L15,63L19,56Z", CHALK, INK, 0.8)
            + brush("0,70 7,72 12,79", 4, INK, tail))


def _contrast(paint):
    return RED if paint in (CHALK, BLACK) else CHALK


def handsome(role):
    brow = role.hair if role.hair == INK else mix(role.hair, GREY, 0.3)
    return (place(glow(0, 0, 30, ROUGE, 0.85, 0.85), x=27, y=-3) + glow(30, 20, 25, ROUGE, 0.3) + _lined_eye(0.85)
            + brush("9,-15 28,-24 52,-35", 9, brow, tail, edge=INK, width=0.7) + _nose("#b5685a")
            + _lips(14, "#c23a3a"))


def lady(_):
    return (glow(25, -1, 28, ROUGE, 0.9) + glow(27, 21, 26, ROUGE, 0.5) + _lined_eye(1)
            + brush("9,-18 24,-26 38,-28 50,-26", 3.6, INK) + line("M0,33Q4,33 6,30", "#c7786c", 1.5)
            + _lips(10, "#d81e35"))


def noble(_):
    return (brush("7,-13 17,-25 32,-26 44,-35 56,-38", 13, INK) + brush("7,8 24,1 42,-5 58,-17", 15, INK)
            + _eye(0.5, -16)
            + brush("3,-24 5,-40 14,-50 26,-48", 3, INK) + brush("14,-36 24,-41 36,-42", 2.2, INK) + _nose(INK)
            + brush("13,24 24,33 30,48", 3, INK) + disc(40, 22, 2, INK) + _lips(14, WINE))


def cunning(_):
    feet = "".join(brush(f"42,{y} 50,{y + d} 58,{y + 3 * d}", 1.8, INK) for y, d in ((-2, -2), (1, 1), (4, 4)))
    return (glow(34, 24, 22, PINK, 0.35) + brush("7,-14 19,-28 36,-33 54,-25", 8, INK, comet) + _eye(0.55, -3, 3)
            + brush("8,7 20,-5 34,-5 46,2", 4.5, INK) + feet + brush("13,12 26,15 40,10", 1.8, INK)
            + brush("3,-8 4,-20 9,-32", 2, INK) + brush("12,-42 24,-47 38,-43", 1.8, INK) + _nose(INK)
            + brush("12,23 25,30 33,46", 2.4, INK) + _lips(15, WINE))


def tiled(role):
    pale = GREY if role.paint == CHALK else CHALK
    return (shape("M5,-8C6,-34 26,-52 52,-54Q60,-38 61,-14Q60,8 46,18Q22,24 6,12Z", pale)
            + shape("M8,-14C12,-32 26,-36 32,-44L36,-37L45,-49L46,-39L56,-44C52,-24 28,-24 8,-14Z", INK)
            + shape("M7,4C14,-14 38,-14 60,-27C61,-4 50,13 32,15Q16,16 7,4Z", INK) + _eye(0.95, -17)
            + brush("36,26 48,26 57,16", 4, _contrast(role.paint)) + _snarl() + _nose(INK))


def shattered(role):
    accent = _contrast(role.paint)
    return (shape("M4,-6C4,-36 20,-56 44,-60Q60,-44 61,-14Q62,20 54,40Q40,24 20,26Q8,20 4,-6Z", CHALK)
            + brush("7,-12 16,-30 32,-34 50,-52", 13, INK) + brush("16,-20 34,-23 56,-38", 4.5, RED)
            + brush("12,-36 20,-48 33,-54", 4, RED)
            + shape("M6,6C10,-14 34,-16 60,-22Q52,-12 61,-6Q50,-2 52,12Q40,8 34,19Q14,20 6,6Z", INK) + _eye(1.15, -20)
            + brush(spiral(45, 33, 12, -60), 5.5, accent if accent == RED else INK, tail, 1)
            + brush("10,21 22,24 33,32", 4, RED) + _snarl() + _nose(INK))


def butterfly(_):
    return (glow(38, 30, 25, ROUGE, 0.85) + shape("M0,-78H7Q4,-30 7,0L10,26Q8,36 0,37Z", INK)
            + shape("M5,-10C8,-42 26,-58 44,-54C58,-50 56,-34 46,-31C56,-24 50,-15 40,-18Q20,-22 5,-10Z", INK)
            + brush(spiral(35, -41, 10, 150), 4, CHALK, tail, 1) + brush("12,-19 18,-31 24,-37", 3, PINK)
            + shape("M4,0C16,-16 44,-14 56,0Q62,12 56,24C48,10 34,22 18,15Q8,12 4,0Z", INK) + _eye(1.2, 4) + _snarl()
            + brush(spiral(9, 29, 5, 90), 2.4, CHALK, tail, 1))


def veteran(_):
    return (shape("M7,-78C38,-77 60,-58 61,-16L61,6Q36,-16 8,-4Q4,-40 7,-78Z", CHALK)
            + brush("14,-20 26,-34 44,-33", 15, INK, comet) + brush("10,0 30,-3 48,4 58,20", 17, INK) + _eye(0.8, 2)
            + brush("14,-48 28,-54 44,-48", 2.4, GREY) + _nose(INK) + _lips(14, WINE))


def clown(_):
    return (glow(38, 26, 22, ROUGE, 0.7) + shape("M0,-22Q26,-28 38,-12Q44,10 28,22Q14,30 0,28Z", CHALK)
            + brush("10,-22 22,-20 38,-8", 7, INK, tail) + place(_eye(0.8, 10), x=-3)
            + brush("22,8 23,14 22,21", 2.4, INK)
            + _nose(INK) + shape("M0,28Q8,28 6,34Q3,38 0,37Z", RED) + _lips(17, RED))


PATTERNS = {paint.__name__: paint for paint in
            (handsome, lady, noble, cunning, tiled, shattered, butterfly, veteran, clown)}
MARKS = {
    "spear": shape(symmetric("M0,-56Q7,-34 0,-14"), RED),
    "arch": shape(symmetric("M0,-46Q13,-44 13,-28Q5,-30 0,-16"), downward((ROUGE, 0.15), ROUGE)),
    "dot": disc(0, -34, 5, RED),
    "blossom": shape(rosette(0, -32, 7, 5), RED) + disc(0, -32, 1.6, GOLD),
    "flame": shape(symmetric("M0,-60Q2,-48 6,-44L10,-51Q15,-32 0,-22"), RED, GOLD, 1.4),
    "halberd": mirrored(shape("M0,-60L3,-48L2,-42H6Q6,-48 11,-51Q8,-40 11,-30Q6,-33 6,-38H2V-16H0Z", RED, INK, 0.7)),
    "moon": shape("M-10,-50Q0,-38 10,-50Q11,-33 0,-33Q-11,-33 -10,-50Z", GOLD, INK, 1.2),
    "taiji": taiji(0, -43, 11),
    None: "",
}
EYE_PATCH = (line("M-52,-44L61,14", INK, 5) + shape("M9,-11Q28,-19 47,-7Q46,19 27,19Q10,16 9,-11Z", BLACK, GOLD, 2)
             + shape(rosette(28, 1, 7), GOLD))


def face(role):
    outline = OVAL if role.face in ("handsome", "lady") else BROAD
    skin = downward(lighter(role.paint, 0.12), role.paint, darker(role.paint, 0.1))
    return (mirrored(shape("M52,-8Q70,-16 68,6Q66,26 52,28Z", darker(role.paint, 0.12), INK)) + shape(outline, skin)
            + mirrored(PATTERNS[role.face](role)) + MARKS[role.mark] + line(outline, INK, 2)
            + (EYE_PATCH if role.has("patch") else ""))
