"""Drop groups, and the draws and forge boxes that roll them."""

import curve
import loot
from catalog.items import CRAFTING, FAMILIES, METEORITES, SOULS, STARS, reward
from catalog.roster import GENERALS
from loot import even
from tables.shops import shelf_groups

# By the type of a forge box.
SLOTS = {1: "w", 2: "a", 3: "h"}


def tokens(codes, chance=loot.CERTAIN):
    return even([(f"jl_{code}", 1) for code in codes.split()], chance)


FORCE_GROUPS = {
    "shuguo_jh": tokens("pangtong liubei guanyu zhangfei zhaoyun huangzhong zhugeliang xushu fazheng"),
    "weiguo_jh": tokens("xuzhu zhangliao xiahoudun zhanghe caopi simayi xunyu jiaxu"),
    "wuguo_jh": tokens("huanggai ganning zhouyu lvmeng lusu"),
    "qunxiong_jh": tokens("diaochan dongzhuo huaxiong"),
    "shuguo_jh_100": tokens("pangtong guanyu zhangfei zhaoyun huangzhong xushu fazheng", 3000),
}


def draw_groups():
    groups = {}
    for star in STARS:
        groups[f"zb_{star}"] = even([(f"{family}_{star}", 1) for family in FAMILIES])
        groups[f"cl_{star}"] = even([(code, 3) for code in CRAFTING[star]])
        for slot in SLOTS.values():
            groups[f"zb_{slot}_{star}"] = even([(f"{family}_{star}", 1) for family in FAMILIES if family[-1] == slot])
    for star, count in ((1, 5), (2, 5), (3, 4)):
        groups[f"jl_{star}x"] = even([(general.token, count) for general in GENERALS.values() if general.star == star])
    return groups | {"yt_1x": even([(METEORITES[0], 5), (METEORITES[1], 2)])}


def expedition_groups():
    """Always gold and materials; from the later guards now and then equipment or tokens too."""
    def prize(star, chance):
        gear = [(f"{family}_{star + 1}", 1) for family in FAMILIES]
        return even(gear + [(general.token, 2) for general in GENERALS.values() if general.star == star], chance)

    gold = {f"gold{grade}": even([("gold", amount)]) for grade, amount in enumerate((1000, 1500, 3000, 6000, 10000), 1)}
    materials = {f"dh_cl_{star}_100": even([(code, 2) for code in CRAFTING[star]]) for star in (1, 2, 3)}
    return gold | materials | {"pvpchou": prize(1, 3000), "pvpchou2": prize(2, 6000)}


def drop_rows():
    ids = {"dl301": 40000301} | {code: 40001001 + k for k, code in enumerate(FORCE_GROUPS)}
    groups = {"dl301": even([(METEORITES[0], 1)], 1000)} | FORCE_GROUPS | draw_groups() | loot.groups()
    groups |= expedition_groups() | shelf_groups()
    return {code: {"id": ids.get(code, 40010000 + k),
                   "drop": [[*reward(item, count), threshold] for item, count, threshold in outcomes]}
            for k, (code, outcomes) in enumerate(groups.items())}


def draws():
    # A group that is listed twice is twice as likely.
    gold = ["zb_1"] * 4 + ["cl_1"] * 3 + ["cl_2", "yt_1x", "shuguo_jh", "wuguo_jh", "weiguo_jh"]
    diamond = ["zb_2"] * 3 + ["zb_3", "cl_3", "jl_1x", "jl_1x", "jl_2x", "jl_2x", "jl_3x"]
    return [
        {"id": 2001, "gold": 1500, "desc": "高级开启一次", "explain": "召唤低级将魂\n有几率得到将令", "freeTime": 0.1,
         "jhCode": [SOULS[0], 1], "dropGroup": [gold]},
        {"id": 2002, "gold": 12000, "desc": "高级开启十次", "explain": "召唤低级将魂\n必定获得1个精良装备\n有几率得到将令",
         "jhCode": [SOULS[1], 5], "dropGroup": [gold] * 9 + [["zb_3"]]},
        {"id": 3001, "diamonds": 200, "desc": "钻石开启一次", "explain": "召唤高级将魂\n有几率得到将令", "freeTime": 168,
         "jhCode": [SOULS[2], 1], "dropGroup": [diamond]},
        {"id": 3002, "diamonds": 1888, "desc": "钻石开启十次", "explain": "召唤高级将魂\n必定获得1个史诗或传说装备\n有几率得到将令",
         "jhCode": [SOULS[2], 5], "dropGroup": [diamond] * 9 + [["zb_4"] * 4 + ["zb_5"]]},
    ]


def forge_draws(kind, stages):
    """Mostly the star that the stage drops, and sometimes the next."""
    def groups(stage):
        return [f"zb_{SLOTS[kind]}_{loot.star_of(stage + ahead)}" for ahead in (0, 0, 0, loot.STAGES_PER_STAR)]

    return [[*groups(stage), curve.stage_id(stage)] for stage in stages]


def forge_box(kind, hours, first_stage, gold, diamond_step):
    return {"type": kind, "freetime": hours, "drop": forge_draws(kind, [first_stage, *range(10, 101, 10)]),
            "cost": gold, "costd": [diamond_step * k for k in range(1, 6)]}


def tables():
    return {
        "drop": drop_rows(),
        "EquipChest": {draw.pop("id"): draw for draw in draws()},
        "EquipShop": {
            "news": ["在这里，总能买到你想要的。", "花费钻石可以跨过限制买到高级货哦。", "买得越多花费越高哦~"],
            "forge": [forge_box(1, 72, 4, [3000, 6000], 30), forge_box(2, 24, 2, [1000, 3000], 15),
                      forge_box(3, 6, 2, [500, 1000], 5)]},
        "SwapShop": {
            "news": ["战场碎片别扔，我这儿都收。", "北伐走得越远，带回的碎片越多。"],
            "forge": [{"type": kind, "freetime": 0, "cost": [shards], "drop": forge_draws(kind, range(10, 81, 10))}
                      for kind, shards in ((1, 50), (2, 20), (3, 30))]},
    }
