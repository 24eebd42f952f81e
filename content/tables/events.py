"""The pages of the events hub: a function for each type, which yields that page's rows."""

from catalog.items import reward, rewards
from catalog.roster import GENERALS
from tables.shops import DIAMONDS_A_YUAN, PACK_PRICES


def recharge_rebates():
    sets = ((99, 1, "dao_w gong_w zhujiang_a zhujiang_h"), (299, 2, "dao_w zhujiang_a zhujiang_h"),
            (599, 2, "gong_w tong_w jiqiang_a jiqiang_h"), (999, 3, "shan_w zhukong_a zhukong_h"),
            (1599, 3, "tong_w fu_w paoshou_a paoshou_h"), (2999, 4, "dao_w zhujiang_a zhujiang_h"))
    for needed, star, families in sets:
        yield {"consume": needed, "equips": [reward(f"{family}_{star}") for family in families.split()]}


def vip_gifts():
    """The first five VIP levels have a gift; the higher ones are their own reward."""
    gold = [3000, 5000, 7000, 9000, 12000]
    for level in range(1, len(gold) + 1):
        grade, token = min(4, 1 + level // 3), "jl_zhugeliang" if level > 4 else "jl_huangzhong"
        yield {"vipLv": level, "diamonds": 100 * level, "gold": gold[level - 1],
               "materials": rewards(f"jh_{grade}x_02 5, yt_{grade}x_02 5, {token} {4 * level}")}


def level_rewards():
    for level, gifts in ((5, "gold 3000, jh_1x_02 5"), (10, "diamond 100, gold 5000, jh_2x_02 3"),
                         (15, "diamond 100, gold 8000, jl_huangzhong 10"), (20, "diamond 150, dao_w_2 1, yt_2x_02 5"),
                         (30, "diamond 200, gold 30000, jl_zhouyu 15"), (40, "diamond 250, zhujiang_a_3 1, jh_3x_02 5"),
                         (50, "diamond 300, gold 80000, jl_caocao 20"), (60, "diamond 400, dao_w_4 1, jh_4x_02 3"),
                         (80, "diamond 600, dao_w_5 1, jl_lvbu 30")):
        yield {"giftsLv": level, "playerLv": [level, rewards(gifts)]}


def meals():
    for hours in ([12, 14], [18, 20], [21, 23]):
        yield {"energyTime": hours, "energy": 60}


def login_rewards():
    for day, gifts in enumerate(("gold 5000, jh_1x_02 5", "diamond 100, jl_liubei 20", "gold 10000, dao_w_2 1",
                                 "diamond 100, jl_liubei 20", "gold 15000, yt_2x_02 10", "diamond 150, jh_3x_02 3",
                                 "diamond 200, jl_liubei 40"), 1):
        yield {"giftsLv": day, "landDays": [day, rewards(gifts)]}


def growth_fund():
    yield {"growthFundPrice": 1000, "vipLv": 2,
           "growthFund": [[10, 300], [20, 500], [30, 700], [40, 900], [50, 1100], [60, 1500]]}


def daily_discounts():
    offers = (("dao_w_2 1, jh_2x_02 5", 200), ("gong_w_2 1, yt_2x_02 10", 240), ("zhujiang_a_3 1, gold 20000", 300),
              ("jl_ganning 10, qh_2x_02 5", 400), ("shan_w_3 1, jh_3x_02 10", 480), ("jl_zhouyu 10, yt_3x_02 5", 800),
              ("dao_w_4 1, jl_zhugeliang 10", 1200))
    for day, (goods, price) in enumerate(offers, 1):
        yield {"recharge": 60 if day < 4 else 300, "equipsDiscount": [day, rewards(goods)],
               "equipsPrice": [price, price // 4]}


def hero_event():
    yield {"guns": GENERALS["lvbu"].id, "consume": 3000, "materials": rewards("jl_lvbu 80")}


def recharge_days():
    for days, goods, price in ((1, "jh_2x_02 10, yt_1x_02 20", 150), (3, "jl_diaochan 10, qh_2x_02 10", 800),
                               (5, "zhujiang_a_4 1, jh_3x_02 10", 900), (7, "jl_caocao 30, jh_4x_02 3", 2400)):
        yield {"CumuDay": [days, rewards(goods)], "equipsPrice": [price, price // 5]}


def ranking(prize):
    def rows():
        for places, size in (([1], 10), ([2], 7), ([3], 5), ([4, 10], 3), ([11, 50], 1)):
            yield {"rank": places, "gold": 10000 * size, "diamonds": 100 * size, "materials": [reward(prize, 4 * size)]}

    return rows


OWN, SHARED = 1, 2
# Scope, purchases a day (which only the server needs), price, goods.
LIMITED_BUYS = ((OWN, 3, 30, "jh_2x_02 10"), (OWN, 3, 50, "yt_2x_02 10, qh_1x_02 10"), (OWN, 1, 150, "jl_huangzhong 5"),
                (SHARED, 20, 280, "jl_simayi 5"), (SHARED, 10, 480, "dao_w_4 1"))


def limited_buys():
    for scope, _, price, goods in LIMITED_BUYS:
        yield {"buyType": scope, "consume": price, "materials": rewards(goods)}


def first_of_each_pack():
    for yuan in PACK_PRICES:
        yield {"rmb": yuan, "diamonds": DIAMONDS_A_YUAN * yuan, "recharge": DIAMONDS_A_YUAN * yuan}


# In the order of their types, with the stem of their rows' codes.
PAGES = {"recharge": recharge_rebates, "vip": vip_gifts, "level": level_rewards, "meal": meals, "login": login_rewards,
         "fund": growth_fund, "daily": daily_discounts, "hero": hero_event, "days": recharge_days,
         "rankA": ranking("jl_zhugeliang"), "rankB": ranking("jl_sunquan"), "rankC": ranking("jl_caocao"),
         "limited": limited_buys, "first": first_of_each_pack}


def row_id(kind, tier):
    return 1000 * kind + tier


def tables():
    limited = list(PAGES).index("limited") + 1
    return {"giftRecharge": [{"id": row_id(kind, tier), "type": kind, "code": f"{stem}{tier:02}", "giftsLv": tier} | row
                             for kind, (stem, page) in enumerate(PAGES.items(), 1)
                             for tier, row in enumerate(page(), 1)],
            "serverTerms": {"dayLimits": {row_id(limited, tier): limit
                                          for tier, (_, limit, *_) in enumerate(LIMITED_BUYS, 1)}}}
