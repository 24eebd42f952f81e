"""Expands the briefs into the campaign's scripts and stage rows."""

from dataclasses import dataclass, replace
from functools import cache

import curve
import loot
from battle import book, chapter1, chapter2, difficulty, rush, set_pieces, stars
from battle.bestiary import KINDS
from battle.brief import Brief, Page
from battle.waves import Wave, wave

PAGES = chapter1.PAGES + chapter2.PAGES
PAGES_PER_CHAPTER = 5
STAGES_PER_PAGE = 10
SURGE, BOSS = 1, 2
MISSILE_LANES = (410, 250, 540)
FIRST_PICKUP_STAGE = 4
PICKUPS = ("skill001", "skill003", "skill001", "skill002")
CHEST_WAVE = 2

# What the opening stages have instead of the numbers that the curve gives.
OPENING_ROWS = {
    1: {"fightingCap": 114, "defenseCap": 2, "limitDrop": [[5, 76, 2]], "star1": [1, 25], "star2": [1, 15],
        "star3": [1, 10], "victoryPlayerExp": 6, "victoryGunsExp": 12, "losePlayerExp": 3, "loseGunsExp": 2},
    2: {"limitDrop": [[10, 80, 2]]},
}


@dataclass(frozen=True)
class Stage:
    number: int
    page: Page
    brief: Brief
    waves: list

    @property
    def script(self):
        return script_of(self.brief, self.number)

    @property
    def fit(self):
        return self.brief.fit or self.page.fit


def expand(brief, level, crowd=1):
    """The brief's waves without their warnings and extras."""
    waves = []
    for number, text in enumerate(brief.waves, 1):
        pressure = difficulty.at(difficulty.PRESSURE, level) * (difficulty.SURGE if number == len(brief.waves) else 1)
        waves.append(replace(text, fields={}) if isinstance(text, Wave)
                     else wave(text, pressure, crowd * difficulty.at(difficulty.CROWD, level)))
    return waves


def closing_warning(last_wave):
    return BOSS if any(KINDS[name].is_boss for name in last_wave.kinds()) else SURGE


def script_of(brief, number):
    return brief.script or f"World{number:02}"


def staged(brief, number):
    waves = expand(brief, number)
    if script_of(brief, number) in set_pieces.AS_WRITTEN:
        return waves
    waves[-1].fields["waveKind"] = closing_warning(waves[-1])
    if number >= FIRST_PICKUP_STAGE:
        waves[-2].fields["propCode"] = PICKUPS[number % len(PICKUPS)]
    for position, code in brief.break_in.items():
        waves[position - 1].fields["breakInto"] = code
    for position, times in brief.missiles.items():
        lanes = MISSILE_LANES * len(times)
        waves[position - 1].missiles = tuple(zip(times, lanes))
    return waves


def met_in(one_wave):
    kinds = one_wave.kinds() + (["missile"] if one_wave.missiles else [])
    if "breakInto" in one_wave.fields:
        kinds += [spawn.kind for spawn in set_pieces.BREAK_INS[one_wave.fields["breakInto"]][2]]
    return list(dict.fromkeys(kinds))


@cache
def stages():
    briefs = [(page, brief) for page in PAGES for brief in page.stages]
    result = [Stage(number, page, brief, staged(brief, number)) for number, (page, brief) in enumerate(briefs, 1)]
    introduced = set()
    for stage in result:
        if stage.script in set_pieces.AS_WRITTEN:
            continue
        for one_wave in stage.waves:
            new = [name for name in met_in(one_wave) if name in book.NUMBERS and name not in introduced]
            introduced.update(new)
            if new:
                one_wave.fields["monsterHitCode"] = [book.NUMBERS[name] for name in new]
    return result


def first_stages():
    """The stage in which each kind is first met."""
    return {name: stage.number for stage in reversed(stages()) for one_wave in stage.waves for name in met_in(one_wave)}


def timed_chest(waves, diamonds):
    """Won by getting through the first waves briskly. A script of one wave has no place for it."""
    if len(waves) <= CHEST_WAVE:
        return []
    seconds = difficulty.CHEST_SLACK * sum(one_wave.duration() for one_wave in waves[:CHEST_WAVE])
    return [[diamonds, stars.round_up(seconds), CHEST_WAVE]]


def common_row(code, stage, waves, level, roster):
    """What a campaign stage and its elite twin have alike. `level` is the stage whose team it is sized for."""
    team = curve.team(level)
    return {
        "taskpage": (stage.number - 1) // (PAGES_PER_CHAPTER * STAGES_PER_PAGE) + 1,
        "name": f"{stage.page.title}篇{(stage.number - 1) % STAGES_PER_PAGE + 1}",
        "desc": stage.brief.story,
        "map": stage.page.map,
        "fightingCap": round(team.power * difficulty.RECOMMENDED_SHARE),
        "defenseCap": round(team.armour / 150),
        "exp": 0,
        "drop": loot.chests(code),
        "willFall": loot.will_fall(code),
        "fitGuns": list(stage.fit),
        "monsters": [roster.code(name, stage.number) for name in dict.fromkeys(stars.spawned(waves))],
    }


def rewards(stage, factor=1):
    player, general = curve.player_exp(stage) * factor, curve.general_exp(stage) * factor
    return {"gold": curve.gold(stage) * factor, "victoryPlayerExp": player, "victoryGunsExp": general,
            "losePlayerExp": max(1, player // 10), "loseGunsExp": max(1, general // 10)}


def row(stage, roster):
    number = stage.number
    is_boss = number % STAGES_PER_PAGE == 0
    price = 10 + 5 * (number // 25)
    return {
        "id": curve.stage_id(number), "type": 0, "index": number, "worldcode": stage.script,
        "playerLv": curve.required_level(number), "consume": curve.BATTLE_ENERGY, "doubleDrop": [price, price + 5],
        "limitDrop": timed_chest(stage.waves, 20 if is_boss else 10),
        **common_row(f"task{number:02}", stage, stage.waves, number, roster),
        **rewards(number),
        **rush.stage_fields(number, stage.waves),
        **stars.conditions(stage.brief.stars, stage.waves, stage.fit),
        **difficulty.damage_bands(f"task{number:02}"),
        **OPENING_ROWS.get(number, {}),
    }


def first_battle_row(roster):
    return {
        "id": curve.stage_id(0), "type": 2, "name": "遥远的梦", "desc": "关卡0", "map": "map00", "worldcode": "World00",
        "playerLv": 0, "consume": 0, "gold": 0, "exp": 0, "fightingCap": 1050, "defenseCap": 0,
        "victoryPlayerExp": 1, "victoryGunsExp": 1, "losePlayerExp": 1, "loseGunsExp": 1,
        "star1": [1, 1], "star2": [1, 1], "star3": [1, 1], "doubleDrop": [2000, 2000],
        "drop": loot.chests("task00"), "willFall": [], "fitGuns": [],
        "monsters": [roster.code(name, 0) for name in dict.fromkeys(stars.spawned(set_pieces.WORLD00))],
    }
