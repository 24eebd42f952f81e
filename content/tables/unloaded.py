"""Modules of older layouts that nothing loads, kept as they were."""


def time_lines():
    """Waves keyed by name, before scripts became lists."""
    column = [[1200, 200], [1200, 320], [1200, 440]]
    waves = (("monster01", "path01", column, {"count": 3, "dt": 2}),
             ("monster02", "path02", [[800, 320]], {"count": 10, "dt": 1}),
             ("monster03", "path03", column, {"count": 3, "dt": 2}))
    return {f"task1_{number}": {"desc": f"timeLine {number}", "task": "task1", "monsterGroup": [
        {"monster": monster, "time": 0, "pos": pos, "rep": rep, "path": path, "pathEnter": "path04", "enter": 1}]}
        for number, (monster, path, pos, rep) in enumerate(waves, 1)}


def stage_with_waves():
    """A stage row that carried its own waves."""
    groups = [{"monster": f"xxx{number}", "time": 2 * number, "pos": [[1300, 200 + 120 * number]],
               "path": f"path{number + 4}00"} for number in range(1, 4)]
    return {"desc": "第50关", "name": "第50关", "exp": 1310, "finishGold": 8773, "finishTime": 199, "index": 49,
            "map": "map02", "money": 4300, "star1": 0, "star2": 349, "star3": 353,
            "timeLines": [{"desc": "第1波", "task": "task", "monsterGroup": groups}]}


def general_draws():
    """Prices of drawing generals, from before generals were recruited with their tokens."""
    tiers = (("普通", "cost", (300, 1300, 2500), "五连必得二星武将"), ("金币", "cost", (30000, 130000, 250000), "十连必得三星武将"),
             ("钻石", "costDiamonds", (150, 650, 1250), "十连必得四星武将"))
    rows = []
    for tier, currency, prices, info in tiers:
        draws = [{"name": tier + count, currency: price} for count, price in zip(("单次抽将", "五连抽", "十连抽"), prices)]
        draws[0]["info"] = info
        rows += draws
    return rows


def tables():
    return {
        "TimeLines": time_lines(),
        "Gamble": general_draws(),
        "gift": {123: {"diamond": 100}},
        "systemFag": [{"code": 1, "fagNum": 10, "name": "突破天际", "type": 11},
                      {"code": 2, "fagNum": 5, "name": "天下无双", "type": 15}],
        "Task50test": stage_with_waves(),
        "Monsters": {
            "zboss2_p_01_1": {"resCode": "boss02", "hp": 5000, "speed": 0, "ratio": 1, "damage": 0, "limitDamage": 0,
                              "time": 0, "isLife": False, "gold": 0, "energy": 0, "score": 0,
                              "dieSound": "monsterdie.wav"},
            "pvp_foible": {"resCode": "foible", "hp": 465, "speed": 0, "ratio": 1, "damage": 0, "limitDamage": 0,
                           "time": 200, "isLife": False, "type": 9, "deadTime": 4.5, "dieSound": "monsterdie.wav"},
        },
        "PathGroup": {"test1_path": {"desc": "测试", "type": 0, "paths": [{"desc": "一", "relative": True, "points": [
            {"coordinate": [0, 0], "firstSpeed": 1, "acceleration": 0, "stopTime": 0},
            {"coordinate": [-340, 0], "firstSpeed": 1, "acceleration": 0, "stopTime": 0}]}]}},
    }
