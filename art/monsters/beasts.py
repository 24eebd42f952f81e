"""The clockwork animals."""

from icons.currency import coin, ingot
from lib.palette import INK
from lib.parts import Part, floats, swings, throbs
from lib.svg import TEXT_FONT, circle, clipped, cord, ellipse, group, line, linear, mirrored, path, rect, text
from monsters.body import Body
from monsters.pieces import (IVORY, STEEL, bat_wing, bird_wing, core, eye, eyes, feathers, gear, grin, jet, pennant,
                             rivets, round_eye, sheen, teeth, turban, wheel, wing)


def sparrow(livery):
    blade = path("M0 2Q6-17 28-18q-5 4-6 8l-5 1q-1 6-7 13z", livery.accent, stroke_width=2.5)
    body = (path("M-20-4l-14 7 14 6z", livery.trim, stroke_width=2.4) + circle(-4, 2, 19, livery.metal)
            + path("M-22-4C-18-22 10-22 14-4Q-4-9-22-4z", livery.cloth, stroke_width=2.4) + sheen(-8, -11, 6, -10)
            + eye(-11, 4, livery.eye, 0.78) + line("M4 1q4 8-1 16", width=1.5, opacity=0.5)
            + rivets((9, 5), radius=1.8))
    return Body(70, 60, exhaust=jet(12, 3, livery.fire, 0.36), upper=wing(blade, 3, -12, cycles=4),
                lower=wing(blade, 2, 16, (0.75, -0.75), 4), body=body)


def bat(livery):
    head = (mirrored(path("M4-14l11-17 3 23z", livery.metal, stroke_width=2.6)) + ellipse(0, 2, 20, 19, livery.metal)
            + path("M-18-7q18-9 36 0l-3-6q-15-8-30 0z", livery.cloth, stroke_width=2)
            + eyes(-3, 1, livery.eye, 0.68, 12) + line("M-11 11h16", width=2) + teeth(-10, 11, 1, 6)
            + teeth(-1, 11, 1, 6))
    feet = mirrored(path("M4 18l1 10 3-4 4 3-1-11z", livery.trim, stroke_width=2))
    return Body(92, 64, left=wing(bat_wing(livery.accent), -10, 8, (-0.88, 1), 3, 24),
                right=wing(bat_wing(livery.accent), 10, 8, (0.88, 1), 3, 24), body=feet + head)


def bull(livery):
    barrel = (path("M-14-28h42q20 4 20 34t-20 34h-42z", "night") + sheen(20, -19, 16, 4)
              + rect(4, -29, 6, 70, livery.trim, 2, stroke_width=2)
              + rect(25, -29, 6, 70, livery.trim, 2, stroke_width=2))
    head = (path("M-36-20Q-58-20-62-42Q-48-32-28-32z", IVORY) + ellipse(-22, 6, 30, 35, livery.metal)
            + path("M-12-22Q-30-28-32-50Q-18-38 2-34q2 10-14 12z", IVORY) + sheen(-32, -16, 9, -40)
            + eyes(-27, -2, livery.eye, 0.95, 13) + ellipse(-32, 23, 21, 14, "bronze")
            + ellipse(-41, 20, 3, 4, INK, stroke="none") + ellipse(-26, 20, 3, 4, INK, stroke="none")
            + cord("M-41 26a8 9 0 1 0 15 0", "#ffd66b", 2.5, 1.6))
    return Body(124, 96, exhaust=jet(44, 6, livery.fire, 0.33), flag=pennant(14, -26, livery.cloth, height=24),
                body=barrel, head=Part(head, (-6, 8), swings(3, 2), {"rotation": -14}))


def crossbow_kite(livery):
    sail = (path("M-34-8L6-36L40-30Q26-22 44-8Q10-18-34-8z", livery.cloth)
            + path("M-34-8L6-36Q0-22 12-13Q-10-13-34-8z", livery.accent, stroke_width=2)
            + line("M-34-8L36-22", width=1.5))
    head = (path("M-34-8l-12 6 13 3z", livery.trim, stroke_width=2) + circle(-25, -6, 11, livery.metal)
            + eye(-27, -6, livery.eye, 0.55))
    bow = (line("M-6-10l4 26M16-12l-2 28", width=2) + line("M-14 2L14 19L-14 36", "#fff6dc", 1.5)
           + rect(-30, 15, 56, 9, "wood", 3, stroke_width=2.4) + cord("M-12 2q-22 17 0 34", "#e9b44c", 3.5, 2)
           + path("M-44 19l13-6v12z", STEEL, stroke_width=2))
    tails = cord("M34-14q8 8 2 16t8 16", "#e2543f", 2.5, 1.5)
    return Body(92, 72, muzzle=(-42, 19), tails=Part(tails, (34, -14), swings(14, 2)),
                bow=Part(bow, (4, -10), swings(3), {"x": 8}), sail=Part(sail + head, (0, -10), swings(4, 2)))


