"""The generals' rows: their numbers by level, class and star, their names and their prepared battles."""

import curve
from catalog import items
from catalog.roster import FORCES, GENERALS, ROLES

LEVELS = range(1, curve.MAX_LEVEL + 1)
# White, green, green +1, blue, ... orange +4.
CLASSES = [[color, plus] for color in range(1, 6) for plus in range(color)]
TOKENS_TO_RECRUIT = {1: 10, 2: 30, 3: 80}
TOKENS_TO_NEXT_STAR = [20, 50, 100, 150]
SEAT_BONUS = [0.05, 0.08, 0.12, 0.16, 0.2]
GOLD_AN_HOUR = [100, 160, 240, 350, 500]

# Factors on the average general.
BUILDS = {
    "zhujiang": curve.Stats(atk=1, defense=1.15, gunPower=0.8, shellPower=0.85, recovery=1),
    "jiqiang": curve.Stats(atk=1, defense=1, gunPower=1.4, shellPower=0.8, recovery=0.8),
    "paoshou": curve.Stats(atk=1, defense=0.95, gunPower=0.8, shellPower=1.4, recovery=0.8),
    "zhukong": curve.Stats(atk=1.1, defense=0.85, gunPower=1, shellPower=1, recovery=0.9),
    "xiufu": curve.Stats(atk=0.92, defense=1.05, gunPower=0.9, shellPower=0.9, recovery=1.6),
}
# Beside his weapon and his role's armour and hand gear, a general wears one of these weapons and other hand gear.
SIDE_ARMS = {"zhujiang": ("gong", "dao", "jiqiang"), "jiqiang": ("tong", "gong", "paoshou"),
             "paoshou": ("fu", "tong", "zhukong"), "zhukong": ("zhang", "shan", "xiufu"),
             "xiufu": ("xiu", "zhang", "zhujiang")}

ELEMENTS = {"fire": "火：灼烧敌人，过热时引爆四周。", "ice": "冰：冻伤敌人，使其减速。", "plain": "",
            "thunder": "雷：积蓄电荷，停火后波及四周。", "wind": "风：撕开护甲，此后每一击都更痛。"}
STYLES = {"jichu": "指定打击", "baozha": "范围爆破", "zhuizong": "自动追踪", "chuantou": "直线穿透", "fenlie": "分裂打击",
          "tanshe": "连续弹射", "shandian": "连锁闪电", "sanshe": "扇形散射", "huixuan": "回旋切割"}
SHOT_SOUNDS = {"dao": "slash", "gong": "arrow", "tong": "cannon", "shan": "magic", "xiu": "shot", "fu": "slash",
               "zhang": "magic"}

HERO_ATTR = {"guanyu": "攻击力 爆炸攻击", "zhangfei": "装甲 震慑攻击", "zhaoyun": "攻击速度 穿透攻击",
             "huangzhong": "导弹 远程狙击", "zhugeliang": "蓄力 连锁闪电", "pangtong": "修理 连环弹射",
             "xushu": "修理 机关召唤", "fazheng": "导弹 追踪攻击"}


def gear(general, grade):
    first_choice, second_choice, hands = SIDE_ARMS[general.role]
    side_arm = second_choice if first_choice == general.weapon else first_choice
    others = f"{general.role}_a", f"{general.role}_h", f"{side_arm}_w", f"{hands}_h"
    # The weapon is one class ahead of the rest.
    weapon = f"{general.weapon}_w_{min(5, curve.gear_star(grade + 1))}"
    return [weapon] + [f"{family}_{curve.gear_star(grade)}" for family in others]


def class_bonuses(sets):
    """Advancing consumes a set, and the general keeps what it gave."""
    total = dict.fromkeys(("atk", "atkSpeed", "HP", "gunPower", "shellPower", "repair"), 0)
    for worn in sets:
        yield list(total.values())
        for stats in map(items.stats, worn):
            total = {name: value + stats.get(name, 0) for name, value in total.items()}


def by_level(general, levels):
    columns = zip(*map(curve.general, levels))
    return {name: [round(value * factor) for value in column]
            for name, factor, column in zip(curve.Stats._fields, BUILDS[general.role], columns)}


def introduction(general):
    skill = general.titles[1]
    return f"发射{general.shot.text}。蓄力技「{skill}」放出{general.charged.shot.text}。{ELEMENTS[general.element]}"


