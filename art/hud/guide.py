"""The tutorial's guide, her talk boxes, and her finger."""

from dataclasses import replace

from generals import figure
from generals.figure import Figure
from generals.roster import GENERALS
from kit import glyphs
from kit.panels import panel
from lib.motion import bob, flap, key, swap, track
from lib.palette import BROWN, INK
from lib.picture import picture
from lib.skeleton import Skeleton
from lib.svg import path

GUIDE = replace(GENERALS["diaochan"], eyes="bright", mouth="smile", mark="none", hair_color="#5a3526", tail="ribbons",
                arms="scroll", hat_color="jade", main="jade", trim="paper", cape="gold")
GUIDE_SCALE = 1.9
# From the origin, her top left corner, to between her feet.
FEET = (78, 160)


def guide():
    drawn = Figure(GUIDE, 2)
    rig = Skeleton(GUIDE_SCALE)

    def layer(name, markup, box, pivot=(0, 0)):
        rig.part(name, markup, box, pivot=pivot, at=FEET)

    layer("tail", drawn.tail(), (-80, -182, 118, 146), (-10, -112))
    layer("arms", drawn.arms(), (-90, -152, 82, 154), figure.REAR_HAND)
    layer("body", drawn.body() + drawn.draw("arm-dress", at=figure.SHOULDER), (-40, -68, 90, 72))
    layer("head", drawn.head(), (-58, -156, 120, 140), figure.NECK)
    rig.image("blink", drawn.head(blinking=True), like="head")
    return rig.clip("stand", 3, flap("head", 2.5), bob("head", 1, 2), flap("tail", 4, 2), flap("arms", 4, 2, 0.3),
                    swap("head", (0, "head"), (0.6, "blink"), (0.65, "head")))


def bubble():
    def outline(inset):
        left, top, right, bottom = 4 + inset, 4 + inset, 336 - inset, 162 - inset
        tail = f"H{190 - inset}L{166 - inset / 3} {190 - inset * 2.4}L{154 + inset} {bottom}"
        return (f"M{left + 22} {top}H{right - 22}q22 0 22 22V{bottom - 22}q0 22-22 22{tail}"
                f"H{left + 22}q-22 0-22-22V{top + 22}q0-22 22-22z")

    return picture(340, 196, path(outline(0), "gold", stroke=INK, stroke_width=3, stroke_linejoin="round"),
                   path(outline(5), "paper", stroke=BROWN, stroke_width=1.5))


def finger():
    """Its tip is the origin. "stand" comes down and "putdown" lets go."""
    rig = Skeleton().part("hand", glyphs.HAND, (-24, -4, 70, 94), pivot=(0, 0), rotation=-20)
    rig.clip("stand", 0.5, track("hand", key(0, y=-16, scale=1.25, alpha=0), key(0.7), key(1)))
    return rig.clip("putdown", 0.5, track("hand", key(0), key(0.3), key(1, y=-16, scale=1.25, alpha=0)))


def resources():
    yield "data/newbie/guide", guide()
    yield "data/newbie/bubble.png", bubble()
    yield "data/newbie/talkBox.png", panel("paper", 480, 130)
    yield "data/newbie/finger", finger()
