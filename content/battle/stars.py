"""Star conditions by name, with their numbers worked out from the stage's waves."""

import math

from battle import difficulty
from battle.bestiary import KINDS
from battle.kind import Blast

ELEMENT_KILLS = 3
BOMB_KILLS = 6  # at most, and one for each bomb: a blast takes few along unless it is timed
GENERAL_SHARE = 0.2  # of the kills, by the recommended general
DESCRIPTIONS = {
    12: "张飞", 11: "关羽", 13: "赵云", 17: "庞统", 15: "诸葛", 10: "刘备", 14: "黄忠", 26: "吕蒙", 24: "甘宁", 25: "周瑜",
    36: "司马", 35: "曹丕", 33: "夏侯", 31: "许褚", 39: "貂蝉", 21: "黄盖", 37: "荀彧", 40: "董卓", 27: "鲁肃", 41: "华雄",
}


def spawned(waves):
    return [spawn.kind for wave in waves for spawn in wave.spawns]


def targets(waves):
    """The kills that the script itself offers; whatever is called or let loose comes on top."""
    return sum(KINDS[name].is_target and KINDS[name].counts for name in spawned(waves))


def round_up(seconds):
    return 5 * math.ceil(seconds / 5)


def conditions(names, waves, fit):
    kinds = spawned(waves)
    kills = targets(waves)
    bombs = sum(isinstance(trait, Blast) for name in kinds for trait in KINDS[name].does)
    friends = sum(KINDS[name].is_friendly for name in kinds)
    escort = next((name.removesuffix("_husong") for name in kinds if name.endswith("_husong")), "")
    known = {
        "pass": [1, 1],
        "most": [1, round(0.6 * kills)],
        "kills": [1, round(difficulty.KILL_STAR_SHARE * kills)],
        "friends": [2, friends // 2 + 1],
        "boss": [3, 1],
        "escort": [4, f"{escort}_1x_01_res"],
        # No win can come sooner than the last spawn of every wave.
        "survive": [5, 5 * int(sum(wave.last_spawn() for wave in waves) // 5)],
        "frost": [6, ELEMENT_KILLS],
        "flame": [7, ELEMENT_KILLS],
        "time": [8, 1, len(waves), round_up(difficulty.TIME_STAR_SLACK * sum(wave.duration() for wave in waves))],
        "team": [9, 1],
        "bombs": [50, min(bombs, BOMB_KILLS)],
        "general": [fit[0], round(GENERAL_SHARE * kills)],
    }
    return {f"star{number}": known[name] for number, name in enumerate(names.split(), 1)}
