"""Turns a tune (two strains over a root for each bar) into a loop for a small band."""

from dataclasses import dataclass

from sound.mixer import CENTRE, LEFT, RIGHT, Sound, note
from sound.notation import STEPS_PER_BAR, parse, phrase, pitch_of

LOUDNESS = -21
BARS_PER_STRAIN = 8
# Each lead's level and octave.
LEADS = {"flute": (0.42, 1), "fiddle": (0.5, 0), "horn": (0.55, 0), "zither": (0.7, 0), "lute": (0.6, 0),
         "bell": (0.42, 1)}
# Voice, pitch, seconds, level, side.
DRUMS = {"D": ("drum", 72, 0.45, 0.75, CENTRE), "d": ("drum", 118, 0.22, 0.4, CENTRE),
         "k": ("wood", 880, 0.08, 0.2, RIGHT), "t": ("wood", 1320, 0.06, 0.11, LEFT),
         "s": ("noise", 7000, 0.05, 0.07, LEFT), "S": ("noise", 4200, 0.14, 0.3, CENTRE)}
# Accompaniments use open fifths, which suit any pentatonic melody: root, fifth, octave, and those an octave up.
CHORD = {"1": 1, "2": 1.4983, "3": 2, "4": 2.9966, "5": 4}


@dataclass(frozen=True)
class Groove:
    """Patterns of sixteen steps to a bar, in which . is silence. Digits pick from CHORD and letters from DRUMS."""

    plucked: str
    figure: str
    bass: str
    drums: tuple
    fill: str
    room: int


@dataclass(frozen=True)
class Tune:
    """The strains are played in the order of `form`, each a (strain, lead, doubling voice or None)."""

    key: str
    tempo: int
    groove: Groove
    strains: dict
    form: tuple


def _strokes(pattern, start, bar_seconds):
    """The time, symbol and length (up to the next stroke) of everything in a pattern."""
    steps = [step for step, symbol in enumerate(pattern) if symbol != "."]
    tick = bar_seconds / len(pattern)
    for step, following in zip(steps, steps[1:] + [len(pattern)]):
        yield start + step * tick, pattern[step], (following - step) * tick


def _accompany(groove, root, start, bar_seconds, drums):
    for at, symbol, _ in _strokes(groove.figure, start, bar_seconds):
        yield note(groove.plucked, root * CHORD[symbol], 0.1, at, 0.24, LEFT)
    for at, symbol, seconds in _strokes(groove.bass, start, bar_seconds):
        yield note("bass", root / 2 * CHORD[symbol], seconds * 0.85, at, 0.34)
    for ratio, side in ((CHORD["2"], LEFT), (CHORD["3"], RIGHT)):
        yield note("strings", root * ratio, bar_seconds, start, 0.13, side)
    for pattern in drums:
        for at, symbol, _ in _strokes(pattern, start, bar_seconds):
            voice, pitch, seconds, level, side = DRUMS[symbol]
            yield note(voice, pitch, seconds, at, level, side)


def _melody(voice, line, key, start, step, share=1, side=CENTRE):
    level, octave = LEADS[voice]
    if voice != "lute":
        return phrase(voice, line, step, key, start, octave, level=level * share, side=side)
    # A lute sustains a long note by repeating it.
    return [note(voice, pitch_of(symbol, key), 0.1, start + (first + stroke / 2) * step,
                 level * share * (0.55 if stroke else 1), side)
            for first, held, symbol in parse(line) for stroke in range(2 * held - 1 if held > 1 else 1)]


def _root_pitch(symbol, key):
    """In the octave from 110 Hz, whatever the key."""
    pitch = pitch_of(symbol, key)
    while pitch >= 220:
        pitch /= 2
    return pitch


def arrange(tune):
    bar_seconds = 4 * 60 / tune.tempo
    step = bar_seconds / STEPS_PER_BAR
    groove = tune.groove
    notes = [note("gong", _root_pitch(tune.strains["A"][0][0], tune.key), 3, level=0.4)]
    for number, (strain, lead, doubling) in enumerate(tune.form):
        roots, line = tune.strains[strain]
        start = number * BARS_PER_STRAIN * bar_seconds
        notes += _melody(lead, line, tune.key, start, step)
        if doubling:
            notes += _melody(doubling, line, tune.key, start, step, 0.5, RIGHT)
            notes.append(note("noise", 6500, 1.2, start, 0.16, RIGHT, band=True))
        for bar, root in enumerate(roots.split()):
            drums = (groove.fill,) if bar == BARS_PER_STRAIN - 1 else groove.drums[:None if doubling else 1]
            notes += _accompany(groove, _root_pitch(root, tune.key), start + bar * bar_seconds, bar_seconds, drums)
    return Sound(tuple(notes), LOUDNESS, groove.room, len(tune.form) * BARS_PER_STRAIN * bar_seconds)
