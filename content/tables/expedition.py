"""The expedition: fifteen guards on the road from Qishan to Luoyang."""

from battle.arena import SKILL_ROWS

FRAGMENT = 50001111

RULES = "\n".join((
    "汉祚倾颓四海分，", "出师一表泣孤臣。", "祁山六度旌旗卷，", "渭水千营鼓角闻。", "但使楼船平北土，", "还都洛邑慰先君。",
)) + "\n\n\n" + "\n\n".join((
    "1.每天可以北伐一次。",
    "2.击败任意一关的守将，\n都能获得一个宝箱。",
    "3.战斗中可以随时撤退，\n中途撤退不计胜负。",
    "4.宝箱掉落大量金币和战场碎片，\n偶尔还有装备、材料和将令。",
    "5.北伐可以重置回第1关，\nVIP等级越高，每天可重置越多次。",
))

# Type: background and seconds.
FIELDS = {1: ("map04", 180), 2: ("map06", 240), 3: ("map07", 300)}

OUTPOST = (1, [500, 1000], 10, ["gold2", "dh_cl_2_100"])
TOWN = (2, [1000, 2000], 20, ["gold3", "pvpchou", "dh_cl_2_100"])
PASS = (2, [1000, 2000], 25, ["gold3", "pvpchou", "dh_cl_2_100"])

# Name, building, type, the guard's power, fragments and further rewards.
STAGES = (
    ("祁山", "camp", 1, [500, 1000], 10, ["gold1", "dh_cl_1_100"]),
    ("上方谷", "camp", *OUTPOST),
    ("南安", "villages", *OUTPOST),
    ("天水", "villages", *OUTPOST),
    ("街亭", "camp", *OUTPOST),
    ("陈仓", "villages", *OUTPOST),
    ("安定", "villages", *OUTPOST),
    ("五丈原", "camp", *TOWN),
    ("扶风", "villages", *TOWN),
    ("咸阳", "villages", *TOWN),
    ("长安", "city", 3, [1500, 2500], 50, ["gold4", "pvpchou2", "dh_cl_3_100"]),
    ("潼关", "pass", *PASS),
    ("函谷关", "pass", *PASS),
    ("渑池", "villages", *PASS),
    ("洛阳", "city", 3, [2000, 3000], 50, ["gold5", "pvpchou2", "dh_cl_3_100"]),
)

PLACES = {
    "map1": [(221, 166), (362, 389), (608, 218), (841, 418), (1095, 221)],
    "map2": [(207, 433), (317, 315), (593, 307), (870, 326), (1126, 399)],
    "map3": [(239, 344), (471, 197), (620, 413), (877, 341), (1106, 143)],
}


def stage_row(order, name, building, kind, power, fragments, reward):
    background, seconds = FIELDS[kind]
    return {
        "order": order, "name": "\n".join(name), "passModel": f"{building}.png", "map": background, "time": seconds,
        "ratio": 1, "callAtk": 1, "callHp": 1, "callrepair": 1, "type": kind, "fightingRange": power,
        "propTask": SKILL_ROWS[order - 1], "pieceReward": [FRAGMENT, fragments], "reward": reward,
    }


def tables():
    rows = [stage_row(order, *stage) for order, stage in enumerate(STAGES, 1)]
    return {"crusade": {"desc": RULES, "number": 1, "crusade01": rows}, "crusadePos": PLACES}
