#!/usr/bin/env python3
"""Draws the frames of the skills' effects and of the loops that mark a lasting state."""
from typing import Callable, NamedTuple

from brushwork.pack import Pack, Sheet
from brushwork.pen import picture, place
from effects import auras, blows, spells


class Skill(NamedTuple):
    draw: Callable
    frames: int
    hit_frame: int  # the battle goes on from here; later sounds are not played
    size: int = 128
    sound: str | None = None


SKILLS = {
    1: Skill(blows.slash, 10, 2),
    2: Skill(blows.thrust, 10, 2),
    3: Skill(blows.smash, 12, 3, sound="smash"),
    4: Skill(blows.arrow, 10, 3),
    5: Skill(spells.fire, 16, 5, sound="fire"),
    6: Skill(spells.heal, 18, 7, sound="heal"),
    7: Skill(spells.lightning, 14, 4, sound="thunder"),
    8: Skill(spells.flood, 18, 8, 200, "flood"),
    9: Skill(blows.dragon_crescent, 20, 9, 200, "roar"),
    10: Skill(blows.arrow_rain, 18, 7, 200, "volley"),
    11: Skill(spells.whirlwind, 16, 6, sound="wind"),
    12: Skill(blows.war_cry, 14, 4, sound="gong"),
}
# A skill on a row, a column or a whole side shows one effect, at one slot. These repeat a single unit's effect at each
# slot in reach, under its id plus 200 (row), 300 (column) or 400 (side). Offsets follow unitPos in config/combat.xml.
ROW = ((-24, -47), (0, 0), (24, 47))
COLUMN = ((0, 0), (71, 0))
SIDE = tuple((x - ahead, y) for x, y in ROW for ahead in (0, 71))
SPREADS = {205: ROW, 211: ROW, 302: COLUMN, 304: COLUMN, 305: COLUMN, 405: SIDE, 406: SIDE, 407: SIDE,
           410: ((-56, 0), (0, 0)), 412: ((-71, -30), (0, 10), (-50, 47))}
LOOPS = {101: auras.burning, 102: auras.poisoned, 103: auras.stunned, 104: auras.shielded, 105: auras.strengthened,
         106: auras.weakened, 107: auras.mending, 90001: auras.super_ready}
SKILL_DELAY, LOOP_DELAY, LOOP_FRAMES = 0.045, 0.085, 12


def centred(width, height, drawing):
    return picture(width, height, place(drawing, x=width / 2, y=height / 2))


def skill_steps(skill, slots=((0, 0),)):
    """The effect at every slot, rolling from left to right."""
    frames = [skill.draw((index + 1) / (skill.frames + 1)) for index in range(skill.frames)]
    lags = [(x - min(slots)[0]) // 30 for x, _ in slots]
    width, height = (skill.size + 2 * max(map(abs, offsets)) for offsets in zip(*slots))
    steps = [(centred(width, height, "".join(place(frames[index - lag], x=x, y=y) for (x, y), lag in zip(slots, lags)
                                             if 0 <= index - lag < skill.frames)), {})
             for index in range(skill.frames + max(lags))]
    steps[skill.hit_frame + max(lags) * 3 // 4][1]["hitEffect"] = "true"
    if skill.sound:
        steps[0][1]["soundEffect"] = f"sound/{skill.sound}.wav"
    return steps


def write(pack, effect, delay, steps):
    name = f"effect/skill/{effect}"
    sheet = Sheet(pack, name)
    sheet.add_animation(name, delay, steps)
    sheet.save()


def main():
    pack = Pack(__doc__)
    for effect, skill in SKILLS.items():
        write(pack, effect, SKILL_DELAY, skill_steps(skill))
    for effect, slots in SPREADS.items():
        write(pack, effect, SKILL_DELAY, skill_steps(SKILLS[effect % 100], slots))
    for effect, draw in LOOPS.items():
        write(pack, effect, LOOP_DELAY, [(centred(92, 164, draw(index / LOOP_FRAMES)), {})
                                         for index in range(LOOP_FRAMES)])


if __name__ == "__main__":
    main()
