"""Every equipment and material, and the forms in which other tables name them."""

from typing import NamedTuple

from catalog.roster import GENERALS
from curve import GEAR_FACTORS

STARS = range(1, 6)
SHARDS, ARENA_TOKENS = "wj_01", "ws_01"
SOULS = [f"jh_{grade}x_02" for grade in range(1, 5)]
METEORITES = [f"yt_{grade}x_02" for grade in range(1, 5)]
DEBRIS = "mujian_1x_01"
WHETSTONES = [f"qh_{grade}x_02" for grade in range(1, 4)]

# Crafting materials by star. From two stars on they are a metal, a gem and something soft, in that order.
CRAFTING = {
    1: {"cl_tiekuai": "铁块 军中最常见的生铁，打什么都少不了它。", "cl_tongding": "铜锭 熔了旧钱铸成的铜锭，可做机括。",
        "cl_yingmu": "硬木 阴干三年的柘木，坚韧不裂。", "cl_cansi": "蚕丝 蜀地的春蚕丝，轻而耐磨。",
        "cl_wantie": "顽铁 怎么烧都不肯化的铁疙瘩。", "cl_jingshi": "晶石 从天祸残骸里剥出的发光石子。",
        "cl_xiongpi": "熊皮 鞣好的黑熊皮，挡风也挡箭。"},
    2: {"cl_jtk": "精铁块 反复锻打、去尽杂质的好铁。", "cl_qy": "青玉 温润的青玉，能稳住兵器里的灵气。",
        "cl_shujin": "蜀锦 寸锦寸金，刀剑难透。"},
    3: {"cl_bintie": "镔铁 西域传来的花纹钢。", "cl_manao": "赤玛瑙 握在手里，像一团不灭的火。",
        "cl_xipi": "犀皮 七层犀皮，强弩不入。"},
    4: {"cl_xuantie": "玄铁 通体乌黑，一小块就要两人抬。", "cl_mingzhu": "夜明珠 东海所产，夜里可照一帐。",
        "cl_tiancansi": "天蚕丝 水火不侵，十年才得一束。"},
    5: {"cl_xingsha": "星辰砂 流星燃尽后留下的金砂。", "cl_longjing": "龙晶 魔龙心口凝成的结晶。",
        "cl_fengyu": "凤羽 落在梧桐上的一根赤羽，触手犹温。"},
}


class Family(NamedTuple):
    type: int  # picks the talent: 1 blades and hammers, 2 armour, 3 hand gear, 4 bows and barrels, 5 charms
    stats: dict  # of the one-star item
    recipe: dict  # of the one-star item
    gold: int  # for each unit of that recipe
    names: list
    motto: str


def _family(kind, stats, recipe, gold, names, motto):
    return Family(kind, stats, {f"cl_{code}": count for code, count in recipe.items()}, gold, names.split(), motto)


