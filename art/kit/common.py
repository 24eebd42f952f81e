"""The pictures that many screens share: data/common, the dialogs' data/popUpBox, and the engine's own few."""

from icons.things import helm
from kit import glyphs
from kit.buttons import button, round_button, with_pressed
from kit.captions import badge, caption, digit, digits, headline, plaque
from kit.frames import QUALITY_RAMPS, class_frame, hexagon, quality_plate, selection, shimmer, slot
from kit.lights import flash, glow
from kit.panels import band, bar, panel, plate, shade
from kit.toolkit import check_box, input_box
from lib.motion import bob, pulse, spin
from lib.palette import CREAM, INK, PALE_GOLD
from lib.particles import particles
from lib.picture import centered, picture
from lib.skeleton import Skeleton
from lib.svg import circle, define, element, group, inked, polar, rect

MOST_PLUSES = 4

# Normal picture, pressed picture (if any), caption, style, width.
DIALOG_BUTTONS = [
    ("ok", "ok2", "确定", "red", 220), ("okMin1", "okMin2", "确定", "red", 180), ("pay", "pay2", "去充值", "gold", 200),
    ("changeBtn1", "changeBtn2", "更换", "jade", 200), ("buy", None, "购买", "red", 200),
    ("synthesisFormula", "synthesisFormula_down", "合成公式", "jade", 220), ("demand", None, "立即复活", "red", 220),
    ("putIn", None, "放入", "red", 200), ("recharge", None, "充值", "gold", 200), ("synthesis", None, "合成", "red", 200),
]
COMMON_BUTTONS = [
    ("bn1", "bn2", "", "red", 220), ("ok1", "ok2", "确定", "red", 200), ("okMin1", "okMin2", "确定", "red", 180),
    ("goto1", "goto2", "前往", "jade", 200), ("addBtn", None, "自动添加", "jade", 200),
    ("BigButton/GoRemould", None, "前往改造", "gold", 230), ("BigButton/intensify1", None, "强化", "red", 230),
    ("BigButton/smelt", None, "升级", "red", 230), ("BigButton/synthesis", None, "合成", "red", 230),
]
UNIT_NAMES = {"armoured": "装甲", "minigun": "机枪", "mend": "修复", "master": "主控", "missile": "导弹",
              "sparta": "冲角"}


def _buttons(folder, rows):
    for normal, pressed, words, style, width in rows:
        recipe = button(words, style, width)
        yield f"{folder}{normal}.png", recipe
        if pressed:
            yield f"{folder}{pressed}.png", recipe.pressed()


def _controls():
    yield from _buttons("", COMMON_BUTTONS)
    # Dialogs show it at 0.8 beside the small OK button.
    yield from with_pressed("cancel.png", "cancel_down.png", button("取消", "jade", 225, 90))
    yield from with_pressed("back1.png", "back2.png", round_button(glyphs.BACK, size=80))
    yield from with_pressed("close1.png", "close2.png", round_button(glyphs.CLOSE, size=64))
    yield "al1.png", centered(60, 80, glyphs.ARROW, scale=(-1.5, 1.5))
    yield "ar1.png", centered(60, 80, glyphs.ARROW, scale=1.5)
    yield "page1.png", centered(24, 24, inked(circle(0, 0, 7, "#6f6879"), width=2))
    yield "page2.png", centered(24, 24, inked(circle(0, 0, 9.5, "yellow"), width=2))
    yield "tick_base.png", check_box(False)
    yield "tick.png", centered(44, 44, glyphs.TICK)
    yield "smalltick.png", centered(36, 36, glyphs.TICK, scale=0.8)
    yield "slider_bar.png", input_box(240, 46)
    yield "progress.png", bar("jade", 360, 22)


def _panels():
    yield "generalbg.png", panel("night", 1240, 600)
    yield "generalbg2.png", panel("night", 320, 240)
    yield "generalbg3.png", panel("night", 200, 200)
    yield "detail/bg.png", panel("night", 200, 200)
    yield "detail/name.png", band(340, 46, "#9c2428")
    yield "detail/property.png", panel("inset_dark", 340, 130)
    yield "detail/materialsBg.png", panel("row_dark", 460, 116)
    yield "detail/materialsName.png", caption("进阶材料", 24)
    yield "orange4.png", plaque(width=300)
    yield "blackBase4.png", plate(160, 42)
    yield "blackBase5.png", plate(170, 34, rim=None)
    yield "blackBase7.png", band(1280, 130)
    yield "grayBg2.png", plate(220, 44)
    yield "grayBg3.png", plate(180, 40)
    yield "iconBg.png", plate(130, 32, rim="#8a6a3a")
    yield "namebase.png", band(220, 40)
    yield "lvBg.png", plate(42, 28)
    yield "downShade.png", shade(450, 50)
    yield "downHit.png", shade(570, 46)


