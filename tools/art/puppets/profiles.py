"""A puppet's face and beard in profile, looking right, with the neck at the origin."""
from brushwork.curves import brush, spiral, tail
from brushwork.pen import darker, disc, glow, lighter, line, shape
from puppets.leather import EDGE, inlay
from troupe.dyes import BLACK, CHALK, INK, RED, ROUGE

FINE = "M-9,-6L-10,-44L16,-46Q21,-39 20,-30L27,-18L21,-16L23,-12L20,-10L22,-8Q21,0 13,1Q2,1 -9,-6Z"
BOLD = "M-10,-4L-10,-44L16,-47Q27,-41 23,-30Q33,-22 29,-17L23,-15L26,-11L21,-9L25,-5Q22,3 10,3Z"
SLIT_EYE = shape("M0,-29Q10,-31 17,-24Q8,-22 0,-29Z", CHALK, INK, 1.5) + disc(11, -26.3, 2.3, INK)
ROUND_EYE = disc(13, -26, 4.2, CHALK) + disc(14.2, -26, 2.2, INK)


def _paint(role):
    if role.face in ("handsome", "lady"):
        brow = brush("19,-33 9,-36 -3,-37", 2.2 if role.face == "lady" else 4.2, INK, tail, 3)
        return glow(7, -22, 14, ROUGE, 0.8) + brow + SLIT_EYE + shape("M23,-12L16,-10L22,-8Z", RED, RED, 1.2)
    if role.face in ("noble", "cunning"):
        return (brush("21,-32 12,-38 -3,-38", 5, INK, steps=3) + SLIT_EYE
                + line("M20,-19Q12,-18 11,-10M2,-24l-5,1M3,-21l-4,3", INK, 1.2))
    if role.face == "clown":
        return (disc(16, -24, 9, CHALK) + glow(3, -14, 9, ROUGE) + ROUND_EYE
                + line("M18,-35Q10,-37 5,-30M22,-9l-7,-2", INK, 2))
    patch = RED if role.paint == CHALK else CHALK
    return (shape("M22,-31Q20,-42 6,-45L-6,-44Q-8,-30 4,-27Z", CHALK) + brush("22,-32 12,-38 -3,-43", 6, INK, steps=3)
            + shape("M22,-27Q14,-35 -5,-34Q2,-17 15,-19Z", INK, CHALK, 1) + ROUND_EYE
            + brush(spiral(4, -11, 6, -40, 1.1)[::2], 3, patch, tail, 2) + line("M22,-9Q15,-12 12,-5", INK, 2))


def face(role):
    outline = FINE if role.face in ("handsome", "lady") else BOLD
    hair = "M-4,-44L-8,-24L-3,-12L-10,2Q-24,-6 -22,-40Z"
    return (inlay("M-8,-8H8V6H-8Z", CHALK) + shape(outline, role.paint) + _paint(role) + line(outline, EDGE, 1.7)
            + inlay(hair, role.hair) + inlay("M-5,-26Q-13,-30 -12,-21Q-10,-14 -5,-17Z", role.paint))


# Outline and combing of each beard, which swings about the cheek.
BEARDS = {
    "long": ("M-6,-16Q8,-8 23,-15Q34,10 28,34Q24,52 12,66Q12,40 2,20Q-6,4 -6,-16Z",
             "M20,-6Q27,22 18,50M12,-4Q19,18 15,38M4,-4Q7,10 10,20"),
    "full": ("M-6,-16Q8,-8 23,-15Q34,6 29,24Q26,36 17,46Q12,30 3,18Q-6,4 -6,-16Z",
             "M21,-6Q27,14 20,34M13,-4Q19,12 16,26M4,-4Q6,6 10,16"),
    "strands": ("M16,-2L22,-4Q31,16 21,42Q20,18 12,2ZM23,-15Q12,-14 9,8Q16,-8 23,-12ZM-5,-14Q3,4 0,26Q-4,6 -8,-8Z",
                "M19,3Q24,14 22,26"),
    "bristling": ("M-6,-18Q8,-8 24,-16L34,-10L27,-7L39,3L29,4L37,19L26,15L27,33L17,22L11,34L6,18L-5,22L-4,9L-15,7L-8,-3L-16,-12Z",
                  "M20,-2L29,11M14,0L21,21M8,1L11,22M2,-2L0,13"),
    "stubble": ("M-6,-14Q6,0 24,-5L29,2L23,3L24,12L16,8L11,15L6,7L-3,8L-3,1L-10,-2Z", "M10,2V8"),
    "whiskers": ("M24,-15Q12,-16 6,-6Q16,-12 24,-12ZM15,1L21,-2Q26,8 21,18Z", "M20,3V8"),
}


def beard(role):
    if not role.beard:
        return ""
    outline, combing = BEARDS[role.beard]
    sheen = darker(CHALK, 0.4) if role.hair == CHALK else lighter(BLACK if role.hair == INK else role.hair, 0.45)
    return inlay(outline, role.hair) + line(combing, sheen, 1.1)
