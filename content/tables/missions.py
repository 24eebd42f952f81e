"""Daily missions, and the chains of story missions that follow the player's growth."""

from catalog.items import EQUIPMENT, rewards

DAILY, STORY = 1, 2
AMOUNTS = {"gold": "rewardGold", "diamond": "rewardDiamond", "energy": "rewardEnergy"}

# Id, task code, target, screen, "name description", rewards, further fields.
DAILIES = [
    (10011, 2, 10, "SelectScene1", "征战四方 通关任意普通关卡10次", "jh_1x_02 3", dict(playerExp=120)),
    (10021, 3, 3, "SelectScene2", "精英克星 通关任意精英关卡3次", "jh_2x_02 1", dict(playerExp=150)),
    (10031, 4, 3, "ActivityScene", "迎难而上 完成挑战关卡3次", "gold 1000", dict(playerExp=80)),
    (10051, 6, 10, "EndlessScene", "突破天际 进行突破天际10次", "gold 2000", dict(playerExp=100)),
    (10071, 9, 5, "LotteryScene", "将魂召唤 进行5次将魂召唤", "gold 1000", dict(playerExp=50)),
    (10171, 19, 1, "", "每日点卯 登上母舰，领取今日俸禄", "gold 2000, diamond 50", {}),
    (10091, 11, 3, "EnlistScene", "勤修武艺 升级武将技能3次", "gold 1000", {}),
    (10121, 14, 3, "ExpeditionScene", "北伐中原 进行3场北伐战斗", "gold 1000", dict(playerExp=100)),
    (10001, 1, 3, "", "礼尚往来 赠送好友体力3次", "energy 10", dict(playerExp=30)),
    (10061, 8, 1, "", "炉火正旺 合成1件装备", "gold 800", dict(playerExp=40, dropGoodsCode="cl_1")),
    (10081, 10, 1, "EnlistScene", "百尺竿头 提升武将等级1次", "gold 800", dict(playerExp=40)),
    (10101, 12, 1, "", "磨砺以须 强化装备1次", "qh_1x_02 2", dict(playerExp=60)),
    (10111, 13, 1, "MotherShipUpgradeScene", "坚船利炮 升级母舰部件1次", "yt_1x_02 3", dict(playerExp=60)),
    (10131, 15, 3, "", "天下无双 进行3场比武", "diamond 10, ws_01 30", dict(playerExp=100)),
    (10141, 16, 1, "", "开源有道 收获金矿1次", "energy 10", dict(playerExp=40)),
    (10151, 17, 1, "", "再接再厉 购买体力1次", "gold 2000", dict(playerExp=80, collide=1)),
    (10161, 18, 1, "", "招财进宝 用钻石购买金币1次", "diamond 10", dict(playerExp=80, dropEquipCode="zb_1")),
]

# Most of these bring tokens of the general who can be recruited from that stage on.
STAGE_GIFTS = {
    1: "gold 1000, jh_1x_02 2", 3: "diamond 50, jh_1x_02 3", 5: "diamond 200, zhujiang_a_1 1",
    9: "gold 3000, jl_lvmeng 10", 10: "diamond 100, energy 60", 12: "gold 4000, jl_huanggai 10",
    15: "diamond 50, jl_huangzhong 30", 18: "gold 6000, jl_xushu 20", 19: "gold 6000, jl_zhoutai 10",
    22: "diamond 80, jl_zhugeliang 40", 25: "gold 8000, jl_ganning 10", 26: "diamond 80, jl_pangtong 20",
    30: "diamond 150, jl_zhouyu 40, jl_lusu 10", 38: "gold 12000, jl_xuzhu 10", 40: "diamond 150, jl_sunquan 40",
    45: "gold 15000, jl_fazheng 10", 47: "gold 15000, jl_zhanghe 10", 50: "diamond 200, jl_xiahoudun 30",
    56: "gold 20000, jl_xunyu 20", 60: "diamond 200, jl_caocao 40", 69: "gold 30000, jl_huaxiong 10",
    70: "diamond 250, jl_diaochan 60", 80: "diamond 250, jl_simayi 40, jl_sunce 40", 90: "diamond 300, jl_guojia 40",
    100: "diamond 1000, jl_lvbu 80",
}


