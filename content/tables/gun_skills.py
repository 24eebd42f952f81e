"""What the generals fire: normal shots, charged skills, and the three skills that each of them learns.

The first skill improves the normal shot, the second sometimes fires something else, and the third strengthens the
charged skill and the team. That order matters: of two skills that choose a bullet, the later one wins.
"""

from dataclasses import replace

from catalog.roster import CROSSBOWMAN, GENERALS, ROVING_CROSSBOWMAN
from catalog.shots import Armoury, Style, circle, fan, straight

# The class that each level of the first, second and third skill needs.
CLASSES = ([1, 1, 1, 2, 2, 2, 4, 4, 4, 7, 7, 7, 11, 11, 11], [2, 2, 3, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14],
           [4, 6, 8, 11, 14])
GOLD = [800, 1200, 1800, 2600, 3600, 5000, 7000, 9500, 12500, 16000, 20000, 25000, 32000, 40000]
# A salvo deals what normal fire would in its own time, plus so many seconds.
SALVO_BONUS = 4
SUB_SHOT_DELAY = 0.1
# What each level of the third skill gives the team.
AURAS = {"allSpeed": ("全队射速", 0.01), "allRecEn": ("全队蓄力速度", 0.5), "allArmor": ("母舰装甲", 0.02),
         "allAttack": ("全队攻击", 0.01), "allRep": ("母舰修理", 0.03), "allGun": ("机枪伤害", 0.03),
         "allPao": ("导弹伤害", 0.03)}
CHARGE_A_FRAME = 20
# These skills' bullets have a buff row of their own for each level.
OWN_BUFFS = {("guanyu", 3): ("b_3_d", 15), ("guanyu", 4): ("b_4", 15), ("guanyu", 5): ("b_5_d", 5),
             ("zhaoyun", 3): ("b_3", 7)}


def style(general, name, look, attack=1, level=1):
    """`attack` is the number in the bullet's code: 1 normal, 2 charged, 3 to 5 the skills."""
    stem, levels = OWN_BUFFS.get((general.code, attack), ("", 0))
    if level <= levels:
        buff = f"buff_{general.code}_{stem}_{level}"
    else:
        strength = 3 if look == "2" else 1 + level // 8
        buff = "" if general.element == "plain" else f"buff_{general.element}_{strength}"
    plain_sound = "zf.wav" if general.code in ("liubei", "zhangfei") else "hit.wav"
    sound = f"{general.element}.wav" if buff and look == "2" else plain_sound
    return Style(general.code, general.type, name, look, sound, buff)


def charge_row(general, bullets):
    volleys = general.charged
    return {"bulletEnergy": 1800, "controlRecoverEnergy": CHARGE_A_FRAME, "recoverEnergy": CHARGE_A_FRAME,
            "equipSpeed": 0, "layer": 1, "bulletLimit": volleys.count, "xskillBullet": bullets,
            "bulletTime": [0] + [SUB_SHOT_DELAY] * (len(bullets) - 1), "xskillSpeed": volleys.seconds, "ratio": 0,
            "skillBgEff": "zglbj" if general.weapon in ("shan", "zhang") else "bj", "speedRatio": 0}


def charged_bullet(armoury, general, attack, level, gain=0):
    volleys = general.charged
    power = (SALVO_BONUS + volleys.count * volleys.seconds) / general.interval / (volleys.count * volleys.shots)
    look = replace(style(general, general.titles[1], "2", attack, level), stun=volleys.stun)
    return armoury.add(f"{general.code}_b_{attack}_{level}", volleys.shot, look, power * (1 + gain))


