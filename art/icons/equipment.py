"""Equipment icons: a family's drawing in the materials of the item's grade."""

from icons import garments, weapons

FAMILIES = {
    "dao_w": weapons.sword, "gong_w": weapons.bow, "tong_w": weapons.hand_cannon, "shan_w": weapons.fan,
    "xiu_w": weapons.hammer, "fu_w": weapons.axe, "zhang_w": weapons.staff,
    "zhujiang_a": garments.plate_armour, "jiqiang_a": garments.gunner_vest, "paoshou_a": garments.blast_armour,
    "zhukong_a": garments.robe, "xiufu_a": garments.work_apron,
    "zhujiang_h": garments.gauntlet, "jiqiang_h": garments.shooting_glove, "paoshou_h": garments.bracer,
    "zhukong_h": garments.ring, "xiufu_h": garments.work_glove,
}
