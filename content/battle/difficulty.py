"""The knobs of difficulty. Everything in a battle is sized from these and from the team that curve.py expects.

A monster's level is the number of the campaign stage that it was made for. A pair holds a knob's value at the first
and at the last stage.
"""

import json
from pathlib import Path

import curve

TOUGHNESS = (1.0, 1.2)  # on every monster's hit points; charged skills and elements come on top of the curve
FEROCITY = (6.0, 3.0)  # on the damage of every monster outside the arena
PRESSURE = (0.55, 0.8)  # the share of the expected firepower that it takes to keep up with a wave
CROWD = (1.0, 1.35)  # on the size of squads of small fry
SURGE = 1.25  # on the pressure in a stage's last wave

DREAM_FIREPOWER = 555  # of one general on trial, which the first battle is sized for

ELITE_LEAD = 5  # an elite stage is sized for the team of so many stages later...
ELITE_FIRST = 11  # ...and never for one that cannot enter it yet
ELITE_TOUGHNESS = 1.15
ELITE_CROWD = 1.2

ENDLESS_FIRST_LEVEL = 6
ENDLESS_LEVELS_PER_BAND = 1.7

RECOMMENDED_SHARE = 0.9  # of the expected team's power, as the briefing recommends it
TIME_STAR_SLACK = 1.25  # a time limit over the time that the stage should take
CHEST_SLACK = 1.2
KILL_STAR_SHARE = 0.8
RUSH_SHARE = 0.7  # of a stage's energy, to fill the rush bar


# What `balance --calibrate` measured: for each campaign and elite stage, the factor on its monsters' damage that
# lets a lineup at its recommended power come through with about the share of its hull that the check aims at.
STAGE_DAMAGE = json.loads(Path(__file__).with_name("stage_damage.json").read_text())
ANY_POWER = 9999999  # a power band that every player falls in


def at(knob, level):
    first, last = knob
    return first + (last - first) * min(max(level - 1, 0), curve.STAGES - 1) / (curve.STAGES - 1)


def firepower(level):
    return curve.team(level).damage if level else DREAM_FIREPOWER


def monster_hp(seconds, level):
    return max(1, round(seconds * firepower(level) * at(TOUGHNESS, level)))


def monster_damage(percent, level, fierce=True):
    """Nothing in the first battle does more than scratch the ship."""
    ferocity = at(FEROCITY, level) if fierce else 1
    damage = percent / 100 * curve.team(level).armour * ferocity if level else 1
    return max(1, round(damage)) if percent else 0


def ally_hp(percent, level, fierce=True):
    """Allies are worn down by the monsters' damage, so they are as much tougher as it is fiercer."""
    ferocity = at(FEROCITY, level) if fierce else 1
    return round(percent / 100 * curve.team(level).armour * ferocity)


def purse(level):
    """The unit in which monsters drop gold."""
    return curve.gold(level) / 200 if level else 0


def elite_level(stage):
    return max(ELITE_FIRST, stage + ELITE_LEAD)


def elite_factors(stage):
    """On hit points and on damage: an elite stage shares its monster rows with the campaign stage of its number."""
    level = elite_level(stage)
    return (round(ELITE_TOUGHNESS * firepower(level) / firepower(stage), 3),
            round(curve.team(level).armour / curve.team(stage).armour, 3))


def damage_bands(code, factor=1):
    """The stage row's power bands on its monsters' damage, when it has any."""
    factor = round(factor * STAGE_DAMAGE.get(code, 1), 3)
    return {"monsterDam": [[-ANY_POWER, ANY_POWER, factor]]} if factor != 1 else {}


def endless_level(band):
    return ENDLESS_FIRST_LEVEL + round((band - 1) * ENDLESS_LEVELS_PER_BAND)
