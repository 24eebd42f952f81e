"""Soldiers, imps and spirits."""

from backgrounds.sky import lucky_cloud
from lib.parts import Part, blinks, floats, swings, throbs
from lib.svg import TEXT_FONT, circle, cord, ellipse, group, line, linear, mirrored, path, rect, text
from monsters.body import Body
from monsters.pieces import (FLESH, IVORY, STEEL, bat_wing, bird_wing, drum, eyes, feathers, grin, jet, rivets,
                             round_eye, sheen, turban, wing)


def _rebel_head(livery):
    return (circle(0, -20, 21, FLESH) + turban(0, -22, 21, livery.cloth) + eyes(-6, -18, livery.eye, 0.58, 14)
            + path("M-21-12q18 4 40-4Q16 2-6 5q-12-4-15-17z", "night", stroke_width=2.2))


def _loyal_head(livery):
    return (path("M0-42q4-12 16-8q-4 4-4 12z", "red", stroke_width=2) + circle(0, -20, 21, FLESH)
            + path("M-22-25C-20-50 24-50 23-20v14l-10-2-2-17z", livery.metal, stroke_width=2.6)
            + rect(-23, -29, 38, 5, livery.trim, 2, stroke_width=1.8) + round_eye(-13, -16) + round_eye(1, -16)
            + line("M-10-7q4 4 8 0", width=2))


def _soldier(livery, loyal):
    return (rect(-11, 22, 10, 12, "night", 3) + rect(3, 22, 10, 12, "night", 3)
            + path("M-13-2h26l5 27h-36z", livery.cloth) + rect(-12, 0, 24, 14, livery.metal, 4, stroke_width=2)
            + rect(-16, 14, 32, 5, "wood", 2, stroke_width=1.8) + (_loyal_head if loyal else _rebel_head)(livery))


def _board(livery):
    return path("M-38 28q8 6 20 6h46l-4 10h-42q-16-2-20-16z", "wood") + line("M-18 39h38", "#ffe7a6", 1.6)


def axeman(livery, loyal=False):
    axe = (cord("M-22 14L-30-24", "#a5683a", 3.5, 2) + path("M-28-24l-10-9q-12 14-4 30l15-9z", STEEL, stroke_width=2.4)
           + cord("M-8 6l-14 2", "#eeb088", 6, 2.2))
    return Body(88, 100, exhaust=jet(24, 39, livery.fire, 0.32), body=_soldier(livery, loyal) + _board(livery),
                axe=Part(axe, (-8, 6), swings(5), {"rotation": -55}))


def spearman(livery, loyal=False):
    spear = (cord("M46 6L-34 10", "#a5683a", 3.5, 2) + path("M-32 9q4 12-4 16q-4-8-1-15z", "red", stroke_width=1.8)
             + path("M-56 11l16-8 8 7-8 7z", STEEL, stroke_width=2.2))
    buckler = circle(8, 13, 14, livery.accent) + circle(8, 13, 5, livery.trim, stroke_width=2)
    return Body(108, 100, exhaust=jet(24, 39, livery.fire, 0.4), body=_soldier(livery, loyal) + _board(livery),
                spear=Part(spear, (0, 8), swings(2), {"x": -16}), buckler=buckler)


def loyal_axeman(livery):
    return axeman(livery, loyal=True)


def loyal_spearman(livery):
    return spearman(livery, loyal=True)


def crossbowman(livery):
    bow = (rect(-32, 6, 34, 7, "wood", 2, stroke_width=2.2) + cord("M-20-3q-16 12 0 25", "#e9b44c", 3, 1.8)
           + circle(-6, 12, 5, FLESH, stroke_width=2))
    cloud = group(lucky_cloud(), at=(-3, 36), scale=0.5, stroke_width=4.5)
    return Body(72, 100, muzzle=(-32, 9), body=_soldier(livery, True), cloud=Part(cloud, (0, 36), throbs(0.05)),
                bow=Part(bow, (0, 10), strike={"x": 5}))


def guard(livery):
    body = (cord("M8 26l12 12M-4 26l2 14", "#4b526b", 8, 2.4) + rect(14, -8, 16, 28, "bronze", 5)
            + rect(-20, -6, 40, 36, livery.cloth, 12)
            + path("M-2-38q8-14 26-6q-10 2-12 12z", livery.accent, stroke_width=2.2)
            + path("M-26-4C-32-48 22-48 18-4z", livery.metal) + sheen(-10, -29, 8) + rect(-27, -22, 32, 11, "night", 4)
            + eyes(-12, -17, livery.eye, 0.5, 15) + line("M-18-9v5M-11-9v5M-4-9v5", width=1.6))
    arms = (cord("M2 8h-30", "#a3adc2", 9, 2.4) + rect(-41, -3, 14, 22, livery.trim, 6) + circle(6, 6, 11, livery.metal)
            + rivets((6, 6)))
    return Body(84, 92, exhaust=jet(28, 8, livery.fire, 0.26), body=body, arms=Part(arms, (4, 8), swings(3, 2)))


def _imp_head(skin, livery):
    return (mirrored(path("M8-16q8-4 8-15q8 10 1 20z", IVORY, stroke_width=2.2),
                     path("M18-4l12-6-9 16z", skin, stroke_width=2.2))
            + ellipse(0, 0, 22, 20, skin) + path("M-20-9q20-9 40 0l-4-6q-16-7-32 0z", livery.cloth, stroke_width=2)
            + eyes(-3, -1, "#fff6d0", 0.66, 13) + grin(-12, 8, 3, 6))


