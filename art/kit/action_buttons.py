"""Picture buttons whose words are in the art, for the screens whose buttons have no pictures named: the briefing
and its props, the chapter map's difficulty, the renames, the mail, exchange and take-off, the endless start,
summoning, the roster cards, talents, the lineup's save, the defeat hint's shortcuts, the sign-in and carnival claims,
first recharge, the VIP panel, the hero top-up page, friends, the arena lobby, the legions, the exchange shop, the
remould page and the story's skip; and the pictures that go with them (the monster book's and the friends' titles, the
hero top-up page's light)."""

from kit.buttons import button, round_button, with_pressed
from kit.captions import headline, plaque
from kit.lights import rays
from lib.palette import INK
from lib.svg import circle, group, rect

# Normal picture, pressed picture, words, style, width, height.
WORDED = [
    ("data/ready/sweep", "扫荡", "jade", 200, 72),
    ("data/ready/sweepRepeat", "连续扫荡", "jade", 200, 72),
    ("data/ready/sweepThree", "扫荡三次", "jade", 200, 72),
    ("data/ready/strengthen", "去强化", "jade", 200, 72),
    ("data/ready/book", "怪物图鉴", "blue", 160, 56),
    ("data/ready/propBuy", "购买", "jade", 140, 56),
    ("data/mail/receive", "领取", "gold", 140, 56),
    ("data/mail/receiveAll", "全部领取", "red", 220, 72),
    ("data/common/exchange", "兑换", "gold", 200, 72),
    ("data/popUpBox/takeOff", "卸下", "jade", 200, 72),
    ("data/enlist/equipBest", "一键装备", "jade", 160, 60),
    ("data/enlist/classUp", "进阶", "red", 160, 60),
    ("data/enlist/starUp", "升星", "red", 140, 56),
    ("data/endless/start", "开始挑战", "red", 240, 80),
    ("data/stage/skipTalk", "跳过", "blue", 120, 52),
    ("data/LotteryScene/drawOne", "召唤一次", "red", 200, 72),
    ("data/LotteryScene/drawTen", "召唤十次", "jade", 200, 72),
    ("data/LotteryScene/roster", "武将", "blue", 140, 56),
    ("data/newbie/recruitBtn", "武将", "jade", 160, 56),
    ("data/newbie/forgeBtn", "将魂召唤", "jade", 160, 56),
    ("data/newbie/baseBtn", "兑换商店", "jade", 160, 56),
    ("data/sign/claim", "领取", "gold", 200, 72),
    ("data/carnival/claim", "领取", "gold", 140, 56),
    ("data/topUpActivities/pay", "充值", "red", 200, 72),
    ("data/topUpActivities/get", "领取", "gold", 200, 72),
    ("data/select/elite", "精英关卡", "gold", 160, 56),
    ("data/select/normal", "普通关卡", "jade", 160, 56),
    ("data/enlist/recruit", "招募", "red", 140, 56),
    ("data/enlist/try", "试用", "jade", 140, 56),
    ("data/genius/learn", "学习", "red", 140, 56),
    ("data/genius/reset", "重置", "gold", 140, 56),
    ("data/team/save", "保存阵容", "red", 200, 72),
    ("data/firstRecharge/pay", "去充值", "red", 240, 80),
    ("data/firstRecharge/receive", "领取", "gold", 240, 80),
    ("data/modifyName/rename", "改名", "jade", 140, 56),
    ("data/shop/vipRecharge", "充值", "red", 140, 56),
    ("data/friend/search", "搜索", "blue", 130, 56),
    ("data/friend/recommend", "推荐好友", "jade", 130, 56),
    ("data/friend/cancelDelete", "取消", "jade", 130, 56),
    ("data/friend/refresh", "换一批", "jade", 130, 56),
    ("data/friend/add", "添加", "red", 120, 52),
    ("data/friend/give", "赠送", "gold", 120, 52),
    ("data/UnparalleledReadyScene/combatLogBtn", "战报", "jade", 140, 56),
    ("data/UnparalleledReadyScene/rankingBtn", "排行", "jade", 140, 56),
    ("data/UnparalleledReadyScene/rulesBtn", "规则", "blue", 140, 56),
    ("data/UnparalleledReadyScene/shopBtn", "商店", "gold", 140, 56),
    ("data/UnparalleledReadyScene/refreshBtn", "换一批", "jade", 140, 56),
    ("data/armyGroup/create", "创建军团", "red", 200, 72),
    ("data/armyGroup/join", "加入军团", "blue", 200, 72),
    ("data/exchange/generals", "武将", "jade", 140, 56),
    ("data/motherUpgrade/activate", "启用", "jade", 200, 72),
    ("data/motherUpgrade/remould", "改造", "red", 200, 72),
]
# These can be shut, and show it greyed.
WITH_DISABLED = [
    ("data/friend/delete", "删除好友", "jade", 130, 56),
    ("data/friend/collect", "领取能量", "gold", 130, 56),
    ("data/friend/collectAll", "全部领取", "red", 200, 72),
]

PIPS = [(-11, -11), (11, -11), (0, 0), (-11, 11), (11, 11)]


def die():
    """A five on an ivory die, about 40 across, for the rename's random name."""
    face = rect(-19, -19, 38, 38, "#fbf3dc", 8, stroke=INK, stroke_width=2.5)
    return group(face, *(circle(x, y, 4.2, "#c8282c") for x, y in PIPS), rotate=-12)


def resources():
    for stem, words, style, width, height in WORDED:
        yield from with_pressed(f"{stem}.png", f"{stem}_down.png", button(words, style, width, height))
    for stem, words, style, width, height in WITH_DISABLED:
        normal = button(words, style, width, height)
        yield from with_pressed(f"{stem}.png", f"{stem}_down.png", normal)
        yield f"{stem}_disabled.png", normal.disabled()
    yield from with_pressed("data/modifyName/dice.png", "data/modifyName/dice_down.png",
                            round_button(die(), "gold", 64))
    yield "data/MonsterBook/title.png", headline("怪物图鉴", 48)
    # Turned behind the general; its rays fade out inside the page picture.
    yield "data/topUpActivities/light.png", rays(440, "#ffe6a0", 16)
