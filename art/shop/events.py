"""The recharge events: a tab for each event, the rows' backgrounds and dividers, their buttons, plates and stamps."""

from icons.currency import energy, icon
from kit.buttons import button
from kit.captions import stamp
from kit.panels import band, panel, plate
from lib.palette import BRASS
from lib.picture import centered
from lib.svg import circle, ellipse, group, inked, rect, text

FOLDER = "data/rechargeActivety/"
TAB_SIZE = (190, 112)
ROW_SIZE = (920, 130)
# The words on each event's tab; the hero event has a screen of its own and no tab.
TABS = {1: ("累计充值", "gold"), 2: ("VIP礼包", "purple"), 3: ("冲级奖励", "jade"), 4: ("体力大餐", "orange"),
        5: ("累计登陆", "blue"), 6: ("成长基金", "gold"), 7: ("每日特惠", "red"), 9: ("累充特惠", "pink"),
        10: ("等级排行", "blue"), 11: ("战力排行", "red"), 12: ("充值排行", "gold"), 13: ("限时抢购", "orange"),
        14: ("首充加赠", "jade")}
# Meal pictures: a bowl in the meal's colour, and the meal's name across it.
MEALS = {"lunch": ("午餐", "#ffb347"), "dinner": ("晚餐", "#e2543f"), "nightSnack": ("夜宵", "#6f6ad8")}


def cover():
    """Dims every tab but the page's own."""
    width, height = TAB_SIZE
    return centered(width, height, rect(-width / 2 + 2, -height / 2 + 2, width - 4, height - 7, "#0c0814", 14,
                                        fill_opacity=0.55))


def meal(words, tone):
    bowl = inked(ellipse(0, 8, 34, 20, tone), width=2.5) + ellipse(0, -4, 30, 8, "#fff6dc")
    steam = "".join(inked(circle(x, -22 - abs(x) / 3, 5, "#ffffff"), width=1.2) for x in (-14, 0, 14))
    return centered(96, 96, group(bowl + steam, at=(0, -6)), text(words, 0, 34, 24, fit=90))


def resources():
    for kind, (words, ramp) in TABS.items():
        yield f"{FOLDER}recharge{kind}.png", button(words, ramp, *TAB_SIZE, size=30)
    yield f"{FOLDER}cover.png", cover()
    yield f"{FOLDER}rechargeBase.png", panel("row", *ROW_SIZE)
    yield f"{FOLDER}rechargeBase2.png", panel("row_dark", *ROW_SIZE)
    yield f"{FOLDER}rechargeLine.png", band(560, 4, "#b8894a", None)
    yield f"{FOLDER}rechargeLine2.png", band(560, 4, BRASS, None)
    yield f"{FOLDER}receive.png", stamp("已领取", "red", 32)
    yield f"{FOLDER}purchased.png", stamp("已购买", "jade", 32)
    yield f"{FOLDER}get.png", button("领取", "red", 150, 62)
    yield f"{FOLDER}buy.png", button("购买", "red", 150, 62)
    yield f"{FOLDER}recharge.png", button("充值", "gold", 150, 62)
    yield f"{FOLDER}plate.png", plate(190, 46)
    yield f"{FOLDER}priceBox.png", panel("inset", 250, 66)
    yield f"{FOLDER}energy.png", icon(energy())
    for name, (words, tone) in MEALS.items():
        yield f"{FOLDER}{name}.png", meal(words, tone)
    yield f"{FOLDER}fundBanner.png", panel("row_lit", ROW_SIZE[0], 110)
