"""The town, its buildings open and locked, and the fittings of the main screen, with the two sheets that name them."""
import re
import sys
from pathlib import Path

from landscape import mix
from town.buildings import BUILDINGS
from town.city import city
from town.fittings import fittings

FOLDER = "view/mainmenu"


def faded(colour):
    """The colour as thin ink would give it, with a trace of its hue."""
    red, green, blue = bytes.fromhex(colour[0][1:])
    light = (0.3 * red + 0.59 * green + 0.11 * blue) / 255
    return mix(mix("#34383a", "#eeeadf", light), colour[0], 0.2)


def write_sheet(folder, sheet, names):
    frames = "".join(f'  <frame name="{FOLDER}/{name}.png" picture="{FOLDER}/{name}.svg"/>\n' for name in names)
    (folder / f"{sheet}.xml").write_text(f"<sheet>\n{frames}</sheet>\n")


def main(pack):
    folder = Path(pack, FOLDER)
    buildings = {f"building_{tag}": draw() for tag, draw in enumerate(BUILDINGS, 1)}
    pictures = city() | buildings | fittings()
    for name, picture in pictures.items():
        picture.save(pack, f"{FOLDER}/{name}")
    for name in buildings:
        (folder / f"{name}_not.svg").write_text(re.sub("#[0-9a-f]{6}", faded, (folder / f"{name}.svg").read_text()))
    write_sheet(folder, "mainmenu_1", pictures)
    write_sheet(folder, "mainmenu", [f"{name}_not" for name in buildings])


if __name__ == "__main__":
    main(sys.argv[1])
