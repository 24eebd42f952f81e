"""The forge, the advance, the workshop and the obtain popup: their buttons, marks and backgrounds."""

from kit import glyphs
from kit.buttons import button, round_button, tab, with_pressed
from kit.captions import caption
from kit.frames import selection, slot
from kit.panels import panel, plate
from lib.picture import centered
from lib.svg import rect

STAR_TABS = ("一星", "二星", "三星", "四星", "五星")


def _forge():
    yield "data/intensify/choiceHero1.png", button("选择武将", "jade", 170, 60)
    yield from with_pressed("data/intensify/minusBtn1.png", "data/intensify/minusBtn2.png",
                            round_button(glyphs.MINUS, "red", 44))
    yield "data/intensify/choice.png", selection()
    yield "data/intensify/shade.png", centered(120, 120, rect(-56, -56, 112, 112, "#0c0812", 11, opacity=0.55))
    yield "data/intensify/lvBase.png", plate(58, 30, rim=None, opacity=0.7)
    yield "data/motherUpgrade/up.png", centered(24, 24, glyphs.UP, scale=0.55)


def _advance():
    yield from with_pressed("data/enlist/advanced.png", "data/enlist/advanced_down.png", button("进阶", "red", 200))
    yield "data/enlist/advancedArrow.png", centered(60, 80, glyphs.ARROW, scale=1.2)
    yield "data/enlist/risingStarBg.png", panel("inset_dark", 460, 310)
    yield "data/enlist/equipAdvancedBg.png", panel("row_dark", 200, 290)


def _workshop():
    for star, words in enumerate(STAR_TABS, 1):
        yield f"data/synthesis/star{star}.png", tab(words, True, 130, 56)
        yield f"data/synthesis/star{star}_down.png", tab(words, False, 130, 56)
    yield "data/synthesis/synthesisBg.png", panel("night", 470, 470)
    yield "data/LotteryScene/dress1.png", button("武将", "jade", 140, 56)


def _obtain():
    yield "data/SynthesisInterface/synthesisBg.png", panel("inset_dark", 440, 390)
    yield "data/SynthesisInterface/obtainBg.png", panel("inset_dark", 440, 390)
    yield "data/SynthesisInterface/goodsBg.png", slot()
    yield "data/SynthesisInterface/arrow.png", centered(30, 40, glyphs.ARROW, scale=0.6)
    yield "data/SynthesisInterface/go.png", panel("row_lit", 428, 44)
    yield "data/SynthesisInterface/notGo.png", panel("row_dark", 428, 44)
    yield "data/SynthesisInterface/goFont.png", caption("前往", 22, "jade")


def resources():
    yield from _forge()
    yield from _advance()
    yield from _workshop()
    yield from _obtain()
