"""Hints, announcements, the title sequence and the places of the city's buildings."""

import curve
from catalog.roster import GENERALS

LOADING_HINTS = [
    "武将的攻击分冰、火、雷、风四种属性，搭配得当事半功倍。",
    "火焰会不断灼烧敌人，烧到极点还会引爆四周。",
    "冰冻让敌人越走越慢，对付冲撞母舰的家伙最合适。",
    "雷电会在敌人身上积蓄，停火片刻便炸向周围。",
    "风能撕开护甲，此后每一次命中都更痛。",
    "主将松手才会蓄力，其余武将则一直在蓄力，记得轮流换将。",
    "把武将放在他擅长的位置上，母舰会得到额外加成。",
    "集齐五件装备就能进阶，装备的属性会永远留在武将身上。",
    "精英关卡掉落将令，招募和升星都靠它。",
    "火药桶会连环爆炸，等敌人靠近它再动手。",
]

TRY_AGAIN, GROW = "ReadyScene", "MainScene"
AIM = "按住屏幕才会开火，\n先打离母舰最近的敌人！", TRY_AGAIN
CHARGE = "松开手指可以蓄力，\n蓄力技能扫倒一大片！", TRY_AGAIN
SWAP = "候场的武将一直在蓄力，\n轮流换将火力更猛！", TRY_AGAIN
SEAT = "还有空位没有武将，\n回城到军营看看吧。", GROW
LEVEL = "武将等级有些跟不上了，\n回城用武将之魂升级吧。", GROW
GEAR = "给武将穿齐装备再进阶，\n实力会大不一样。", GROW
TALENT = "天赋点可别存着，\n回城点击头像就能学习。", GROW
BOSS = "首领蓄力时会露出弱点，\n把蓄力技留到那一刻！", TRY_AGAIN
# After losing stage 1, 2, ...
DEFEAT_HINTS = [[AIM], [AIM, CHARGE], [CHARGE, SWAP], [SWAP, LEVEL], [LEVEL, GEAR], [SEAT, GEAR], [TALENT, SWAP],
                [LEVEL, GEAR], [SEAT, TALENT], [BOSS, GEAR]]

# By type. {} is a highlighted parameter.
ANNOUNCEMENTS = [
    "%s",
    "{}刚刚招募了{}!",
    "{}麾下的{}升至满星，威震四方！",
    "{}鸿运当头，在将魂召唤中获得了{}！",
    "{}悉心栽培，{}终成五星上将！",
    "{}将母舰的{}强化到了顶级！",
    "{}完成母舰改造，换上了{}！",
    "{}领取了首充大礼，实力大增！",
    "恭喜{}成为VIP{}！",
    "{}以三星战绩通过了{}！",
    "{}登上突破天际榜首，谁与争锋！",
    "{}力压群雄，夺得天下无双第一名！",
    "{}创建了军团{}，广邀天下豪杰！",
    "{}解散了军团{}，江湖再见。",
]

# The announcements of recruits and stars, of ships and of stages list what they may name, for the editor alone.
GENERAL_NAMES = [[f"{code}_101_1", general.name] for code, general in GENERALS.items()]
NAMED = {1: {"gunsCode": GENERAL_NAMES}, 2: {"gunsCode": GENERAL_NAMES}, 4: {"gunsCode": GENERAL_NAMES},
         5: {"motherCode": [["mother_01", "母舰"]]}, 6: {"motherCode": [["mother_01", "母舰"]]},
         9: {"taskId": [curve.stage_id(stage) for stage in range(1, curve.STAGES + 1)]}}

TITLES = {1: 0.5, 3: 9, 4: 15.6, 5: 21, 6: 26, 7: 30.9}

# Left, right, bottom and top of each building, in its layer of the city.
BUILDINGS = {
    "endless portal": (366, 716, 560, 690), "generals": (392, 553, 248, 414), "campaign": (947, 1081, 21, 272),
    "camp": (670, 849, 40, 190), "mothership": (761, 955, 312, 545), "exchange shop": (1726, 1848, 30, 205),
    "intensify": (1160, 1338, 170, 320), "synthesis": (1560, 1738, 210, 370), "summoning": (444, 582, 35, 204),
    "legion": (1272, 1618, 434, 548), "arena": (1312, 1580, 48, 212), "gold mine": (120, 285, 160, 310),
}


def tables():
    return {
        # Nothing reads a tip's code; the seventh tip was written as a second sixth and keeps its number.
        "loadingHit": [{"code": place - (place > 6), "desc": text} for place, text in enumerate(LOADING_HINTS, 1)],
        "Notice": {f"task{stage}_0": [{"content": content, "scene": scene} for content, scene in hints]
                   for stage, hints in enumerate(DEFEAT_HINTS, 1)},
        "noticeScreen": [{"type": kind, "noticeFormat": text.replace("{}", "<font>%s</font>")} | NAMED.get(kind, {})
                         for kind, text in enumerate(ANNOUNCEMENTS)],
        "video": {"titles": [{"res": f"video/NO{number}", "time": time} for number, time in TITLES.items()]},
        "mainIconPos": [{"x": (left + right) / 2, "y": (bottom + top) / 2, "size": [right - left, top - bottom]}
                        for left, right, bottom, top in BUILDINGS.values()],
    }
