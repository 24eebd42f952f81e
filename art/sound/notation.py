"""Numbered notation: 1 to 7 are do to ti, ' raises and , lowers by an octave, - holds and 0 rests."""

from pipeline.jobs import ArtError
from sound.mixer import note

SEMITONES = {"1": 0, "2": 2, "3": 4, "4": 5, "5": 7, "6": 9, "7": 11}
KEYS = {"A": 220.0, "Bb": 233.08, "C": 261.63, "D": 293.66, "Eb": 311.13, "E": 329.63, "F": 349.23, "G": 392.0}
STEPS_PER_BAR = 8


def pitch_of(symbol, key):
    return KEYS[key] * 2 ** (SEMITONES[symbol[0]] / 12 + symbol.count("'") - symbol.count(","))


def parse(line):
    """The (first step, steps held, symbol) of each note. Bars, where | marks them, must have eight steps."""
    for bar in line.split("|") if "|" in line else ():
        if len(bar.split()) != STEPS_PER_BAR:
            raise ArtError(f"the bar '{bar.strip()}' does not have {STEPS_PER_BAR} steps")
    notes = []
    for step, symbol in enumerate(line.replace("|", " ").split()):
        if symbol == "-":
            notes[-1][1] += 1
        else:
            notes.append([step, 1, symbol])
    return [tuple(each) for each in notes if each[2] != "0"]


def phrase(voice, line, step, key="C", at=0, octave=0, **options):
    """Notes for a line of notation in which each step lasts `step` seconds."""
    return [note(voice, pitch_of(symbol, key) * 2 ** octave, held * step, at + first * step, **options)
            for first, held, symbol in parse(line)]
