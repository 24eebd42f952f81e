"""Elite stages: the campaign stage of the same number, more crowded, with reinforcements and stronger monsters."""

from dataclasses import replace

import curve
import loot
from battle import book, campaign, difficulty, rush, set_pieces, stars
from battle.bestiary import KINDS
from battle.waves import Wave, at, wave

OPENS_AFTER = 10
PLAYS_PER_DAY = 3
LEAST_OPENING = 9  # monsters in a first wave
FIRST_PRESSURE = 0.4  # squads of the first stage follow loosely, so that it is not over at once
LAST_UNANNOUNCED = 80  # up to here an elite stage gives no warning before its last wave

# Join the middle waves, from the stage named on; each wave takes the next in turn.
REINFORCEMENTS = {
    1: ("3dl/slant", "2dm^", "3dl."),
    5: ("2sgbx", "xfd^", "4dl/dive"),
    15: ("4fdm", "2xfd/swoop", "2ds/dash", "3wr"),
    30: ("xfd2/drop", "2bomb02+4dm", "4sgbx/raid", "fxb"),
    50: ("4zdr/dive", "5dl_end", "dave", "2dfd/dash"),
    70: ("dave2", "2ysg", "4dl_end/cross", "2hd"),
}

# Stage: the card offered in its first wave.
CARDS = {5: 6, 6: 8, 9: 10, 11: 12, 12: 15, 13: 17, 15: 21, 24: 27, 31: 31, 37: 39, 61: 42}
FOGS = {51: "", 52: "miwu4_path", 53: "miwu5_path", 54: "", 55: "miwu6_path", 56: "miwu4_path", 58: "miwu6_path",
        59: "", 60: "miwu5_path"}
ESCORT_STARTS = {9: (0.53, 430, 924), 22: (0.53, 498, 952), 25: (0.53, 566, 924), 34: (0.53, 600, 952),
                 56: (2, 498, 672)}

# A first-wave spawn moved to an edge of the field: stage 11's starts beyond the bound below which a walking monster is
# removed, and so never comes on; stage 53's flies in from the far right onto a fixed point; stage 65's rises from just
# inside the bound; stage 72's comes in on the right edge itself.
EDGE_SPAWNS = {11: (15, {"y": -308}), 53: (11, {"x": 1722}), 65: (9, {"y": -196, "enter": "tongyong_04_path"}),
               72: (2, {"x": 1277.33333})}

STREAMS = "10dl/loop"
OPENINGS = {
    41: Wave(at("dfd", -0.140431168484837, (1450, 364)) + at("bomb", 0.032, (1416, 448), (1416, 280))
             + wave("7dl_end 2jp 2sgbx+ds").spawns),
    57: wave(STREAMS),
    66: wave("6fdm^ dave+dave2. 2jp 10dl/cross"),
    67: Wave(at("wgbx", 2, (1382, 504), (1382, 364), (1382, 224))
             + at("ds", 3.32, (1450, 448), (1450, 336), (1450, 224))
             + at("dm", 0.133, (1348, 420), (1348, 336), (1348, 252))),
    73: set_pieces.WORLD73_OPENING,
    74: wave(STREAMS),
}


# Stages whose swift bombers and fliers often get away: their kill star asks for fewer.
KILL_SHARES = {92: 0.6, 94: 0.7}


def first_stage():
    waves = [wave("5dl 5dl/slant", FIRST_PRESSURE, monsterHitCode=1),
             wave("4dm 5dl^ 4dm.", FIRST_PRESSURE, monsterHitCode=2),
             wave("5dl 4dm+2dl/behind 4dl/dive", FIRST_PRESSURE, waveKind=campaign.SURGE)]
    waves[2].spawns.sort(key=lambda spawn: spawn.kind)
    return waves


