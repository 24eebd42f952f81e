"""Path groups. A kind's entry group is STEM_j_path and its main group STEM_path.

A point is (x, y), then optionally a speed factor, an acceleration and a wait. Points count from where the group
began, or, in `fixed` groups, from the right and bottom edges of the screen.
"""

ONCE, BACK_AND_FORTH, TURNING = 0, 2, 3
ACROSS = -1900  # far enough to cross the field from any spawn point


def point(x, y, speed=1, acceleration=0, wait=0):
    return {"coordinate": [x, y], "firstSpeed": speed, "acceleration": acceleration, "stopTime": wait}


PATH_LABEL = "一"


def path(points, relative=True):
    return {"desc": PATH_LABEL, "relative": relative, "points": [point(*entry) for entry in points]}


def walk(*points, type=ONCE):
    return {"type": type, "paths": [path(points)]}


def fixed(*points):
    return {"type": ONCE, "paths": [path(points, relative=False)]}


def entrance(zoom, behind, before, type=ONCE):
    """Untouchable along `behind`, and growing to full size on the way to the first point of `before`."""
    return {"type": type, "paths": [{**path(behind), "enter": 2, "zoom": zoom}, path(before)]}


def hover(reach=34, speed=0.35):
    return walk((0, reach, speed), (0, -reach, speed), type=BACK_AND_FORTH)


def come(distance, speed=2):
    return walk((-distance, 0, speed))


def charge(*turns, speed=1):
    """Through the turns, then straight at the ship. The wave bar measures from the first point, so there are two."""
    turns = turns or ((-900, 0, speed),)
    return walk(*turns, (ACROSS, turns[-1][1], speed))


def weave(sign, reach=70, step=170):
    return charge(*((-step * turn, sign * reach * (-1) ** turn) for turn in range(1, 7)), (-step * 7, 0))


def loop(sign):
    """In along one edge, round through the middle, and at the ship."""
    turns = ((-420, 0), (-560, 50), (-600, 130), (-520, 200), (-400, 190), (-380, 110), (-480, 70))
    return charge(*((x, sign * y, 1.7) for x, y in turns))


def ambush(rise, wait=0.8):
    """From the top or bottom edge into a lane, a moment's pause, then the pounce."""
    return charge((0, rise, 2.2, 0, wait), (-300, rise, 1), speed=1.3)