FAMILIES = {
    "dao_w": _family(1, dict(atk=34, HP=30), dict(tiekuai=3, tongding=1), 55,
                     "精铁剑 百炼刀 古锭刀 七星宝刀 倚天剑", "锋从磨砺出。"),
    "gong_w": _family(4, dict(atk=32, repair=1, gunPower=2, HP=18), dict(yingmu=4), 55,
                      "桃木弓 铁胎弓 宝雕弓 麒麟弓 落日神弓", "挽弓当挽强。"),
    "tong_w": _family(4, dict(atk=33, shellPower=3, HP=18), dict(tiekuai=2, tongding=2), 55,
                      "竹火筒 青铜火铳 虎啸筒 霹雳炮筒 神火飞龙", "点火之前，先捂耳朵。"),
    "shan_w": _family(5, dict(atk=32, speed=0.02, HP=16), dict(yingmu=2, cansi=2), 55,
                      "蒲葵扇 白羽扇 铁骨扇 朱雀羽扇 七星八卦扇", "轻摇之间，胜负已定。"),
    "xiu_w": _family(1, dict(atk=31, repair=2, HP=22), dict(yingmu=2, wantie=2), 55,
                     "木柄铁锤 八棱锤 紫金锤 擂鼓瓮金锤 天工神锤", "修得了船，也砸得了敌。"),
    "fu_w": _family(1, dict(atk=36, HP=22), dict(tiekuai=4), 55,
                    "樵夫斧 开山斧 宣花斧 贯石斧 刑天钺", "没有一斧解决不了的事。"),
    "zhang_w": _family(5, dict(atk=30, repair=2, shellPower=2, HP=18), dict(yingmu=3, jingshi=1), 55,
                       "藜木杖 青玉杖 九节杖 引雷杖 太平仙杖", "杖头一点，风云变色。"),
    "zhujiang_a": _family(2, dict(HP=120), dict(tiekuai=2, xiongpi=2), 50,
                          "皮札甲 鱼鳞甲 明光铠 白银狮子铠 兽面吞头铠", "主将不倒，军心不乱。"),
    "jiqiang_a": _family(2, dict(HP=95, gunPower=2), dict(xiongpi=3, tongding=1), 50,
                         "射手短褂 轻皮甲 锁子甲 飞羽轻铠 追风战衣", "轻一分，就快一分。"),
    "paoshou_a": _family(2, dict(HP=95, shellPower=3), dict(xiongpi=2, wantie=2), 50,
                         "防火围裙 藤甲 火浣战袍 玄铁重铠 炎神甲", "炮手的衣裳，总带着焦味。"),
    "zhukong_a": _family(2, dict(HP=90, atk=4), dict(cansi=3, jingshi=1), 50,
                         "青布袍 蜀锦袍 鹤氅 八卦仙衣 星河法袍", "运筹于帷幄之中。"),
    "xiufu_a": _family(2, dict(HP=95, repair=3), dict(cansi=2, xiongpi=2), 50,
                       "工匠布衣 百宝褡裢 墨家工服 天工甲 鲁班神衣", "每个口袋里都有用得上的东西。"),
    "zhujiang_h": _family(3, dict(HP=32, gold=0.01, repair=1), dict(xiongpi=2, tongding=2), 40,
                          "皮护腕 铜护臂 虎头护臂 蟠龙护臂 霸王臂铠", "令旗所指，三军所向。"),
    "jiqiang_h": _family(3, dict(HP=18, gunPower=3), dict(xiongpi=2, tiekuai=2), 40,
                         "骨扳指 青玉扳指 连弩手套 鹰眼指环 后羿之韘", "扣得稳，才打得准。"),
    "paoshou_h": _family(3, dict(HP=18, shellPower=4), dict(wantie=3, xiongpi=1), 40,
                         "粗麻手套 铁掌套 火浣手套 轰雷铁手 祝融之握", "炮膛再烫也不撒手。"),
    "zhukong_h": _family(3, dict(HP=18, speed=0.02, gunPower=1), dict(jingshi=2, cansi=2), 40,
                         "木念珠 晶石手串 司南腕轮 浑天镯 璇玑玉衡", "分毫之差，尽在掌握。"),
    "xiufu_h": _family(3, dict(HP=18, repair=3), dict(wantie=2, yingmu=2), 40,
                       "木匠护指 铁钳手 机关手 巧工臂 补天手", "没有修不好的船。"),
}

EQUIPMENT = [f"{family}_{star}" for star in STARS for family in FAMILIES]
MATERIALS = [SHARDS, ARENA_TOKENS, *SOULS, *METEORITES, DEBRIS, *WHETSTONES,
             *(code for tier in CRAFTING.values() for code in tier), *(general.token for general in GENERALS.values())]

_FIRST_IDS = {"wj": 50001111, "ws": 50001112, "jh": 50100001, "yt": 50200001, "qh": 50300001, "cl": 50400001,
              "jl": 50500001, "mujian": 50600001}
IDS = {code: 70000001 + k for k, code in enumerate(EQUIPMENT)} | {
    code: first + k for prefix, first in _FIRST_IDS.items()
    for k, code in enumerate(code for code in MATERIALS if code.startswith(prefix))}


def stats(code):
    """What an equipment gives before it is intensified."""
    family, star = code.rsplit("_", 1)
    factor = GEAR_FACTORS[int(star) - 1]
    return {name: round(value * factor, 3 if value < 1 else None) for name, value in FAMILIES[family].stats.items()}


AMOUNTS = ("gold", "diamond", "energy")


def reward(item, count=1):
    """So many of "gold", "diamond", "energy", an equipment or a material: [item, count]."""
    if item not in AMOUNTS and item not in IDS:
        raise KeyError(f"no item {item}")
    return [item, count]


def rewards(text):
    """From a text such as "gold 500, jh_1x_02 3"."""
    return [reward(item, int(count)) for item, count in (entry.split() for entry in text.split(","))]
