"""The arena: its rules, its events by combat power, the weak points and the neutral monsters of mid-field."""

SCRIPTS = 18
FIRST_EVENT = FIRST_GROUP = 1001
TOKEN = 50001112
WEAK_POINT_LEVEL = 15

RULES = "\n\n" + "\n\n".join((
    "1. 每天可以向其他玩家发起\n5次挑战。",
    "2. 选择一名玩家，点击\n【挑战】即可开战。",
    "3. 战斗中击破对方守护神的\n弱点【！】，可以降低它的\n护甲上限。",
    "4. 战场上会随机出现中立怪，\n谁击杀它，它就归谁控制，\n并自动攻击对方的守护神。",
    "5. 挑战获胜后与对方互换排\n名；对方排名比你低时，排\n名不变。",
    "6. 每隔一段时间，可以领取\n一次竞技场排名奖励。",
))

RANKS = ((1, 10), (11, 50), (51, 100), (101, 300), (301, 500), (501, 1000), (1001, 2000), (2001, 5000), (5001, 99999))


def ranked(*amounts, ranks=RANKS):
    return [[*span, *(amount if isinstance(amount, tuple) else (amount,))] for span, amount in zip(ranks, amounts)]


ARENA = {
    "name": "天下无双", "desc": "玩家PVP竞技系统", "explain": RULES, "map": "map09", "time": 100,
    "ratio": 1, "callAtk": 1, "callHp": 1, "callrepair": 1,
    "rewardGold1": 200, "rewardGold2": 100, "rewardGold3": 150, "rewardCoin1": 5, "rewardCoin2": 1, "rewardCoin3": 2,
    "rewardRanking1": ranked(500000, 200000, 100000, 50000, 30000, 10000, 5000, 1000, 500),
    "rewardRanking2": ranked(500, 200, 100, 50, 30, 10, 5),
    "rewardRanking3": ranked(*((TOKEN, count) for count in (1000, 800, 500, 300, 200, 150, 75)),
                             ranks=(*RANKS[:6], (1001, 99999))),
    "number": 5, "battleCD": 5, "cleanCost": 20, "battleNumCost": [50, 50, 100, 100], "PvpCircle": 30, "rewardTime": 16,
}

POWER_CEILINGS = (460, 632, 1160, 1450, 2284, 2648, 3687, 4366, 6272, 7293, 10137, 12098, 17527, 19433, 24712, 28178,
                  37746, 40670, 48747, 150000)
# The mothership skill row of each event, which the expedition's stages follow too.
SKILL_ROWS = [f"Pvp{number:02}" for number in (*range(1, 10), 1, *range(1, 10), 9)]

WEAK_POINTS = (
    ((290, 520), (290, 420), (290, 320)),
    ((290, 320), (290, 220), (290, 120)),
    ((290, 420), (190, 470), (90, 520)),
    ((290, 220), (190, 170), (90, 120)),
    ((290, 320), (190, 320), (90, 320)),
    ((190, 470), (190, 370), (90, 420)),
    ((190, 270), (190, 170), (90, 220)),
    ((290, 520), (290, 420), (290, 320), (290, 220)),
    ((290, 420), (290, 320), (290, 220), (290, 120)),
    ((290, 470), (190, 520), (190, 420), (90, 470)),
    ((290, 320), (190, 370), (190, 270), (90, 320)),
    ((290, 170), (190, 220), (190, 120), (90, 170)),
    ((290, 120), (190, 270), (190, 170), (90, 220)),
    ((290, 520), (190, 470), (190, 370), (90, 420)),
)

# What a captured unit does: ram the other ship, or step back and shoot.
CAPTURED = {"dl": "z_zhi_01", "xfd": "s_wen_01"}

# Each squad: kind, seconds, path and points. Neither ship is nearer to a wave as a whole. The scripts that events
# name hold rammers and shooters alone.
WAVES = (
    (("dl", 3, "shang_1", (498, -28), (566, -84), (634, -140)),
     ("dl", 3, "xia_1", (634, 728), (702, 672), (770, 616)),
     ("xfd", 17, "xia_1", (464, 672), (498, 728), (498, 616)),
     ("xfd", 17, "shang_1", (770, -28), (770, -140), (804, -84))),
    (("dl", 3, "shang_2", (572, -28), (640, -84), (708, -28)),
     ("dl", 3, "xia_2", (572, 756), (640, 812), (708, 756)),
     ("xfd", 11, "shang_3", (640, -112))),
    (("dl", 3, "xia_2", (560, 784)),
     ("dl", 3, "shang_2", (720, -84)),
     ("xfd", 12, "xia_1", (782, 728), (816, 672)),
     ("xfd", 12, "shang_1", (498, -28), (464, 28))),
    (("dl", 3, "xia_4", (538, 784), (742, 784)),
     ("dl", 3, "shang_4", (538, -84), (742, -84)),
     ("xfd", 8, "xia_3", (640, 826)),
     ("dl", 14, "shang", (572, -28), (708, -28)),
     ("dl", 14, "xia", (606, 756), (674, 756))),
    (("xfd", 3, "xia_2", (606, 784), (674, 784)),
     ("dl", 3, "shang_2", (572, -84), (708, -84)),
     ("xfd", 10, "xia_1", (640, 742)),
     ("dl", 10, "shang_1", (538, -28), (606, -56), (674, -56), (742, -28))),
)


