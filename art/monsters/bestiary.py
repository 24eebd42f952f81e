"""Every monster: its body, its livery and its scale. A variant costs one line."""

from dataclasses import replace

from effects.shapes import FROSTFIRE, GHOSTFIRE, WITCHFIRE
from lib.svg import linear
from monsters import beasts, bosses, engines, obstacles, riders, troops
from monsters.body import Livery

OBSIDIAN = linear("#645880", "#282038")
TEAL = linear("#6ce8e0", "#1c8498")

IRON = Livery()
CURSED = Livery(fire=WITCHFIRE)
CRIMSON = Livery(metal="red", cloth="gold", accent="orange", eye="#fff6d0")
KEG = Livery(metal="red", trim="iron")
SWIFT = Livery(metal=TEAL, accent="blue", eye="#fff080")
VIOLET = Livery(cloth="purple", accent="red", fire=WITCHFIRE)
BRONZE = Livery(metal="bronze", accent="jade")
VENOM = Livery(cloth="green", eye="#f060d8")
GILDED = Livery(cloth="gold", metal="gold")
REGAL = Livery(metal=OBSIDIAN, accent="gold", cloth="red", fire=WITCHFIRE)
GHOSTLY = Livery(metal=OBSIDIAN, trim="silver", cloth="jade", accent="green", eye="#6cf0a0", fire=GHOSTFIRE)
SPECTRAL = Livery(fire=GHOSTFIRE)
FROZEN = Livery(metal="blue", trim="silver", cloth="blue", accent="ice", eye="#40e0ff", fire=FROSTFIRE)
CHAOTIC = Livery(metal=OBSIDIAN, trim="purple", accent="pink", eye="#f8a0ff", fire=WITCHFIRE)
BLOODY = Livery(fire=("#8c1030", "#f04058", "#ffe0d8"))
BLAZING = Livery(accent="flame")
HAN = Livery(cloth="red", accent="jade", fire=FROSTFIRE)
SHU = Livery(cloth="jade", accent="blue", fire=FROSTFIRE)
ESCORT = replace(SHU, metal="jade")

MONSTERS = {
    "dl01": (beasts.sparrow, IRON, 1),
    "dl02": (beasts.sparrow, CRIMSON, 1.1),
    "DM01": (beasts.bat, SWIFT, 0.95),
    "DM02": (beasts.bat, IRON, 0.95),
    "ds01": (beasts.bull, IRON, 1),
    "ds02": (troops.cage, IRON, 1),
    "fd02": (beasts.crossbow_kite, IRON, 1),
    "fd03": (beasts.crossbow_kite, VIOLET, 1.13),
    "dfd01": (engines.rocket, IRON, 1),
    "swfd01": (engines.torpedo, GHOSTLY, 1),
    "missile": (engines.dart, IRON, 1),
    "bomb01": (engines.powder_keg, KEG, 1),
    "bomb02": (engines.sky_mine, IRON, 1),
    "bomb03": (engines.powder_keg, REGAL, 1.6),
    "zb01": (engines.puppet, IRON, 1),
    "zd01": (engines.thorn_ball, IRON, 1),
    "zdr01": (engines.bomber, IRON, 1),
    "sgbx01": (beasts.spider, IRON, 1),
    "wgbx01": (beasts.turtle, BRONZE, 1),
    "hd01": (troops.guard, IRON, 1),
    "hd_dun": (obstacles.tower_shield, IRON, 1),
    "jp01": (engines.turret, CURSED, 1),
    "wr01": (beasts.paper_crane, IRON, 1),
    "ysg01": (troops.ghost_lantern, SPECTRAL, 1),
    "kzg01": (troops.drummer, KEG, 1),
    "kzg02": (troops.drummer, REGAL, 1.22),
    "zl01": (troops.gourd, IRON, 1),
    "xl01": (engines.dragon_cannon, CURSED, 1),
    "xl_core": (obstacles.energy_core, IRON, 1),
    "ft01": (engines.airship, CURSED, 1),
    "heidong01": (obstacles.vortex, CURSED, 1),
    "heidong02": (obstacles.vortex, BLOODY, 1.2),
    "dave01": (beasts.hive, IRON, 1),
    "dave02": (beasts.hive, VENOM, 1),
    "dave03": (beasts.queen_hive, GILDED, 1.25),
    "feng01": (beasts.wasp, IRON, 1),
    "fxb01": (troops.ogre, IRON, 1),
    "zfsb01": (troops.axeman, CURSED, 1),
    "dqsb01": (troops.spearman, CURSED, 1),
    "zfsb02": (troops.loyal_axeman, HAN, 1),
    "dqsb02": (troops.loyal_spearman, HAN, 1),
    "zaw": (obstacles.boulder, IRON, 1),
    "zaw02": (obstacles.iron_gate, IRON, 1),
    "pz": (obstacles.meteor, IRON, 1),
    "zhebi01": (obstacles.trigram_screen, IRON, 1),
    "miwu01": (obstacles.fog, IRON, 1),
    "gd01": (beasts.gold_toad, IRON, 1),
    "foible": (obstacles.weak_point, IRON, 1),
    "zboss2_p": (engines.drone_gun, CURSED, 1),
    "boss_pao": (engines.tiger_gun, IRON, 1),
    "boss_gu": (engines.thunder_drum, IRON, 1),
    **{f"husong_{name}": (riders.escort(name), ESCORT, 1)
       for name in ("lvmeng", "zhugeliang", "ganning", "liubei", "xunyu")},
    "boss01": (bosses.eagle, IRON, 1),
    "boss02": (bosses.tower_ship, CURSED, 1),
    "boss03": (bosses.taotie, BRONZE, 1),
    "boss04": (bosses.thunder_god, IRON, 1),
    "boss05": (bosses.dragon, BLAZING, 1),
    "boss06": (bosses.eagle, FROZEN, 1.05),
    "boss08": (bosses.tower_ship, GHOSTLY, 1),
    "boss09": (bosses.taotie, CHAOTIC, 1.06),
    "boss10": (bosses.dragon, REGAL, 1.1),
    "zboss2_m": (bosses.yaksha, CURSED, 1),
    **{f"fan_{name}": (riders.rival(name), REGAL, 1.2)
       for name in ("zhangfei", "huanggai", "xunyu", "lusu", "huaxiong", "fazheng", "zhanghe")},
    "fan_diaochan": (riders.rival("diaochan"), REGAL, 1.48),
}

# The generals' summoned units fight on the player's side, so they face right.
SUMMONS = {"liubei_z01": troops.crossbowman, "xushu_z01": beasts.wooden_ox, "xushu_y01": engines.ballista,
           "pangtong_z01": beasts.phoenix}


def resources():
    for name, (draw, livery, scale) in MONSTERS.items():
        body = draw(livery)
        yield f"actor/monster/{name}", body.skeleton(scale)
        yield f"data/icon/monster/{name}.png", body.portrait(220, 200)
        yield f"data/icon/monstericon/{name}.png", body.head_icon(90)
        yield f"data/icon/monstericon/monster/{name}.png", body.head_icon(80)
    for name, draw in SUMMONS.items():
        yield f"actor/monster/{name}", draw(SHU).skeleton(faces_right=True)
