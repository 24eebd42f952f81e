"""Expands the notation for a wave into timed monster groups.

    "5dl  2ds^+bomb/behind  8dm/ring+bomb/centre"

Squads are written [count]kind[/formation][lane], where the lane is ^ (high) or . (low). Squads joined by + come
together. The next ones follow after the time that these should take to shoot down.
"""

import re
from dataclasses import dataclass, field

from battle import difficulty
from battle.bestiary import KINDS
from battle.formations import FORMATIONS, HIGH, LOW, MIDDLE
from battle.kind import Call, Rider

SQUAD = re.compile(r"(\d*)([a-z][a-z0-9_]*)(?:/(\w+))?([\^.]?)")
LANES = {"": MIDDLE, "^": HIGH, ".": LOW}
FIRST_SPAWN = 1
LEAST_GAP, LONGEST_GAP = 2, 8
APPROACH = 3.5  # from the last spawn until it is in reach and dealt with, beyond its hit points
SMALL_FRY = 1  # squads of kinds with fewer seconds of hit points grow with the crowd
LARGEST_SQUAD = 12


@dataclass
class Spawn:
    kind: str
    time: float
    x: float
    y: float
    path: str = ""
    enter: str = ""

    def group(self, number, roster, level):
        stem = KINDS[self.kind].route or self.kind
        return {
            "no": number, "monster": roster.code(self.kind, level), "time": self.time, "pos": [[self.x, self.y]],
            "pathEnter": self.enter or f"{stem}_j_path", "path": self.path or f"{stem}_path", "pathRun": "path_02",
            "rate": 100,
        }


@dataclass
class Wave:
    spawns: list
    fields: dict = field(default_factory=dict)  # copied into the record as they are
    missiles: tuple = ()  # (seconds, height) of each guide line

    def kinds(self):
        return list(dict.fromkeys(spawn.kind for spawn in self.spawns))

    def last_spawn(self):
        return max(spawn.time for spawn in self.spawns)

    def duration(self):
        """How long a player with the expected firepower takes over it."""
        clock = 0
        for spawn in sorted(self.spawns, key=lambda spawn: spawn.time):
            clock = max(clock, spawn.time) + effort(spawn.kind)
        waited_out = (spawn.time + KINDS[spawn.kind].lingers for spawn in self.spawns)
        return max(clock + APPROACH, *waited_out)

    def record(self, roster, level):
        groups = [spawn.group(number, roster, level) for number, spawn in enumerate(self.spawns, 1)]
        record = {"activation": 0, "time": 10, "waveKind": 0, **self.fields, "monsterGroup": groups}
        if self.missiles:
            record["guideGroup"] = [
                {"timeBegin": time, "pos": [640, y], "monster": roster.code("missile", level), "path": "missile_path"}
                for time, y in self.missiles]
        return record


def effort(name):
    """Seconds of fire that a monster costs, with its riders and what it is likely to call."""
    kind = KINDS[name]
    seconds = kind.hp if kind.is_target else 0
    for trait in kind.does:
        if isinstance(trait, Rider) and trait.loose:
            seconds += effort(trait.kind)
        elif isinstance(trait, Call):
            seconds += 2 * len(trait.paths) * effort(trait.kind)
    return seconds


def squad(text, start, crowd):
    match = SQUAD.fullmatch(text)
    if not match or match[2] not in KINDS:
        raise ValueError(f"cannot read the squad {text!r}")
    count, name, formation, lane = int(match[1] or 1), match[2], match[3], LANES[match[4]]
    kind = KINDS[name]
    if kind.is_target and kind.hp < SMALL_FRY and count >= 3:
        count = max(count, min(LARGEST_SQUAD, round(count * crowd)))
    places = FORMATIONS[formation or kind.formation](count, lane)
    return [Spawn(name, round(start + p.delay, 2), p.x, p.y, p.path, p.enter) for p in places]


def wave(text, pressure=difficulty.PRESSURE[0], crowd=1, **fields):
    spawns = []
    clock = FIRST_SPAWN
    for beat in text.split():
        together = [spawn for part in beat.split("+") for spawn in squad(part, clock, crowd)]
        spawns += together
        gap = sum(effort(spawn.kind) for spawn in together) / pressure
        clock += min(max(gap, LEAST_GAP), LONGEST_GAP)
    return Wave(spawns, fields)


def at(kind, time, *points, path="", enter=""):
    """Spawns placed by hand."""
    return [Spawn(kind, time, x, y, path, enter) for x, y in points]


def script(waves, roster, level):
    return [{"desc": "第1波", "task": f"task{level}", **wave.record(roster, level)} for wave in waves]
