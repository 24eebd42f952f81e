"""Player levels, global constants, the features that open along the campaign, and parts of random names."""

import curve

GLOBALS = {
    "code": "globle", "nextGas": 6, "buyGas": 120, "expansionCost": 50, "expansionNum": 5, "skillPoints": 20,
    "skillPointsCost": 15, "skillPointsRecovery": 10, "resetNum": 2, "resetCost": [50, 100], "buildDiamond": 500,
    "buildGold": 100000, "equipBagSize": 300, "itemBagSize": 300, "friendsMax": 20, "fristSkillPo": 5, "gasGift": 10,
    "gasInterval": 4, "honorLimit": 100000, "initialGas": 60, "joinCD": 24, "upgradeGas": 30,
}

# Function number: the stage that opens it.
FUNCTIONS = {1: 1, 2: 3, 3: 3, 4: 1, 5: 1, 6: 6, 7: 16, 8: 15, 9: 12, 10: 30, 11: 18, 12: 2, 13: 19, 14: 6, 15: 14,
             16: 1, 17: 12, 18: 10, 19: 6, 22: 20, 23: 10}

FAMILY_NAMES = "赵 李 王 张 刘 陈 孙 周 林 沈 诸葛 司马 夏侯 上官 慕容 东方 公孙 李 李".split()
GIVEN_NAMES = "凌云 长风 破军 子墨 星河 无忌 飞羽 惊鸿 听雨 若雪 青岚 望舒 天行 逐日 景明 怀远 云舟 知秋 千帆".split()

COST_TIER_ENDS = [10, 150, 1500, 9000, 54000, 270000]
# For each group: the entries of each tier, and the first step.
COST_GROUPS = [((5, 6, 9, 12, 15), 10), ((3, 3, 5, 6, 8), 50)]


def player_levels():
    # Levels 60 and 61 share their entries.
    steps = [*range(60), *range(59, 100)]
    return {"player": curve.PLAYER_EXP, "tankLimit": [60] + [61 + step for step in steps[1:]],
            "goldMineLimit": [500 + 250 * step for step in steps], "tankRecovery": [5] * len(steps),
            "addition": [[0] * 6] * 100}


def cost_tier(low, high, count, first_step):
    exps = [low + round((high - low) * (k / (count - 1)) ** 1.5) for k in range(count)]
    if low == COST_TIER_ENDS[0]:
        exps[1] = low + first_step
    top = COST_TIER_ENDS[-1]
    return [{"exp": exp, "lvup_cost": 10 * exp, "lvup_exp": following - exp, "sell": exp * 417680 // top}
            for exp, following in zip(exps, exps[1:] + exps[-1:])]


def tables():
    return {
        "Globle": GLOBALS,
        "player": player_levels(),
        "defenCoeff": {"hpCoeff": 15, "repairCoeff": 10},
        "function": [{"code": code, "type": number, "task": curve.stage_id(stage), "diamond": 200}
                     for code, (number, stage) in enumerate(FUNCTIONS.items(), 1)],
        "firstName": GIVEN_NAMES,
        "lastName": FAMILY_NAMES,
        "Cost": [[cost_tier(low, high, count, first_step)
                  for low, high, count in zip(COST_TIER_ENDS, COST_TIER_ENDS[1:], counts)]
                 for counts, first_step in COST_GROUPS],
    }
