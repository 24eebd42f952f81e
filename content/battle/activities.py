"""The three daily activities. Their waves are timed, so they overlap, and the player aims every shot himself."""

from itertools import cycle

import curve
import loot
from battle import difficulty, stars
from battle.waves import Wave, at

LEVELS = (15, 30, 45)
LABELS = ("简单", "普通", "困难")
FIRST_SERIES_ID, FIRST_STAGE_ID = 10060000, 10050000
EVERY_DAY = [1, 2, 3, 4, 5, 6, 0]

# By difficulty.
OPENS_AFTER = (8, 30, 45)
# By series and difficulty: how many stages ahead of its level the recommended team is, where a stray bomb or a boss's
# blast costs more hull than the team of that level has.
POWER_LEAD = ((0, 0, 0), (0, 20, 20), (12, 12, 12))
# By series: on the monsters' hit points and damage, so that a boss fight outlasts its opening and can be survived.
TOUGHNESS = (1, 1, 2.5)
FEROCITY = (1, 1, 0.4)
TERMS = (
    {"level": "I", "attack": 50, "gold": 200, "consume": 15, "victory": 100},
    {"level": "II", "attack": 100, "gold": 500, "consume": 20, "victory": 300},
    {"level": "III", "attack": 200, "gold": 1000, "consume": 20, "victory": 600},
)


def timed(seconds, *spawns, level=0, **fields):
    """(level, wave); level 0 stands for the level of the difficulty."""
    flat = [spawn for some in spawns for spawn in some]
    return level, Wave(flat, {"activation": 1, "time": seconds, **fields})


def put(kind, path, *entries, enter=""):
    """Each entry is (seconds, x, y)."""
    return [spawn for time, x, y in entries
            for spawn in at(kind, time, (x, y), path=path, enter=enter or f"hd_{kind}_j_path")]


def carriers(paths, *entries):
    return [spawn for number, entry in zip(cycle(paths), entries)
            for spawn in put("gd03", f"hd_gold03_{number}_path", entry)]


def sweep(start, step, columns, y=0):
    return [(start + step * turn, x, y) for turn, x in enumerate(columns)]


def bombs(*entries):
    """From the top edge they sink, and from the bottom they rise."""
    return [spawn for time, x, y in entries for spawn in
            put("zd", "huodong1_4_path" if y > 0 else "huodong1_2_path", (time, x, y), enter="huodong_j_path")]


def bombers(paths, *entries):
    return [spawn for name, entry in zip(cycle(paths), entries) for spawn in put("zdr", f"hd_zdr{name}_path", entry)]


def file_of(start, step, heights, x=1348):
    return [(start + step * turn, x, y) for turn, y in enumerate(heights)]


LEFTWARDS, RIGHTWARDS = (1042, 940, 838, 736, 634), (634, 736, 838, 940, 1042)
INWARDS, SCATTERED = (634, 1042, 736, 940, 838), (940, 668, 1008, 770, 600, 872)
DOWN, UP = (532, 448, 364, 280, 196), (168, 252, 336, 420, 504)
PINCH, MIXED = (532, 168, 448, 252, 350), (476, 196, 392, 532, 252, 336)
ALL_WAYS = ("_0", "_1", "_2", "_3")


def cannons(path, *entries):
    return put("boss02_pao", f"hd_boss02_pao_0{path}", *entries)


def rammers(start, heights):
    return put("ds", "hd_ds_path", *file_of(start, 0, heights, x=1416))


def rockets(start, heights):
    """From beyond the removal bound: the first step of their fast entry brings them within it."""
    return put("dfd", "hd_dfd_path", *file_of(start, 0, heights, x=1790))


def torpedo(time, y):
    return put("swfd", "hd_swfd_1_path", (time, 1416, y))


def turrets(time, *columns):
    return put("jp", "hd_zb_1_path", *sweep(time, 0, columns, y=-56))


def kegs(time):
    return (put("bomb", "hd_zb_1_path", (time, 1654, 112))
            + put("bomb", "hd_bomb_path", (time, 1654, 476), (time, 1654, 252)))


