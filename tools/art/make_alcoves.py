"""The painted scenes before which a hero is presented on the ranger screens."""
import sys

from landscape import Landscape


def alcove(height, sun):
    """A sun for a halo, between two cliffs."""
    scene = Landscape(21, width=320, height=height)
    foot = height - 70
    scene.sky("#dcc08a", foot - 60)
    scene.sun(160, sun, 104)
    scene.ridge(170, foot, 460, 110, "#a9b4ab")
    scene.peak(292, foot + 10, 150, 210, "#6f8f89", 0.4)
    scene.peak(14, foot + 10, 150, 250, "#4f7470")
    scene.mist(290, sun + 70, 170, 26)
    scene.mist(30, foot - 60, 200, 34)
    scene.birds(270, 36, 4)
    scene.swell(160, height + 10, 700, 150, "#8fa08a")
    return scene


if __name__ == "__main__":
    alcove(374, 138).save(sys.argv[1], "view/ranger/alcove")
    alcove(536, 210).save(sys.argv[1], "view/ranger/alcove_tall")
