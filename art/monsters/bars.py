"""The hit-point bars that ride on monsters and the boss's bar at the top of the battle."""

from kit.panels import bar, bar_back


def resources():
    yield "data/stage/monster_hp2.png", bar_back(64, 16)
    yield "data/stage/monster_hp1.png", bar("red", 54, 6)
    # The boss's portrait sits at the left end, the fill to its right.
    yield "data/stage/bossHpBg.png", bar_back(640, 90)
    yield "data/stage/bossBar.png", bar("red", 460, 24)
