"""The pieces of a puppet's body, each with its rivet at the origin. Legs hang down; arms point right."""
from brushwork.curves import brush, rosette, tail
from brushwork.pen import darker, disc, line, place, shape
from puppets.leather import EDGE, flower, hide, ink_or_light, inlay, punched, rivet, scales, slits
from troupe.dyes import BLACK, CHALK, FLESH, GOLD, INK, RED, STEEL
from troupe.ornaments import pennant, taiji

THIGH, SHIN, UPPER_ARM, FOREARM = 36, 34, 27, 27
CHEST = "M-15,6Q-14,-14 -21,-36Q-24,-56 -8,-63L12,-63Q26,-54 24,-36Q17,-14 17,6Z"
COLLAR = "M-19,-55Q-12,-67 2,-66Q16,-66 22,-53Q22,-44 14,-45Q10,-37 2,-42Q-6,-37 -10,-46Q-19,-45 -19,-55Z"


def is_robed(role):
    return role.dress in ("robe", "gown")


def torso(role):
    chest = hide(CHEST, role.cloth)
    if role.dress == "armour":
        chest += (scales(-15, -40, 5, 5, role.cloth) + inlay(COLLAR, role.trim) + punched("-14,-53 2,-47 18,-52")
                  + inlay(rosette(10, -28, 11, 8), GOLD) + disc(10, -28, 6, STEEL, EDGE, 1))
    elif role.dress == "gown":
        chest += inlay(COLLAR, role.trim) + punched("-14,-53 2,-47 18,-52") + flower(7, -26, 8, role.trim)
    else:
        chest += inlay("M-8,-64L2,-65Q8,-46 23,-38L21,-29Q0,-38 -8,-64Z", role.trim) + flower(5, -22, 8, role.trim)
    if role.dress == "tunic":
        chest += inlay("M-13,-66H16L19,-56Q4,-48 -14,-56Z", role.trim)
    belt = inlay("M-17,-9Q1,-5 20,-9L20,2Q1,6 -17,2Z", role.trim) + punched("-12,-2 1,0 15,-2")
    width = 1.28 if role.has("stout") else 0.84 if role.face == "lady" else 1
    return place(chest, belt, scale=width, scale_y=1)


def apron(role):
    """What hangs from the belt, between the legs."""
    if role.dress == "armour":
        return (hide("M-8,0H14L13,34L17,46L8,43L3,52L-2,43L-11,46L-7,34Z", role.cloth) + flower(3, 30, 7, role.trim)
                + inlay(rosette(3, 3, 12, 7), GOLD) + line("M-3,-1l4,3M9,-1l-4,3M-2,8q5,-3 10,0", INK, 1.7))
    length = 58 if is_robed(role) else 36
    return (hide(f"M2,0H9L14,{length}L8,{length - 5}L3,{length + 2}Z", role.trim)
            + punched([(6, 12), (8, length - 10)], 5, 2)
            + disc(5, 2, 4.5, GOLD, EDGE, 1.2))


def skirt(role):
    """One of the two panels of a robe; each follows a leg."""
    hem = "M-21,52Q0,58 22,52L26,65Q0,72 -25,65Z"
    badge = taiji(0, 36, 8) if role.has("trigrams") else flower(0, 36, 9, role.trim)
    return (hide("M-14,-2H15Q17,36 26,65Q0,72 -25,65Q-16,36 -14,-2Z", role.cloth) + inlay(hem, role.trim)
            + slits("M-20,62" + "q4,-6 8,.5q4,-6 8,0" * 2 + "q4,-6 8,-1") + badge
            + line("M-9,8Q-10,30 -15,47M10,8Q11,30 16,47", ink_or_light(role.cloth), 1.3))