def form(general, number):
    sets = [gear(general, grade) for grade in range(1, len(CLASSES) + 1)]
    row = {
        "id": general.id + number - 1, "type": general.type, "forceType": FORCES[general.force][0],
        "faction": ROLES[general.role], "star": general.star, "max_lv": curve.MAX_LEVEL, "next": 0,
        "resCode": f"{general.code}_1x_01_res", "xskill": f"{general.code}_xl_2_0",
        "attackSound": f"{SHOT_SOUNDS[general.weapon]}.wav", "xskillSound": "skill.wav",
        "introduce": introduction(general), "style": STYLES[general.shot.kind], "lvupMaterial": general.token,
        "powerType": 1, **by_level(general, LEVELS), "atkSpeed": [general.interval] * len(LEVELS),
        "lvexp": curve.GENERAL_EXP, "bullet": [f"{general.code}_b_1"],
        "color": CLASSES, "addNature": list(class_bonuses(sets)), "equip": sets,
        "advanced": [[[code, 1, 100 * grade * grade] for code in worn] for grade, worn in enumerate(sets, 1)],
        "starRadio": [[factor, 0, factor, factor, factor, factor] for factor in curve.STAR_FACTORS],
        "platform": [[ROLES[general.role], bonus] for bonus in SEAT_BONUS],
        "material": [[general.token, count] for count in TOKENS_TO_NEXT_STAR], "goldMine": GOLD_AN_HOUR,
    }
    return row | ({} if general.element == "plain" else {"property": general.element})


def recruitable_form(general):
    row = form(general, 1) | {"gunPlace": 1, "pieces": [items.IDS[general.token], TOKENS_TO_RECRUIT[general.star]]}
    return row | ({"passId": curve.stage_id(general.stage)} if general.stage else {})


def trial_form(general):
    """Has one level, and fights alike at every star."""
    return form(general, 2) | by_level(general, [curve.TRIAL_LEVEL]) | {
        "max_lv": 1, "atkSpeed": [general.interval], "lvexp": curve.GENERAL_EXP[:1],
        "starRadio": [[1, 0, 1, 1, 1, 1]] * len(curve.STAR_FACTORS)}


def names(general):
    speed = "快" if general.interval < 0.5 else "中" if general.interval < 0.75 else "慢"
    return {"name": general.name, "res": general.code, "res_xml": general.code, "hero_res": general.code,
            "attackSpeed": speed, "expert": general.shot.text, "force": FORCES[general.force][1],
            "gunstpye": STYLES[general.shot.kind], "nickname": general.titles[0], "xskillName": general.titles[1],
            "xskillDes": general.charged.count, "wordsOne": general.words[0], "wordsTwo": general.words[1]}


def first_skill(code):
    return 300001 + 100 * GENERALS[code].type


def trial(code):
    return {"guns": code, "star": "_101_x", "starLv": 5, "gradeIndex": 1, "gunskillId": first_skill(code),
            "gunskillLv": 3, "motherCode": "mother_03", "hpLv": 96, "batteryLv": 5, "conLv": 1, "gunLv": 5,
            "repairLv": 50, "world": "World00"}


def first_battle():
    team = "zhangfei", "zhouyu", "simayi", "liubei", "zhugeliang"
    return {"taskID": curve.stage_id(0), "motherCode": "mother_03", "hpLv": 96, "batteryLv": 6, "conLv": 5, "gunLv": 16,
            "repairLv": 50, "gunCode": [f"{code}_101_x" for code in team], "lv": [1] * 5, "gradeIndex": [1] * 5,
            "star": [1] * 5, "place": [1, 4, 2, 3, 5], "gunskillId": [first_skill(code) for code in team],
            "gunskillLv": [3] * 5}


def tables():
    guns = {f"{code}_101_1": recruitable_form(general) for code, general in GENERALS.items()}
    guns |= {f"{code}_101_x": trial_form(general) for code, general in GENERALS.items()}
    guns["zhangfei_105_1"] = form(GENERALS["zhangfei"], 5) | {"star": 5}
    return {
        "Guns": guns,
        "GunsRes": {f"{code}_1x_01_res": names(general) for code, general in GENERALS.items()},
        "HeroAttr": {code: dict(zip(("attr", "desc"), text.split()), name=GENERALS[code].name)
                     for code, text in HERO_ATTR.items()},
        "gunsTry": [trial(code) for code in GENERALS],
        "fristworld": [first_battle()],
    }
