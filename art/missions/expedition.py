"""The expedition's own pictures: its title, controls and popups, the chests on its stops and a stop's name plate."""

from icons.currency import icon
from icons.things import chest
from kit.buttons import button
from kit.captions import plaque
from kit.lights import glow
from kit.panels import panel
from lib.motion import bob, event, flicker, key, pulse, track
from lib.palette import BRASS, INK
from lib.picture import picture
from lib.skeleton import Skeleton
from lib.svg import linear, rect

CHEST_SIZE = 120


def closed_chest():
    """A skeleton: the won chest bobs in its light; "attack" shakes it and throws its lid open."""
    rig = Skeleton().sprite("glow", glow(190, "#ffd98a"), additive=True)
    rig.sprite("chest", icon(chest("red"), size=CHEST_SIZE))
    rig.sprite("open", icon(chest("red", opened=True), size=CHEST_SIZE), hidden=True)
    rig.sprite("flash", glow(240, "#fff3c0"), additive=True, hidden=True)
    rig.clip("stand", 1.6, bob("chest", 5), pulse("glow", 0.12), flicker("glow", 0.6))
    shake = track("chest", key(0), key(0.1, rotation=-9), key(0.2, rotation=9), key(0.3, rotation=-7),
                  key(0.4, rotation=6, scale=1.08), key(0.5, scale=1.12, alpha=0, ease="hold"), key(1, alpha=0))
    opened = track("open", key(0, alpha=0, ease="hold"), key(0.5, scale=1.12, ease="out"), key(0.7), key(1))
    flash = track("flash", key(0, scale=0.2, alpha=0, ease="hold"), key(0.5, scale=0.3, ease="out"),
                  key(0.75, scale=1.3, alpha=0.9), key(1, scale=1.6, alpha=0))
    return rig.clip("attack", 0.9, shake, opened, flash, track("glow", key(0), key(0.5, scale=1.3), key(1, alpha=0)),
                    event(0.5, "open"))


def name_plate(width=46, height=110):
    """An upright paper tablet for a stop's name, written top to bottom; it stretches lengthwise."""
    return picture(width, height, rect(1.5, 1.5, width - 3, height - 3, BRASS, 10, stroke=INK, stroke_width=2.5),
                   rect(5, 5, width - 10, height - 10, linear("#fbf0d5", "#e6cd9c"), 7),
                   rect(8, 8, width - 16, height - 16, "none", 5, stroke="#9c2428", stroke_width=1.2),
                   insets=(18, 20, 18, 20))


def resources():
    yield "data/expedition/title.png", plaque("北伐中原")
    yield "data/expedition/resetBtn.png", button("重置", "jade", 160, 64)
    yield "data/expedition/boxOpen.png", icon(chest("wood", opened=True), size=100)
    yield "data/expedition/bfbx", closed_chest()
    yield "data/expedition/teamBg.png", panel("night", 750, 500)
    yield "data/expedition/question_bg.png", panel("paper", 200, 200)
    yield "data/army/build/task_title.png", name_plate()
    yield "data/ready/play.png", button("出战", "red", 200)
