"""Equipment, materials and recipes."""

import loot
from catalog import items
from catalog.items import CRAFTING, FAMILIES, IDS, METEORITES, SOULS, WHETSTONES
from catalog.roster import GENERALS

# The factor on an equipment's attributes at intensify levels 0 to 10.
INTENSIFY = [1, 1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2]
SHARES = ("speed", "gold")
ATTRIBUTES = ("atk", "speed", "repair", "gold", "gunPower", "shellPower", "HP")
# By star: the factor on prices and on intensify experience.
WORTH = {1: 1, 2: 3, 3: 8, 4: 20, 5: 50}
ADVANCE_GOLD = 220
QUALITY = {1: "军中制式", 2: "良工所造", 3: "名匠手笔", 4: "传世之作", 5: "神兵天成"}
# Crafting materials and star tokens are precious too: nothing tells them apart by their type.
SOUL, PRECIOUS, MOTHERSHIP = range(1, 4)


def sources(code):
    return {"dropId": loot.sources()[code]} if code in loot.sources() else {}


def recipe(family, star):
    gold = family.gold * WORTH[star]
    if star == 1:
        return [[code, count, gold] for code, count in family.recipe.items()]
    counts = {2: (1, 1, 3), 3: (1, 2, 2), 5: (1, 3, 1)}.get(family.type, (3, 1, 1))
    return [[code, count, gold] for code, count in zip(CRAFTING[star], counts)]


def attribute(name, base):
    if name in SHARES:
        return [round(base * factor, 3) for factor in INTENSIFY]
    # A single point is too little to grow.
    return [base if base == 1 else round(base * factor) for factor in INTENSIFY]


def equipment(code):
    line, star = code[:-2], int(code[-1])
    family, stats = FAMILIES[line], items.stats(code)
    row = {"code": code, "id": IDS[code], "name": family.names[star - 1], "desc": f"“{QUALITY[star]}。{family.motto}”",
           "res": "jtj" if code == "dao_w_1" else code, "color": star, "star": star, "max_lv": 10,
           **{name: attribute(name, stats.get(name, 0)) for name in ATTRIBUTES},
           "exp": [100 * level * WORTH[star] for level in range(1, 11)], "materialReturn": [[WHETSTONES[0], 0.8]] * 10,
           "equipLine": [f"{line}_{each}" for each in items.STARS], "price": [22 * WORTH[star]],
           "synthesis": recipe(family, star), **sources(code)}
    # The plainest sword and bow answer to no talent.
    if code not in ("dao_w_1", "gong_w_1"):
        row["type"] = family.type
    if star + 1 in CRAFTING:
        metal, gem, _ = CRAFTING[star + 1]
        gold = ADVANCE_GOLD * WORTH[star]
        row |= {"next": f"{line}_{star + 1}", "cost": [[code, 1, gold], [metal, 2, gold], [gem, 1, gold]]}
    return row


def material(code, text, kind, star, where, price, **uses):
    name, desc = text.split()
    return code, {"code": code, "id": IDS[code], "name": name, "desc": desc, "res": code, "color": star, "star": star,
                  "type": kind, "limit": 99999, "price": price, "exp": 0, "energy": price, "consumeGold": price,
                  "dropTask": where, "buy": 10 * price, "diamonds": max(1, price // 20), **sources(code), **uses}


def materials():
    currency = dict(limit=999999, energy=200, consumeGold=1, exp=1, strengThenCost=[10, 1])
    yield material(items.SHARDS, "战场碎片 战场上拾回的残片，可用来兑换装备、改造母舰。", PRECIOUS, 3, "北伐中原获得", 80,
                   **currency)
    yield material(items.ARENA_TOKENS, "猛将令 比武得胜的凭证，可在竞技商店兑换将令。", PRECIOUS, 3, "天下无双获得", 80,
                   res="mjl", **currency)

    for star, (code, grade, size) in enumerate(zip(SOULS, ("初阶", "中阶", "高阶", "顶阶"), (1, 5, 20, 100)), 1):
        yield material(code, f"{grade}武将之魂 沙场英魂所化，可使武将获得{100 * size}点经验。", SOUL, star,
                       "关卡，挑战，将魂召唤 获得", 20 * size, exp=100 * size, energy=50 * size, consumeGold=50 * size,
                       strengThenCost=[2 * size, 100 * size])
    for star, (code, name, size) in enumerate(zip(METEORITES, ("陨铁屑", "陨铁块", "陨铁锭", "陨铁之心"), (1, 3, 8, 20)), 1):
        yield material(code, f"{name} 天外落下的奇铁，可使母舰部件获得{100 * size}点经验。", MOTHERSHIP, star,
                       "关卡，精英关卡，商店 获得", 20 * size, energy=100 * size, consumeGold=60 * size)
    yield material(items.DEBRIS, "天祸残骸 从天际打落的机关残片，可使母舰部件获得50点经验。", MOTHERSHIP, 1,
                   "突破天际获得", 10, res="wg1", energy=50, consumeGold=30)
    for star, (code, name, size) in enumerate(zip(WHETSTONES, ("磨刀石", "淬火石", "百炼石"), (1, 5, 25)), 1):
        yield material(code, f"{name} 打磨兵甲的石料，可使装备获得{50 * size}点强化经验。", PRECIOUS, star + 1,
                       "关卡，商店 获得", 20 * size, strengThenCost=[50 * size, 100 * size])
    for star, tier in CRAFTING.items():
        for code, text in tier.items():
            yield material(code, text, PRECIOUS, star, "关卡，挑战 获得", 10 * WORTH[star],
                           strengThenCost=[10 * WORTH[star], 30 * WORTH[star]])
    for general in GENERALS.values():
        yield material(general.token, f"{general.name}将令 集齐后可招募{general.name}，也用于为其升星。", PRECIOUS,
                       general.star + 2, "精英关卡，挑战，将魂召唤 获得", 200, energy=100, consumeGold=100)


def tables():
    equip = {code: equipment(code) for code in items.EQUIPMENT}
    recipes = {code: {"code": code, "name": row["name"], "synthesis": row["synthesis"]}
               for code, row in equip.items()}
    return {"Equip": equip, "Material": dict(materials()), "equipSynthesis": recipes}
