"""One icon for each feature of the game and each battle prop, wherever a screen leads to it."""

from icons import currency, equipment, stuff, things
from icons.currency import icon
from kit import glyphs
from kit.buttons import icon_button, round_button
from kit.captions import caption
from lib.svg import group


def _marked(drawing, mark):
    return group(drawing, at=(-4, -3), scale=0.92) + group(mark, at=(27, 25))


def _crossed_swords():
    return group(equipment.drawing("dao_w", 3), scale=(-1, 1)) + equipment.drawing("dao_w", 2)


FEATURES = {
    "recruit": ("武将招募", _marked(things.helmet("gold"), glyphs.PLUS)),
    "train": ("武将升级", _marked(things.helmet("blue"), glyphs.UP)),
    "apparel": ("武将培养", equipment.drawing("zhujiang_a", 3)),
    "team": ("阵容", things.flag()),
    "missions": ("任务", things.scroll()),
    "recharge": ("充值", currency.diamond()),
    "gold_shop": ("兑换金币", currency.gold_heap()),
    "shop": ("商店", things.stall()),
    "ship": ("母舰升级", _marked(things.warship(), glyphs.UP)),
    "remould": ("母舰改造", _marked(things.warship(), group(things.wrench(), scale=0.5))),
    "challenge": ("挑战", things.target()),
    "intensify": ("装备强化", things.anvil()),
    "endless": ("突破天际", things.missile()),
    "summon": ("将魂召唤", stuff.soul("purple", 4)),
    "talents": ("主公天赋", things.book("jade", "策")),
    "arena": ("天下无双", _crossed_swords()),
    "expedition": ("北伐中原", things.flag("blue", "伐")),
    "mine": ("黄金矿洞", _marked(things.pickaxe(), group(currency.ingot(), scale=0.45))),
    "bag": ("背包", things.satchel()),
    "mail": ("邮件", things.letter()),
    "friends": ("好友", things.friends()),
    "ranking": ("排行", things.trophy()),
    "sign_in": ("签到", things.calendar()),
    "carnival": ("狂欢", things.lantern()),
    "gift": ("礼包", things.gift()),
    "first_recharge": ("首充", things.chest("red", opened=True)),
    "vip": ("VIP", things.crown()),
    "notices": ("公告", things.war_horn()),
    "bestiary": ("图鉴", things.book()),
}

# The victory box's shortcuts to what a stage has just opened.
SHORTCUTS = {"wjzm": "recruit", "wjsj": "train", "rw": "missions", "czzs": "recharge", "dhjb": "gold_shop",
             "shz": "ship", "tjp": "shop", "tz": "challenge", "zbqh": "intensify", "tptj": "endless", "jhzh": "summon",
             "gz": "remould", "zgtf": "talents", "txdy": "arena", "apparel": "apparel", "hjkd": "mine"}

PROPS = {"prop01": things.double_drop(), "prop02": things.revival(), "prop03": things.ram()}


def feature_button(name, size=96):
    """The feature's icon on a medallion, with its name."""
    words, drawing = FEATURES[name]
    return icon_button(round_button("", "night", 96).over(group(drawing, scale=0.78)), words, size)


def resources():
    for name, (_, drawing) in FEATURES.items():
        yield f"data/icon/feature/{name}.png", icon(drawing)
        yield f"data/icon/feature/{name}_button.png", feature_button(name)
    for file, name in SHORTCUTS.items():
        yield f"data/stage/newSystem/{file}.png", feature_button(name, 112)
    for name, drawing in PROPS.items():
        yield f"data/icon/prop/{name}.png", icon(drawing)
    # Under the props before a battle: any touch off the buttons starts it.
    yield "data/icon/prop/startHint.png", caption("点击任意处开始战斗", 28)
