"""Equipment icons: a family's drawing in the materials of the item's grade."""

from dataclasses import replace

from icons import garments, weapons
from icons.currency import icon
from icons.grades import GRADES

FAMILIES = {
    "dao_w": weapons.sword, "gong_w": weapons.bow, "tong_w": weapons.hand_cannon, "shan_w": weapons.fan,
    "xiu_w": weapons.sleeve, "fu_w": weapons.axe, "zhang_w": weapons.staff,
    "zhujiang_a": garments.plate_armour, "jiqiang_a": garments.gunner_vest, "paoshou_a": garments.blast_armour,
    "zhukong_a": garments.robe, "xiufu_a": garments.work_apron,
    "zhujiang_h": garments.bracer, "jiqiang_h": garments.thumb_ring, "paoshou_h": garments.mitt,
    "zhukong_h": garments.beads, "xiufu_h": garments.work_glove,
}
# Items whose names call for another drawing or another material than their family's and grade's.
OWN_DRAWINGS = {
    "zhujiang_h_5": garments.gauntlet, "jiqiang_h_3": garments.shooting_glove, "jiqiang_h_4": garments.ring,
    "paoshou_h_4": garments.gauntlet, "paoshou_h_5": garments.gauntlet, "zhukong_h_3": garments.compass,
    "zhukong_h_4": garments.armillary, "zhukong_h_5": garments.armillary, "xiufu_h_2": garments.pincer,
}
OWN_METALS = {
    "dao_w_2": "silver", "tong_w_1": "green", "fu_w_2": "iron", "zhujiang_a_1": "wood", "zhujiang_a_2": "iron",
    "zhujiang_a_4": "silver", "paoshou_a_1": "wood", "paoshou_a_2": "yellow", "paoshou_a_3": "red",
    "zhujiang_h_1": "wood", "jiqiang_h_1": "paper", "jiqiang_h_2": "jade", "jiqiang_h_4": "gold",
    "paoshou_h_5": "flame", "zhukong_h_1": "wood", "zhukong_h_2": "ice",
}
FILE_NAMES = {"dao_w_1": "jtj"}


def drawing(family, star):
    code, grade = f"{family}_{star}", GRADES[star]
    draw = OWN_DRAWINGS.get(code, FAMILIES[family])
    return grade.finished(draw(replace(grade, metal=OWN_METALS.get(code, grade.metal))))


def resources():
    for family in FAMILIES:
        for star in GRADES:
            code = f"{family}_{star}"
            yield f"data/icon/equip/{FILE_NAMES.get(code, code)}.png", icon(drawing(family, star))
