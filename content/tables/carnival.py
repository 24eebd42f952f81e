"""The opening week: each day has a recharge task and two themed groups."""

from typing import NamedTuple

import curve
from catalog.items import reward, rewards
from loot import FIRST_ELITE_ID

RECHARGE_GIFTS = [(100, "jl_huangzhong 10"), (300, "dao_w_3 1"), (500, "jl_zhouyu 15"), (800, "zhujiang_a_3 1"),
                  (1200, "jl_zhugeliang 20"), (1600, "dao_w_4 1"), (2000, "jl_lvbu 30")]
COLORS = {2: "绿", 3: "蓝", 4: "紫"}
PARTS = "装甲 机枪台 维修台 主控台 导弹台 冲角".split()
PART_LEVELS = [(3, 5, 10, 15, 20, 30)] * 2 + [(2, 3, 5, 8, 10, 15), (2, 3, 4, 5, 6, 7), (3, 5, 10, 15, 20, 30),
                                              (2, 3, 5, 8, 10, 15)]


class Theme(NamedTuple):
    stem: str
    name: str
    type: int
    prize: str
    goals: list  # (carnivalNum, text)


def counted(text, targets):
    return [([target], text.format(target)) for target in targets]


def qualified(text, pairs, word=str):
    return [([qualifier, target], text.format(target, word(qualifier))) for qualifier, target in pairs]


def stages(kind, first_id, numbers):
    return [([first_id + number], f"通过{kind}关卡第{number}关") for number in numbers]


DAYS = [
    (Theme("zhan", "过关斩将", 2, "jh_1x_02", stages("普通", curve.FIRST_STAGE_ID, (10, 15, 20, 25, 30, 40))),
     Theme("jiang", "名将之路", 3, "jh_2x_02", counted("任意武将达到{}级", (5, 10, 15, 20, 25, 30)))),
    (Theme("wu", "天下无双", 4, "ws_01", counted("比武积分达到{}", (50, 100, 200, 400, 700, 1000))),
     Theme("xing", "将星云集", 5, "jl_guanyu", counted("武将星级总和达到{}", (4, 6, 9, 12, 16, 20)))),
    (Theme("tian", "突破天际", 6, "yt_1x_02", counted("突破天际到达第{}波", (5, 10, 15, 20, 30, 40))),
     Theme("bing", "神兵在手", 7, "qh_1x_02",
           qualified("拥有{}件{}星装备", ((1, 5), (1, 15), (2, 3), (2, 10), (3, 1), (3, 5))))),
    (Theme("jing", "精英猎手", 8, "jl_zhaoyun", stages("精英", FIRST_ELITE_ID, (1, 3, 5, 10, 15, 20))),
     Theme("jie", "脱胎换骨", 9, "jh_2x_02",
           qualified("{}名武将进阶到{}色", ((2, 1), (2, 3), (2, 5), (3, 1), (3, 3), (4, 1)), COLORS.get))),
    (Theme("ji", "技高一筹", 10, "jl_zhangfei", counted("升级武将技能{}次", (3, 6, 10, 15, 25, 40))),
     Theme("jian", "坚船利炮", 11, "yt_1x_02",
           qualified("{1}达到{0}级", [(part, level) for part, levels in enumerate(PART_LEVELS, 1) for level in levels],
                     lambda part: PARTS[part - 1]))),
    (Theme("zhai", "摘星揽月", 12, "yt_2x_02", counted("累计获得{}颗关卡星", (30, 45, 60, 80, 100, 130))),
     Theme("qun", "群英荟萃", 13, "jh_2x_02",
           qualified("{}名武将达到{}级", ((10, 3), (10, 5), (20, 3), (20, 5), (30, 3), (30, 5))))),
    (Theme("li", "所向披靡", 14, "jl_zhugeliang", counted("战斗力达到{}", (800, 1200, 1800, 2500, 3500, 5000))),
     Theme("zhu", "威震天下", 15, "jh_3x_02", counted("主角达到{}级", (15, 20, 25, 30, 35, 40)))),
]
STEPS = 6
# These prizes come by the handful.
BULK = {"ws_01": 30, "jh_1x_02": 2, "yt_1x_02": 2}


def task(day, name, text, kind, goal, gifts):
    return {"name": name, "des": text, "type": kind, "carnivalNum": goal, "reward": gifts, "day": day, "duration": 24}


def themed_tasks(day, theme):
    for number, (goal, text) in enumerate(theme.goals, 1):
        step = (number - 1) % STEPS + 1
        money = reward("diamond", 10 * step) if step % 3 == 0 else reward("gold", 1500 * step)
        gifts = [money, reward(theme.prize, step * BULK.get(theme.prize, 1))]
        # A task is titled as it is coded: zhan1 is 过关斩将1.
        yield f"{theme.stem}{number}", task(day, f"{theme.name}{number}", text, theme.type, goal, gifts)


def tables():
    tasks, days = {}, []
    for day, (themes, (diamonds, gift)) in enumerate(zip(DAYS, RECHARGE_GIFTS), 1):
        gifts = rewards(f"gold {5000 * day}, {gift}")
        recharge = task(day, f"充值回馈{day}", f"充值{diamonds}钻石", 1, [diamonds], gifts)
        groups = [{f"chong{day}": recharge}, *(dict(themed_tasks(day, theme)) for theme in themes)]
        days.append({"day": day, "carnivalGroup": [list(group) for group in groups]})
        for group in groups:
            tasks |= group
    return {"carnival": [{"code": code} | row for code, row in tasks.items()], "carnivalMain": days}
