"""The power curve: how things grow, and how strong a player's team is expected to be at each campaign stage.

The catalogue builds generals, equipment and the mothership on these lists, and the stages build their monsters on
`team(stage)`, so a change here moves both sides together.
"""

from functools import cache
from itertools import accumulate
from typing import NamedTuple

STAGES = 100
FIRST_STAGE_ID = 10000000
MAX_LEVEL = 100
# After the first ten stages, which give a level each.
LEVELS_PER_STAGE = 0.75


def stage_id(stage):
    return FIRST_STAGE_ID + stage


def ramp(head, tail, length):
    """A rising list of whole numbers that starts with `head`, ends with `tail` and has ever larger steps between."""
    count = length - len(head) - len(tail) + 1
    first, last = head[-1] - head[-2], tail[1] - tail[0]

    def steps(bend):
        return [first + (last - first) * ((k + 1) / (count + 1)) ** bend for k in range(count)]

    low, high = 0.01, 20
    for _ in range(60):
        bend = (low + high) / 2
        low, high = (bend, high) if sum(steps(bend)) > tail[0] - head[-1] else (low, bend)
    return head + [round(head[-1] + total) for total in accumulate(steps(bend))][:-1] + tail


class Stats(NamedTuple):
    atk: float
    defense: float
    gunPower: float
    shellPower: float
    recovery: float


# Generals. These are the numbers of an average one.
LEVEL_1 = Stats(atk=64, defense=300, gunPower=8, shellPower=12, recovery=9)
LEVEL_100 = Stats(atk=1180, defense=7976, gunPower=150, shellPower=220, recovery=240)
STAR_FACTORS = [1, 1.12, 1.27, 1.45, 1.7]
# What five pieces of one-star equipment give, and the factor on that by star.
GEAR_SET = Stats(atk=66, defense=190, gunPower=4, shellPower=5, recovery=4)
GEAR_FACTORS = [1, 1.5, 2.2, 3.2, 4.5]
CLASSES_PER_GEAR_STAR = 3
# A trial form fights like a general of this level, whatever its record says.
TRIAL_LEVEL = 30

# The mothership, by unit level.
HULL = ramp([30, 86, 142], [46877, 47822], 101)
MACHINE_GUN = ramp([1, 1, 2], [651, 664], 101)
MISSILE = ramp([2, 3, 5], [977, 996], 101)
REPAIR = ramp([2, 7, 11], [1914, 1993], 51)
CONTROL = [round(0.05 + 0.005 * k, 3) for k in range(31)]
# The damage a second that a station deals for each point of its power; aiming should decide a fight.
STATION_SHARE = 0.5

# The total experience that reaches each player level. Levels 60 and 61 are reached together.
PLAYER_EXP = ramp([0, 5, 10, 15, 21], [275929, 287929], 100)
PLAYER_EXP.insert(60, PLAYER_EXP[59])
# The total experience at which each level of a general is complete.
GENERAL_EXP = [3 * PLAYER_EXP[level] + 2 * level * level for level in range(1, MAX_LEVEL + 1)]


def general(level):
    share = (level - 1) / (MAX_LEVEL - 1)
    grown = 0.55 * share + 0.45 * share * share
    return Stats(*(low + (high - low) * grown for low, high in zip(LEVEL_1, LEVEL_100)))


def gear_star(grade):
    """The star of the equipment that a class asks for."""
    return (grade - 1) // CLASSES_PER_GEAR_STAR + 1


def level(stage):
    """The level of the player and of his generals on reaching a stage."""
    return round(min(stage, 10) + max(0, stage - 10) * LEVELS_PER_STAGE)


def required_level(stage):
    """A level gate. Through the opening, which the tutorial leads, first clears alone always pass it."""
    gate = max(1, level(stage) - 2)
    return min(gate, level_of(sum(player_exp(before) for before in range(1, stage)))) if stage <= 10 else gate


def level_of(exp):
    return sum(total <= exp for total in PLAYER_EXP)


# A level takes several wins, so that the energy that a level-up brings never pays for the battles that brought it: the
# road plays the opening stages about three times each, and each later one about ten times with its sweeps.
BATTLE_ENERGY = 6  # what a campaign battle costs
WINS_PER_LEVEL_OPENING = 3
WINS_PER_LEVEL = 10


def level_step(level):
    """The experience from reaching `level` to the next; 0 past the table."""
    return PLAYER_EXP[level] - PLAYER_EXP[level - 1] if level < len(PLAYER_EXP) else 0


def player_exp(stage):
    """The experience for a win, so that the road through the campaign keeps the player at `level`."""
    now = min(MAX_LEVEL - 2, level(stage))
    step = level_step(now) or level_step(now + 1)
    wins = WINS_PER_LEVEL_OPENING if stage <= 10 else WINS_PER_LEVEL / LEVELS_PER_STAGE
    return max(1, round(step / wins))


def general_exp(stage):
    """The same for each general of the lineup; souls make up the rest."""
    return 2 * player_exp(stage)


def gold(stage):
    """The gold for a win."""
    return 440 + 60 * stage


class Team(NamedTuple):
    level: int
    generals: int
    attack: int  # of the main gun, a second, on one target and without charged skills
    damage: int  # the same with both stations
    armour: int  # the mothership's hit points
    repair: int  # hit points restored every three seconds
    power: int  # the combat power that the screens show


def _team(level, generals, each, ship):
    hull, gun, missile, repair, control = ship
    attack = each.atk * (1 + control)
    stations = (gun + generals * each.gunPower if gun else 0) + (missile + generals * each.shellPower if missile else 0)
    armour = hull + generals * each.defense
    mending = repair + generals * each.recovery
    power = attack + gun + missile + generals * (each.gunPower + each.shellPower) + (armour + 10 * mending) / 15
    numbers = attack, attack + STATION_SHARE * stations, armour, mending if repair else 0, power
    return Team(level, generals, *map(round, numbers))


@cache
def team(stage):
    """The team that is expected at a campaign stage; 0 is the scripted first battle, and stages past 100 go on."""
    if stage == 0:
        return _team(1, 5, general(TRIAL_LEVEL), (HULL[95], MACHINE_GUN[15], MISSILE[5], REPAIR[49], CONTROL[4]))

    # Every set that was worn for a class is kept as that class's bonus; one set takes about nine stages to find.
    sets = min(15, (stage - 1) / 9)
    gear = sum(GEAR_FACTORS[gear_star(k + 1) - 1] * min(1, sets - k) for k in range(15) if k < sets)
    star = min(STAR_FACTORS[-1], 1 + 0.0045 * (stage - 1))
    base = general(min(MAX_LEVEL, level(stage)))
    each = Stats(*((own + gear * worn) * star for own, worn in zip(base, GEAR_SET)))

    def unit(values, opens_after):
        built = min(1, max(0, stage - 16) / 130)
        return values[round(built * (len(values) - 1))] if stage > opens_after else 0

    ship = unit(HULL, 0), unit(MACHINE_GUN, 2), unit(MISSILE, 8), unit(REPAIR, 6), unit(CONTROL, 5)
    generals = 1 + sum(stage > after for after in (2, 5, 9, 14))
    return _team(level(stage), generals, each, ship)
