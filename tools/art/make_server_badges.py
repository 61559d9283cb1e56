"""The badges of the server list, one for each state of a server."""
import sys

from drawing import Picture, rect
from glyphs import word

STATES = {0: ("新区", "#2f7a63"), 1: ("火爆", "#c8372a"), 2: ("流畅", "#2f5f9a"), 3: ("维护", "#5d554d")}

for state, (name, colour) in STATES.items():
    badge = Picture(52, 28).add(rect(1, 1, 50, 26, colour, rx=5, stroke="#d9b25f", stroke_width=1.2),
                                word(name, 26, 14, 18, "#fff3d6", weight=0.3))
    badge.save(sys.argv[1], f"view/login/fettle_{state}")
