"""The tunes, in numbered notation on the five-note scale of D.

A note is a degree (1 2 3 5 6), raised an octave by ' and lowered by a comma. It lasts half a beat, and each - after
it adds as much again. A bar has four beats.
"""
import re
from functools import cache
from typing import Callable, NamedTuple

from sounds.instruments import clapper, cymbal, drum, flute, gong, lute, zither
from sounds.samples import RATE, in_a_hall, mix_into, scaled, silence

DEGREES, SEMITONES, TONIC = "12356", (0, 2, 4, 7, 9), 293.66
PERCUSSION = {"D": (drum, 1.1), "d": (lambda: drum(112), 0.5), "x": (clapper, 0.2), "c": (cymbal, 0.3),
              "G": (gong, 0.5)}


class Tune(NamedTuple):
    tempo: int
    verses: tuple[Callable, ...]  # the melody is played once by each of these instruments
    accompanist: Callable
    melody: str
    roots: str  # one bass note a bar
    figure: tuple  # for each half beat: the accompaniment's steps of the scale above the root, or None
    drums: str  # one letter of PERCUSSION or a dot for each quarter beat, repeated


TUNES = {
    "login": Tune(66, (flute,), zither,
                  "6,--1 2-32 | 3---- 565 | 3--2 1-21 | 6,------- | 3--5 6-1'6 | 5---- 356 | 2--3 5-32 | 3------- |"
                  "6--1' 2'-1'6 | 5-65 3--- | 2-35 2-16, | 6,-------",
                  "6, 1 2 6, 6, 1 5, 6, 2 1 5, 6,", (0, 3, 5, 7, 8, None, 5, None), "G" + "." * 63),
    "town": Tune(88, (zither, flute), zither,
                 "3-35 6-53 | 2-32 1--- | 1-6,1 2-35 | 2------- | 3-35 6-1'6 | 5-65 3--2 | 1-23 5,-6,2 | 1------- |"
                 "5-56 1'--6 | 1'2'1'6 5--- | 6-53 2-53 | 21 6,2 1---",
                 "1 5, 6, 5, 1 6, 5, 1 6, 1 2 1", (0, None, 3, 5, None, 3, 7, 5), "....x.......x.x."),
    "campaign": Tune(96, (lute, flute), zither,
                     "2--3 5-6- | 5-32 3--- | 2--3 1-6,1 | 2------- | 6--5 6-1'- | 2'-1'6 5--- | 6-53 5-31 | 2------- |"
                     "5-56 5-3- | 2-35 6--- | 1'-65 3-53 | 2-16, 2---",
                     "2 1 6, 2 6, 5, 1 2 5, 6, 1 2", (0, None, 3, 3, 5, None, 3, None),
                     "D.......d...x..." "D.....d.d...x..."),
    "battle": Tune(138, (lute, flute), lute,
                   "6,-6,1 2-32 | 3-53 2-1- | 6,-6,1 2-35 | 3------- | 6-65 6-1'6 | 5-35 2-32 | 1-21 6,-5,1 | 6,------- |"
                   "6--- 1'--- | 2'--1' 6-5- | 6-1'6 5-35 | 3------- | 2-23 5-35 | 6-1'6 5-3- | 2-32 1-5,1 | 6,-------",
                   "6, 6, 2 6, 6, 5, 1 6, 6, 2 1 6, 5, 6, 5, 6,", (0, 5, 0, 0, 5, 0, 3, 5),
                   "G.d.x.ddD.d.x.d." "D.d.x.ddD.D.x..." "D.d.x.ddD.d.x.d." "D.ddD.ddD.D.c.dd"),
}


def notes(score):
    """Each note's start and length in half beats, and its step of the scale."""
    start = 0
    for degree, octave, held in re.findall(r"(\d)([',]?)(-*)", score):
        yield start, 1 + len(held), DEGREES.index(degree) + {"": 0, "'": 5, ",": -5}[octave]
        start += 1 + len(held)


def pitch(step):
    return TONIC * 2 ** (step // 5 + SEMITONES[step % 5] / 12)


@cache
def _played(instrument, step, seconds, gain):
    return scaled(instrument(pitch(step), seconds), gain)


def _backing(tune, half_beat):
    """One verse of accompaniment and drums."""
    roots = [step for _, _, step in notes(tune.roots)]
    track = silence(int(len(roots) * 8 * half_beat * RATE))
    for bar, root in enumerate(roots):
        for beat, rise in enumerate(tune.figure):
            if rise is not None:
                note = _played(tune.accompanist, root - 5 + rise, 0, 0.3 if beat else 0.5)
                mix_into(track, note, (bar * 8 + beat) * half_beat + 0.008)
    hits = {letter: scaled(sound(), gain) for letter, (sound, gain) in PERCUSSION.items() if letter in tune.drums}
    for index in range(len(roots) * 16):
        if hit := hits.get(tune.drums[index % len(tune.drums)]):
            mix_into(track, hit, index * half_beat / 2)
    return track


def perform(tune):
    half_beat = 30 / tune.tempo
    backing = _backing(tune, half_beat)
    track = backing * len(tune.verses)
    for verse, instrument in enumerate(tune.verses):
        rise, gain = (5, 0.7) if instrument is flute else (0, 1)
        for start, length, step in notes(tune.melody):
            mix_into(track, _played(instrument, step + rise, length * half_beat, gain),
                     verse * len(backing) / RATE + start * half_beat)
    return in_a_hall(track)
