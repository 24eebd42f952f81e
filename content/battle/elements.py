"""How monsters take the elements, and the buffs that carry them."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Temperament:
    heat: float = 0.3  # share of its hit points that it takes in heat before it explodes
    cold: float = 0.2
    insulation: float = 1
    frozen: float = 0.45  # share of its speed kept at the coldest
    explosion: float = 0.25
    crack: float = 0.06  # highest armour break, as a share of its hit points
    hardness: float = 1
    conduction: float = 1


TEMPERAMENTS = {
    "plain": Temperament(),
    "armoured": Temperament(insulation=0.6, crack=0.1, hardness=2),  # wind is the answer
    "fiery": Temperament(heat=0, cold=0.12, insulation=1.5, frozen=0.3),  # ice
    "frosty": Temperament(heat=0.18, cold=0, insulation=1.5, explosion=0.4),  # fire
    "conductive": Temperament(conduction=2),  # thunder
    "boss": Temperament(heat=0.06, cold=0.04, insulation=0.5, frozen=0.8, explosion=0.04, crack=0.004, conduction=0.6),
}

# Each element in five strengths, for the generals' bullets to choose from.
STRENGTHS = (0.05, 0.1, 0.15, 0.2, 0.3)
WIND_STRENGTHS = (0.02, 0.03, 0.04, 0.06, 0.08)

# A drum's pulse fills any container, whose limit then sets the rage by the monster's own level.
RAGE_PULSE = 99999

# Arena birds by level: heat limit, explosion, break limit, insulation.
ARENA_BIRDS = {
    13: (0.046, 0.274, 0.054, 1),
    18: (0.086, 0.517, 0.053, 1),
    23: (0.101, 0.615, 0.052, 0.5),
    28: (0.103, 0.629, 0.052, 0.5),
    33: (0.107, 0.657, 0.052, 0.5),
}

SUMMONED = {
    "temperature": {"DamTime": 1, "decay": 1, "frozen": 1, "insulation": 0, "negativeDamTime": 1, "negativeDecay": 0.2,
                    "negativeLimit": 0, "positiveDecay": 0.133, "positiveLimit": 0, "fireExplode": [140, 0]},
    "armorBreak": {"decay": 1, "decayNum": 0.4, "limit": 0.01, "limitTime": 6},
    "cap": {"discharge": 1.5, "radius": 100, "resistance": 1},
}


def holder(temperament, rage_limit):
    nature = TEMPERAMENTS[temperament]
    row = {
        "temperature": {
            "positiveLimit": nature.heat, "negativeLimit": nature.cold, "DamTime": 0.5, "negativeDamTime": 0.5,
            "insulation": nature.insulation, "decay": 1, "positiveDecay": 0.15, "negativeDecay": 0.15,
            "frozen": nature.frozen, "fireExplode": [140, nature.explosion],
        },
        "armorBreak": {"limit": nature.crack, "decayNum": 0.2, "decay": 3, "limitTime": 3, "hardness": nature.hardness},
        "cap": {"resistance": nature.conduction, "discharge": 1.5, "radius": 140},
    }
    if rage_limit:
        row["rage"] = {"limit": rage_limit, "decayNum": 0.25, "decay": 1}
    return row


def arena_holder(level):
    """Arena units cannot be chilled, and the stronger ones shrug off half of every element."""
    heat, explosion, crack, insulation = ARENA_BIRDS.get(level, ARENA_BIRDS[max(ARENA_BIRDS)])
    return {
        "temperature": {"DamTime": 0.5, "decay": 3, "frozen": 1, "insulation": insulation, "negativeDamTime": 0,
                        "negativeDecay": 0, "negativeLimit": 0, "positiveDecay": 0.05, "positiveLimit": heat,
                        "fireExplode": [0, explosion]},
        "armorBreak": {"decay": 3, "decayNum": 0.2, "hardness": insulation / 2, "limit": crack, "limitTime": 3},
        "cap": {"discharge": 1.5, "radius": 140, "resistance": 0.75 * insulation},
    }


def buffs():
    rows = {"buff_rage": {"type": 3, "rage": RAGE_PULSE}}
    for grade, (share, wind) in enumerate(zip(STRENGTHS, WIND_STRENGTHS), 1):
        rows[f"buff_fire_{grade}"] = {"type": 1, "temper": share}
        rows[f"buff_ice_{grade}"] = {"type": 1, "temper": -share}
        rows[f"buff_wind_{grade}"] = {"type": 2, "armorBreak": wind}
        rows[f"buff_thunder_{grade}"] = {"type": 4, "voltage": share}
    for level in range(1, 16):
        for skill in ("3_d", "4", "5_d"):
            rows[f"buff_guanyu_b_{skill}_{level}"] = {"type": 1, "temper": 0.1}
        rows[f"buff_zhaoyun_b_3_{level}"] = {"type": 2, "armorBreak": 0.04 if level <= 2 else 0.03}
    return rows
