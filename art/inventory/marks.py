"""The bag's and the equipment screens' own pictures: marks, slots, plates and the advance button."""

from kit import glyphs
from kit.buttons import button, tab, with_pressed
from kit.captions import stamp
from kit.frames import slot
from kit.panels import panel, plate, shade
from kit.toolkit import check_box
from lib.palette import INK
from lib.picture import centered
from lib.svg import circle, group, inked, linear, path
from story.cast import general


def _placed_base():
    return centered(44, 44, circle(0, 0, 19, INK), circle(0, 0, 16.5, linear("#fff0b8", "#a8691c")),
                    circle(0, 0, 13, linear("#3a2c48", "#1c1526")))


def _change_arrow(rising):
    color = "green" if rising else "red"
    arrow = inked(path("M0-11l9 11h-5v10h-8v-10h-5z", color), width=2)
    return centered(22, 26, group(arrow, scale=(1, 1 if rising else -1)))


def _advance_marker(ready):
    """On a worn item: green when its advance can be paid now, grey when it is only to be seen."""
    disc = circle(0, 0, 15, "#1c1526", stroke=INK, stroke_width=2, fill_opacity=0.85)
    arrow = inked(path("M0-11l9 11h-5v10h-8v-10h-5z", "green" if ready else "grey"), width=2)
    return centered(34, 34, disc, arrow)


BAG_TABS = {"gunEquip": "装备", "material": "材料"}
# The equipment screen's tabs, from the top: all generals, then the position kinds 5, 1, 2, 3, 4.
POSITION_TABS = ["全部", "主将", "主控", "导弹", "机枪", "维修"]


def _tabs():
    for name, words in BAG_TABS.items():
        yield f"data/bag/{name}1.png", tab(words, True, 140, 56)
        yield f"data/bag/{name}2.png", tab(words, False, 140, 56)
    for number, words in enumerate(POSITION_TABS, 1):
        yield f"data/enlist/partLable/{number}.png", tab(words, False, 140, 56)
        yield f"data/enlist/partLable/{number}Down.png", tab(words, True, 140, 56)


def resources():
    yield from _tabs()
    yield "data/bag/chooseBg.png", _placed_base()
    yield "data/bag/draw.png", centered(40, 40, glyphs.TICK, scale=0.7)
    yield "data/enlist/up.png", _change_arrow(True)
    yield "data/enlist/down.png", _change_arrow(False)
    yield "data/enlist/advance.png", _advance_marker(True)
    yield "data/enlist/advancePreview.png", _advance_marker(False)
    yield "data/enlist/play.png", stamp("出战", "red", 22)
    # At 0.8 the slots of a row stand 95 apart.
    yield "data/enlist/tool_image1.png", slot(116)
    yield "data/enlist/tool_image2.png", slot(116).pressed()
    yield "data/bag/checkAll.png", check_box(False)
    yield "data/SynthesisInterface/attributeBg.png", panel("inset_dark", 300, 110)
    yield "data/heroEquip/downShade.png", shade(790, 50)
    yield "data/heroEquip/NPC.png", centered(240, 470, general("huangzhong", 0, 225, 1.7))
    yield "data/bag/sellBtn.png", button("出售", "red", 200)
    yield "data/bag/leftBg.png", panel("night", 420, 560)
    yield "data/bag/grayBg.png", plate(200, 52)
    # A worn piece's advance mark: lit when it can advance now, jade when only its materials are short.
    yield from with_pressed("data/enlist/euqipUpgrade.png", "data/enlist/euqipUpgradeDown.png",
                            button("进阶", "red", 84, 40, size=20))
    yield from with_pressed("data/enlist/lookUpStarUp.png", "data/enlist/lookUpStarDown.png",
                            button("进阶", "jade", 84, 40, size=20))