def drift(rise):
    return walk((-200, rise // 2), (-400, rise), (-500, rise * 4, 1.5, 2))


def guard_post(rise):
    return walk((0, rise, 2), (0, rise + 1))


def each(stems, suffix, group):
    return {f"{stem}{suffix}": group for stem in stems.split()}


STILL = walk((0, 0))
LEAVE = walk((200, 0, 2), (2400, 0, 2, 3))

ENTRIES = {
    **each("dl dl_end dm fdm ds dqsb hd wgbx bomb bomb_end zb kzg kzg02 dave dave2 swfd zdr ds_fan bomb_fan",
           "_j_path", come(170)),
    **each("sgbx bomb02 zaw02 gd01 wr ysg missile pz", "_j_path", STILL),
    **each("xfd xfd2 zfsb", "_j_path", come(374)),
    **each("jp zl xl ft", "_j_path", come(272)),
    **each("heidong heidong02", "_j_path", come(340, 3)),
    **each("zhangfei_5 huanggai_5 xunyu_5 lusu_5 huaxiong_5", "_j_path", come(374)),
    **each("lvmeng zhugeliang ganning liubei", "_husong_j_path", walk((0, -500, 2), (0, -588))),
    "xunyu_husong_j_path": walk((0, -250, 2), (0, -322)),
    "dfd_j_path": come(238, 2.5),
    "zaw_j_path": come(578, 1.8),
    "fxb_j_path": fixed((-500, 360, 1.2), (-890, 330, 1.2)),
    "zhebi_j_path": fixed((-560, 400, 2.5)),
    "miwu_j_path": fixed((-340, 420, 3)),
    "boss_j_path": fixed((-250, 350, 1.6)),
    "zboss2_m_j_path": fixed((-300, 330, 2)),
    "fazhengfan_j_path": come(238),
    "zhanghefan_j_path": come(102),
    "diaochanfan_j_path": fixed((-272, 336, 2)),
    # Shared entries, from the top and the bottom edge.
    **{f"tongyong_{number}_path": walk((x, y, 2.5)) for number, (x, y) in {
        "01": (0, -250), "02": (0, 250), "03": (-68, -380), "04": (-68, 380), "05": (-136, -310), "06": (-136, 310),
        "09": (-204, -200), "10": (-204, 200), "03_2": (238, -252), "04_2": (238, 252)}.items()},
    "xfd_new01_path": walk((-200, -120, 2.5), (-340, -280, 2)),
    "xfd_new02_path": walk((-200, 120, 2.5), (-340, 280, 2)),
}

MAINS = {
    **each("dl dm ds hd wgbx bomb bomb_end kzg kzg02 dave swfd zdr", "_path", charge()),
    **each("xfd xfd2 zfsb zl jp heidong heidong02 zfsb_z dqsb_z", "_path", hover()),
    **each("xl ft zaw", "_path", hover(22, 0.25)),
    **each("zhangfei_5 huanggai_5 xunyu_5 lusu_5 huaxiong_5", "_path", hover(130, 0.6)),
    **each("zboss2_m fazhengfan zhanghefan", "_path", hover(120, 0.6)),
    "diaochanfan_path": hover(80, 0.4),
    **each("lvmeng zhugeliang ganning liubei xunyu", "_husong_path", hover(90, 0.25)),
    "boss_path": hover(80, 0.4),
    "fxb_path": hover(90, 0.3),
    "zhebi_path": hover(110, 0.4),
    "fdm_path": weave(1, 50),
    "sgbx_path": charge((-120, 0, 2.2, 0, 0.8), (-600, 0), speed=1.3),
    "wgbx2_path": weave(-1, 40, 220),
    "dave2_path": weave(1, 40, 200),
    "dl_end_path": charge((-300, 0), (-600, 0, 1.2)),
    "dqsb_path": charge((-250, 0, 0.7, 0, 0.6), (-600, 0, 1.2), speed=1.5),
    "zb_path": walk((-500, 0), (-760, 0, 0.5), (ACROSS, 0, 0.4)),
    "dfd_path": walk((-1, 0, 1, 0, 2), (-800, 0, 0.6, 1.2), (ACROSS, 0, 3.4)),
    "pz_path": walk((-700, -40), (ACROSS, -100)),
    "ds_fan_path": walk((-560, 0), (-700, 120), (-760, 1400, 2)),
    "bomb_fan_path": walk((-500, 0), (-680, -100), (-740, -1200, 2)),
    "wr_path": entrance(0.5, [(-520, 0, 1.7)], [(-620, 0), (ACROSS, 0)]),
    "ysg_path": entrance(0.55, [(-420, 0, 1.4)], [(-500, 0)]),
    "missile_path": entrance(0.6, [(1100, 0, 2.6)], [(1190, -30), (1100, -60), (-200, -60)], type=TURNING),
    "gd01_path": walk((-40, 200, 1.2), (30, 400, 0.7), (-40, 600, 0.7), (0, 1500, 1.5)),
    "gd04_path": walk((-150, 220, 1.3), (-60, 420, 0.8), (-220, 600, 0.8), (-220, 1500, 1.5)),
    "bomb02_path": drift(430),
    "bomb02_2_path": drift(-430),
    "zaw02_path": guard_post(-200),
    "zaw02_2_path": guard_post(230),
    "zaw_2_path": hover(120, 0.5),
    "zaw_4_path": walk((-100, 0, 0.3), (0, 0, 0.3), type=BACK_AND_FORTH),
    "zaw_5_path": walk((-60, 80, 0.4), (0, -80, 0.4), type=BACK_AND_FORTH),
    "heidong_1_path": hover(130, 0.5),
    "miwu_path": hover(90, 0.3),
    "miwu4_path": walk((-220, -60, 0.3), (0, 0, 0.3), type=BACK_AND_FORTH),
    "miwu5_path": walk((-60, -180, 0.4), (0, 40, 0.4), type=BACK_AND_FORTH),
    "miwu6_path": walk((-260, 40, 0.4), (-120, -160, 0.4), type=BACK_AND_FORTH),
}

# Flown by any kind, as its formation says.
MANOEUVRES = {
    "dl_a_path": weave(1),
    "dl_b_path": weave(-1),
    "dl_g_path": charge((-250, -60, 1.2), (-650, -330, 1.2)),
    "dl_h_path": charge((-250, 60, 1.2), (-650, 330, 1.2)),
    "new_04_path": loop(-1),
    "new_05_path": loop(1),
    "guanka3_12_path": ambush(-250),
    "guanka2_1_path": ambush(250),
    "guanka3_11_path": ambush(390, wait=1.4),
    **{f"guanka3_{number}_path": ambush(rise, wait=0.4)
       for number, rise in enumerate((200, -220, 330, -350, 460, -480), 1)},
    **{f"guanka45_{number}_path": charge((-300, rise // 3, 1.3), (-700, rise, 1.3))
       for number, rise in enumerate((-360, 360, -200, 200), 1)},
    "tongyong_07_path": charge((-300, 90), (-600, -90), (-850, 0)),
    "tongyong_08_path": charge((-300, -90), (-600, 90), (-850, 0)),
    "tongyong_tp_path": charge((-150, 0, 1, 0, 1.2), (-400, 0, 5, 0, 1.2), (-650, 0, 5, 0, 1.2), speed=2),
    # Units that others call or let go of.
    "call_path": charge((-60, 0, 0.6), (-700, 0)),
    "call_up_path": charge((-100, 100), (-700, 100)),
    "call_down_path": charge((-100, -100), (-700, -100)),
    "call_hold_path": walk((-220, -120, 2)),
    "fall_path": walk((-20, -1000, 2, 8)),
    "path_02": LEAVE,
}

TESTS = {
    "test1_path": charge(),
    "test2_path": walk((0, 168, 1.2), (-102, 420, 1.2), (-306, 420, 1.2), (-612, 420, 1.2), (-986, 420, 1.2),
                       (-1020, 896, 1.2, 10)),
}

NORMAL = {**ENTRIES, **MAINS, **MANOEUVRES, **TESTS}

ENDLESS = {f"wj_{code}": NORMAL[code] for code in ("dl_j_path", "dl_path", *TESTS)}


def zigzag():
    speeds = (1, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5)
    heights = (*range(56, 729, 56), 812)
    swings = (-68, 0, 68, 0) * 4
    return walk(*zip(swings, heights, speeds), (102, 28000, 5, 100))


def climb(*swings, speed=1.2):
    step = 784 // len(swings)
    return walk(*((x, step * number, speed) for number, x in enumerate(swings, 1)), (swings[-1], 28000, speed))


ACTIVITY = {
    **each("hd_gd03 hd_zd huodong hd_jp", "_j_path", STILL),
    **each("hd_zdr hd_ds", "_j_path", come(170, 2.5)),
    **each("hd_bomb hd_dfd", "_j_path", come(442, 4)),
    "hd_swfd_j_path": come(170),
    **each("hd_boss01 hd_boss02 hd_boss03", "_j_path", fixed((-230, 350, 2))),
    "hd_boss02_pao_j_path": come(510, 2.5),
    **each("hd_boss01 hd_boss02 hd_boss03", "_path", hover(80, 0.4)),
    "hd_boss02_pao_01": walk((-60, 170, 0.8), (-160, -200, 0.8), type=BACK_AND_FORTH),
    "hd_boss02_pao_02": walk((-200, -120, 0.8), (-100, 200, 0.8), type=BACK_AND_FORTH),
    **each("hd_bomb hd_ds hd_swfd_1", "_path", charge()),
    "hd_dfd_path": MAINS["dfd_path"],
    "hd_zb_1_path": walk((-136, 224, 2), (-340, 280), (ACROSS, 280, 0.7)),
    "hd_gd03_path": walk((0, 84), (0, 196), (0, 392), (0, 532), (0, 700), (0, 784), (0, 28028)),
    "hd_gold03_1_path": zigzag(),
    "hd_gold03_3_path": climb(0, 0, 0, 0),
    "hd_gold03_4_path": climb(-68, 0, -68, 0),
    "hd_gold03_5_path": climb(34, 102, 136, 68),
    "hd_gold03_6_path": climb(102, -34, 102, -34, speed=1.5),
    "hd_zd_path": climb(0, 0, speed=1.5),
    "hd_zd_2_path": climb(-68, 68, -68, 68, speed=2),
    "huodong1_2_path": climb(-68, -136, speed=1.4),
    "huodong1_4_path": walk((-68, -336, 1.4), (-136, -1400, 1.4)),
    "hd_zdr_path": charge(speed=1.2),
    "hd_zdr_0_path": charge((-400, 0, 1), (-700, 0, 1.4), speed=1.6),
    "hd_zdr_1_path": charge((-300, 112, 1.4), (-600, 0, 1.4), speed=1.4),
    "hd_zdr_2_path": charge((-300, -112, 1.4), (-600, 0, 1.4), speed=1.4),
    "hd_zdr_3_path": charge((-200, 56, 1.5), (-400, -56, 1.5), (-600, 56, 1.5), (-800, 0, 1.5), speed=1.5),
}


def sortie(reach, speed, *jitter):
    """A summoned unit rushes in and brakes, shifts about while it fights, and flies off upwards."""
    return walk((reach, 0, 5, -5), *((x, y, speed) for x, y in jitter), (306, 7924, 1, 3))


NEAR = ((408, 28), (374, -28), (408, -28), (374, 28), (408, 0), (374, -28), (408, 28), (374, 0))
WIDE = ((374, -168), (408, -336), (374, -168), (408, 0), (374, -168), (408, -336), (374, -168), (408, 0))

SUMMONED = {
    "liubei_z01_p1": sortie(374, 0.4, *NEAR),
    "liubei_z01_p2": sortie(408, 1.4, *WIDE),
    "xushu_z01_p1": walk((238, 0, 3), (2400, 0)),
    "xushu_z01_p2": walk((238, 0, 3), (544, -112), (850, 0), (2400, 0)),
    "pangtong_z01_p1": walk((102, 0, 3), (102, 56, 0.3), (102, -56, 0.3), type=BACK_AND_FORTH),
    "pangtong_z01_p2": walk((136, 0, 3), (136, -168, 0.5), type=BACK_AND_FORTH),
}


def to_slot(sign, slot):
    return walk(*((0, sign * y, 3) for y in (28, 56, 196, 336, 476, 616)[:slot + 2]))


def labelled(desc, group):
    return {"desc": desc, **group}


ARENA = {
    "guding": labelled("default fixed path", STILL),
    "z_zhi_01": labelled("straight ram", walk((2924, 0), *((2924, y, 0.5) for y in (28, 56, 84, 112)))),
    "s_wen_01": labelled("steady after shooting", walk((-68, 0), (-102, 0), (-136, 0))),
    **{f"xia_{slot}": labelled(f"fly down to slot {slot}", to_slot(-1, slot)) for slot in range(1, 5)},
    **{f"shang_{slot}": labelled(f"fly up to slot {slot}", to_slot(1, slot)) for slot in range(1, 5)},
    "shang": labelled("fly straight up", walk(*((0, y, 1.5) for y in (112, 476, 616, 756, 868)), (0, 8456, 3, 1))),
    "xia": labelled("fly straight down", walk(*((0, -y, 1.5) for y in (112, 308, 448, 588, 700)), (0, -9128, 3, 1))),
}
