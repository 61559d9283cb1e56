#!/usr/bin/env python3
"""Plays the music loops, the stings and the sounds of battle into WAV files."""
from brushwork.pack import Pack
from sounds.instruments import bell, clapper, cymbal, drum, flute, gong, lute, struck, zither
from sounds.music import TUNES, perform, pitch
from sounds.samples import layered, noise, released, wav


def run(instrument, steps, gap, start=0, gain=1):
    return [(start + gap * index, gain, instrument(pitch(step))) for index, step in enumerate(steps)]


def pluck(hertz):
    return zither(hertz, 0)


def sounds():
    """By path: the peak level, and the layers as (start, gain, samples)."""
    thud = struck(130, 0.16, (1, 1.7, 2.6), 0.9)
    twang = released(lute(165, 0)[:4000], 0.12)
    return {
        "music/win": (0.7, [(0, 1, drum()), (0.16, 0.7, drum(112)), *run(pluck, range(10), 0.045, 0.1, 0.5),
                            (0.62, 1, gong()),
                            (0.62, 1, drum()), (0.62, 1, flute(pitch(8), 0.3)), (0.92, 1, flute(pitch(9), 0.3)),
                            (1.22, 1.2, flute(pitch(10), 1.5)), *run(pluck, (-5, 0, 3, 5, 7), 0.03, 1.22, 0.6)]),
        "music/lose": (0.55, [(0, 0.7, gong(110)), *run(lambda hertz: zither(hertz, 1), (4, 2, 1, 0, -1), 0.38),
                              (1.52, 0.8, pluck(pitch(-6)))]),
        "music/merchant": (0.4, run(bell, (8, 10, 9, 12), 0.1)),
        "sound/click": (0.3, [(0, 1, clapper(880))]),
        "sound/swing": (0.3, [(0, 1, noise(0.22, 500, 2200, 0.5))]),
        "sound/bow": (0.35, [(0.04, 1, twang), (0.06, 0.5, noise(0.2, 3000, 1400, 0.2))]),
        "sound/cast": (0.25, [(0, 0.5, noise(0.35, 700, 2800, 0.6)), *run(bell, (9, 12), 0.07, 0.05, 0.5)]),
        "sound/hit": (0.55, [(0, 1, thud), (0, 0.8, noise(0.11, 2200, 500, 0.03))]),
        "sound/critical": (0.75, [(0, 1, drum()), (0, 0.8, thud), (0, 1, noise(0.16, 2600, 500, 0.02)),
                                  (0.01, 1, cymbal())]),
        "sound/parry": (0.45, [(0, 1, struck(1320, 0.4, (1, 1.52, 2.31, 3.4))),
                               (0, 0.6, noise(0.04, 3200, 2400, 0.05))]),
        "sound/smash": (0.7, [(0.1, 1, drum(58)), (0.1, 0.8, noise(0.5, 700, 120, 0.03))]),
        "sound/fire": (0.55, [(0, 1, noise(0.8, 180, 700, 0.25)),
                              *((0.1 + 0.083 * i, 0.5, noise(0.015, 2000 + i * 170, 1500, 0.1)) for i in range(7))]),
        "sound/heal": (0.38, run(bell, (5, 7, 8, 9, 10, 12), 0.07)),
        "sound/thunder": (0.75, [(0.1, 1, noise(0.22, 3200, 700, 0.02)), (0.14, 1.2, noise(1.2, 240, 60, 0.08)),
                                 (0.12, 0.7, drum(52))]),
        "sound/flood": (0.55, [(0, 1, noise(1.1, 250, 1100, 0.4)), (0.3, 0.5, noise(0.9, 2800, 1500, 0.2))]),
        "sound/roar": (0.7, [(0, 1, noise(0.7, 130, 900, 0.6)), (0.38, 0.8, gong(110)), (0.38, 1, drum()),
                             (0.38, 0.7, cymbal())]),
        "sound/volley": (0.45, [layer for i in range(7) for layer in ((0.07 * i, 1, noise(0.2, 3100 - 140 * i, 1200, 0.5)), (0.2 + 0.07 * i, 0.4, thud))]),
        "sound/wind": (0.45, [(0.16 * i, 1, noise(0.45, 350 + 140 * i, 1300, 0.5)) for i in range(3)]),
        "sound/gong": (0.65, [(0, 1, gong()), (0, 1, drum()), (0.18, 0.8, drum())]),
    }


def main():
    pack = Pack(__doc__)
    for name, tune in TUNES.items():
        pack.write(f"music/{name}.wav", wav(perform(tune), 0.55))
    for name, (peak, layers) in sounds().items():
        pack.write(f"{name}.wav", wav(layered(*layers), peak))


if __name__ == "__main__":
    main()
