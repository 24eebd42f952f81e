"""The pictures of the dialogs that say that gold, diamonds or room in the bag have run out."""

from kit.buttons import button, with_pressed
from kit.captions import caption


def resources():
    yield from with_pressed("data/enlist/earn_money.png", "data/enlist/earn_money_down.png",
                            button("获取金币", "gold", 220))
    yield from with_pressed("data/equipShop/recharge.png", "data/equipShop/recharge_down.png",
                            button("去充值", "gold", 200))
    yield from with_pressed("data/LotteryScene/tidy.png", "data/LotteryScene/tidydown.png",
                            button("整理背包", "jade", 220))
    yield "data/equipShop/hit.png", caption("背包已满，请先整理背包！", 34)
