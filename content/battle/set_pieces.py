"""Waves that are placed by hand, monster by monster."""

from battle.waves import Wave, at, wave

NEAR, NEXT, THIRD, FAR = 1243.33333, 1277.33333, 1311.33333, 1379.33333

# The first battle, which is also every general's trial. The tutorial stops it at the start of waves 2 to 5.
WORLD00 = [
    Wave(at("dm", 1.6666667, (NEAR, 420), (NEAR, 364), (NEAR, 308), (NEAR, 252))
         + at("dm", 2.6666667, (NEXT, 448), (NEXT, 224), (THIRD, 476), (THIRD, 196), (FAR, 504), (FAR, 168))
         + at("dm", 3.6666667, (NEXT, 364), (NEXT, 308), (THIRD, 392), (THIRD, 280), (FAR, 420), (FAR, 252))),
    wave("8dm/ring+bomb/centre 7dl", pressure=1.6),
    wave("3ds/row 6dl/dive", pressure=1.6),
    wave("8dm/ring+zb/centre 2ds+zb/behind 9dl", pressure=1.6),
    wave("boss_dream"),
]

# Scripts that are played as they were written: no warning, pickup or card is added to their waves.
AS_WRITTEN = {"World00", "World73", "World81", "World88", "World91", "World100"}

WORLD73_OPENING = Wave(
    at("zaw02", 2, (872, 672))
    + at("zaw02", 2, (872, 0), path="zaw02_2_path")
    + at("dm", 0.6666667, *((x, y) for x in (1209.33333, 1277.33333, 1345.33333, 1413.33333) for y in (364, 308))))

WORLD81 = [Wave(at("zfsb", 2, (1229, 420), (1229, 308), (1229, 196)))]


def puppets(time, *points):
    """From the top edge they drop into a lane, and from the bottom they climb."""
    return [spawn for x, y in points
            for spawn in at("zb", time, (x, y), path="guanka3_12_path" if y > 0 else "guanka2_1_path",
                            enter="sgbx_j_path")]


WORLD88 = [Wave(
    at("zfsb_z", 2.06666666666667, (260, 812), (260, 448), enter="tongyong_03_2_path")
    + at("dqsb_z", 2.06666666666667, (260, 700), (260, 560), enter="tongyong_03_2_path")
    + puppets(6, (940, 672), (940, -28), (1110, 672), (1110, -28))
    + at("dqsb", 6, (1178, 476), (1178, 224))
    + at("swfd", 6, (1246, 532), (1246, 420), (1246, 280), (1246, 168))
    + at("ds", 10.32, (1416, 392), (1416, 336), (1416, 280), (1450, 448), (1450, 224), (1518, 504), (1518, 392),
         (1518, 280), (1518, 168))
    + puppets(16, (1076, 672))
    + at("dfd", 15.0032906082086, (1552, 560), (1552, 448))
    + puppets(16, (1076, -28))
    + at("bomb", 15.0316244035068, (1552, 644), (1552, 420))
    + at("zfsb", 16, (1246, 476), (1246, 252))
    + puppets(19, (770, 672), (770, -28), (940, 672), (940, -28)))]

WORLD91 = [Wave(at("zhebi", 1.03162440350685, (1586, 588)))]

WORLD100 = [Wave(
    at("dl", 0.32, (1416, 364), (1450, 448), (1450, 280), (1484, 364))
    + at("miwu", 3, (1246, 420))
    + at("dl", 4.32, (1450, 504), (1450, 448), (1450, 280), (1450, 224), (1484, 532), (1484, 196)))]

# Short scripts that no stage names, for trying things out: name -> (waves, level).
SKIRMISHES = {"World81": (WORLD81, 81), "World88": (WORLD88, 88), "World91": (WORLD91, 50), "World100": (WORLD100, 51)}

# Code -> (chance, level, spawns).
BREAK_INS = {
    "luanru01": (1, 9, at("gd01", 4, (1042, -28)) + at("gd01", 6, (1076, -28)) + at("gd01", 8, (1110, -56))),
    "luanru02": (0.5, 4, at("zboss2_m", 2, (1416, 168))),
    "luanru03": (0.5, 45, at("fazhengfan", 4, (1246, 336))),
    "luanru04": (0.5, 47, at("zhanghefan", 4, (1110, 364))),
}