def spider(livery):
    def legs(*paths):
        return "".join(cord(outline, "#a3adc2", 3, 2) for outline in paths)

    body = (circle(14, -10, 24, livery.accent) + sheen(8, -24, 9)
            + path("M8-18h16l-6 9 6 9H8l6-9z", livery.cloth, stroke_width=1.8) + ellipse(-15, 6, 19, 16, livery.metal)
            + path("M-28 16q-4 10 3 14l4-11zM-14 20q0 9-5 11l-2-11z", IVORY, stroke_width=1.8)
            + eyes(-18, 5, livery.eye, 0.66) + rivets((-22, -4), (-13, -5), fill=livery.eye))
    return Body(88, 80,
                far=Part(legs("M-12 4L-32-26L-42-8", "M0 8l24 0 18 18", "M-6 10l-32 2-4 18"), (0, 6), swings(7, 3)),
                near=Part(legs("M-4 12l-4 14-2 12", "M0 12l14 8 0 18", "M4 10l22 6 6 20"), (0, 6), swings(-8, 3)),
                body=body)


def turtle(livery):
    dome = "M-44 20C-44-52 62-52 62 20z"
    plates = line("M-8-36l-8 20 12 18h28l12-18-8-20M-16-16l-24-2M36-16l24-2M-4 2l-8 20M24 2l8 20", width=2.4)
    horns = (group(path("M-8 2L0-18L8 2z", STEEL, stroke_width=2.4), at=place, rotate=angle)
             for place, angle in (((-26, -18), -44), ((-4, -32), -14), ((24, -32), 14), ((45, -18), 44)))
    shell = ("".join(horns) + path(dome, livery.metal) + clipped(path(dome, "#000"), plates) + sheen(-14, -20, 14, -35)
             + core(10, -14, 7, livery.eye) + rect(-50, 16, 118, 14, livery.trim, 7)
             + rivets(*((x, 23) for x in range(-38, 64, 19))))
    head = (rect(-54, 6, 22, 18, "night") + path("M-76 6C-76-20-38-20-38 6q0 20-20 20q-12 0-14-10z", "jade")
            + turban(-57, 2, 18, livery.cloth) + eye(-62, 6, livery.eye, 0.68)
            + line("M-73 17l8 1 3-3 4 4 6-1", width=2))
    flipper = path("M-10 0q-4 22 24 28q4-16-4-28z", "jade")
    return Body(150, 112, period=2, exhaust=jet(60, 12, livery.fire, 0.26), front=wing(flipper, -24, 26, cycles=1),
                rear=wing(flipper, 38, 26, 0.85, 1, -20), head=Part(head, (-40, 12), swings(5), {"x": -8}), shell=shell)


def paper_crane(livery):
    shade = linear("#d8d4ec", "#9c94c0")
    body = (path("M10 20L48-8L26 30z", shade) + path("M-18 22L4 6L28 28L2 40z", IVORY)
            + path("M-4 36L-20 24L-34-18l6-2z", IVORY) + path("M-28-22l-22 14 20-4z", "red", stroke_width=2.4)
            + circle(-31, -16, 2, INK, stroke="none"))
    near = (path("M-8 22L26-40L24 24z", linear("#ffffff", "#d8d0e8"))
            + path("M26-40L14-18l11 2z", livery.accent, stroke_width=2)
            + text("敕", 13, 7, 16, "#c02c30", None, TEXT_FONT))
    return Body(100, 84, far=Part(path("M-10 20L-8-36L18 18z", shade), (4, 20), throbs((0, 0.25), 2)), body=body,
                near=Part(near, (8, 22), throbs((0, 0.3), 2)))


def wasp(livery):
    belly = ellipse(8, 5, 13, 10, livery.cloth)
    body = (path("M18 4l9 7-11 2z", STEEL, stroke_width=2) + belly + line("M6-4q4 9 0 18M13-3q4 8 0 16", width=3.4)
            + line("M-14-6q-2-8-8-8", width=2) + circle(-11, 3, 10, livery.metal) + eye(-13, 3, livery.eye, 0.55))
    wings = group(feathers((5, 45), 19, linear("#ffffffe0", "#a8e4ffc0"), 0.3), stroke_width=1.8)
    return Body(48, 40, wings=wing(wings, 0, -3, cycles=6), body=body)