def _cells():
    for quality in QUALITY_RAMPS:
        yield f"equipBg{quality}.png", quality_plate(quality)
        yield f"RisePrice{quality}.png", quality_plate(quality, 112)
        yield f"frame{quality}.png", class_frame(quality)
        for plus in range(1, MOST_PLUSES + 1):
            yield f"frame{quality}_{plus}.png", class_frame(quality, plus)
    yield "chengjia5", shimmer("#ffb347", class_frame(5, MOST_PLUSES))
    yield "hero_icon.png", slot()
    yield "hero_icon_select.png", selection()
    yield "teamPlace.png", slot(128, "gold")
    yield "teamPlace2.png", slot(120, "iron")
    yield "sexangle1.png", hexagon("blue")
    yield "sexangle2.png", hexagon("orange")
    yield "hexagonlight.png", glow(220, "#ffd98a")
    yield "star1.png", centered(28, 28, glyphs.rating_star(), scale=0.64)
    yield "star2.png", centered(28, 28, glyphs.rating_star(False), scale=0.64)


def _lettering():
    yield from digits("motherPartLv/", 32, "white", {"bias": "/"})
    yield from digits("motherPartLv/nextatt", 40, "jade")
    yield from digits("five/", 68, "gold", {"comma": ","})
    yield from digits("eighth/", 48, "gold", {"colon": ":", "x": "×", "spot": "."})
    yield from digits("nine/", 42, "white")
    yield from digits("vip1/", 32, "gold")
    yield from digits("vip2/", 30, "green", {"add": "+", "perCent": "%"})
    yield from digits("vip3/", 46, "gold")
    yield "vip2/next.png", digit(".", 30, "green")
    yield "vip1/vip.png", caption("VIP", 30)
    yield "motherPartLv/lv.png", caption("Lv", 28)
    yield "maxLv.png", bare_badge(120, 32, "orange")
    yield "clickScrn.png", caption("点击屏幕继续", 28, "white")
    for count in "123":
        yield f"{count}.png", headline(count, 160)
    for name, words in UNIT_NAMES.items():
        yield f"{name}.png", caption(words, 40)


def bare_badge(width, height, style):
    """A pill with no words of its own: the screen writes on it."""
    pill = rect(1.5, 1.5, width - 3, height - 3, style, height / 2 - 1.5)
    return picture(width, height, group(pill, stroke=INK, stroke_width=3), group(pill, stroke=PALE_GOLD))


def loading_wheel():
    """A ship's wheel that turns inside a ring of lights."""
    trail = (circle(*polar(54, -24 * step), 5 - step * 0.35, CREAM, opacity=1 - step / 10) for step in range(10))
    rig = Skeleton().part("lights", "".join(trail), (-62, -62, 124, 124))
    rig.part("wheel", helm(), (-46, -46, 92, 92))
    return rig.clip("stand", 2.4, spin("wheel"), spin("lights", 2))


def pointing_hand():
    """A skeleton whose fingertip taps at its origin."""
    rig = Skeleton().part("ring", circle(0, 0, 24, stroke="#ffe36b", stroke_width=4), (-28, -28, 56, 56))
    rig.part("hand", glyphs.HAND, (-24, -4, 70, 94), pivot=(0, 0), at=(4, 6), rotation=-20)
    return rig.clip("stand", 0.9, bob("hand", 6), pulse("ring", 0.25))


def _effects():
    yield "Loading", loading_wheel()
    yield "renwuguang", flash(620)
    yield "jin.plist", particles(
        "data/kit/glint.png", maxParticles=26, lifespan=(7, 2), angle=(90, 15), speed=(55, 25), offsetX=(0, 700),
        startSize=(18, 8), endSize=6, spin=(0, 60), startColor="#ffe7a6", endColor="#ffb34700", fadeIn=0.15,
        additive=True, prewarm=True)
    yield "yuan.plist", particles(
        "data/kit/glow.png", maxParticles=16, lifespan=(9, 2), angle=(90, 20), speed=(35, 15), offsetX=(0, 700),
        startSize=(44, 24), endSize=70, startColor="#ffd98a55", endColor="#ffd98a00", fadeIn=0.25, additive=True,
        prewarm=True)


def noise(size=256):
    turbulence = element("feTurbulence", type="fractalNoise", baseFrequency=8 / size, numOctaves=4,
                         stitchTiles="stitch")
    grey = element("feColorMatrix", values="1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 0 0 0 0 1")
    url = define("filter", turbulence, grey, x=0, y=0, width=1, height=1, color_interpolation_filters="sRGB")
    return picture(size, size, group(rect(0, 0, size, size, "#fff"), filter=url))


def resources():
    for section in (_controls, _panels, _cells, _lettering, _effects):
        for name, recipe in section():
            yield f"data/common/{name}", recipe
    yield from _buttons("data/popUpBox/", DIALOG_BUTTONS)
    # The upper half stays clear for the price.
    yield from with_pressed("data/popUpBox/immediatelyUnlock.png", "data/popUpBox/immediatelyUnlock_down.png",
                            button("立即解锁", "red", 230, 88, size=23, caption_y=62))
    yield "data/popUpBox/popUpBg.png", panel("night", 620, 340)
    yield "data/kit/hand", pointing_hand()
    # Four- and five-star gear glitters round its cell.
    yield "data/enlist/RisePrice4", shimmer("#c98bff")
    yield "data/enlist/RisePrice5", shimmer("#ffb347")
    yield "actor/actorb.png", picture(64, 64, rect(0, 0, 64, 64, "#fff"))
    yield "actor/actorc.png", picture(64, 64, circle(32, 32, 32, "#fff"))
    yield "sys/perlin.jpg", noise()
