"""Turns story.txt into story rows."""

from pathlib import Path

import curve
from catalog.roster import GENERALS

DIALOGUE, INSTANT_PLOT = 1, 2
LEFT, RIGHT = 1, 2
CHARACTERS_A_SECOND = 6


def entries():
    text = (Path(__file__).parent.parent / "story.txt").read_text(encoding="utf-8")
    for block in text.split("\n@ ")[1:]:
        heading, *lines = filter(None, block.splitlines())
        yield heading.split(), [line.rpartition(": ")[::2] for line in lines]


# Stands for no speaker and no portrait.
NONE = "nil"


def portrait(speaker):
    return f"hero/{speaker}_b.png"


def dialogue(lines):
    """Speakers take the left and the right in the order in which they first speak."""
    speakers = list(dict.fromkeys(speaker for speaker, _ in lines if speaker))
    return [[GENERALS[speaker].name, portrait(speaker), text, (LEFT, RIGHT)[speakers.index(speaker) % 2]]
            if speaker else [NONE, NONE, text] for speaker, text in lines]


def plot(lines):
    return [[f"hero/{speaker}_s.png", text, round(1.5 + len(text) / CHARACTERS_A_SECOND, 1)] for speaker, text in lines]


def tables():
    rows = {}
    for number, ((stage, wave, *options), lines) in enumerate(entries(), 1):
        row = {"sort": number, "trigger_Conditions": [curve.stage_id(int(stage)), int(wave), 1], "repeatTalk": False}
        if "plot" in options:
            rows[number] = row | {"type": INSTANT_PLOT, "instantPlot": plot(lines)}
        else:
            rows[number] = row | {"type": DIALOGUE, "talk": dialogue(lines), "blackScreen": "black" in options}
    return {"story": rows}
