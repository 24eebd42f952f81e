"""Every kind of monster, grouped by the answer that it asks of the player. kind.py explains the units."""

from dataclasses import replace

from battle.kind import Blast, Call, Core, Heal, Kind, Melee, Rage, Rider, Shot

FAN3, FAN5 = (-12, 0, 12), (-24, -12, 0, 12, 24)
TWO_WAYS = ("call_up_path", "call_down_path")
THREE_WAYS = (*TWO_WAYS, "call_path")


def timed(seconds):
    """Cannot be shot down, and goes by itself."""
    return {"type": 8, "deadTime": seconds, "showHp": 1}


def wasps(*places):
    return tuple(Rider("feng", place, loose="call_path") for place in places)


def pair(kind, x, y, **more):
    return Rider(kind, (x, y), **more), Rider(kind, (x, -y), **more)


# Many and frail: sweep them.
SWARMS = {
    "dl": Kind("dl01", 0.45, 100, 1.5, formation="wedge"),
    "dm": Kind("dm02", 0.8, 75, 2, formation="block"),
    "fdm": Kind("dm01", 0.5, 150, 2, formation="weave"),
    "dl_end": Kind("dl02", 0.7, 140, 1.5, formation="wedge", temperament="fiery"),
    "dm_end": Kind("dm01", 1, 110, 2.5, formation="block", route="dm"),
    "feng": Kind("feng01", 0.25, 170, 1, route="dl"),
}

# They come for the hull: stop them in time.
RAMMERS = {
    "ds": Kind("ds01", 2.2, 100, 6, gold=1),
    "dfd": Kind("dfd01", 1.2, 110, 7),
    "swfd": Kind("swfd01", 4, 55, 12, wear=0.6, gold=2, temperament="armoured"),
    "sgbx": Kind("sgbx01", 0.9, 100, 2, formation="pincer"),
    "zdr": Kind("zdr01", 0.4, 130, 5, formation="slant"),
    "dqsb": Kind("dqsb01", 1.4, 110, 4, formation="wall"),
    "fxb": Kind("fxb01", 2.6, 110, 4, (Melee(2, every=2),), stay=24, gold=1),
    "missile": Kind("missile", 0.5, 190, 5, counts=False),
}

# They keep their distance: go and get them.
SHOOTERS = {
    "xfd": Kind("fd02", 1, 100, 2, (Shot("m_jian", 0.6, every=3),), stay=22),
    "xfd2": Kind("fd03", 1.6, 100, 2, (Shot("m_jian", 0.35, every=3.5, fan=FAN3),), stay=22, gold=1),
    "jp": Kind("jp01", 2.4, 80, 3, (Shot("m_jipao", 0.35, every=4, burst=4),), stay=24, gold=1,
               temperament="conductive"),
    "zfsb": Kind("zfsb01", 1.4, 100, 3, (Shot("m_fu", 0.7, every=3),), formation="wall", stay=22),
    "xl": Kind("xl01", 5, 70, 5, (Shot("m_xl", 3.5, every=7, first=5, breakable=True), Core((-110, 0))),
               stay=30, gold=2, temperament="armoured"),
}

# Shoot them at the right moment, and they take their neighbours along.
BOMBS = {
    "bomb": Kind("bomb01", 0.5, 86, 4, (Blast(150, 2.4, 3),)),
    "bomb02": Kind("bomb02", 0.5, 80, 4, (Blast(190, 2.4, 3),), formation="rise"),
    "bomb_end": Kind("bomb03", 2, 65, 9, (Blast(320, 5, 6),)),
    "zb": Kind("zb01", 2, 80, 5, (Blast(350, 3, 5),), fields={"deadTime": 18.6}),
}

# Hold your fire.
TRAPS = {
    "ds_fan": Kind("ds02", 4, 80, 0, fields={"campType": 2}),
    "bomb_fan": Kind("zd01", 1.5, 90, 2, backlash=3, counts=False),
}

# They stand between the guns and the others: pierce them, or aim around.
BLOCKERS = {
    "wgbx": Kind("wgbx01", 4.5, 55, 8, gold=2, temperament="armoured"),
    "hd": Kind("hd01", 1, 75, 3, (Rider("hd_dun", (-66, 0), loose="fall_path"),)),
    "hd_dun": Kind("hd_dun", 1.8, 75, 1, counts=False, temperament="armoured", route="hd"),
    "zaw": Kind("zaw", 4, 90, 6, stay=15, temperament="armoured"),
    "zaw02": Kind("zaw02", 3, 90, 5, formation="gate", stay=14, temperament="armoured"),
    "pz": Kind("pz", 1, 180, 1, wear=1, counts=False, fields={"ratio": 0, "showHp": 1}),
}

