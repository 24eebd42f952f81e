"""The dragon's head at the prow, which is the laser cannon."""

from lib import svg
from lib.motion import flap, flicker, key, track
from lib.svg import circle, cord, inked, line, path
from ships.skins import SKINS, ScreenRig, mount_point

NECK = (288, 530)
HINGE = (316, 534)
MOUTH = (356, 533)
ATTACK_SECONDS = 2.2
# The laser strikes 1.5 s after it is triggered.
STRIKE = 1.5 / ATTACK_SECONDS


def _mane(skin):
    locks = ("M300 494q-24-12-46 2q14 2 16 10q-18 2-26 18q14-4 22 0q-14 10-12 28q10-10 20-9q-6 14 2 28q6-14 18-16"
             "l24-20z")
    return inked(path(locks, skin.roof if skin.rank < 3 else "jade"),
                 line("M270 506q14 0 24 8M266 524q14-2 26 2M274 543q10-6 20-6", width=1.5, opacity=0.5))


def _skull(skin):
    horns = "M306 496q-4-16-24-24q2 12 10 18q-10-2-20 0q12 10 26 14zM320 492q2-16-10-28q-4 16 0 30z"
    skull = "M286 522q-2-30 30-32q16-2 24 10l16 4q4-10 14-8q14 4 12 20q-2 12-14 12h-34q-10 4-14 18q-32 4-34-24z"
    fangs = "M338 528l4 8 4-8zM350 528l3 7 4-7zM362 528l5 13 5-14z"
    return inked(path(horns, "paper", stroke_width=2.5), path(fangs, "#ffffff", stroke_width=1.6),
                 path(skull, skin.trim), line("M296 508q6-11 18-12M344 508l12 2", "#ffffff", 2.5, opacity=0.7),
                 line("M294 524q5 6 10 0q5 6 10 0M299 533q5 6 10 0", width=1.4, opacity=0.6),
                 path("M316 506l22 8q-16 10-22-8z", "#ffffff", stroke_width=2),
                 circle(328, 513, 3.6, "#e2343f", stroke_width=1),
                 path("M340 513q-10-16-34-18q4 12 34 18z", "red", stroke_width=2),
                 line("M368 506q5-2 6 4", width=2.5), cord("M360 518q-14 4-20 20t-18 22", "#fff0b8", 1.6, 1.4))


def _jaw(skin):
    return inked(path("M316 522h30l8 20h-40z", "#6a1424", stroke="none"),
                 path("M340 554l-6 18-5-10-10 12-2-20z", "red", stroke_width=2),
                 path("M356 545l4-10 4 11zM344 543l3-7 4 8z", "#ffffff", stroke_width=1.6),
                 path("M310 532q14 10 56 12q2 12-14 13q-32 2-46-10z", skin.trim))


def _beam(color):
    across = svg.linear(color + "00", (0.25, color), (0.42, "#ffffff"), (0.58, "#ffffff"), (0.75, color), color + "00")
    return path("M0-8Q1-40 5-40H20v80H5Q1 40 0 8z", across)


def figurehead(skin):
    """The whole head at rest, for pictures of the ship."""
    return _mane(skin) + _jaw(skin) + _skull(skin)


def dragon(skin):
    rig = ScreenRig(mount_point(skin.mounts["dragon"]))
    rig.bone("head", rig.local(NECK))
    rig.piece("mane", _mane(skin), (240, 484, 82, 92), pivot=NECK, parent="head")
    rig.piece("jaw", _jaw(skin), (302, 518, 68, 60), pivot=HINGE, parent="head")
    rig.piece("skull", _skull(skin), (268, 460, 118, 106), parent="head")
    rig.piece("eye", circle(328, 513, 12, "fire"), (316, 501, 24, 24), parent="head", additive=True)
    rig.piece("beam", _beam(skin.light), (0, -40, 20, 80), at=MOUTH, pivot=(0, 0), parent="head", hidden=True)
    orb = circle(0, 0, 40, svg.light(skin.light)) + svg.star(8, 30, 9, "#ffffff") + circle(0, 0, 13, "#ffffff")
    rig.piece("orb", orb, (-40, -40, 80, 80), at=MOUTH, parent="head", hidden=True)
    rig.clip("stand", 3.2, flap("jaw", 3), flap("mane", 3, 2), flicker("eye", 0.2, 2))
    fires = STRIKE - 0.08
    return rig.clip(
        "attack", ATTACK_SECONDS, track("jaw", key(0), key(0.2, rotation=26), key(0.9, rotation=30), key(1)),
        track("head", key(0), key(fires, x=-5, rotation=-34), key(0.9, x=-10, rotation=8), key(1)),
        track("orb", key(0, scale=0.1, alpha=0), key(fires, rotation=300, scale=1.2),
              key(0.9, rotation=500, scale=1.7), key(1, rotation=540, scale=0.2, alpha=0)),
        track("beam", key(0, alpha=0, ease="hold"), key(fires, scale=(2, 0.3), ease="out"),
              key(fires + 0.04, scale=(60, 1.7)), key(0.9, scale=(60, 1.4)), key(0.98, scale=(60, 0.05), alpha=0)))


def resources():
    for skin in SKINS:
        yield f"actor/mother/jdlt/lt{skin.folder}/jdlt", dragon(skin)
