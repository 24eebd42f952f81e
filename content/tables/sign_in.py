"""The sign-in calendar of a whole year, and each month's cumulative boxes."""

from calendar import monthrange

from catalog.items import EQUIPMENT, SHARDS
from catalog.roster import GENERALS

LEAP_YEAR = 2024
# Day of the month: the VIP level that doubles its reward.
DOUBLED = {1: 1, 4: 2, 8: 3, 10: 4, 12: 5, 15: 5, 16: 6, 17: 6, 20: 7, 21: 7, 24: 8, 27: 9, 28: 10}
JANUARY_TOKENS = ["liubei", "caopi", "ganning", "huanggai"]
# The general whose tokens fill each month's boxes.
MONTHLY_GENERALS = "liubei liubei zhugeliang zhouyu sunquan diaochan caocao simayi sunce guojia lvbu liubei".split()
# Days signed, gold, diamonds, tokens, shards.
BOXES = [(1, 1000, 0, 0, 25), (7, 3000, 5, 0, 50), (15, 5000, 10, 2, 80), (21, 10000, 20, 5, 110),
         (28, 20000, 30, 10, 150)]


# The kinds of a day's reward: amounts of gold and diamonds, a star token, shards, an equipment.
GOLD, DIAMONDS, TOKEN, SHARD, EQUIP = 1, 2, 3, 4, 5


def day_reward(month, day):
    """[kind, amount] for gold and diamonds, [kind, [code, count]] for an item."""
    generals = JANUARY_TOKENS if month == 1 else [MONTHLY_GENERALS[month - 1], *list(GENERALS)[3 * (month - 2):][:3]]
    if day == 26:
        weapon = f"{GENERALS[generals[0]].weapon}_w_2"
        assert weapon in EQUIPMENT
        return [EQUIP, [weapon, 1]]
    cycle = [GOLD, 1000], [DIAMONDS, 5], [TOKEN, [f"jl_{generals[day // 4 % 4]}", 1]], [SHARD, [SHARDS, 50]]
    return cycle[(day - 1) % len(cycle)]


def calendar_day(month, day):
    row = {"dayCheckID": 90000 + 100 * month + day, "dayCheckDate": [month, day], "dayReward": day_reward(month, day)}
    return row | ({"rewardDoubleVip": DOUBLED[day]} if day in DOUBLED else {})


def boxes(month):
    for box, (days, gold, diamonds, tokens, shards) in enumerate(BOXES, 1):
        key = 8000 + 10 * month + box
        row = {"month": month, "type": box, "checkDays": days, "typeDesc": f"累计签到{days}天",
               "resetTime": "月末最后一天晚上23：59分", "reward01": gold, "reward04": [SHARDS, shards]}
        row |= {"reward02": diamonds} if diamonds else {}
        yield key, row | ({"reward03": [f"jl_{MONTHLY_GENERALS[month - 1]}", tokens]} if tokens else {})


def tables():
    months = range(1, 13)
    return {"dayCheck": [calendar_day(month, day) for month in months
                         for day in range(1, monthrange(LEAP_YEAR, month)[1] + 1)],
            "check": {key: row for month in months for key, row in boxes(month)}}
