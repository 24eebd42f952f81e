"""The mothership's units, and the pictures of its upgrade and remould screens."""

from icons import things
from icons.currency import icon
from kit import glyphs
from kit.buttons import tab
from kit.captions import badge, caption, digit, digits, plaque
from kit.panels import bar, bar_back, knob, panel, plate
from lib.picture import centered, picture
from lib.svg import cord, group, halo, inked, path, rect

# The title of each unit's upgrade panel.
TITLES = {"armoured": "装甲升级", "machineGun": "机枪升级", "repair": "修理仓升级", "master": "主控室升级",
          "missile": "导弹台升级", "koby": "冲角升级"}
# The remould screen's tabs, by the unit's icon name.
TABS = {"armoured": "装甲", "machineGun": "机枪", "repair": "修理仓", "master": "主控室", "missile": "导弹台"}
UNITS = {"armoured": things.shield(), "machineGun": things.machine_gun(), "missile": things.missile(),
         "master": things.helm(), "repair": things.wrench(), "koby": things.helmet("gold")}
# A variant's tile on the remould page: bought, or not yet.
VARIANT_TILE = (190, 240)
DOWN = group(inked(path("M0-19l17 19h-9v18h-16v-18h-9z", "red"), width=2.5), rotate=180)
SAME = cord("M-13-6h26M-13 6h26", "#c3cad9", 6, 2.2)


def _level_digits():
    """The upgrade screen's level figures: "lv", the digits and the slash, about 19 wide."""
    yield "lv.png", caption("Lv", 24)
    yield from digits("Lv", 30, "gold")
    yield "bias.png", digit("/", 30, "gold")


def _upgrade():
    yield from _level_digits()
    for name, words in TITLES.items():
        yield f"{name}_wenzi.png", caption(words, 32, "gold")
    yield "rightbase.png", panel("night", 470, 470)
    yield "uparrows.png", centered(30, 34, glyphs.UP, scale=0.85)
    yield "shade.png", plate(170, 48)
    yield "slide.png", knob(46)


def _remould():
    for name, words in TABS.items():
        yield f"label/{name}Ico_1.png", tab(words, False, 150, 56)
        yield f"label/{name}Ico_2.png", tab(words, True, 150, 56)
    width, height = VARIANT_TILE
    yield "yellowbase.png", panel("row_lit", width, height)
    yield "nochange.png", panel("row_dark", width, height)
    yield "partsshaded.png", picture(width, height, rect(2, 2, width - 4, height - 4, "#140e1c", 10, opacity=0.72))
    yield "complete.png", picture(width + 16, height + 16, group(
        rect(5, 5, width + 6, height + 6, "none", 14, stroke="#ffe36b", stroke_width=4), filter=halo("#ffc233", 4)))
    yield "tick.png", centered(44, 44, glyphs.TICK)
    yield "up.png", centered(34, 40, glyphs.UP)
    yield "downarrows.png", centered(34, 40, DOWN)
    yield "invariability.png", centered(34, 24, SAME)


def resources():
    for name, drawing in UNITS.items():
        yield f"data/motherUpgrade/{name}Ico.png", icon(drawing)
    for section in (_upgrade, _remould):
        for name, recipe in section():
            yield f"data/motherUpgrade/{name}", recipe
    yield "data/motherUpgrade/baseName.png", plaque("我的母舰")
    yield "data/motherUpgrade/bg.png", panel("inset_dark", 640, 430)
    yield "data/intensify/putInMaterial.png", caption("放入材料", 20)
    # The feed count's slider.
    yield "data/setting/slider_border.png", bar_back(310, 28)
    yield "data/setting/slider_bar.png", bar("jade", 300, 18)
    yield "data/enlist/new_hero.png", badge("新", "red", 22)
