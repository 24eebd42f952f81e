"""The player record of the developers' test battle: a level-10 captain with three generals on the first mothership,
no money, diamonds or props, and a campaign stage to play."""

SHIP = "mother_01"


def general(code, active_skill, skills):
    return {"id": code, "lv": 5, "star": 1, "gradeIndex": 1, "activeSkillID": active_skill, "skills": skills}


RECORD = {
    "name": "你好烁岩歌", "icon": "zy3.png", "lv": 10, "exp": 0, "vipLv": 0, "money": 0, "diamond": 0, "power": 800,
    "defense": 0, "Newbie_Count": 10, "initialTask": True, "taskID": 10000010, "useGold": True, "currBase": SHIP,
    "volume": {"bgm": 70, "se": 50},
    "energy": {"count": 3, "cd": 1149.964, "now": 9.143},
    "heros": [
        general("guanyu_101_1", 301103, {"301101": 0, "301102": 0, "301103": 5}),
        general("lvbu_101_1", 304401, {"304401": 1, "304402": 1, "304403": 1}),
        general("lvbu_101_1", 304403, {"304401": 1, "304402": 1, "304403": 1}),
    ],
    # Main general, two closed gun seats, main control, repair.
    "teams": [1, 0, 0, 2, 3],
    "task": [10105],
    # The machine gun's and the missile battery's slots are closed.
    "position": {SHIP: [1, 0, 0, 1, 1, 1, 1]},
    "bases": {SHIP: {"batteryLv": 0, "conLv": 1, "gunLv": 0, "hpLv": 41, "repairLv": 11, "spartaLv": 11}},
}


def tables():
    return {"TestMode": RECORD}
