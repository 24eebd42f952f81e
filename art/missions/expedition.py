"""The expedition's own pictures: its title, controls and popups, the chests on its stops and a stop's name plate."""

from icons.currency import icon
from icons.things import chest
from kit.buttons import button
from kit.captions import plaque
from kit.lights import glow
from kit.panels import panel, plate
from lib.motion import bob, event, flicker, key, pulse, track
from lib.skeleton import Skeleton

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


def resources():
    yield "data/expedition/title.png", plaque("北伐中原")
    yield "data/expedition/resetBtn.png", button("重置", "jade", 160, 64)
    yield "data/expedition/boxOpen.png", icon(chest("wood", opened=True), size=100)
    yield "data/expedition/bfbx", closed_chest()
    yield "data/expedition/teamBg.png", panel("night", 750, 500)
    yield "data/expedition/question_bg.png", panel("night", 200, 200)
    yield "data/army/build/task_title.png", plate(180, 40)
    yield "data/ready/play.png", button("出战", "red", 200)
