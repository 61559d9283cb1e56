#!/usr/bin/env python3
"""Poses every character's shadow puppet, one picture a frame, and writes its animation file."""
from brushwork.pack import Pack, Sheet
from brushwork.pen import picture, place
from puppets import moves
from puppets.puppet import Puppet
from troupe.cast import CAST, TOWNSFOLK

# The picture's centre lies at the puppet's chin, because a unit's bar is drawn a little above its centre.
WIDTH, HEIGHT, GROUND = 208, 184, 176
# By name: the move, the seconds a step, and the sound of its first step.
ANIMATIONS = {
    "CombatStand": (moves.breathe, 0.14, None),
    "CombatMove": (moves.run, 0.07, None),
    "CombatAction": (moves.attack, 0.05, None),
    "CombatAttack": (moves.attack, 0.05, None),
    "CombatBeHit": (moves.flinch, 0.06, "hit"),
    "CombatCritHit": (moves.stagger, 0.065, "critical"),
    "CombatEvasion": (moves.dodge, 0.07, None),
    "CombatParry": (moves.parry, 0.06, "parry"),
    "CombatMained": (moves.fall, 0.08, None),
    "CombatVictory": (moves.rejoice, 0.1, None),
}
ATTACK_SOUNDS = {"thrust": "swing", "sweep": "swing", "slash": "swing", "shoot": "bow", "wave": "cast",
                 "invoke": "cast"}


def battle_frame(puppet, pose):
    return picture(WIDTH, HEIGHT, place(puppet.draw(pose), x=WIDTH / 2, y=GROUND, scale=0.48))


def add_battle_moves(sheet, model, puppet):
    for name, (move, delay, sound) in ANIMATIONS.items():
        steps = [(battle_frame(puppet, pose), {}) for pose in move(puppet.manner)]
        if sound:
            steps[0][1]["soundEffect"] = f"sound/{sound}.wav"
        if name == "CombatAction":
            steps[moves.BLOW_LANDS - 2][1]["soundEffect"] = f"sound/{ATTACK_SOUNDS[puppet.weapon.manner]}.wav"
            steps[moves.BLOW_LANDS][1]["hitIndex"] = 1
        if name == "CombatMove":
            sheet.add_frame(f"{model}/CombatMove0001", steps[0][0])
        sheet.add_animation(f"{model}/{name}", delay, steps)


def add_town_figure(sheet, model):
    """A small figure whose feet are at the centre of its picture."""
    role, pastime, facing = TOWNSFOLK[model]
    puppet = Puppet(role)
    frames = [picture(96, 144, place(puppet.draw(pose), x=48, y=72, scale=0.23 * facing, scale_y=0.23))
              for pose in moves.PASTIMES[pastime](puppet.manner)]
    sheet.add_animation(f"{model}/menumodel", 0.13, [(frame, {}) for frame in frames])


def main():
    pack = Pack(__doc__)
    for model, role in CAST.items():
        sheet = Sheet(pack, f"animations/{model}")
        add_battle_moves(sheet, model, Puppet(role))
        if model in TOWNSFOLK:
            add_town_figure(sheet, model)
        sheet.save()


if __name__ == "__main__":
    main()
