"""What the result chests of every stage hold.

A campaign stage drops two equipment families and two crafting materials; twenty stages share a star and cover all of
them. An elite stage drops one general's tokens. Stage rows take their lists from `chests` and `will_fall`.
"""

import re
from functools import cache

import curve
from catalog import items
from catalog.items import METEORITES, SOULS, WHETSTONES
from catalog.roster import GENERALS

CERTAIN = 10000
STAGES_PER_STAR = 20
FIRST_ELITE_ID = 10010000
# The first stages dress the first general for his first class advance.
_EARLY = ["dao_w", "zhujiang_a", "zhujiang_h", "gong_w", "jiqiang_h", "jiqiang_a", "tong_w", "paoshou_h"]
FAMILY_ORDER = _EARLY + [family for family in items.FAMILIES if family not in _EARLY]
# Tokens come up in the order in which their generals can be had; the rarest only in the later rounds.
TOKEN_ORDER = [general.token
               for general in sorted(GENERALS.values(), key=lambda each: each.stage or 30 * (each.star - 1))]


def even(outcomes, chance=CERTAIN):
    """Outcomes (item, count) that share a chance equally, as (item, count, threshold)."""
    return [(item, count, round(chance * k / len(outcomes))) for k, (item, count) in enumerate(outcomes, 1)]


def star_of(stage):
    return min(5, (stage - 1) // STAGES_PER_STAR + 1)


def _pair(choices, stage):
    return [choices[(2 * (stage - 1) + k) % len(choices)] for k in (0, 1)]


def _graded(grades, stage):
    return grades[min(len(grades) - 1, (stage - 1) * len(grades) // 120)]


def _campaign(stage):
    """The first chest is free, and surer than the two that are paid for."""
    star, code = star_of(stage), f"task{stage:02}"
    gear = [(f"{family}_{star}", 1) for family in _pair(FAMILY_ORDER, stage)]
    crafting = [(material, 2) for material in _pair(list(items.CRAFTING[star]), stage)]
    growth = [(_graded(METEORITES, stage), 2), (_graded(WHETSTONES, stage), 1)]
    souls = [(SOULS[0], 1 + stage // 8)]
    free = {f"{code}_1_f": even(gear), f"{code}_2_f": even(crafting), f"{code}_3_f": even(growth, 6000),
            f"{code}_4_f": even(souls)}
    paid = {f"{code}_1": even(gear, 8000), f"{code}_2": even(crafting), f"{code}_3": even(growth),
            f"{code}_4": even(souls), f"{code}_6": even([("gold", curve.gold(stage))], 5000)}
    return [free] + [paid] * 4


def _elite(stage):
    code = f"elitetask{stage:02}"
    token = TOKEN_ORDER[(stage - 1) % len(TOKEN_ORDER)]
    star = star_of(stage + 10)
    chest = {f"{code}_1": even([(token, 2), (token, 3)] if stage % 10 == 0 else [(token, 1), (token, 2)]),
             f"{code}_2": even([(f"{family}_{star}", 1) for family in _pair(FAMILY_ORDER, stage + 4)]),
             f"{code}_3": even([(_graded(SOULS[1:], stage), 1)]),
             f"{code}_4": even([(_graded(METEORITES, stage + 10), 3)])}
    return [chest] * 5


def _activity(series, difficulty):
    """Three sure rolls, then three ever less likely ones."""
    name, outcomes = [
        ("jianghun", [(soul, 2) for soul in SOULS[difficulty - 1:difficulty + 1]]),
        ("cailiao", [(code, 3) for star in (difficulty, difficulty + 1) for code in items.CRAFTING[star]]),
        ("jiangling", [(token, 1) for token in TOKEN_ORDER[:11 * difficulty]]),
    ][series]
    chest = [(f"i_{name}_{difficulty}_{difficulty + 1}_{percent}", even(outcomes, 100 * percent))
             for percent in (100, 100, 100, 75, 50, 25)]
    return [chest] * 3


@cache
def _chests(code):
    """For each chest of a stage, its rolls as (drop code, outcomes)."""
    kind, number = re.fullmatch(r"([a-z]+)(\d+)", code).groups()
    if kind == "activities":
        return _activity(int(number[0]), int(number[1]))
    if int(number) == 0:
        return [[("task00_1", even([("gold", 100)]))]] * 5
    return [list(chest.items()) for chest in (_campaign if kind == "task" else _elite)(int(number))]


def chests(code):
    """The `drop` of a stage such as "task07", "elitetask07" or "activities11"."""
    return [[group for group, _ in chest] for chest in _chests(code)]


def _items(code):
    found = (item for _, outcomes in _chests(code)[0] for item, *_ in outcomes if item in items.IDS)
    return list(dict.fromkeys(found))


def will_fall(code):
    """The items that a stage's briefing shows: at most five, with the souls last."""
    found = _items(code)
    return found if len(found) <= 5 else found[:4] + found[-1:]


STAGE_IDS = {f"task{stage:02}": curve.stage_id(stage) for stage in range(curve.STAGES + 1)} | {
    f"elitetask{stage:02}": FIRST_ELITE_ID + stage for stage in range(1, curve.STAGES + 1)}
ACTIVITIES = [f"activities{series}{difficulty}" for series in range(3) for difficulty in (1, 2, 3)]


def groups():
    return {group: outcomes for code in [*STAGE_IDS, *ACTIVITIES]
            for chest in _chests(code) for group, outcomes in chest}


@cache
def sources():
    """For each item, the ids of the stages that drop it."""
    found = {}
    for code, stage in STAGE_IDS.items():
        for item in _items(code):
            found.setdefault(item, []).append(stage)
    return found
