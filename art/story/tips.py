"""The cards that teach one thing in the middle of a battle. They are low and translucent, to hide little of it."""

from generals.portraits import face
from generals.roster import GENERALS
from icons import things
from kit import glyphs
from kit.captions import ink_of
from kit.panels import band, bar, bar_back
from lib.palette import INK
from lib.picture import centered
from lib.svg import around, circle, clipped, cord, group, line, text, text_width
from story.cast import monster

HEIGHT = 116
TEXT_SIZE = 30
PICTURE_WIDTH = 150
MARGIN = 60


def _crosshair(x=0, y=0, scale=1):
    ring = circle(0, 0, 24, stroke=INK, stroke_width=8) + circle(0, 0, 24, stroke="#ffe36b", stroke_width=3.5)
    return group(ring, around(4, cord("M0-33v17", "#ffe36b", 3.5, 2.2)), at=(x, y), scale=scale)


def _forbidden(x, y):
    sign = "M-17 0a17 17 0 1 0 34 0a17 17 0 1 0-34 0M-12-12l24 24"
    return group(line(sign, "#fff", 9), line(sign, "#e2302a", 5), at=(x, y))


def _medallion(name):
    disc = circle(0, 0, 48, "blue")
    return (circle(0, 0, 52, "gold", stroke=INK, stroke_width=2.5) + disc + clipped(disc, face(GENERALS[name], 0.85)))


def _finger(x, y):
    return group(glyphs.HAND, at=(x, y), scale=0.62, rotate=-25)


def _gauge(style, y):
    return bar_back(130, 26).at(0, y) + bar(style, 120, 16).at(0, y)


def _tips():
    """Each card's picture, its headline and its explanation."""
    return {
        "aim": (_crosshair(-10, -14) + _finger(-6, -10), "按住屏幕", "瞄准射击"),
        "fire": (_gauge("gold", -26) + _finger(0, -6), "松手蓄力", "蓄满再按，打出绝技"),
        "guanyu": (_medallion("guanyu"), "关羽的火焰", "会引爆成群的敌人"),
        "zhaoyun": (_medallion("zhaoyun"), "赵云的风", "能撕开护甲"),
        "ganning": (_medallion("ganning"), "甘宁的冰", "能拖慢敌人"),
        "zb": (monster("bomb01", -8, 0, 112) + _crosshair(38, 24, 0.65), "打爆火药桶", "炸倒一片"),
        "zhuisha": (monster("missile", 0, -8, 140) + _crosshair(38, 24, 0.65), "追魂箭会掉头", "尽早击落"),
        "sparta": (group(things.ram(), at=(0, -14), scale=0.85) + _gauge("red", 38), "能量蓄满", "母舰全速冲撞"),
        "baohu": (_medallion("lvmeng") + group(things.shield("jade"), at=(44, 26), scale=0.55), "保护友军", "别误伤"),
        "yinshen": (group(monster("ysg01", -40, -14, 60), opacity=0.5) + monster("ysg01", 22, 0, 108), "远处的敌人",
                    "靠近后才打得到"),
        "wushang": (monster("ds02", -34, -6, 96) + monster("zd01", 40, -14, 72) + _forbidden(14, 30), "别开火",
                    "囚笼和反噬雷打不得"),
        "kaiguan": (group(things.machine_gun(), at=(-36, -16), scale=0.75)
                    + group(things.missile(), at=(38, -16), scale=0.75) + _finger(0, -2), "点按开关", "切换机枪与导弹"),
        "huju": (monster("hd01", 22, 0, 96) + monster("hd_dun", -40, 0, 110) + _crosshair(44, 24, 0.65), "绕过盾牌",
                 "攻击持盾者"),
        "shejiguai": (monster("fd02", -4, -4, 120) + _crosshair(38, 24, 0.65), "会射击的敌人", "要先打掉"),
        "siwangfeidan": (monster("swfd01", 0, -6, 146) + _crosshair(38, 24, 0.65), "死亡飞弹", "伤害极高，集火击落"),
    }


def card(drawing, headline, explanation):
    words_width = max(text_width(headline, TEXT_SIZE + 6), text_width(explanation, TEXT_SIZE))
    width = round(PICTURE_WIDTH + words_width + 2 * MARGIN + 20)
    left = MARGIN - width / 2
    words_x = left + PICTURE_WIDTH + 10
    return centered(width, HEIGHT, group(band(width, HEIGHT).at(), opacity=0.8),
                    group(drawing, at=(left + PICTURE_WIDTH / 2, 0)),
                    text(headline, words_x, -21, TEXT_SIZE + 6, ink_of("gold"), anchor="start"),
                    text(explanation, words_x, 24, TEXT_SIZE, anchor="start"))


def resources():
    for name, tip in _tips().items():
        yield f"data/newbietips/{name}.png", card(*tip)
