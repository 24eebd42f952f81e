"""The three talent trees, and the instant-kill skills."""

ASSIST, GUARD, GENERAL = 1, 2, 3
TREES = {GUARD: ("mother", 1000), ASSIST: ("assist", 2000), GENERAL: ("general", 3000)}
LEVEL_CAP = 5
NEEDED_LEVEL = 2


def steps(step):
    return [round(step * level, 3) for level in range(1, LEVEL_CAP + 1)]


# Talent number, player level, "name description label", values, and the number of the talent that must come first.
TALENTS = {
    GUARD: [
        (1, 1, "致命射击 机枪攻击力 机枪伤害", [1, 3, 5, 7, 9, 11], None),
        (2, 1, "疯狂射手 机枪攻击速度 射速提升", steps(0.01), 1),
        (3, 1, "致命炮击 炮台攻击力 炮台伤害", [1, 2, 4, 8, 16, 32], 2),
        (4, 1, "快速装填 炮台攻击速度 射速提升", steps(0.01), 3),
        (5, 10, "主角光环 主控台攻击加成 主控台加成提升", steps(0.01), 4),
        (6, 10, "钢铁之心 母舰装甲 装甲提升", [50, 100, 150, 200, 250, 300], 5),
        (7, 10, "复苏之风 修复速度 修复速度提高", steps(0.01), 6),
        (8, 10, "妙手回春 每次修复量 修复量提高", steps(0.02), 7),
        (9, 20, "精打细算 母舰升级所需金币 花费降低", steps(0.03), 6),
        (10, 20, "能工巧匠 母舰改造所需资源 花费降低", steps(0.02), 9),
        (11, 20, "龙炮补给 激光道具出现几率 几率提升", steps(0.06), 3),
        (12, 20, "护盾补给 护盾道具出现几率 几率提升", steps(0.06), 6),
    ],
    ASSIST: [
        (25, 1, "论功行赏 通关获得的金币 金币增加", steps(0.02), None),
        (27, 1, "从容不迫 限时宝箱的时限 延长秒数", steps(2), None),
        (45, 1, "点石成金 金矿产量 产量提升", steps(0.03), None),
        (31, 10, "满载而归 活动关卡的金币 金币增加", steps(0.04), 25),
        (29, 10, "直上云霄 突破天际的得分 得分提升", steps(0.02), 27),
        (32, 20, "养精蓄锐 体力恢复所需时间 缩短至", [0.98, 0.96, 0.94, 0.92, 0.9], 45),
        (28, 20, "颗粒归仓 战斗中掉落的物品 数量增加", [1], 31),
    ],
    GENERAL: [
        (13, 1, "勤学苦练 武将攻击力 攻击提升", [2, 4, 7, 11, 16], None),
        (14, 1, "眼疾手快 武将攻击速度 射速提升", steps(0.01), None),
        (15, 1, "一鼓作气 武将蓄力速度 蓄力提升", steps(1), None),
        (41, 1, "铜筋铁骨 武将提供的装甲 装甲提升", steps(0.02), None),
        (43, 10, "弹如雨下 武将提供的机枪伤害 机枪提升", steps(0.02), 14),
        (42, 10, "雷霆万钧 武将提供的导弹伤害 导弹提升", steps(0.02), 13),
        (44, 10, "同舟共济 武将提供的修理量 修理提升", steps(0.02), 41),
        (22, 10, "人尽其才 武将的位置加成 加成提升", steps(0.04), 15),
        (21, 20, "刀斧精通 刀斧锤类装备的属性 属性提升", steps(0.02), 13),
        (19, 20, "弓炮精通 弓筒类装备的属性 属性提升", steps(0.02), 43),
        (17, 20, "法器精通 扇杖类装备的属性 属性提升", steps(0.02), 22),
        (18, 20, "甲胄精通 衣甲类装备的属性 属性提升", steps(0.02), 41),
        (20, 20, "护手精通 护手类装备的属性 属性提升", steps(0.02), 44),
    ],
}


def talents():
    for tree, rows in TALENTS.items():
        prefix, first_id = TREES[tree]
        ids = {number: first_id + place for place, (number, *_) in enumerate(rows, 1)}
        for number, player_level, texts, values, needs in rows:
            name, desc, unit = texts.split()
            code = f"{prefix}{ids[number] - first_id:02}"
            row = {"id": ids[number], "talent": number, "type": tree, "playerLv": player_level,
                   "levelCap": min(LEVEL_CAP, len(values)), "acton": values, "name": name, "desc": desc, "unit": unit,
                   "icon": f"{code}.png", "effect": desc}
            yield code, row | ({"preTalent": [ids[needs], NEEDED_LEVEL]} if needs else {})


def instant_kills():
    codes = [f"s_miaosha_{letter}_{number:02}"
             for letter, count in zip("abcde", (3, 4, 5, 5, 6)) for number in range(1, count + 1)]
    return {code: {"name": "秒杀", "desc": "秒杀", "type": 1, "arg": [200 + 10 * k]} for k, code in enumerate(codes)}


def tables():
    return {"talent": dict(talents()), "Skills": instant_kills()}
