"""The choreography: each move is a list of poses, made from the stance and strokes of the puppet's manner of fighting."""
import math
from typing import NamedTuple

from puppets.skeleton import Pose


class Manner(NamedTuple):
    stance: Pose
    wind_up: Pose
    strike: Pose
    guard: Pose


COIL = Pose(hip=-14 - 68j, lean=-13, nod=8, front_foot=20 - 26j, back_foot=-28 - 10j, sway=-8)
LUNGE = Pose(hip=20 - 56j, lean=20, nod=-14, front_foot=54 - 10j, back_foot=-30 - 10j, sway=20, flash=1)
BRACE = Pose(hip=-12 - 61j, lean=-4, nod=8, front_foot=26 - 10j, back_foot=-40 - 10j, sway=-8)
UPRIGHT = Pose(hip=-77j, front_foot=15 - 10j, back_foot=-15 - 10j)
RISE = Pose(hip=-6 - 86j, lean=-10, nod=-6, front_foot=14 - 26j, back_foot=-18 - 17j, sway=-6, flash=0.6)
OFFER = Pose(hip=12 - 70j, lean=13, nod=-8, front_foot=36 - 10j, back_foot=-22 - 10j, sway=18, flash=1)
ARCHER = Pose(hip=-4 - 66j, lean=-7, nod=6, front_foot=34 - 10j, back_foot=-34 - 10j)

MANNERS = {
    "thrust": Manner(Pose(hand=-14 + 40j, aim=-24), COIL.but(hand=-48 + 22j, aim=-6),
                     LUNGE.but(hand=14 + 16j, aim=1), BRACE.but(hand=22 + 36j, aim=-72)),
    "sweep": Manner(Pose(hand=14 + 42j, aim=-48), COIL.but(hand=6 - 6j, aim=-128),
                    LUNGE.but(hand=14 + 22j, aim=17), BRACE.but(hand=24 + 36j, aim=-78)),
    "slash": Manner(Pose(hand=-42 + 28j, aim=-204, off_hand=52 + 14j, off_aim=-58),
                    COIL.but(hand=-34 - 34j, aim=-150, off_hand=48 + 8j, off_aim=-40),
                    LUNGE.but(hand=46 + 12j, aim=22, off_hand=-10 + 34j, off_aim=-10),
                    BRACE.but(hand=30 + 20j, aim=-80, off_hand=44 - 2j, off_aim=-108)),
    "shoot": Manner(Pose(hand=10 + 30j, off_hand=52 + 24j, off_aim=16, pull=1),
                    ARCHER.but(hand=-8 - 2j, off_hand=64 - 6j, off_aim=-3, pull=1),
                    ARCHER.but(hand=-46 - 10j, off_hand=64 - 8j, off_aim=-7, lean=-11, sway=12, flash=1),
                    BRACE.but(hand=10 + 22j, off_hand=44 + 2j, off_aim=-14)),
    "wave": Manner(UPRIGHT.but(hand=34 + 22j, aim=-42, off_hand=44 + 34j),
                   RISE.but(hand=44 - 26j, aim=-84, off_hand=-30 + 20j),
                   OFFER.but(hand=46 + 8j, aim=4, off_hand=-36 + 14j),
                   BRACE.but(hand=34 + 4j, aim=-78, off_hand=30 + 28j)),
    "invoke": Manner(UPRIGHT.but(hand=40 + 18j, aim=-80, off_hand=22 + 44j),
                     RISE.but(hand=38 - 18j, aim=-88, off_hand=-34 - 8j),
                     OFFER.but(hand=44 + 6j, aim=-38, off_hand=-36 + 14j),
                     BRACE.but(hand=32 + 16j, aim=-104, off_hand=34 + 30j)),
}


def _cycle(count):
    return [2 * math.pi * index / count for index in range(count)]


