"""The Sparta rush: how much energy fills the bar, and what a hit pays."""

from battle import difficulty, stars
from battle.bestiary import KINDS

FIRST_STAGE = 7
SECONDS = 10

# Row number: (energy, gold).
EARLY_ROWS = {
    7: (710, 10), 8: (350, 10), 9: (585, 10), 10: (530, 10), 11: (900, 15), 12: (760, 15), 13: (1190, 15),
    14: (975, 16), 15: (1060, 17), 16: (1010, 18), 17: (645, 20), 18: (900, 22), 19: (1165, 25), 20: (1025, 27),
    21: (1375, 28),
}
DEFAULT_ROW = 11


def energy(waves):
    return sum(KINDS[name].energy for name in stars.spawned(waves))


def terms(number, waves):
    if number in EARLY_ROWS:
        return EARLY_ROWS[number]
    return 5 * round(difficulty.RUSH_SHARE * energy(waves) / 5), 28 + (number - max(EARLY_ROWS)) // 3


def stage_fields(number, waves):
    """An early stage whose own row asks for more than it offers takes the dearest early row that it can fill."""
    if number < FIRST_STAGE:
        return {"getgold": EARLY_ROWS[DEFAULT_ROW][1]}
    choice = number
    if number in EARLY_ROWS:
        budget = max(difficulty.RUSH_SHARE * energy(waves), min(need for need, _ in EARLY_ROWS.values()))
        if EARLY_ROWS[number][0] > budget:
            choice = max((row for row in EARLY_ROWS if EARLY_ROWS[row][0] <= budget), key=EARLY_ROWS.get)
    return {"sparta": f"spart_{choice}", "getgold": terms(choice, waves)[1]}


def rows(stages):
    table = {}
    for stage in stages[FIRST_STAGE - 1:]:
        need, gold = terms(stage.number, stage.waves)
        code = f"spart_{stage.number}"
        table[code] = {"acceptCond": need, "getgold": gold, "map": "spartaBg", "mapRes": "data/sparta/SpartaBG.xml",
                       "taskCode": code, "taskTime": SECONDS}
    return table