def skill_row(general, number, describe, level_texts, **effects):
    classes = CLASSES[number - 1]
    # A skill with few levels takes its prices from further up the list.
    stride = len(GOLD) // (len(classes) - 1)
    steps = range(stride - 1, len(GOLD), stride)
    return {"id": 300000 + 100 * general.type + number, "name": general.titles[number + 1], "describe": describe,
            "icon": f"{general.code}_{number}", "star": classes, "lvDes": level_texts,
            "lvPiece": [1 + step // 3 for step in steps], "lvCost": [GOLD[step] for step in steps], "diamond": 50,
            "gold": 0, **effects}


def levels(number):
    return range(1, len(CLASSES[number - 1]) + 1)


def sharper_shot(armoury, general, number, shot, describe, percent_a_level=2):
    name, attack = general.titles[number + 1], number + 2
    bullets = [armoury.add(f"{general.code}_b_{attack}_{level}", shot, style(general, name, "1", attack, level),
                           1 + percent_a_level * level / 100) for level in levels(number)]
    texts = [f"普通攻击 + {percent_a_level * level} %伤害" for level in levels(number)]
    return skill_row(general, number, describe, texts, replaceBullet=bullets)


def lucky_shot(armoury, general, number, first_chance=0.08, last_chance=0.15, first_power=2.5):
    name, attack = general.titles[number + 1], number + 2
    shots, texts = [], []
    for level in levels(number):
        chance = round(first_chance + (last_chance - first_chance) * (level - 1) / (len(levels(number)) - 1), 3)
        power = first_power * (1 + 0.04 * (level - 1))
        look = style(general, name, "2", attack, level)
        shots.append([armoury.add(f"{general.code}_b_{attack}_{level}", general.lucky, look, power), chance])
        texts.append(f"{100 * chance:.3g}%几率，威力{100 * power:.0f}%")
    return skill_row(general, number, f"普通攻击有几率改为放出{general.lucky.text}。", texts, chanceBullet=shots)


def mastery(armoury, charges, general):
    label, step = AURAS[general.aura]
    share = step / CHARGE_A_FRAME if general.aura == "allRecEn" else step
    codes = [f"{general.code}_xl_2_{level}" for level in levels(3)]
    for level, code in enumerate(codes, 1):
        bullet = charged_bullet(armoury, general, 5, level, gain=0.1 * level)
        charges[code] = charge_row(general, [bullet] * general.charged.shots)
    texts = [f"蓄力技 + {10 * level}%，{label} + {100 * share * level:.3g}%" for level in levels(3)]
    return skill_row(general, 3, f"强化「{general.titles[1]}」，上阵时提升{label}。", texts, storage=codes,
                     addBuff={general.aura: [round(step * level, 3) for level in levels(3)]})


def liubei_skills(armoury, charges, general):
    """His twin blades take the place of every normal shot, so they move his crossbowmen into the charged skill."""
    look = style(general, "召唤怪物子弹", "2")
    squad = ["liubei_b_2_1", armoury.add("liubei_b_2_2", ROVING_CROSSBOWMAN, look, 3),
             armoury.add("liubei_b_2_3", CROSSBOWMAN, look, 3)]
    for extra in (1, 2):
        charges[f"liubei_xl_2_{extra}"] = charge_row(general, squad[:extra + 1])
    blades = sharper_shot(armoury, general, 2, fan(2, straight(2500), 2),
                          "普通攻击改为双刃齐发，不再召来弩手；蓄力技召来的弩手更多。", percent_a_level=1)
    blades["storage"] = [f"liubei_xl_2_{1 + level // 8}" for level in levels(2)]
    return [lucky_shot(armoury, general, 1, 0.04, 0.06, first_power=4), blades]


def unit_shots(armoury):
    """What summoned units fire; the unit's own attack carries the strength."""
    for code, owner, name in (("liubei_b_2_z", "liubei", "弩手的箭"), ("xushu_b_3_d_1", "xushu", "连弩的箭")):
        armoury.add(code, straight(), style(GENERALS[owner], name, "1"), 1)


def own_sprites(armoury):
    """A few bullets have a shape of their own: those whose codes start with the prefix."""
    for prefix, code, picture, radius in (("liubei_b_2_z", "res_liubei_z", "liubei_1.xml", 14),
                                          ("liubei_b_4_d", "res_liubei_3", "liubei_1.xml", 26),
                                          ("liubei_b_3", "res_liubei_4", "liubei_2.xml", 1),
                                          ("liubei_b_2_3", "res_liubei_5", "liubei_2.xml", 1),
                                          ("guanyu_b_5_d", "res_guanyu_3", "guanyu_2.xml", 75)):
        armoury.sprites[code] = circle(picture, radius)
        for bullet, row in armoury.bullets.items():
            if bullet.startswith(prefix):
                row["res"] = code


def tables():
    armoury, charges, skills = Armoury(), {}, []
    for code, general in GENERALS.items():
        armoury.add(f"{code}_b_1", general.shot, style(general, "普通弹", "1"), 1)
        salvo = [charged_bullet(armoury, general, 2, 1)] * general.charged.shots
        charges[f"{code}_xl_2_0"] = charge_row(general, salvo)
        if code == "liubei":
            skills += liubei_skills(armoury, charges, general)
        else:
            skills += [sharper_shot(armoury, general, 1, general.shot, f"{general.shot.text}威力更大。"),
                       lucky_shot(armoury, general, 2), mastery(armoury, charges, general)]
    unit_shots(armoury)
    own_sprites(armoury)
    return {"Bullets": armoury.bullets, "Bullet_Res": armoury.sprites, "GunsStorage": charges,
            "gunSkill": {skill["id"]: skill for skill in skills}}
