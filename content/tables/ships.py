"""The three motherships, their stations, skins and remoulds, and their skills in each battle."""

import curve
from battle.difficulty import elite_level
from catalog.shots import blast, circle

GUN_SECONDS, GUN_BURST = 1, 3
MISSILE_SECONDS = 3
SEAT_OFFSETS = [(151, -52), (64, 258), (8, -182), (14, 138), (-2, 6)]


def band_gate(level):
    """Stages to clear for a level of a unit that has 101."""
    return 13 if level <= 10 else min(80, 10 * ((level + 9) // 10))


def level_table(opening, thresholds, gate):
    return [opening] + [[threshold, gate(level)] for level, threshold in enumerate(thresholds, 2)]


def long_table(opening):
    return level_table(opening, curve.ramp([51, 102], [152050, 160050], 100), band_gate)


def short_table(second_gate):
    def gate(level):
        return second_gate if level == 2 else max(17, band_gate(2 * level - 1))

    return level_table([0, 6], curve.ramp([102, 204], [144050, 160050], 50), gate)


def control_table():
    thresholds = curve.ramp([340, 680, 1020, 1713], [400150, 480150], 30)
    return level_table([0, 0], thresholds, lambda level: 19 if level <= 3 else min(90, 20 + 10 * (level // 4)))


def layers(back, front, back_pos, front_pos):
    return {"back": back, "front": front, "backPos": back_pos, "frontPos": front_pos}


def skins():
    """The first two digits of a skin's number are its part, the last its variant."""
    rows = {}
    for k, art in enumerate((3, 1, 2)):
        rows[1101 + k] = {"lt": f"jdlt/lt{art}/jdlt", "ltPos": [(80, -70), (115, -80), (115, -80)][k]}
        rows[1201 + k] = {"gun": f"jd3p/3p{art}/jd3p", "gunPos": [(90, 212), (90, 212), (80, 212)][k]}
        rows[1301 + k] = {"p": layers(f"jdp/p{art}/back/jdp_2", f"jdp/p{art}/front/jdp",
                                      [(40, -198), (45, -198), (45, -198)][k], [(25, -185), (35, -185), (35, -185)][k])}
        rows[1401 + k] = {"mc": layers(f"mc/mc{art}/jd2_2.png", f"mc/mc{art}/jd2.png",
                                       [(42, 150), (32, 150), (42, 150)][k], [(-80, 255), (-106, 275), (-146, 275)][k])}
        rows[1501 + k] = {"repair": layers(f"rp/rp{art}/jd1_2.png", f"rp/rp{art}/jd1.png",
                                           [(-123, 43), (-93, 23), (-103, 23)][k],
                                           [(-166, 65), (-156, 65), (-166, 95)][k])}
        rows[1601 + k] = {"body": f"jd/body{art}/jd"}
        rows[1701 + k] = {"head": f"head/h{art}/jd_2.png", "headPos": [(-72, 255), (-98, 280), (-148, 280)][k]}
    return dict(sorted(rows.items()))


def ship(variant):
    art = {field: value for number, skin in skins().items() if number % 10 == variant for field, value in skin.items()}
    return {"type": 1, "equipMachinegun": "gun01", "equipBattery": "pao01", "equipCon": "zhukong01",
            "equipRepair": "xiufu01", "width": 300, "height": 550, "offsetx": 264, "offsety": 463, "hpRec": 0,
            "bones": [{"bone": "guajie", "offset": offset} for offset in SEAT_OFFSETS], "res": art,
            "shipHp": curve.HULL, "shipHpLv": long_table([0, 0]),
            "spartaAttack": curve.ramp([2, 3, 4], [1276, 1328], 51), "spartaSpeed": [1.5] * 51,
            "spartaLv": short_table(17), "spartaMode": [0] * 51, "spartaClear": [500, "task06"]}


def stations():
    levels = len(curve.MACHINE_GUN)
    return {
        "zhukong01": {"tpye": 1, "shipCon": curve.CONTROL, "conLvGold": control_table()},
        "xiufu01": {"tpye": 2, "hpRec": curve.REPAIR, "hpRecGold": short_table(10)},
        "gun01": {"tpye": 3, "gunPower": curve.MACHINE_GUN, "gunLvGold": long_table([0, 2]), "gunPos": (126, 43),
                  "gunCd": [GUN_SECONDS] * levels, "gunBullet": ["jiqiang_01"] * levels},
        "pao01": {"tpye": 4, "shellPower": curve.MISSILE, "shellLvGold": long_table([1000, 8]), "shellPos": (90, 0),
                  "shellCd": [MISSILE_SECONDS] * levels, "shellBullet": ["paodan_01"] * levels},
    }


def station_bullets():
    hit = {"effect": "jd3p_hit.xml"}
    return {
        "jiqiang_01": {"name": "机枪弹", "res": "res_jiqiang_01", "speed": 2200, "effectTime": 0.7, "Special": hit,
                       "quotiety": round(curve.STATION_SHARE * GUN_SECONDS / GUN_BURST, 3)},
        "paodan_01": {"name": "导弹", "type": "zhuizong", "res": "res_paodan_01", "speed": 800, "effectTime": 2,
                      "quotiety": curve.STATION_SHARE * MISSILE_SECONDS, "hitSound": "blast.wav",
                      "Special": hit | {"box": blast(180, "pd_boom.xml")}},
    }


def remould(part, names, skin_parts, icon, plus, gold, stages):
    return {"part": part, "ship": 1, "name": names.split(), "icon": [f"{icon}Ico.png"] * 3, "plus": [0, plus, 2 * plus],
            "res": [[100 * skin + variant for skin in skin_parts] for variant in (1, 2, 3)],
            "price": [[0, 0, 0], [gold, 200, gold // 100], [10 * gold, 500, gold // 10]],
            "passId": [curve.stage_id(stage) for stage in (0, *stages)], "vipLv": [0, 0, 3]}


REMOULDS = [
    remould(2, "粗铁轻机枪 真钢重机枪 合金机炮", [12], "machineGun", 0.08, 50000, (20, 50)),
    remould(3, "黄铜导弹台 真钢导弹台 合金导弹台", [13], "missile", 0.08, 50000, (20, 50)),
    remould(4, "简陋内饰 真皮装饰 奢华配置", [17, 14], "master", 0.08, 100000, (30, 60)),
    remould(5, "闷热修理仓 通风修理仓 制冷修理仓", [15], "repair", 0.1, 30000, (15, 35)),
    remould(6, "粗铁装甲 真钢装甲 合金装甲", [16, 11], "armoured", 0.1, 30000, (15, 35)),
]

EARLY_LASER = [824, 824, 912, 912, 1000, 1096, 1184, 1272, 1360, 1448, 1720, 1824, 1928]
ENDLESS_LASER = 17360
# In a duel the damage is a share of the combat power.
DUEL_LASER = 0.5
DUEL_SHIELD = 2000
SHIELD_SHARE = 0.3
ACTIVITY_STAGES = (8, 30, 60)


def laser_damage(stage):
    last = len(EARLY_LASER) - 1
    if stage <= last:
        return EARLY_LASER[stage]
    return 8 * round(EARLY_LASER[last] * (curve.team(stage).damage / curve.team(last).damage) ** 0.85 / 8)


def skills(damage, shield):
    return {"skillHurt": [1.5, damage, 10], "skillDefense": [10, shield, 10], "collide": [0.1, damage, 60],
            "collideSpeed": 2000, "returnSpeed": 300}


def skills_at(stage):
    # A shield without points stops exactly one hit.
    shield = 0 if stage < len(EARLY_LASER) else round(SHIELD_SHARE * curve.team(stage).armour)
    return skills(laser_damage(stage), shield)


def battle_skills():
    stages = {f"World{stage:02}": stage for stage in range(curve.STAGES + 1)}
    stages |= {f"World{stage}Full": stage for stage in (81, 88, 91, 100)}
    stages |= {f"EliteWorld{stage:02}": elite_level(stage) for stage in range(1, curve.STAGES + 1)}
    stages |= {f"WorldActivities{series}{difficulty}": stage
               for series in range(3) for difficulty, stage in enumerate(ACTIVITY_STAGES, 1)}
    duels = {f"Pvp{event:02}": skills(DUEL_LASER, DUEL_SHIELD) for event in range(1, 10)}
    return {key: skills_at(stage) for key, stage in stages.items()} | duels | {"Endless": skills(ENDLESS_LASER, 0)}


def pickup(first_time, again, **effect):
    return {"probability1": first_time, "probability2": again, **effect}


def tables():
    return {
        "MotherShip": {f"mother_{variant:02}": ship(variant) for variant in (1, 2, 3)},
        "MotherShipEquip": stations(),
        "MotherRes": skins(),
        "evolution": REMOULDS,
        "MotherShipSkill": battle_skills(),
        "MotherShipSkillProp": {
            "skill001": pickup(100, 100, propHurt=[0.2, 20]), "skill002": pickup(100, 100, powerUp=[20000, 20]),
            "skill003": pickup(100, 100, propDefense=[0.5, 20]), "skill004": pickup(80, 1, propHurt=[0.2, 20]),
            "skill005": pickup(3, 1, propHurt=[0.2, 20])},
        "Bullets": station_bullets(),
        "Bullet_Res": {"res_jiqiang_01": circle("jq.png", 16, width=60, height=30, offsetx=42, offsety=-1),
                       "res_paodan_01": circle("pd01.xml", 40), "res_laser_01": circle("beam_spark.png", 1)},
    }
