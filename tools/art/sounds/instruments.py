"""The band: zither, lute and flute, which take a pitch in hertz and a length in seconds, and the percussion."""
import math
import random
from functools import cache

from sounds.samples import RATE, layered, noise, released, times

TURN = 2 * math.pi


@cache
def _string(pitch, seconds, plucked_at):
    """A delay line that loses its highs at every round trip; an all-pass filter supplies the fraction of a sample."""
    period = RATE / pitch - 0.5
    length = int(period - 0.2)
    tuning = (1 - (period - length)) / (1 + (period - length))
    loss = 0.01 ** (1 / (pitch * seconds))
    samples = [sum(math.sin(math.pi * n * plucked_at) * math.sin(TURN * n * index / length) / n ** 1.15
                   for n in range(1, min(14, length // 2))) for index in range(length)]
    before = entered = left = 0.0
    for index in range(int(seconds * RATE) - length):
        averaged = loss * (samples[index] + before) / 2
        before = samples[index]
        left = tuning * (averaged - left) + entered
        entered = averaged
        samples.append(left)
    return released([sample * index / 30 for index, sample in enumerate(samples[:30])] + samples[30:], 0.2)


def zither(pitch, seconds):
    """A long note is pressed into a slow vibrato behind the bridge."""
    return _string(pitch, 2.4, 0.24) if seconds < 1 else _pressed(pitch)


@cache
def _pressed(pitch):
    samples, bent = _string(pitch, 2.4, 0.24), []
    for index, t in enumerate(times(2.38)):
        position = index + 7 * min(1, t * t * 3) * (1 - math.cos(TURN * 4.6 * t))
        whole = int(position)
        bent.append(samples[whole] + (samples[whole + 1] - samples[whole]) * (position - whole))
    return bent


@cache
def lute(pitch, seconds):
    """A long note is rolled with the fingers."""
    note = _string(pitch, 0.8, 0.13)
    rolls = int(seconds / 0.085) - 1 if seconds > 0.6 else 0
    return layered((0, 1, note), *((0.085 * roll, 0.5 - 0.1 * (roll % 2), released(note[:2400], 0.03))
                                   for roll in range(1, rolls)))


@cache
def _breath(seconds):
    """What every flute note shares: its clock, which slides up to the pitch and then wavers, and its loudness."""
    source, course, clock, air = random.Random(1), [], 0.0, 0.0
    for t in times(seconds):
        tremor = min(1, t * t * 2) * math.sin(TURN * 5 * t)
        clock += TURN / RATE * (1 + 0.006 * tremor - 0.02 * math.exp(-t * 35))
        air += 0.1 * (source.uniform(-1, 1) - air)
        course.append((clock, 0.42 * (1 - math.exp(-t * 22)) * (1 + 0.1 * tremor + 0.25 * air) * math.exp(-t * 0.25)))
    return course


def flute(pitch, seconds):
    samples = [loudness * math.sin(pitch * clock + 0.55 * math.sin(pitch * clock))
               for clock, loudness in _breath(4)[:int((seconds + 0.06) * RATE)]]
    return released(samples, min(0.3, seconds * 0.4))


@cache
def struck(pitch, seconds, overtones, glide=0.0):
    """A body that rings at these multiples of its pitch, starting sharp by the share `glide`."""
    bent = [(t, t + glide * seconds / 8 * (1 - math.exp(-8 * t / seconds))) for t in times(seconds)]
    modes = [(0, 1 / (1 + rank), [math.sin(TURN * pitch * ratio * clock) * math.exp(-(4.5 + 1.2 * rank) * t / seconds)
                                  for t, clock in bent])
             for rank, ratio in enumerate(overtones)]
    return released(layered(*modes), seconds / 4)


@cache
def drum(pitch=74):
    return layered((0, 1, struck(pitch, 0.5, (1, 1.6, 2.3, 3.1), 0.6)), (0, 0.3, noise(0.05, 900, 300, 0.03)))


def clapper(pitch=1050):
    return struck(pitch, 0.07, (1, 1.58, 2.7))


def gong(pitch=147):
    return struck(pitch, 2.2, (1, 2.02, 2.76, 3.9, 4.6, 6.1), 0.06)


def bell(pitch):
    return struck(pitch, 0.9, (1, 2.76, 5.4))


@cache
def cymbal():
    return layered((0, 0.5, noise(0.4, 3400, 2800, 0.01)), (0, 0.3, struck(1180, 0.4, (1, 1.47, 2.09, 2.93))))
