"""The campaign: each city's map with the layout that puts its stages on it, its card open and locked, and the fittings."""
import re
import sys
from pathlib import Path

from campaign.cities import CITIES
from campaign.fittings import fittings
from campaign.paintings import HEIGHT, Road, card, stage_map
from landscape import mix

FOLDER = "view/chapter"


def darkened(colour):
    red, green, blue = bytes.fromhex(colour[0][1:])
    return mix("#141618", "#77756e", (0.3 * red + 0.59 * green + 0.11 * blue) / 255)


def layout(number, city, road):
    def dot(stop):
        x, y = road.stops[stop]
        stones = "".join(f'<sprite picture="{FOLDER}/stone.png" at="{u - x:.0f} {y - v:.0f}"/>' for u, v in (road.stones(stop) if stop else ()))
        return f'<include file="ccb/chapter/stagedot.ccbi" tag="{stop + 1}" at="{x} {HEIGHT - y}"><node tag="2">{stones}</node></include>'

    stages = len(city.landmarks)
    x, y = road.stops[-1][0], HEIGHT - road.stops[-1][1] - 40
    return "\n".join([
        f'<sprite picture="{FOLDER}/map_{number}.jpg" anchor="bottom-left" at="0 0">',
        '<layer name="m_LayerDot">', *map(dot, range(stages)), f'<node tag="{stages + 1}" at="{x} {y}"/>', "</layer>",
        f'<layer name="m_touchLayer" at="{x - 64} {y - 16}" size="128 140"/>',
        f'<particles file="{FOLDER}/{city.weather}.plist" at="50% 0"/>' if city.weather else "",
        "</sprite>\n"])


def write(pack, name, text):
    file = Path(pack, name)
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(text)


def main(pack):
    for name, picture in fittings().items():
        picture.save(pack, f"{FOLDER}/{name}")
    for number, city in CITIES.items():
        road = Road(len(city.landmarks))
        stage_map(number, city, road).save(pack, f"{FOLDER}/map_{number}")
        write(pack, f"ccb/chapter/stage/city{number}.xml", layout(number, city, road))
        card(number, city).save(pack, f"{FOLDER}_0/{number}")
        write(pack, f"{FOLDER}_1/{number}.svg", re.sub("#[0-9a-f]{6}", darkened, Path(pack, f"{FOLDER}_0/{number}.svg").read_text()))
    for look in (0, 1):
        frames = "".join(f'  <frame name="{FOLDER}_{look}/{number}.jpg" picture="{FOLDER}_{look}/{number}.svg"/>\n' for number in CITIES)
        write(pack, f"{FOLDER}/chapter_{look}.xml", f"<sheet>\n{frames}</sheet>\n")


if __name__ == "__main__":
    main(sys.argv[1])