def script(level, roster, squad_waves=WAVES, numbered=0):
    """Units are numbered through the whole script, after the `numbered` before them: a live match names them by
    number."""
    waves = []
    for squads in squad_waves:
        units = [(kind, time, path, point) for kind, time, path, *points in squads for point in points]
        waves.append({"activation": 0, "desc": "第1波", "task": "task13", "time": 20, "waveKind": 0, "monsterGroup": [
            {"no": number, "monster": roster.code(kind, level), "time": time, "pos": [list(point)],
             "pathEnter": "guding", "path": path, "pathRun": CAPTURED[kind], "rate": 100}
            for number, (kind, time, path, point) in enumerate(units, numbered + 1)]})
        numbered += len(units)
    return waves


# A script that no event names: the top level with bombs, its first wave giving way by time. Its paths never got rows.
SPARE_LEVEL = 98
SPARE_OPENING = (
    ("dl", 3, "z_shang_ru_zuo", "z_shuiping_hou", (532, 0), (600, -56), (668, -112)),
    ("dl", 3, "z_xia_ru_you", "z_shuiping_hou", (668, 784), (736, 728), (804, 672)),
    ("xfd", 11, "s_xiawen_hou", "s_wen_hou", (464, 672), (532, 728), (532, 616)),
    ("xfd", 11, "s_shangwen_hou", "s_wen_hou", (804, 56), (804, -56), (872, 0)),
    ("bomb", 17, "z_shang_ru_zuo", "z_shuiping_hou", (668, 0)),
    ("bomb", 17, "z_xia_ru_you", "z_shuiping_hou", (668, 672)),
)


def spare_script(roster):
    units = [(kind, time, path, leave, point) for kind, time, path, leave, *points in SPARE_OPENING for point in points]
    opening = {"activation": 1, "desc": "第1波", "task": "task98", "time": 20, "waveKind": 0, "monsterGroup": [
        {"no": number, "monster": roster.code(kind, SPARE_LEVEL), "time": time, "pos": [list(point)],
         "pathEnter": "guding", "path": path, "pathRun": leave, "rate": 100}
        for number, (kind, time, path, leave, point) in enumerate(units, 1)]}
    return [opening, *script(SPARE_LEVEL, roster, WAVES[1:], numbered=len(units))]


def keyed_sample():
    """An early sample keyed by name, which a fight taking waves by position finds empty."""
    groups = [{"monster": "zd_pvp01", "time": time, "pos": [[x, 50]], "pathEnter": "sgbx_j_path", "path": path,
               "pathRun": "path_02", "rate": 100}
              for time, x, path in ((0, 625, "zd_3_path"), (3, 450, "guanka3_5_path"), (7, 810, "guanka3_5_path"))]
    return {f"monster{number}": {"propCode": "skill001", "monsterGroup": groups} for number in range(1, 5)}


def events():
    floors = (0, *(ceiling + 1 for ceiling in POWER_CEILINGS))
    return [{
        "eventID": FIRST_EVENT + position, "fighting": [floors[position], ceiling],
        "wave": f"arenaWave{min(max(position, 1), SCRIPTS):02}", "propTask": SKILL_ROWS[position],
        "weaknessTime": 5, "weaknessRatio": 0.01, "hp": 1, "speed": 1,
        "weaknessGroup": list(range(FIRST_GROUP, FIRST_GROUP + len(WEAK_POINTS))),
    } for position, ceiling in enumerate(POWER_CEILINGS)]


def tables(roster):
    weak_point = roster.code("foible", WEAK_POINT_LEVEL)
    return {
        "arena": {"arena01": ARENA},
        "arenaEvent": events(),
        "weaknessGroup": {number: {"id": number, "group": [[weak_point, *place] for place in places]}
                          for number, places in enumerate(WEAK_POINTS, FIRST_GROUP)},
        **{f"arenaWave{number:02}": script(13 + 5 * (number - 1), roster) for number in range(1, SCRIPTS + 1)},
        f"arenaWave{SCRIPTS + 1}": spare_script(roster),
        "arenaWave": keyed_sample(),
    }
