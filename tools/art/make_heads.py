#!/usr/bin/env python3
"""Draws every character's bust in opera paint, and the table of where its portraits are cut."""
from busts.beards import beard
from busts.costumes import COSTUMES, backdrop, clouds, streamers
from busts.faces import face
from busts.headdresses import HEADDRESSES
from brushwork.pack import Pack, element
from brushwork.pen import picture, place
from troupe.cast import CAST

WIDTH, HEIGHT, EYE_LEVEL = 400, 480, 214
# By cut type (bust, head, card, list row): top, width, height and the scale at which it is shown.
CUTS = {1: (0, WIDTH, HEIGHT, 1), 2: (98, 208, 208, 0.385), 3: (12, 352, 464, 0.625), 4: (56, 300, 300, 0.4)}


def bust(role):
    """The origin lies between the eyes."""
    behind, over = HEADDRESSES[role.hat](role)
    return "".join((backdrop(role), behind, COSTUMES[role.dress](role), streamers(role), clouds(), face(role), over, beard(role)))


def portrait_table():
    sizes = [element("const", type=cut, width=width, height=height, scale=scale)
             for cut, (_, width, height, scale) in CUTS.items()]
    starts = [element("cut", id=cut, posx=(WIDTH - width) // 2, posy=top) for cut, (top, width, _, _) in CUTS.items()]
    return element("portraits", sizes + [element("portrait", starts, headid=head) for head in CAST])


def main():
    pack = Pack(__doc__)
    for head, role in CAST.items():
        pack.write(f"view/head/{head}.svg", picture(WIDTH, HEIGHT, place(bust(role), x=WIDTH / 2, y=EYE_LEVEL)))
    pack.write("config/portrait.xml", portrait_table())


if __name__ == "__main__":
    main()
