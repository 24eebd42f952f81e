"""Missiles, bombs, guns and airships."""

from backgrounds.masonry import roof
from effects.shapes import bolt
from lib.palette import INK
from lib.parts import Part, blinks, swings, throbs
from lib.svg import (TEXT_FONT, around, circle, clipped, cord, ellipse, group, line, linear, mirrored, path, rect, star,
                     text)
from monsters.body import Body
from monsters.pieces import (IVORY, MAW, STEEL, barrel, bat_wing, bird_wing, core, drum, eye, eyes, gear, grin, jet,
                             pennant, rivets, rotor, sheen, skull, spikes, teeth, tiger_head, wheel, wing)


def _spark(x, y):
    return Part(group(star(7, 10, 4, "flame", stroke="none"), circle(0, 0, 3, "#fff", stroke="none"), at=(x, y)),
                (x, y), throbs(0.35, 5))


def _fins(outline, fill):
    fin = path(outline, fill, stroke_width=2.5)
    return fin + group(fin, scale=(1, -1))


def rocket(livery):
    body = (_fins("M18 14l16 14h18l-8-14z", livery.cloth) + rect(40, -10, 12, 20, livery.metal)
            + path("M-74 0Q-56-19-28-19h72v38h-72Q-56 19-74 0z", "red") + sheen(4, -11, 26, 0)
            + path("M-74 0q6-7 14-11v22q-8-4-14-11z", STEEL, stroke_width=2.4)
            + path("M-56 4l40-3q-4 14-22 14q-12-2-18-11z", MAW, stroke_width=2) + teeth(-53, 3, 5, 7)
            + eye(-34, -8, "#fff0a0", 0.7) + rect(-4, -20, 7, 40, livery.trim, 2, stroke_width=2)
            + rect(28, -20, 7, 40, livery.trim, 2, stroke_width=2) + text("冲", 15, 2, 20, "#fff0b8", None, TEXT_FONT))
    return Body(150, 56, exhaust=jet(48, 0, livery.fire, 0.46), body=body)


def torpedo(livery):
    body = (_fins("M16 26l26 18h18l-10-30z", livery.accent)
            + path("M-50-32H14Q44-28 58-12v24Q44 28 14 32h-64z", livery.metal) + sheen(0, -21, 24, 2)
            + rect(-20, -34, 9, 68, "iron", 3) + rect(26, -29, 8, 58, "iron", 3)
            + rivets((-15, -22), (-15, 0), (-15, 22)) + core(8, 3, 9, livery.eye))
    head = skull(-52, 4, 2.3) + group(mirrored(circle(14, 0, 4.5, livery.eye, stroke="none")), at=(-52, 0))
    return Body(170, 90, period=1.6, exhaust=jet(54, 0, livery.fire, 0.52), body=body,
                head=Part(head, (-40, 0), swings(3, 2)))


def dart(livery):
    body = (_fins("M8 6l12 10h12l-6-10z", livery.trim) + rect(-28, -8, 56, 16, "red", 4) + sheen(0, -3, 16, 0)
            + path("M-50 0l26-12-4 12 4 12z", STEEL, stroke_width=2.5) + eye(-14, 0, "#fff0a0", 0.5))
    return Body(100, 32, exhaust=jet(26, 0, livery.fire, 0.4), body=body)


def powder_keg(livery):
    body = (cord("M0-22q0-10 10-11", "#e6cd9c", 2.5, 1.6) + path("M-18-22h36q14 29 0 58h-36q-14-29 0-58z", livery.metal)
            + sheen(-14, -2, 11, -85) + rect(-23, -17, 46, 6, livery.trim, 3, stroke_width=2)
            + rect(-23, 25, 46, 6, livery.trim, 3, stroke_width=2)
            + path("M0-10l17 17L0 24l-17-17z", "paper", stroke_width=2)
            + text("火", 0, 7, 19, "#c02420", None, TEXT_FONT))
    return Body(76, 80, left=wing(bird_wing(IVORY), -20, 6, (-0.58, 0.7)),
                right=wing(bird_wing(IVORY), 20, 6, (0.58, 0.7)), body=body, spark=_spark(12, -33))


def sky_mine(livery):
    lantern = (path("M-12-18l-9-24q21-20 42 0l-9 24z", linear("#f0603c", "#ffe9a0"))
               + line("M-6-50l2 32M6-50l-2 32", "#9c2428", 1.4) + rect(-13, -20, 26, 5, livery.trim, 2, stroke_width=2))
    mine = line("M-9-16L0 0l9-16", width=1.8) + group(spikes(8, 23, 10, STEEL), circle(0, 0, 23, "orange"),
                                                      sheen(-8, -13, 8), eyes(-2, -1, "#fff6d0", 0.72),
                                                      line("M-10 12l4-3 4 3 4-3 4 3", width=2), at=(0, 21))
    return Body(72, 104, period=1.8, mine=Part(mine, (0, -18), swings(7)), lantern=lantern)