def breathe(manner):
    rest = manner.stance
    return [rest.but(hip=rest.hip + 1.8j * (1 - math.cos(t)), lean=1.4 * math.sin(t), nod=-1.8 * math.sin(t - 0.8),
                     hand=rest.hand + 1.5j * math.sin(t - 1), aim=rest.aim + 2 * math.sin(t - 1.2),
                     off_aim=rest.off_aim + 2 * math.sin(t - 1.2), sway=4 * math.sin(t - 1.6)) for t in _cycle(8)]


def stride(rest, length, lean):
    def foot(t):
        return length * math.cos(t) - 10j - 0.6j * length * max(0, -math.sin(t))

    return [rest.but(hip=-70j - 5j * abs(math.sin(t)), lean=lean, nod=-0.6 * lean, front_foot=foot(t),
                     back_foot=foot(t + math.pi),
                     aim=rest.aim + lean / 2 + 3 * math.cos(t), sway=lean + 4 * math.sin(2 * t)) for t in _cycle(6)]


def run(manner):
    return stride(manner.stance, 38, 16)


BLOW_LANDS = 6


def attack(manner):
    """A slow gathering, a held breath and a swift blow, which lands on the step BLOW_LANDS."""
    rest, wound, struck, _ = manner
    spent = struck.but(flash=0, sway=-6)
    return [*(rest.towards(wound, share) for share in (0.3, 0.7, 0.95, 1.06, 1.06)), wound.towards(struck, 0.55),
            struck,
            struck.towards(spent, 0.5), spent, spent, *(spent.towards(rest, share) for share in (0.35, 0.75))]


def _reeling(rest):
    return rest.but(hip=-18 - 68j, lean=-22, nod=-18, front_foot=22 - 18j, back_foot=-36 - 10j, hand=rest.hand - 8 - 8j,
                    off_hand=rest.off_hand - 14j, aim=rest.aim - 24, off_aim=rest.off_aim - 30, sway=-18, pull=0)


def _blend(rest, peak, shares):
    return [rest.towards(peak, share) for share in shares]


def flinch(manner):
    return _blend(manner.stance, _reeling(manner.stance), (0.7, 1, 1, 0.7, 0.3))


def stagger(manner):
    thrown = _reeling(manner.stance).but(lean=-38, front_foot=34 - 44j).moved(-16 - 14j)
    landed = manner.stance.but(hip=-30 - 50j, lean=16, nod=16, front_foot=6 - 10j, back_foot=-70 - 10j, sway=12)
    return [_reeling(manner.stance), thrown, thrown, thrown.towards(landed, 0.5), landed, landed,
            landed.towards(manner.stance, 0.55)]


def dodge(manner):
    away = manner.stance.but(lean=-14, nod=12, front_foot=20 - 26j, back_foot=-14 - 20j, sway=-20).moved(-52 - 14j)
    return _blend(manner.stance, away, (0.4, 0.85, 1, 0.85, 0.4))


def parry(manner):
    return _blend(manner.stance, manner.guard, (0.6, 1, 1.15, 1, 1, 0.6))


def fall(manner):
    reeling = _reeling(manner.stance)
    slumped = reeling.but(hip=-14 - 43j, lean=52, nod=26, front_foot=-34 - 12j, back_foot=-52 - 14j, hand=6 + 50j,
                          off_hand=20 + 34j,
                          aim=-2 if manner.stance.aim > -90 else -180, off_aim=-4, sway=-24)
    return [reeling, reeling, *_blend(reeling, slumped, (0.25, 0.6, 0.9, 1, 1, 1, 1, 1, 1))]


def rejoice(manner):
    return _blend(manner.stance, manner.wind_up.but(flash=0), (0.3, 0.7, 1, 1, 0.7, 0.3))


def stroll(manner):
    return stride(manner.stance, 22, 4)


def dance(manner):
    low, high = manner.strike.but(flash=0), manner.wind_up.but(flash=0)
    return [low.towards(high, (1 - math.cos(t)) / 2) for t in _cycle(14)]


PASTIMES = {"stroll": stroll, "watch": breathe, "dance": dance}