def mission(kind, code, texts, gifts, scene="", **fields):
    name, description = texts.split()
    row = {"missionClasses": kind, "type": code, "missionName": name, "missionDescription": description,
           "lvRequirements": 1, **fields}
    for item, count in rewards(gifts):
        if item in AMOUNTS:
            row[AMOUNTS[item]] = count
        else:
            row.setdefault("rewardEquipCode" if item in EQUIPMENT else "rewardGoodsCode", []).append([item, count])
    return row | ({"systemScene": scene} if scene else {})


def ladder(code, texts, goals, goal_field, scene="", item="", **fields):
    """One mission for each goal, each paying more than the last."""
    return [mission(STORY, code, texts.format(goal), f"gold {2000 * step}, diamond {20 * step}"
                    + (f", {item} {2 * step}" if item else ""), scene, **{goal_field: goal}, **fields)
            for step, goal in enumerate(goals, 1)]


def story_chains():
    yield [mission(STORY, 51, f"荡平天祸 通关普通关卡第{stage}关", gifts, "SelectScene1", taskNum=1,
                   tableCode=f"task{stage:02}") for stage, gifts in STAGE_GIFTS.items()]
    yield [mission(STORY, 52, f"深入虎穴 通关精英关卡第{stage}关", f"diamond {30 + stage}, jh_2x_02 {2 + stage // 5}",
                   "SelectScene2", taskNum=1, tableCode=f"elitetask{stage:02}")
           for stage in (1, 5, *range(10, 101, 10))]
    yield ladder(116, "摘星揽月 累计获得{}颗关卡星", (9, 30, 60, 120, 180, 240, 300), "taskNum", "SelectScene1")
    yield ladder(123, "声名鹊起 主角达到{}级", (10, 20, 30, 40, 50, 70), "typeNum", "SelectScene1", taskNum=1)
    yield ladder(101, "求贤若渴 拥有{}名武将", (2, 3, 5, 10, 15, 20, 30), "taskNum", "EnlistScene", "jh_2x_02")
    yield ladder(102, "将星闪耀 拥有1名{}星武将", (2, 3, 4, 5), "typeNum", "EnlistScene", "jh_3x_02", taskNum=1)
    yield ladder(104, "武库充盈 累计获得{}件装备", (10, 50, 150, 400), "taskNum", "SelectScene1", "qh_1x_02")
    yield ladder(105, "神兵利器 获得1件{}星装备", (2, 3, 4, 5), "typeNum", "LotteryScene", "qh_2x_02", taskNum=1)
    yield ladder(108, "更上层楼 在突破天际中到达第{}波", (10, 25, 50, 100, 150), "taskNum", "EndlessScene")
    yield ladder(107, "一飞冲天 在突破天际中获得{}分", (5000, 20000, 100000), "taskNum", "EndlessScene")
    yield ladder(110, "独占鳌头 在突破天际好友榜夺得{}次第一", (1, 5), "taskNum", "EndlessScene", typeNum=1)
    for code, name, part, levels in ((111, "运筹帷幄", "主控台", (3, 10, 20)), (112, "固若金汤", "装甲", (10, 30, 60)),
                                     (113, "炮火连天", "导弹台", (10, 30, 60)), (114, "枪林弹雨", "机枪台", (10, 30, 60)),
                                     (115, "生生不息", "维修台", (5, 15, 30))):
        yield ladder(code, f"{name} 将{part}升到{{}}级", levels, "typeNum", "MotherShipUpgradeScene", "yt_2x_02",
                     taskNum=1)
    yield ladder(201, "一掷千金 累计充值{}钻石", (60, 1000, 5000), "taskNum")


def daily(code, target, scene, texts, gifts, more):
    return mission(DAILY, code, texts, gifts, scene, taskNum=target, missionTime="daily", **more)


def tables():
    rows = {number: daily(*entry) for number, *entry in DAILIES}
    # A chain's order is the server's alone: it hands out each step once the one before is claimed.
    after = {}
    for chain_number, chain in enumerate(story_chains(), 1):
        for step, row in enumerate(chain, 1):
            number = 20000 + 100 * chain_number + step
            rows[number] = row
            if step > 1:
                after[number] = number - 1
    return {"Mission": rows, "serverTerms": {"storyAfter": after}}
