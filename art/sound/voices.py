"""The synthesiser's voices. Each returns a list of samples that peaks near 1; pitches are in hertz."""

import math
import random
from itertools import accumulate
from operator import add, mul

RATE = 32000
TABLE_SIZE = 2048
HARMONICS = {
    "sine": (1,),
    "soft": (1, 0.3, 0.12, 0.04),
    "square": (1, 0, 0.33, 0, 0.2, 0, 0.12),
    "saw": tuple(1 / order for order in range(1, 11)),
    "flute": (1, 0.42, 0.2, 0.06, 0.05, 0.02),
    "fiddle": (1, 0.75, 0.4, 0.5, 0.28, 0.14, 0.16, 0.07, 0.04),
    "horn": (1, 0.8, 0.62, 0.4, 0.24, 0.12, 0.06),
}


def _count(seconds):
    return max(int(seconds * RATE), 2)


def _oscillate(wave, pitches):
    """`pitches` has one frequency for each sample. Harmonics too high for the sample rate are left out."""
    partials = list(enumerate(HARMONICS[wave][:max(int(RATE * 0.45 / max(pitches)), 1)], 1))
    table = [sum(level * math.sin(math.tau * order * step / TABLE_SIZE) for order, level in partials)
             for step in range(TABLE_SIZE)]
    table = _normalised(table)
    return [table[int(phase * TABLE_SIZE / RATE) % TABLE_SIZE] for phase in accumulate(pitches)]


def _normalised(samples):
    peak = max(map(abs, samples)) or 1
    return [sample / peak for sample in samples]


def _glide(start, end, count):
    """Moves evenly in pitch, as the ear hears it."""
    return [start * (end / start) ** (step / count) for step in range(count)] if end else [start] * count


def _shaped(samples, attack=0.002, release=0.02, decay=0):
    """Fades both ends, so that nothing clicks; `decay` is how many times the level falls by e on the way."""
    count = len(samples)
    if decay:
        samples = [sample * math.exp(-decay * step / count) for step, sample in enumerate(samples)]
    rise, fall = min(_count(attack), count), min(_count(release), count)
    samples[:rise] = [sample * step / rise for step, sample in enumerate(samples[:rise])]
    samples[-fall:] = [sample * (fall - 1 - step) / fall for step, sample in enumerate(samples[-fall:])]
    return samples


def _layered(*layers):
    """Sums (level, samples) pairs."""
    total = [0.0] * max(len(samples) for _, samples in layers)
    for level, samples in layers:
        total[:len(samples)] = map(add, total, (sample * level for sample in samples))
    return _normalised(total)


def tone(pitch, seconds, to=None, wave="sine", decay=4, attack=0.002, wobble=0):
    """A plain or gliding note; `wobble` makes its level flutter that many times a second."""
    samples = _oscillate(wave, _glide(pitch, to, _count(seconds)))
    if wobble:
        flutter = (0.6 + 0.4 * math.cos(math.tau * wobble * step / RATE) for step in range(len(samples)))
        samples = list(map(mul, samples, flutter))
    return _shaped(samples, attack, seconds * 0.2, decay)


def noise(pitch, seconds, to=None, band=False, decay=4, attack=0.002):
    """Noise below `pitch`, or with `band` around it, through a filter that may sweep."""
    source = random.Random(int(pitch))
    damping = 0.45 if band else 1.2
    samples, low, middle = [], 0.0, 0.0
    for cutoff in _glide(pitch, to, _count(seconds)):
        tuning = math.tan(math.pi * cutoff / RATE)
        high = (source.random() - 0.5 - (damping + tuning) * middle - low) / (1 + tuning * (damping + tuning))
        passed = middle + tuning * high
        lowered = low + tuning * passed
        middle, low = passed + tuning * high, lowered + tuning * passed
        samples.append(passed if band else lowered)
    return _normalised(_shaped(samples, attack, seconds * 0.2, decay))