def thorn_ball(livery):
    stripes = "".join(path(f"M{x} -40h8l-30 80h-8z", "#ffd23c", stroke="none") for x in range(-24, 60, 17))
    body = circle(0, 0, 28, "night") + clipped(circle(0, 0, 26.5, "#000"),
                                               stripes) + circle(0, 0, 19, "night", stroke_width=2)
    return Body(80, 80, period=3, thorns=wheel(spikes(10, 27, 14, livery.accent), 0, 0, 44), body=body,
                skull=Part(skull(0, 1, 0.95), idle=throbs(0.08, 4)))


def turret(livery):
    guns = ("".join(rect(-58, y, 44, 7, STEEL, 2, stroke_width=2) for y in (-3, 4, 11))
            + rect(-50, -6, 7, 27, livery.trim, 2, stroke_width=2) + rect(-28, -8, 16, 31, "night", 3))
    body = (line("M16-24v-16", width=5) + path("M-18 16C-22-36 54-36 50 16z", livery.metal) + sheen(4, -13, 11, -30)
            + path("M-10-6h34v12h-36z", "night", stroke_width=2) + eye(2, 1, livery.eye, 0.7)
            + path("M-22 16h76l-12 16h-52z", livery.cloth) + rivets((-6, 23), (16, 23), (38, 23), fill="#9c2428"))
    return Body(120, 96, muzzle=(-56, 7), exhaust=jet(16, 30, livery.fire, 0.32, 180),
                guns=Part(guns, (-14, 7), strike={"x": 9}), body=body, cog=wheel(gear(12, livery.trim), 40, 2, 15),
                rotor=rotor(16, -41, 36))


def dragon_cannon(livery):
    gun = (rect(-40, -30, 104, 52, livery.metal, 24) + sheen(20, -19, 26, 0)
           + "".join(rect(x, -33, 8, 58, livery.trim, 3, stroke_width=2.2) for x in (6, 38))
           + path("M-34-30q8-20 34-26q-10 12-10 18l12-2q-8 10-22 16z", IVORY) + path("M-80-18v36l44-6v-24z", MAW)
           + core(-64, 0, 9, "#f060d8") + teeth(-80, -16, 4, 8) + teeth(-76, 18, 3, 8, -1)
           + path("M-80 18l40-4 22-14 6 22q-30 16-62 8z", livery.trim)
           + path("M-84-16q-4-16 8-16l12 4q22-14 46-2l10 10-8 6 8 8-10 6-2 8-16-8q-8-14-48-16z", livery.trim)
           + eye(-42, -22, livery.eye, 0.8))
    carriage = path("M-26 18h92l-8 24h-72z", "wood") + rivets((-12, 30), (52, 30))
    return Body(170, 120, muzzle=(-80, 0), period=1.6, exhaust=jet(62, 28, livery.fire, 0.38),
                flag=pennant(48, -28, livery.cloth, height=30),
                gun=Part(gun, (20, 10), strike={"x": 14, "rotation": 5}), carriage=carriage,
                cog=wheel(gear(22, "bronze", 10), 20, 36, 25, -1))


def airship(livery):
    hull = "M-104-22C-96-80 60-84 92-22C60 34-96 32-104-22z"
    ribs = line("M-50-70q-18 48 0 96M-4-72q-10 48 0 98M42-68q10 46 0 90", "#8a4a10", 2)
    nose = path("M-110-80h44q-20 58 0 116h-44z", livery.metal)
    balloon = (path("M60-48l34-22 14 4-14 42 14 40-14 4-34-20z", livery.accent) + path(hull, livery.cloth)
               + clipped(path(hull, "#000"), ribs, nose) + path(hull) + sheen(-20, -52, 32, -3)
               + eye(-88, -26, livery.eye, 1) + circle(-4, -20, 21, "night")
               + text("祸", -4, -20, 28, "#ffe36b", None, TEXT_FONT))
    gondola = (line("M-50 14l6 20M-10 18v16M40 14l-6 20", width=2.4) + path("M-66 30H58l-14 38h-92z", "wood")
               + rect(-68, 27, 128, 7, livery.trim, 3, stroke_width=2.2)
               + rect(-48, 39, 36, 28, linear("#3c1458", "#c870f8"), 3) + core(8, 49, 6, "#ffb347")
               + core(31, 49, 6, "#ffb347"))
    hatch = rect(-48, 39, 36, 28, livery.metal, 3) + rivets((-41, 46), (-19, 46), (-41, 60), (-19, 60))
    return Body(220, 150, period=2, exhaust=jet(50, 50, livery.fire, 0.55), gondola=gondola, balloon=balloon,
                hatch=Part(hatch, (-30, 67), strike={"scale": (1, -0.6)}, box=(-52, 35, 44, 36)))


