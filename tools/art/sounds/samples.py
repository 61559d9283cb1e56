"""Sound as arrays of samples, and the few things done to them."""
import array
import io
import math
import random
import wave
from itertools import chain
from operator import add

RATE = 22050


def times(seconds):
    return [index / RATE for index in range(int(seconds * RATE))]


def silence(count):
    return array.array("f", [0]) * count


def scaled(samples, gain):
    return array.array("f", [sample * gain for sample in samples])


def mix_into(track, samples, seconds):
    """Adds the samples from that time on; what runs past the end comes in at the start, so a loop has no seam."""
    start = int(seconds * RATE) % len(track)
    head, rest = samples[:len(track) - start], samples[len(track) - start:]
    track[start:start + len(head)] = array.array("f", map(add, track[start:start + len(head)], head))
    if rest:
        mix_into(track, rest, 0)


def layered(*layers):
    """One sound from (start in seconds, gain, samples) layers."""
    track = silence(max(int(start * RATE) + len(samples) for start, _, samples in layers))
    for start, gain, samples in layers:
        mix_into(track, scaled(samples, gain), start)
    return track


def released(samples, seconds=0.05):
    count = min(len(samples), int(seconds * RATE))
    return array.array("f", chain(samples[:-count],
                                  (sample * (1 - index / count) for index, sample in enumerate(samples[-count:], 1))))


def noise(seconds, low, high, rise):
    """Breath whose pitch glides from `low` to `high` hertz, loudest at the share `rise` of its length."""
    source, count = random.Random(low), int(seconds * RATE)
    samples, band, smooth = [], 0.0, 0.0
    for index in range(count):
        share = index / count
        step = 2 * math.sin(math.pi * low * (high / low) ** share / RATE)
        smooth += step * band
        band += step * (source.uniform(-1, 1) - smooth - 0.8 * band)
        samples.append(band / math.sqrt(step) * (share / rise if share < rise else (1 - share) / (1 - rise)) ** 2)
    return samples


def in_a_hall(track):
    """Adds soft reflections, which wrap round like everything else in a loop."""
    echoes = (chain(track[-delay:], track) for delay in (int(seconds * RATE)
                                                         for seconds in (0.043, 0.107, 0.229, 0.397)))
    return array.array("f", (dry + 0.2 * a - 0.16 * b + 0.13 * c + 0.08 * d for dry, a, b, c, d in zip(track, *echoes)))


def wav(samples, peak):
    gain = 32767 * peak / max(map(abs, samples))
    frames = array.array("h", (int(sample * gain) for sample in samples))
    file = io.BytesIO()
    with wave.open(file, "wb") as writer:
        writer.setparams((1, 2, RATE, len(frames), "NONE", ""))
        writer.writeframes(frames.tobytes())
    return file.getvalue()
