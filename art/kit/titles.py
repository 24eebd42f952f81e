"""Title art and single-purpose buttons that screens name: panel titles, the game friends' title, the skill-point
title, the rename dialog's words, the enlist banner and level mark, the exchange pages' titles and the refresh
button."""

from kit.buttons import button
from kit.captions import caption, plaque, ribbon

EXCHANGE_TITLES = {"forge": "碎片锻造", "arena": "比武商店", "gold": "金币商店", "diamond": "钻石商店"}


def resources():
    yield "data/gunSkill/pointTitle.png", caption("技能点", 28)
    yield "data/enlist/unowned.png", ribbon("尚未招募", 300, 54)
    yield "data/enlist/lv.png", caption("Lv", 22)
    yield "data/modifyName/title.png", plaque("修改名称")
    yield "data/modifyName/newName.png", caption("新名称", 26)
    yield "data/changeIcon/title.png", plaque("更换头像")
    yield "data/friend/giftsTitle.png", plaque("好友赠送")
    yield "data/friend/title.png", plaque("游戏好友")
    for page, words in EXCHANGE_TITLES.items():
        yield f"data/exchange/title_{page}.png", plaque(words)
    refresh = button("刷新", "red", 200)
    yield "data/exchange/refresh.png", refresh
    yield "data/exchange/refresh_down.png", refresh.pressed()