def _struck(pitch, seconds, partials):
    """Partials are (ratio to the pitch, level, share of the time for which it rings)."""
    def ring(frequency, count):
        turn = math.tau * frequency / RATE
        return _shaped([math.sin(turn * step) for step in range(count)], release=count / RATE * 0.2, decay=4)

    return _layered(*((level, ring(pitch * ratio, _count(seconds * share))) for ratio, level, share in partials
                      if pitch * ratio < RATE * 0.45))


def zither(pitch, seconds):
    partials = [(order * (1 + 0.0004 * order ** 2), abs(math.sin(order * 0.7)) / order ** 1.3, order ** -0.6)
                for order in range(1, 9)]
    return _struck(pitch, seconds + 0.8, partials)


def lute(pitch, seconds):
    partials = [(order, abs(math.sin(order * 0.5)) / order, order ** -0.4) for order in range(1, 11)]
    return _layered((1, _struck(pitch, min(seconds, 0.3) + 0.25, partials)), (0.12, noise(3000, 0.015, band=True)))


def bell(pitch, seconds):
    return _struck(pitch, seconds + 0.4, [(1, 1, 1), (2, 0.3, 0.6), (3.01, 0.16, 0.35), (4.2, 0.1, 0.2)])


def metal(pitch, seconds):
    return _struck(pitch, seconds, [(1, 1, 1), (1.47, 0.7, 0.8), (2.09, 0.6, 0.6), (2.56, 0.5, 0.5), (3.9, 0.3, 0.3)])


def gong(pitch, seconds):
    partials = [(1, 1, 1), (1.012, 0.6, 1), (1.52, 0.6, 0.9), (2.03, 0.6, 0.8), (2.74, 0.5, 0.7), (3.42, 0.4, 0.6),
                (4.31, 0.3, 0.5), (5.63, 0.2, 0.4), (7.1, 0.14, 0.3)]
    return _layered((1, _struck(pitch, seconds, partials)), (0.15, noise(2200, seconds * 0.6, band=True, attack=0.08)))


def wood(pitch, seconds):
    return _struck(pitch, seconds, [(1, 1, 1), (2.4, 0.4, 0.5), (4.1, 0.2, 0.25)])


def drum(pitch, seconds):
    return _layered((1, tone(pitch * 1.15, seconds, pitch * 0.75, "soft", decay=5)),
                    (0.6, tone(pitch * 3, 0.05, pitch)), (0.35, noise(1400, 0.07)))


def _sung(wave, pitch, seconds, scoop, vibrato, attack):
    """A held note that slides up into its pitch and then begins to waver, as a player's would."""
    times = (step / RATE for step in range(_count(seconds + 0.06)))
    pitches = [pitch * (1 - scoop * math.exp(-time * 35) + vibrato * min(time * 2.5, 1) * math.sin(time * 35))
               for time in times]
    return _shaped(_oscillate(wave, pitches), attack, 0.1, decay=0.45)


def flute(pitch, seconds):
    breath = noise(pitch * 2, seconds, band=True, decay=2, attack=0.02)
    return _layered((1, _sung("flute", pitch, seconds, 0.025, 0.006, 0.035)), (0.08, breath))


def fiddle(pitch, seconds):
    return _sung("fiddle", pitch, seconds, 0.05, 0.011, 0.06)


def horn(pitch, seconds):
    return _layered((1, _sung("horn", pitch, seconds, 0.03, 0.003, 0.03)),
                    (0.5, _sung("horn", pitch * 1.004, seconds, 0.015, 0.002, 0.05)))


def strings(pitch, seconds):
    count = _count(seconds + 0.4)
    players = [(1, _oscillate("soft", [pitch * detune] * count)) for detune in (0.996, 1, 1.005)]
    return _shaped(_layered(*players), 0.3, 0.5)


def bass(pitch, seconds):
    return _shaped(_oscillate("flute", [pitch] * _count(seconds + 0.04)), 0.006, 0.06, decay=1.6)