GOLD_HUNT = [
    [timed(10, carriers((3, 4, 5), *sweep(2, 1, LEFTWARDS + LEFTWARDS[:3]))),
     timed(10, carriers((3, 4, 5), *sweep(2, 1.5, LEFTWARDS, y=28))),
     timed(12, carriers((4, 5), *sweep(2, 2, RIGHTWARDS)), put("zd", "hd_zd_path", (5, 890, -28))),
     timed(12, carriers((5, 6), *sweep(2, 1.5, SCATTERED)), put("zd", "hd_zd_path", (4, 720, -28), (8, 950, -28))),
     timed(10, carriers((3, 6, 4), *sweep(2, 1, INWARDS + LEFTWARDS)))],
    [timed(10, carriers((3, 4, 5), (2, 1008, 28), (2, 872, 0), (2, 736, -28)), carriers((6,), (4, 396, 0)),
           carriers((4, 5, 6), (6, 940, -56), (6, 804, -28), (6, 532, 0)), carriers((3,), (8, 634, 28)),
           put("zd", "hd_zd_path", (8, 634, -28)), carriers((3,), (8, 634, -56))),
     timed(12, carriers((4, 6), *sweep(2, 1.5, SCATTERED)), put("zd", "hd_zd_path", (3, 820, -28), (7, 700, -28))),
     timed(12, carriers((5, 3), *sweep(2, 2, INWARDS)), put("zd", "hd_zd_2_path", *sweep(3, 3, (900, 680, 1000)))),
     timed(12, carriers((6,), *sweep(2, 1.5, RIGHTWARDS)), put("zd", "hd_zd_path", (4, 560, -28), (8, 780, -28))),
     timed(10, carriers((3, 4, 5, 6), *sweep(2, 0.8, SCATTERED + LEFTWARDS)),
           put("zd", "hd_zd_2_path", (6, 838, -56)))],
    [timed(15, carriers((1,), *sweep(2, 2, SCATTERED, y=28), *sweep(15, 2, (1008, 940, 838, 736, 600), y=-56)),
           put("zd", "hd_zd_2_path", *sweep(5, 5, (804, 700, 906, 634), y=-28))),
     timed(15, carriers((1, 6), *sweep(2, 2, SCATTERED)), put("zd", "hd_zd_2_path", *sweep(3, 4, (720, 960, 640)))),
     timed(15, carriers((1, 4), *sweep(2, 2, INWARDS)), put("zd", "hd_zd_path", *sweep(3, 2.5, LEFTWARDS[1:]))),
     timed(12, carriers((1, 5, 6), *sweep(2, 1, RIGHTWARDS + SCATTERED)),
           put("zd", "hd_zd_2_path", (5, 838, -56), (9, 700, -56)))],
]

AIR_RAID = [
    [timed(3, bombers(("",), (2, 1314, 392), (3, 1314, 448), (3, 1314, 336), (4, 1314, 504), (4, 1314, 280))),
     timed(3, bombers(("_0", "_0", ""), *((time, x, y) for time in (2, 3, 4)
                                          for x, y in ((1314, 84), (1314, 532), (1450, 336))))),
     timed(12, bombers(("",), *file_of(5, 1, DOWN))),
     timed(12, bombers(("_1", "_2"), *file_of(2, 1.2, PINCH)), bombs((3, 900, -28))),
     timed(12, bombers(("_3",), *file_of(2, 1, MIXED)), bombs((2, 820, 672), (6, 980, -28))),
     timed(10, bombers(ALL_WAYS, *file_of(2, 0.7, UP + MIXED)))],
    [timed(5, bombs((2, 872, 672), (3, 1008, -28), (5, 736, 672), (6, 804, -28)),
           bombers(("_3",), (2, 1348, 420), (3, 1382, 280), (4, 1416, 476), (6, 1348, 224))),
     timed(12, bombers(("_1", "_2"), *file_of(3, 1.2, MIXED)), bombs((4, 940, 672))),
     timed(12, bombers(("_0",), *file_of(2, 1, UP)), bombs((2, 760, -28), (5, 980, 672))),
     timed(12, bombers(("_3", ""), *file_of(2, 0.9, PINCH + DOWN[:3])), bombs((3, 860, 672), (7, 860, -28))),
     timed(10, bombers(ALL_WAYS, *file_of(2, 0.8, DOWN + MIXED)), bombs((4, 700, 672), (6, 1000, -28)))],
    [timed(10, bombs((2, 872, 672), (4, 1008, -28), (6, 736, 672)), bombers(("_0", "_3"), *file_of(3, 3, (420, 252)))),
     timed(10, bombs((2, 804, -28), (4, 940, 672), (7, 700, -28)), bombers(ALL_WAYS, *file_of(2, 1.5, PINCH[:4]))),
     # Past the first two waves the hard raid is bombers alone: a bomb set off costs nearly a third of the hull.
     timed(12, bombers(("_1", "_2"), *file_of(2, 1, MIXED))),
     timed(12, bombers(("_3",), *file_of(2, 0.9, UP + DOWN[:3]))),
     timed(10, bombers(ALL_WAYS, *file_of(2, 0.7, MIXED + PINCH + UP[:2])))],
]


