"""The named panels, titles and hints of the results: the chests' hints, the sweep's and the endless run's panels,
the reward popup's board and the buttons of the win's warning."""

from icons.currency import diamond, icon
from kit.buttons import button
from kit.captions import caption, headline, plaque
from kit.panels import band, panel


def resources():
    yield "data/stage/hitword.png", caption("点击宝箱领取奖励", 32)
    yield "data/stage/hitword3.png", caption("点击宝箱领取奖励，VIP可多开1个免费宝箱", 30)
    yield "data/stage/hitword4.png", caption("点击宝箱领取奖励，VIP可多开2个免费宝箱", 30)
    yield "data/stage/hitWord2.png", caption("可花费钻石继续开启宝箱", 32)
    yield "data/stage/hdwpBg.png", plaque("获得物品")
    # The win's warning before a stage beyond the lineup's power.
    yield "data/stage/strengthen.png", button("去强化", "jade", 200)
    yield "data/stage/fightOn.png", button("继续战斗", "red", 220)
    yield "data/stage/diamond.png", icon(diamond(), size=30)
    yield "data/endless/clearingBg.png", panel("night", 720, 440)
    yield "data/equipShop/popbase.png", panel("night", 200, 200)
    yield "data/equipShop/nameBg.png", band(400, 64, "#9c2428")
    yield "data/equipShop/equiptab2_zi.png", headline("恭喜获得", 40)