def thigh(role):
    trousers = hide("M-11,-4H11Q16,22 9,38Q0,45 -9,38Q-16,22 -11,-4Z",
                    RED if role.dress == "armour" else darker(role.cloth, 0.45))
    if role.dress == "armour":
        return (trousers + hide("M-15,-4H15L21,34Q14,32 10,39Q5,35 0,41Q-5,35 -10,39Q-14,32 -21,34Z", role.trim)
                + inlay("M-12,-4H12L16,28Q0,34 -16,28Z", role.cloth) + scales(-11, 3, 3, 4, role.cloth)
                + punched("-16,31 0,36 16,31"))
    return (trousers + hide("M-14,-4H14L18,22Q0,29 -18,22Z", role.cloth) + punched("-13,19 0,22 13,19")
            + flower(0, 10, 6, role.trim))


def shin(role):
    leg = hide("M-8,-3Q0,-9 8,-3Q10,12 6,35H-6Q-11,12 -8,-3Z", CHALK if role.dress == "tunic" else BLACK)
    if role.dress == "tunic":
        return leg + line("M-8,6L8,11L-8,17L7,22L-6,28", INK, 1.8) + rivet()
    return leg + slits("M-6,9Q0,16 6,9M-4,17Q0,22 4,17") + rivet()


def boot(role):
    if role.face == "lady":
        return hide("M-6,-2H6Q10,5 19,2Q19,10 10,10H-6Z", RED) + disc(17, 2, 3, role.trim, EDGE, 1)
    return (hide("M-7,-4H7Q9,1 17,0Q23,-4 22,5H-8Z", BLACK) + inlay("M-8,5H22L18,10H-7Z", CHALK)
            + slits("M-2,1q4,-4 7,1", 1.2))


def upper_arm(role):
    sleeve = hide("M-4,-8Q12,-11 28,-7Q34,0 28,8Q12,12 -4,8Q-10,0 -4,-8Z", role.cloth)
    if role.dress == "armour":
        guard = "M-8,-8Q6,-16 21,-14Q17,-8 23,-5Q19,0 23,5Q17,8 21,14Q6,16 -8,8Q-12,0 -8,-8Z"
        return (sleeve + hide(guard, role.trim) + place(inlay(guard, role.cloth), x=-2, scale=0.8)
                + flower(1, 0, 8, GOLD) + rivet())
    return sleeve + flower(14, 0, 5.5, role.trim) + rivet()


def forearm(role):
    if is_robed(role):
        return (hide("M-3,-7L21,-7Q25,10 19,31Q2,28 -5,7Z", role.cloth)
                + inlay("M16,-7H22Q27,12 20,36L13,30Q19,10 16,-7Z", role.trim)
                + punched("19,-2 21,12 18,28", 3, 2) + flower(8, 13, 5.5, role.trim) + rivet())
    return (hide("M-3,-7L23,-5V5L-3,7Q-9,0 -3,-7Z", role.cloth) + inlay("M11,-7L23,-5.5V5.5L11,7Z", GOLD)
            + line("M15,-6V6M19,-5V5", EDGE, 1) + rivet())


def fist():
    return inlay("M-5,-4Q0,-8 6,-5Q9,0 6,5Q0,7 -5,4Z", FLESH) + line("M3,-2H7M3,2H7", EDGE, 0.8)


def back_piece(role):
    """The flags of a general or the sash of a lady, riveted between the shoulders."""
    if role.has("flags"):
        flag = pennant(role.cloth, role.trim)
        return "".join(place(flag, turn=turn, scale=-0.62, scale_y=0.9) for turn in (-14, -37, -60))
    if role.dress == "gown":
        return brush("6,-8 -22,-18 -36,8 -28,44 -44,76 -62,84", 10, role.trim, tail, 4, edge=EDGE, width=1.2,
                     opacity=0.85)
    if role.has("streamers") or role.hat == "crown":
        return (hide("M4,-14Q-22,-10 -26,30Q-30,70 -46,98Q-20,108 2,96Z", darker(role.trim, 0.15))
                + punched("-12,-4 -22,44 -38,94", 6))
    return ""


def ground_shadow():
    return place(shape("M-50,0A50,8 0 0 1 50,0A50,8 0 0 1 -50,0Z", EDGE, opacity=0.2),
                 shape("M-36,0A36,5 0 0 1 36,0A36,5 0 0 1 -36,0Z", EDGE, opacity=0.12))