# They make the others worse: take them first.
SUPPORT = {
    "zl": Kind("zl01", 1.6, 90, 2, (Heal(0.5, 320, every=2.5),), stay=22, gold=1),
    "kzg": Kind("kzg01", 2.2, 80, 3, (Rage(520),), gold=1),
    "kzg02": Kind("kzg02", 3.6, 70, 5, (Rage(700),), gold=2, temperament="fiery"),
    "ft": Kind("ft01", 5, 70, 8, (Call("dl", TWO_WAYS, every=4),), stay=24, gold=3),
    "dave": Kind("dave01", 2.2, 65, 4, wasps((70, 50), (70, -50), (100, 0)), gold=1),
    "dave2": Kind("dave02", 2.6, 80, 5, wasps((40, 85), (40, -85), (90, 35), (90, -35)), gold=1, temperament="frosty"),
    "dave3": Kind("dave03", 5, 55, 8, (*wasps((60, 100), (60, -100), (110, 45), (110, -45)),
                                       Call("feng", TWO_WAYS, every=5)), gold=3, route="dave"),
}

# They come out of the background, untouchable until they are close.
ENTRANTS = {
    "wr": Kind("wr01", 0.6, 100, 3, formation="slant"),
    "ysg": Kind("ysg01", 1.5, 100, 2, (Shot("m_guihuo", 1.0, every=3, first=4.5),), stay=24, temperament="frosty"),
}

# Wait them out.
TIMED = {
    "heidong": Kind("heidong01", 1, 120, 0, (Call("dl", TWO_WAYS, every=3, first=1),), counts=False,
                    fields={**timed(13), "stayTime": 0.15}),
    "heidong2": Kind("heidong01", 1, 120, 0, (Call("fdm", TWO_WAYS, every=3, first=1),), counts=False,
                     formation="rift", route="heidong", fields={**timed(13), "stayTime": 0.15}),
    "heidong02": Kind("heidong02", 1, 120, 0, (Call("ds", ("call_path",), every=4, first=1),), counts=False,
                      fields={**timed(15), "stayTime": 0.15}),
    "zhebi": Kind("zhebi01", 1, 150, 0, counts=False, fields=timed(11)),
    "miwu": Kind("miwu01", 1, 110, 0, formation="fog", counts=False, fields=timed(16)),
}

TREASURE = {
    "gd01": Kind("gd01", 2.2, 100, 0, formation="climb", gold=15),
}


def escort(name):
    """An ally's hit points are percent of the hull, since it is the monsters' damage that wears it down."""
    return Kind(f"husong_{name}", 35, 140, 0, (Shot("ally_shot", 0.2, every=1.5),), formation="escort",
                fields={"campType": 1, "callCimitDamage": 1})


def militia(look):
    return Kind(look, 25, 140, 0, (Shot("ally_shot", 0.1, every=2),), formation="militia",
                fields={"campType": 1, "callCimitDamage": 1})


ALLIES = {
    **{f"{name}_husong": escort(name) for name in ("lvmeng", "zhugeliang", "ganning", "liubei", "xunyu")},
    "zfsb_z": militia("zfsb02"),
    "dqsb_z": militia("dqsb02"),
}

PIECES = {
    "core": Kind("xl_core", 1.1, 0, 0, counts=False, fields={"deadTime": 3}),
    "zboss2_p": Kind("zboss2_p", 1.6, 0, 1, (Shot("m_pao", 0.6, every=3.5, first=4),), counts=False),
    "boss_pao": Kind("boss_pao", 2.4, 0, 1, (Shot("m_pao", 0.9, every=4, first=5),), counts=False),
    "boss_gu": Kind("boss_gu", 2, 0, 1, (Shot("m_lei", 0.7, every=4.5, first=5),), counts=False,
                    temperament="conductive"),
}


def champion(look, *does):
    """A bewitched general who fights among the monsters."""
    return Kind(look, 7, 120, 8, does, stay=40, gold=5, temperament="boss")


def boss(look, hp, *does, stay=120, route="boss"):
    return Kind(look, hp, 100, 30, does, formation="boss", route=route, stay=stay, gold=20, temperament="boss",
                fields={"type": 1})


def great_shot(bullet, damage, **more):
    return Shot(bullet, damage / 2, every=10, first=7, breakable=True, **more)


CHAMPIONS = {
    "zhangfei_5": champion("fan_zhangfei", Shot("m_pao", 0.8, every=3, fan=FAN3)),
    "huanggai_5": champion("fan_huanggai", Shot("m_huo", 1.5, every=3), Call("bomb", ("call_path",), every=6)),
    "xunyu_5": champion("fan_xunyu", Shot("m_bing", 0.7, every=3, burst=3)),
    "lusu_5": champion("fan_lusu", Shot("m_jian", 1.2, every=3), Heal(0.6, 400, every=4)),
    "huaxiong_5": champion("fan_huaxiong", Shot("m_fu", 1.2, every=3, burst=2), Rage(600)),
}