def drone_gun(livery):
    body = (path("M10-14l18-16 6 4-6 20zM10 14l18 16 6-4-6-20z", livery.accent, stroke_width=2.4)
            + circle(8, 0, 21, "bronze") + sheen(2, -12, 8) + core(9, 1, 8, livery.eye))
    return Body(84, 64, muzzle=(-38, 0), exhaust=jet(26, 0, livery.fire, 0.28),
                gun=Part(barrel(38, 8, livery.metal, livery.trim), strike={"x": 9}), body=body)


def tiger_gun(livery):
    body = (cord("M40 4q14-8 6-26", "#ffb347", 4, 2) + rect(-14, -16, 58, 40, "orange", 18)
            + line("M20-15l-3 12M31-13l-4 11", width=3.4) + path("M20 34c-8-26 26-26 24 0z", "orange")
            + path("M-18 35q0-12 10-16l10 2v14z", "orange") + rect(-24, 32, 74, 7, livery.metal, 3))
    head = group(tiger_head("orange", "#fff6d0"), at=(-10, -6),
                 scale=0.8) + group(barrel(26, 6, livery.metal, livery.trim), at=(-24, 5))
    return Body(104, 80, muzzle=(-48, 5), body=body, head=Part(head, (6, 4), swings(2), {"x": 7}))


def thunder_drum(livery):
    arcs = around(5, group(bolt(3, 18, width=2), at=(0, -26)))
    return Body(80, 80, muzzle=(-20, 0), arcs=Part(arcs, idle=blinks(0, 4)),
                drum=Part(drum(31, "blue", livery.trim), idle=throbs(0.05, 2), strike={"scale": 1.2}))


def ballista(livery):
    bow = (line("M-22-30L22-4L-22 22", "#fff6dc", 1.6) + rect(-44, -9, 92, 11, "wood", 4)
           + cord("M-20-30q-30 26 0 52", "#e9b44c", 5, 2.2) + path("M-60-4l16-8v16z", STEEL, stroke_width=2.2)
           + rect(-6, -24, 42, 16, livery.cloth, 3) + group(roof(56, 9, "#cc4234", 0.3), at=(15, -22), stroke_width=2))
    return Body(120, 86, muzzle=(-56, -4), exhaust=jet(16, 18, livery.fire, 0.3, 180),
                base=path("M-10 0h52l-10 20h-32z", livery.accent), bow=Part(bow, (16, 0), strike={"x": 8}),
                cog=wheel(gear(10, livery.trim), 16, 6, 13))


def puppet(livery):
    legs = mirrored(cord("M10 22l6 12-3 9", "#c8905c", 5, 2.2))
    key = cord("M22 0h12", "#e9b44c", 3, 2) + circle(38, -7, 6, livery.trim) + circle(38, 7, 6, livery.trim)
    body = (rect(-21, -8, 44, 38, "wood", 10) + rect(-24, -44, 44, 38, "bronze", 12)
            + rect(-26, -41, 48, 9, livery.cloth, 3, stroke_width=2.2) + circle(-13, -23, 6, livery.eye, stroke_width=2)
            + line("M2-28l10 10m0-10l-10 10M-14-12h20M-9-15v6M0-15v6", width=2.2))
    arms = cord("M20 0q2 20-14 20", "#e0a66a", 6, 2.2) + cord("M-20 0q-14 12-4 20", "#e0a66a", 6, 2.2)
    return Body(88, 96, key=Part(key, (22, 0), throbs((0, 0.6), 2)), legs=Part(legs, (0, 20), swings(9, 2)), body=body,
                core=Part(core(-8, 12, 16, "#ff6a28"), (-8, 12), throbs(0.14, 3)), arms=arms)


def bomber(livery):
    bomb = (cord("M26-28q2-8 9-7", "#e6cd9c", 2.5, 1.6) + circle(16, -8, 23, "night") + sheen(14, -22, 8, 0)
            + skull(23, -7, 0.62))
    flier = (cord("M8 24l20 4M4 28l16 9", "#4b526b", 6, 2.2) + ellipse(0, 20, 17, 12, livery.cloth)
             + circle(-18, 4, 20, "green") + path("M-38 0C-38-24 2-24 2 2z", "wood", stroke_width=2.5)
             + circle(-30, 0, 8, "ice", stroke_width=3) + circle(-13, 0, 9, "ice", stroke_width=3)
             + circle(-31, 1, 2.4, INK) + circle(-15, 1, 2.4, INK) + grin(-29, 13, 3, 5)
             + cord("M-4 24l-16 8", "#8fdc5e", 5, 2.2))
    return Body(84, 84, wing=wing(bat_wing(livery.accent), 10, 22, (0.75, -0.55), 4), bomb=bomb, flier=flier,
                spark=_spark(36, -35))
