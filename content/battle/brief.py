"""What a designer writes down about a campaign stage. waves.py explains the notation of its waves."""

from dataclasses import dataclass, field

# General types, for recommendations and star conditions.
LIUBEI, GUANYU, ZHANGFEI, ZHAOYUN, HUANGZHONG, ZHUGELIANG, PANGTONG = 10, 11, 12, 13, 14, 15, 17
HUANGGAI, GANNING, ZHOUYU, LVMENG, LUSU = 21, 24, 25, 26, 27
XUZHU, XIAHOUDUN, CAOPI, SIMAYI, XUNYU, DIAOCHAN, DONGZHUO, HUAXIONG = 31, 33, 35, 36, 37, 39, 40, 41


@dataclass(frozen=True)
class Brief:
    story: str
    waves: tuple
    stars: str = "pass kills time"  # see stars.py
    fit: tuple = ()  # recommended generals
    missiles: dict = field(default_factory=dict)  # wave number: the seconds at which a guide line shows
    break_in: dict = field(default_factory=dict)  # wave number: break-in code
    # When it is not named after the stage's number: a stage whose number names a one-wave set piece plays it as one of
    # its waves, in a script of its own ("World81Full").
    script: str = ""


@dataclass(frozen=True)
class Page:
    """Ten stages, the last with a boss."""

    title: str
    map: str
    fit: tuple  # recommended where a brief names nobody
    stages: list


def stage(story, *waves, **more):
    return Brief(story, waves, **more)


def boss_stage(story, *waves, **more):
    return Brief(story, waves, stars="boss kills time", **more)