# They break into other stages, and are soon gone again.
INTRUDERS = {
    "zboss2_m": boss("zboss2_m", 8, Shot("m_guihuo", 0.8, every=3, fan=FAN3), *pair("zboss2_p", -60, 130),
                     stay=30, route=""),
    "fazhengfan": boss("fan_fazheng", 10, Shot("m_lei", 0.6, every=3.5, fan=FAN3), stay=30, route=""),
    "zhanghefan": boss("fan_zhanghe", 10, Shot("m_jian", 0.5, every=3.5, burst=4), stay=30, route=""),
}

BOSSES = {
    "boss01": boss("boss01", 22, Shot("m_jian", 0.6, every=4, fan=FAN3), great_shot("m_xl", 8), Core((-170, 0)),
                   Call("dl", TWO_WAYS, every=9, first=5)),
    "boss02": boss("boss02", 28, *pair("boss_pao", -150, 120), *pair("boss_pao", -40, 175, below=50),
                   great_shot("m_xl", 9), Core((-200, 0))),
    "boss03": boss("boss03", 30, Shot("m_huo", 0.7, every=5, burst=3), great_shot("m_huo", 2.2, fan=FAN5),
                   Core((-170, -20)), Call("bomb", TWO_WAYS, every=11, first=4)),
    "boss04": boss("boss04", 32, *pair("boss_gu", -90, 160, renew=14), *pair("boss_gu", -170, 80, below=60),
                   great_shot("m_lei", 2.4, burst=4), Core((-170, 0))),
    "boss05": boss("boss05", 34, Shot("m_huo", 0.6, every=4.5, fan=FAN5), great_shot("m_xl", 11), Core((-190, 0)),
                   *pair("hd_dun", -200, 125, below=60), Call("dl_end", TWO_WAYS, every=10, first=6)),
    "boss06": boss("boss06", 34, Shot("m_bing", 0.6, every=4, fan=FAN5), great_shot("m_bing", 2, burst=6),
                   Core((-175, 0)), *pair("zboss2_p", -90, 165, renew=12), Call("fdm", TWO_WAYS, every=10, first=5)),
    "diaochanfan": boss("fan_diaochan", 30, Shot("m_guihuo", 0.7, every=4, fan=FAN5), Core((-120, 0)),
                        Call("zfsb", ("call_hold_path",), every=10, first=7, breakable=True),
                        *pair("zboss2_p", -40, 135, below=50, renew=10), route=""),
    "boss08": boss("boss08", 36, *pair("boss_pao", -150, 120, renew=16), *pair("boss_pao", -40, 175, below=60),
                   great_shot("m_guihuo", 2.6, fan=FAN5), Core((-200, 0)), Call("dqsb", TWO_WAYS, every=14, first=9)),
    "boss09": boss("boss09", 38, Shot("m_pao", 0.7, every=4.5, burst=4), Core((-175, -20)), Rage(900),
                   Call("swfd", ("call_path",), every=12, first=7, breakable=True),
                   Call("feng", THREE_WAYS, every=8, first=4)),
    "boss10": boss("boss10", 42, Shot("m_huo", 0.6, every=4.5, fan=FAN5), great_shot("m_xl", 4.5, fan=FAN3),
                   Core((-200, 0)), *pair("boss_gu", -110, 185, below=75), *pair("boss_pao", -210, 110, below=45),
                   Call("dl_end", TWO_WAYS, every=11, first=5)),
}

# The activities' own kinds. Their gold and backlash are fixed in fixed_rows.py.
ACTIVITY = {
    "gd03": Kind("gd01", 2, 100, 0, stay=283.3),
    "zd": Kind("zd01", 0, 80, 0, stay=280.3, backlash=1),
    "boss02_pao": Kind("boss_pao", 1.6, 120, 3, (Shot("m_pao", 0.7, every=4),), stay=22),
}

# The weak point of a ship in the arena, which gives it its hit points.
ARENA = {
    "foible": Kind("foible", 1, 0, 0, counts=False, temperament="", fields={"type": 9, "deadTime": 4.5}),
}

KINDS = {
    **SWARMS, **RAMMERS, **SHOOTERS, **BOMBS, **TRAPS, **BLOCKERS, **SUPPORT, **ENTRANTS, **TIMED, **TREASURE,
    **ALLIES, **PIECES, **CHAMPIONS, **INTRUDERS, **BOSSES, **ACTIVITY, **ARENA,
}

# Targets for the test battle.
KINDS.update(test=replace(KINDS["dl"], route="dl"), test1=replace(KINDS["ds"], route="ds"))

# The dream of the first battle: a gentle lord of calamity, and twins whose kills are not counted.
KINDS["boss_dream"] = replace(BOSSES["boss10"], hp=20)
KINDS.update({f"{name}_f": replace(KINDS[name], route=name, counts=False) for name in ("ds", "dm", "bomb", "zb")})