def drummer(livery):
    def stick(x, side):
        arm = cord("M0 0l12 4", "#b783e8", 6, 2.2) + cord("M12 4l8-24", "#e6cd9c", 3, 2) + circle(21, -23, 6, "red",
                                                                                                  stroke_width=2.2)
        return Part(group(arm, at=(x, -6), scale=(side, 1)), (x, -6), swings(30, 3))

    rings = circle(0, 4, 44, stroke="#ff6a48", stroke_width=3,
                   opacity=0.7) + circle(0, 4, 36, stroke="#ffb060", stroke_width=2)
    return Body(108, 108, rings=Part(rings, (0, 4), lambda bone: [throbs(0.2, 3)(bone), blinks(0.1, 3)(bone)]),
                left=stick(-17, -1), right=stick(21, 1),
                head=Part(group(_imp_head(livery.accent, livery), at=(2, -24)), idle=floats(2, 3)),
                drum=Part(group(drum(29, livery.metal, livery.trim), at=(0, 22)), (0, 22), throbs(0.04, 6)))


def ogre(livery):
    body = (cord("M8 34l4 14M26 32l10 12", "#3a8a2e", 9, 2.4) + ellipse(16, 16, 26, 24, "green")
            + path("M-8 26q24 8 48-2l-4 16-10-4-10 8-8-8-12 2z", "orange", stroke_width=2.4)
            + circle(32, 0, 12, livery.metal) + rivets((32, 0))
            + group(_imp_head("green", livery), at=(8, -18), scale=1.12))
    hammer = (cord("M-20 30L-36-22", "#a5683a", 5, 2.2)
              + group(rect(-20, -14, 40, 28, livery.metal, 5), rect(-6, -16, 12, 32, livery.trim, 2, stroke_width=2.2),
                      at=(-36, -28), rotate=-17)
              + cord("M4 14l-26 4", "#8fdc5e", 9, 2.4))
    return Body(116, 112, wing=wing(bat_wing(livery.accent), 22, -8, (0.86, 1.25), 3, 14), body=body,
                hammer=Part(hammer, (2, 14), swings(5), {"rotation": -62}))


def ghost_lantern(livery):
    tail = path("M-20 14q0 26 24 28q18 0 32 10q-2-14-12-20q10 0 16-8q-16 0-22-12z", linear("#b8f8e0", "#7c8cf090"),
                stroke_width=2.2)
    body = (cord("M-2-42a6 6 0 1 1 4 0", "#e9b44c", 2, 1.5) + ellipse(0, -8, 31, 29, livery.accent)
            + line("M12-35q18 27 0 54", width=1.4, opacity=0.5)
            + rect(-15, -42, 30, 8, livery.trim, 3, stroke_width=2.4)
            + path("M-29-18C-26-36 10-36 12-16C12 6 0 16-10 16S-31 2-29-18z", IVORY, stroke_width=2.4)
            + eyes(-9, -13, "#20c890", 0.75, 12) + line("M-19 2q10 7 20-1", width=2.4)
            + path("M-13 5q-2 18 5 18t4-18z", "red", stroke_width=2)
            + path("M-9-29l3 5-3 5-3-5z", "red", stroke="none"))
    return Body(84, 104, muzzle=(-30, 2), period=1.6, tail=Part(tail, (0, 14), swings(10, 2)), body=body,
                wisp=jet(-35, 36, livery.fire, 0.32, 0))


def gourd(livery):
    body = (circle(0, 10, 44, "spirit", stroke="none", opacity=0.6) + rect(-6, -50, 12, 12, "wood", 3)
            + path("M-10-8C-30-20-16-42 0-42S30-20 10-8C42 4 32 48 0 48S-42 4-10-8z", "jade") + sheen(-14, 8, 8, -50)
            + sheen(-7, -33, 5) + rect(-13, -11, 26, 7, "red", 3, stroke_width=2) + eyes(-2, -24, "#fff6d0", 0.5, 14)
            + circle(0, 23, 15, "paper", stroke_width=2) + text("药", 0, 23, 21, "#1c7a63", None, TEXT_FONT))
    leaves = group(feathers((45, 80), 32, "green", 0.24), stroke_width=2.2)
    return Body(84, 104, left=wing(leaves, -10, -6, (-1, 1)), right=wing(leaves, 10, -6),
                body=Part(body, (0, 10), strike={"scale": 1.15, "rotation": -18}))


def cage(livery):
    captive = (path("M-16 44q0-24 16-24t16 24z", "blue") + circle(0, -16, 6, "night") + circle(0, 4, 18, FLESH)
               + path("M-18 1C-16-18 16-18 18 1Q0-10-18 1z", "night", stroke_width=2) + round_eye(-7, 6, 3.4)
               + round_eye(6, 6, 3.4) + ellipse(0, 15, 3.5, 4, "#9c2428", stroke_width=1.5)
               + path("M11 9q5 8 0 9q-4-2 0-9z", "ice", stroke_width=1))
    bars = ("".join(rect(x - 2, -22, 4, 68, "bronze", stroke_width=1.8) for x in (-30, -17, 17, 30))
            + rect(-35, 42, 70, 10, "wood", 3) + path("M-37-18l10-12h54l10 12z", "wood"))
    flag = line("M-8-30v-26") + rect(-8, -56, 28, 21, "#ffffff", 2,
                                     stroke_width=2.2) + text("救", 6, -46, 17, "#c02420", None, TEXT_FONT)
    return Body(100, 110, left=wing(bird_wing(IVORY), -30, 4, (-0.62, 0.8)),
                right=wing(bird_wing(IVORY), 30, 4, (0.62, 0.8)), captive=Part(captive, (0, 44), swings(4, 4)),
                flag=Part(flag, (-8, -30), swings(8, 2)), bars=bars)