def gauntlet():
    """The five bewitched generals one after another, and then the one who holds them."""
    champions = ("zhangfei_5", "huanggai_5", "xunyu_5", "lusu_5", "huaxiong_5")
    spawns = [spawn for turn, name in enumerate(champions) for spawn in at(name, 2 + 7 * turn, (1416, 364))]
    return [Wave(spawns + at("diaochanfan", 51, (1008, 336)))]


WHOLE_SCRIPTS = {1: first_stage, 70: gauntlet}


def join(one_wave, text, after):
    one_wave.spawns = one_wave.spawns + [replace(spawn, time=round(spawn.time + after, 2))
                                         for spawn in wave(text).spawns]


def open_with(opening, number):
    if number in ESCORT_STARTS:
        time, x, y = ESCORT_STARTS[number]
        opening.spawns[0] = replace(opening.spawns[0], time=time, x=x, y=y)
    if number in FOGS:
        clear = [spawn for spawn in opening.spawns if spawn.kind != "miwu"]
        opening.spawns = clear + at("miwu", 1 + number % 4, (1688, 868), path=FOGS[number])
    if number in CARDS:
        opening.fields["monsterHitCode"] = CARDS[number]
        introduced = book.CARDS[CARDS[number] - 1].kind
        if introduced not in opening.kinds():
            join(opening, introduced, opening.last_spawn() / 2)
    if number in (4, 5):
        opening.fields["propCode"] = "skill004"
    while len(opening.spawns) < LEAST_OPENING:
        join(opening, "2ds+bomb" if number == 6 else "5dl", opening.last_spawn() + 2)
    if number in EDGE_SPAWNS:
        index, moved = EDGE_SPAWNS[number]
        opening.spawns[index] = replace(opening.spawns[index], **moved)


def waves_of(stage):
    number = stage.number
    if number in WHOLE_SCRIPTS:
        return WHOLE_SCRIPTS[number]()
    waves = campaign.expand(stage.brief, number, difficulty.ELITE_CROWD)
    if number in OPENINGS:
        waves[0] = replace(OPENINGS[number], fields={})
    open_with(waves[0], number)
    squads = REINFORCEMENTS[max(first for first in REINFORCEMENTS if first <= number)]
    for position, one_wave in enumerate(waves[1:-1]):
        if number != 6:  # which keeps to its own five kinds
            join(one_wave, squads[(number + position) % len(squads)], one_wave.last_spawn() / 2)
    if number > LAST_UNANNOUNCED:
        waves[-1].fields["waveKind"] = campaign.closing_warning(waves[-1])
    return waves


def win_conditions(waves):
    """An elite escort must come through, and an elite stage without a boss cannot be sat out."""
    kinds = stars.spawned(waves)
    if any(name.endswith("_husong") for name in kinds):
        return {"winConditions": {"dead": 1}}
    if any(KINDS[name].is_boss for name in kinds):
        return {}
    return {"winConditions": {"kill": stars.targets(waves) // 2}}


def row(stage, waves, roster):
    number = stage.number
    level = difficulty.elite_level(number)
    unlock = max(number, OPENS_AFTER)
    hp, damage = difficulty.elite_factors(number)
    return {
        "id": loot.FIRST_ELITE_ID + number, "type": 1, "worldcode": f"EliteWorld{number:02}",
        "passId": curve.stage_id(unlock),
        "playerLv": curve.required_level(unlock), "consume": 12, "number": PLAYS_PER_DAY, "doubleDrop": [20, 30],
        "limitDrop": campaign.timed_chest(waves, 15),
        "monsterHp": [[-difficulty.ANY_POWER, difficulty.ANY_POWER, hp]],
        **difficulty.damage_bands(f"elitetask{number:02}", damage),
        **campaign.common_row(f"elitetask{number:02}", stage, waves, level, roster),
        **campaign.rewards(unlock, factor=2),
        **rush.stage_fields(max(number, rush.FIRST_STAGE), stage.waves),
        **stars.conditions(stage.brief.stars, waves, stage.fit, KILL_SHARES.get(number, difficulty.KILL_STAR_SHARE)),
        **win_conditions(waves),
    }
