"""Monster rows, or fields of them, that are set by hand and do not follow the power curve."""


def gold_carrier(hp, coin, gold, limit_damage):
    return {"hp": hp, "attackGood": [[-75, 0, coin]], "gold": gold, "damage": 0, "limitDamage": limit_damage}


def thorn_bomb(rebound, limit_rebound, limit_damage):
    return {"hp": 1, "damage": 0, "rebound": rebound, "limitRebound": limit_rebound, "limitDamage": limit_damage}


def bomber(hp, damage, limit_damage, gold):
    return {"hp": hp, "damage": damage, "limitDamage": limit_damage, "gold": gold, "speed": 100, "time": 13.6}


DREAM = {
    "ds": {"hp": 1419, "damage": 1, "limitDamage": 1, "energy": 10, "score": 100, "gold": 0, "time": 99},
    "dm": {"hp": 444, "energy": 5, "score": 100, "gold": 0, "time": 99},
    "zb": {"hp": 1182, "deadEffects": [350, 1, 8270]},
}

OVERRIDES = {
    **{f"{kind}{twin}_0": fields for kind, fields in DREAM.items() for twin in ("", "_f")},
    "hd_gd03_15": gold_carrier(2124, 10, 100, 26),
    "hd_gd03_30": gold_carrier(3618, 20, 300, 225),
    "hd_gd03_45": gold_carrier(6502, 30, 500, 832),
    "hd_zd_15": thorn_bomb(800, 0, 32),
    "hd_zd_30": thorn_bomb(3000, 1500, 280),
    "hd_zd_45": thorn_bomb(8000, 4000, 832),
    "hd_zdr_15": bomber(100, 500, 100, 30),
    "hd_zdr_30": bomber(800, 1500, 800, 50),
    "hd_zdr_45": bomber(1600, 3000, 1400, 80),
    "wj_pz_1": {"damage": 112.322791712105, "limitDamage": 112.322791712105, "score": 0},
    "pvp_dl_33": {"type": 8, "hp": 844, "damage": 900, "limitDamage": 900},
}

# Kept for the test battle and for trying out rows, though no script names them: (prefix, kind, level).
SPARE = (
    *(("", kind, 0) for kind in ("ds_f", "dm_f", "bomb_f", "zb_f")),
    *(("wj_", kind, 1) for kind in ("dl", "dm", "dm_end", "bomb", "pz", "test", "test1")),
    ("wj_", "gd01", 96),
)

END = 999  # an interval that outlasts the unit


def summoned(look, speed, duel_share, shots=None, count=9, interval=1):
    """The summoner's own hit points, attack and repair are added to these token values."""
    row = {
        "resCode": look, "holder": "zh", "hp": 1, "speed": speed, "ratio": 1, "damage": 0, "limitDamage": 1,
        "time": 50, "deadTime": 20, "callCimitDamage": duel_share, "isLife": False, "dieSound": "monsterdie.wav",
    }
    if shots:
        rest = [interval] * (count - 1) + [END]
        row["attackModule"] = {
            "animation": [{"name": "attack", "timeLine": [1.7263, *rest]}],
            "shoot": [{"attackTime": [1.9263, *rest], "angle": 0, "class": 2, **shots}],
        }
    return row


SUMMONS = {
    "liubei_z01_1": summoned("liubei_z01", 140, 1, {"bullet": "liubei_b_2_z", "power": 2, "pointDis": [35, 51]}),
    "xushu_z01_1": summoned("xushu_z01", 180, 0.8),
    "xushu_y01_1": summoned("xushu_y01", 150, 0.5, {"bullet": "xushu_b_3_d_1", "power": 2, "pointDis": [115, 35]},
                            count=17, interval=0.5),
    "pangtong_z01_1": summoned("pangtong_z01", 140, 0.5, {"healRadius": 230, "health": 2}),
}
