"""Packs, cards, prices, the exchange shop's shelves and the VIP levels."""

from catalog import items
from catalog.items import CRAFTING, FAMILIES, METEORITES, SOULS, WHETSTONES
from catalog.roster import GENERALS
from loot import CERTAIN, even

GOLD_A_DIAMOND = 200
DIAMONDS_A_YUAN = 10
PACK_PRICES = [6, 30, 98, 198, 328, 648]
GOLD_PACKS = [(30, 0), (60, 5), (200, 10), (600, 15), (1000, 20), (5000, 25)]
VIP_RECHARGE = [0, 100, 300, 600, 1000, 2000, 3500, 6000, 10000, 15000, 25000]


def packs():
    return {"diamond": [{"cost": yuan, "value": DIAMONDS_A_YUAN * yuan, "bonus": 0} for yuan in PACK_PRICES],
            "money": [{"cost": cost, "value": cost * GOLD_A_DIAMOND * (100 + bonus) // 100, "bonus": bonus}
                      for cost, bonus in GOLD_PACKS]}


def props():
    texts = [("双倍掉落", "战斗中击毁天祸将得到双\n倍金币"), ("死亡复活", "战斗中守护者死亡后将重\n生并进行雷霆冲撞"),
             ("雷霆冲撞", "守护者施展雷霆冲撞，消\n灭前方路途上的天祸")]
    return [{"id": 1000 + kind, "code": f"prop{kind:02}", "type": kind, "name": name, "des": des, "limit": 9,
             "buyGold": [1000, 2000, 3000], "buyDiamonds": [10, 20, 30, 50]}
            for kind, (name, des) in enumerate(texts, 1)]


def shelf_code(item, count):
    """The drop row that gives so many of the item for sure."""
    return f"dh_{item}_{count}"


def slot(codes, count, price=None):
    """A shelf that holds one of the items, all equally likely. Each entry names the drop row that gives its goods; the
    arena page writes the slot's price between the code and the weight."""
    return [[shelf_code(code, count), *([] if price is None else [price]), round(CERTAIN * k / len(codes))]
            for k, code in enumerate(codes, 1)]


def tokens(star):
    return [general.token for general in GENERALS.values() if general.star == star]


def gear(star):
    return [f"{family}_{star}" for family in FAMILIES]


# The shelves of the diamond and gold pages, with the price of each slot, which only the server needs.
DIAMOND_SHELVES = [(SOULS[2:3], 3, 60), (METEORITES[2:3], 5, 80), (gear(3), 1, 150), (list(CRAFTING[4]), 3, 180),
                   (tokens(2), 5, 200), (tokens(3), 5, 360)]
GOLD_SHELVES = [(SOULS[:1], 5, 1000), (list(CRAFTING[1]), 4, 800), (WHETSTONES[:1], 5, 1500), (METEORITES[:1], 5, 1500),
                (gear(2), 1, 5000), (tokens(1), 2, 12000)]
# The arena page's slots carry their prices themselves.
PVP_SHELVES = [(SOULS[1:2], 3, 100), (list(CRAFTING[3]), 4, 300), (tokens(1), 5, 500), (tokens(2), 5, 750),
               (tokens(3), 5, 1500), (gear(5), 1, 3000)]
# Card type: the days that a purchase pays.
CARD_DAYS = {1: 30, 2: 7}


def stocked_shops():
    refreshes = {"frequencyRefresh": 6, "diamondRefresh": [50, 50, 100, 100, 150]}
    return {
        "diamondShop": refreshes | {"systemRefresh": [21], "exchange": [
            slot(codes, count) for codes, count, _ in DIAMOND_SHELVES]},
        "goldShop": {"frequencyRefresh": 6, "diamondRefresh": [10, 20, 30, 50, 80], "systemRefresh": [9, 21],
                     "exchange": [slot(codes, count) for codes, count, _ in GOLD_SHELVES]},
        "PVPshop": {"frequencyRefresh": 6, "tokenRefresh": [1, 5, 10, 20, 50], "systemRefresh": [9, 18, 21],
                    "exchange": [slot(codes, count, price) for codes, count, price in PVP_SHELVES]},
    }


def shelf_groups():
    """The drop rows that the shelves' entries name."""
    return {shelf_code(item, count): even([(item, count)])
            for codes, count, _ in DIAMOND_SHELVES + GOLD_SHELVES + PVP_SHELVES for item in codes}


def privileges(level):
    """Every column of a VIP level, with the line that describes it to those who have it."""

    def from_level(first, step):
        return round(max(0, level - first + 1) * step, 2)

    return [
        ("dayEnergy", min(6, level + 1 if level <= 2 else 2 + level // 2), "每日可购买体力{}次"),
        ("giveEnergy", level, "每日可多赠送好友体力{}次"),
        ("friendsNum", 5 * level, "好友上限增加{}人"),
        ("goldYield", from_level(1, 0.1), "金矿产量提高{:.0%}"),
        ("battleGold", from_level(1, 0.1), "战斗拾取金币提高{:.0%}"),
        ("warehouseEquip", from_level(2, 5), "装备仓库增加{}格"),
        ("warehouseMaterial", from_level(2, 5), "材料仓库增加{}格"),
        ("endlessNum", (level + 1) // 3, "突破天际奖励次数增加{}次"),
        ("chestTime", from_level(3, 2), "限时宝箱延长{}秒"),
        ("crusadeReset", (level + 1) // 4, "每日可重置北伐中原{}次"),
        ("dayDekaronReset", level // 4, "每日可重置挑战次数{}次"),
        ("perfectGold", from_level(4, 0.05), "通关金币提高{:.0%}"),
        ("endlessGold", from_level(5, 0.05), "突破天际金币提高{:.0%}"),
        ("endlessDebris", from_level(6, 0.05), "突破天际掉落提高{:.0%}"),
        ("endlessScore", from_level(7, 0.02), "突破天际得分提高{:.0%}"),
        ("chestDiamonds", from_level(7, 1), "限时宝箱多得{}钻石"),
        ("motherShipSkillCd", from_level(8, 0.1), "冲撞生效加快{:.0%}"),
        ("chestFreeNum", from_level(9, 1), "通关可多免费开启宝箱{}个"),
    ]


def vip(level):
    columns = privileges(level)
    lines = [text.format(value) for _, value, text in columns if value]
    if level == 2:
        lines.append("可购买成长基金")
    elif level > 2:
        # The panel has room for about nine lines, so higher levels list the newest privileges.
        lines = [f"包含VIP{level - 1}的全部特权", lines[0], *lines[-7:]]
    row = {name: value for name, value, _ in columns}
    return {"code": f"vip{level:02}", "vipLv": level, "recharge": VIP_RECHARGE[level], "goldBuy": min(1, level),
            "des": "\n".join(f"{number}、{line}" for number, line in enumerate(lines, 1)), "openEnergy": True,
            "openDekaronReset": row["dayDekaronReset"] > 0, "diamondDekaronReset": 50 if row["dayDekaronReset"] else 0,
            "pvpNum": 0, "openUpgrade": False, **row}


def first_recharge():
    gifts = items.rewards("dao_w_3 1, zhujiang_a_3 1, zhujiang_h_3 1, jl_guanyu 10, jl_zhangfei 10, jl_zhaoyun 10,"
                          "jl_huangzhong 10, jl_zhugeliang 10, energy 30, gold 10000")
    return [{"code": f"gift{place:02}", "id": 1000 + place, "place": place} | slot_reward(*gift)
            for place, gift in enumerate(gifts, 1)]


def slot_reward(item, count):
    """A first-recharge slot names its one reward by the field of its kind."""
    amounts = {"gold": "rewardGold", "diamond": "rewardDiamond", "energy": "rewardEnergy"}
    if item in amounts:
        return {amounts[item]: count}
    return {"rewardEquipCode" if item in items.EQUIPMENT else "rewardGoodsCode": [item, count]}


def gift_bundles():
    stacks = {"mate": [[items.IDS[code], 5] for code in (SOULS[0], METEORITES[0], WHETSTONES[0])]}
    gear_set = {"equip": [items.IDS[code] for code in ("dao_w_1", "zhujiang_a_1", "zhujiang_h_1")]}
    bundles = [(1, 1, {"gold": 10000}), (1, 2, {"diam": 1000}), (2, 1, {"gas": 10}), (3, 1, stacks), (4, 1, gear_set),
               (5, 1, {"gold": 10000, "diam": 1000, "gas": 10} | stacks | gear_set)]
    return [{"type": kind, "subtype": subtype, **contents} for kind, subtype, contents in bundles]


def tables():
    return stocked_shops() | {
        "Shop": packs(),
        "diamondCard": [{"type": 1, "cost": 25, "value": 100}, {"type": 2, "cost": 7, "value": 10}],
        "serverTerms": {"cardDays": CARD_DAYS,
                        "shelfPrices": {"diamondShop": [price for *_, price in DIAMOND_SHELVES],
                                        "goldShop": [price for *_, price in GOLD_SHELVES]}},
        "openToBuy": {"openState": True},
        "money": {"energy": [50, 50, 100, 100, 150, 150], "doubleGold": 20, "rebirth": 50, "skillDefense": 30,
                  "skillHurt": 30, "skillCollide": 30, "modifyName": 300},
        "combatProps": props(),
        "vip": [vip(level) for level in range(len(VIP_RECHARGE))],
        "rechargeFirst": first_recharge(),
        "giftExchange": gift_bundles(),
    }