BOSS_FIGHT = [
    [timed(3, put("boss01", "hd_boss01_path", (2, 1484, 924)), level=10),
     timed(15, kegs(5.03162440350685)),
     timed(15, turrets(6, 1008, 1110, 1212)),
     timed(15, rammers(5.32, (504, 392, 280, 168))),
     timed(15, kegs(3), rammers(4, (448, 280)))],
    [timed(2, put("boss03", "hd_boss03_path", (2, 1382, 364)), level=20),
     timed(5, bombs((6, 872, -28), (11, 804, 672), (16, 736, -28), (21, 940, 672))),
     timed(15, rockets(1.0032906082086, (504, 364, 224)), torpedo(2, 280), level=25),
     timed(15, bombs((3, 840, 672), (9, 760, -28)), rockets(5, (448, 252))),
     timed(15, torpedo(2, 476), torpedo(2, 224), rockets(8, (532, 364, 196)), level=25)],
    [timed(20, put("boss02", "hd_boss02_path", (3, 1450, 364)), cannons(1, *sweep(7, 1, [1484] * 5, y=392)),
           torpedo(9, 224), level=30, waveKind=2),
     timed(25, cannons(2, (6, 1484, 336), (6, 1484, 280)), torpedo(10, 476), bombs((12, 800, -28), (18, 720, 672)),
           level=30),
     timed(25, cannons(1, *sweep(3, 1, [1484] * 3, y=392)), rockets(9, (504, 364, 224)), torpedo(14, 336), level=30)],
]

# Name, prize, icon, background and the scripts of the three difficulties.
SERIES = [
    ("挣脱地平线", "通关获得将魂", "ztdpx", "map03", GOLD_HUNT),
    ("飞翔的炸弹人", "通关获得珍贵材料", "fxdzdr", "map04", AIR_RAID),
    ("前方高能！", "通关获得将令", "qfgn", "map09", BOSS_FIGHT),
]


def script(waves, grade, roster):
    levelled = ((level or LEVELS[grade], wave) for level, wave in waves)
    return [{"desc": "第1波", "task": f"task{level}", **wave.record(roster, level)} for level, wave in levelled]


def bands(field, factor):
    return {field: [[-difficulty.ANY_POWER, difficulty.ANY_POWER, factor]]} if factor != 1 else {}


def stage_row(series, grade, records):
    name, prize, _, background, scripts = SERIES[series]
    suffix = f"{series}{grade + 1}"
    terms = dict(TERMS[grade])
    # The player and each general of the lineup earn alike.
    victory = terms.pop("victory")
    # Only the air raid is graded by kills: the gold hunt pays by the hit, and a boss's death ends its fight.
    kills = stars.targets(wave for _, wave in scripts[grade]) if scripts is AIR_RAID else 0
    return {
        "id": FIRST_STAGE_ID + 3 * series + grade + 1, "name": name, "desc": prize, "map": background,
        "worldcode": f"WorldActivities{suffix}", "sparta": "", "passId": curve.stage_id(OPENS_AFTER[grade]),
        "fightingCap": curve.team(LEVELS[grade] + POWER_LEAD[series][grade]).power, "star1": 0, "star2": round(0.6 * kills),
        "star3": round(0.9 * kills), "victoryPlayerExp": victory, "victoryGunsExp": victory,
        "losePlayerExp": victory // 10, "loseGunsExp": victory // 10, "doubleDrop": [50, 100],
        "drop": loot.chests(f"activities{suffix}"), "willFall": loot.will_fall(f"activities{suffix}"),
        "monsters": list(dict.fromkeys(group["monster"] for wave in records for group in wave["monsterGroup"])),
        **bands("monsterHp", TOUGHNESS[series]),
        **bands("monsterDam", FEROCITY[series]),
        **terms,
    }


def tables(roster):
    files = {"activeMain": {}, "activities": {}}
    for series, (name, prize, icon, _, scripts) in enumerate(SERIES):
        codes = [f"activities{series}{grade}" for grade in (1, 2, 3)]
        files["activeMain"][f"hd{series + 1:02}"] = {
            "id": FIRST_SERIES_ID + series + 1, "name": name, "desc": prize, "icon": icon, "consume": 20, "number": 1,
            "startTime": "每日开启", "time": EVERY_DAY, "activeGroup": list(zip(LABELS, codes)),
        }
        for grade, (code, waves) in enumerate(zip(codes, scripts)):
            records = script(waves, grade, roster)
            files["activities"][code] = stage_row(series, grade, records)
            files[files["activities"][code]["worldcode"]] = records
    return files