def gold_toad(livery):
    balloons = (line("M4 0L-18-30M10 0l16-32", width=1.6) + ellipse(-22, -40, 15, 17, "red") + sheen(-27, -47, 5, -40)
                + ellipse(28, -41, 15, 17, "jade") + sheen(23, -48, 5, -40))
    sack = (path("M-30 18C-54 34-44 58-2 58S52 36 30 18z", "red") + circle(0, 41, 13, "gold", stroke_width=2)
            + text("财", 0, 41, 17, "#9c2428", None, TEXT_FONT))
    toad = (path("M-36 2C-36-22 30-30 36 8q2 16-14 16h-40q-18-4-18-22z", "gold") + circle(-24, -15, 10, "gold")
            + circle(-1, -18, 11, "gold") + circle(-25, -15, 5.5, "#fff", stroke_width=1.5) + round_eye(-26, -15)
            + circle(-2, -18, 6.5, "#fff", stroke_width=1.5) + round_eye(-3, -18, 4.6)
            + line("M-35 3q18 10 38-1", width=2.4)
            + path("M14 24c-8-20 26-26 24-2q6 6-4 6H8z", "gold", stroke_width=2.4)
            + ellipse(-16, 24, 10, 5, "gold", stroke_width=2.4) + rivets((18, -8), (26, -1), (14, 0), fill="#e2543f")
            + group(coin(), at=(-28, 11), scale=0.26))
    return Body(104, 116, period=1.6, balloons=Part(balloons, (6, 0), swings(6)), sack=sack,
                toad=Part(toad, (0, 24), throbs((0.02, -0.05), 2)),
                spill=Part(group(ingot(), at=(38, 48), scale=0.3, rotate=18), idle=floats(2, 2)))


def wooden_ox(livery):
    body = (rect(-20, -18, 66, 44, "wood", 14) + line("M-16-2h60M-16 12h60", width=1.3, opacity=0.5)
            + path("M0-20h30v24l-15 7-15-7z", livery.cloth, stroke_width=2.2)
            + circle(15, -6, 7, livery.trim, stroke_width=2))
    head = (path("M-14-26q14-2 14-20q10 18-6 28zM-32-24q-12-6-8-22q4 12 14 14z", IVORY, stroke_width=2.4)
            + rect(-42, -30, 38, 40, "bronze", 14) + round_eye(-22, -14, 5))
    shield = (path("M-40-20q-20 6-16 30t18 34q8-30-2-64z", livery.accent) + line("M-47-8q-4 20 5 40", "#ffe7a6", 2.4)
              + path("M-52 4l-8 7 10 5z", livery.trim, stroke_width=2))
    return Body(112, 90, body=body, head=Part(head, (-10, 0), swings(4, 2), {"rotation": -12}), shield=shield,
                front=wheel(gear(15, livery.trim), -8, 29, 18, -1), rear=wheel(gear(15, livery.trim), 32, 29, 18, -1))


def phoenix(livery):
    tail = (feathers((95, 150), 44, "jade", 0.15) + feathers((122,), 50, "flame", 0.15))
    body = (group(feathers((-15, 20, 55), 20, "flame", 0.22), at=(-18, -24), stroke_width=2)
            + ellipse(-6, 10, 20, 18, "orange") + ellipse(-13, 15, 10, 10, "paper", stroke="none")
            + path("M-32-16l-12 6 13 4z", livery.trim, stroke_width=2) + circle(-19, -12, 16, "orange")
            + round_eye(-24, -13, 4.5) + ellipse(-17, -5, 4, 2.5, "#ff7060", stroke="none"))
    return Body(90, 90, tail=Part(group(tail, at=(2, 8), stroke_width=2.4), (2, 8), swings(8, 2)), body=body,
                wing=wing(bird_wing("red"), -2, 8, 1.15, 3))


def hive(livery, crowned=False):
    rings = "".join(rect(-half, y, 2 * half, 22, livery.cloth, 11)
                    for half, y in ((22, 34), (38, 19), (24, -44), (38, -30), (46, -14), (46, 2)))
    cells = (group(path("M0-9l8 4.5v9L0 9l-8-4.5v-9z", "night", stroke_width=2),
                   circle(-1, 0, 2.6, livery.eye, stroke="none"), at=place)
             for place in ((24, -3), (32, 12), (15, 12), (14, -20)))
    top = (path("M-20-42l-5-20 14 9 11-12 11 12 14-9-5 20z", "red", stroke_width=2.5) if crowned
           else path("M-30-38Q-10-44 0-58Q10-44 30-38z", livery.metal))
    body = (rings + "".join(cells) + sheen(-20, -23, 10, -5) + top + eyes(-20, -3, livery.eye, 0.8)
            + grin(-30, 11, 3, 7))
    wings = feathers((40, 75), 40, linear("#ffffffe0", "#a8e4ffc0"), 0.25)
    return Body(124, 124, left=wing(wings, -28, -18, (-0.9, 0.9), 6, 10), right=wing(wings, 28, -18, 0.9, 6, 10),
                body=body)


def queen_hive(livery):
    return hive(livery, crowned=True)
