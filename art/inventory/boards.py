"""The titles, frames and rows of the gear screens: the general's gear, the choice of gear, synthesis and the bag."""

from kit.buttons import button
from kit.captions import plaque
from kit.panels import panel
from lib.picture import picture
from lib.svg import linear, rect


def _candidate_row(width, height):
    """A light row, on which the property lines' dark ink reads, with a dark band across its top for the light name."""
    body = rect(1, 1, width - 2, height - 2, linear("#fffaea", "#f1ddb2"), 10, stroke="#b8894a", stroke_width=2)
    band = rect(122, 8, width - 130, 34, linear("#564470", "#3a2c4e"), 8, stroke="#17101f", stroke_width=1.5)
    return picture(width, height, body, band)


def resources():
    yield "data/SynthesisInterface/equipSynthesis.png", plaque("装备合成")
    yield "data/enlist/choiceEquip.png", plaque("选择装备")
    yield "data/enlist/smallbase.png", _candidate_row(440, 128)
    yield "data/heroEquip/boxBase.png", panel("night", 830, 603)
    yield "data/heroEquip/smallBase.png", panel("row_dark", 770, 140)
    # The list's window: only its opaque part shows the rows.
    yield "data/heroEquip/shade.png", picture(790, 573, rect(0, 0, 790, 573, "#fff", 18))
    yield "data/bag/buyBtn.png", button("兑换", "jade", 200)
    yield "data/bag/intensify.png", button("强化", "red", 200)
