"""Everyday objects that stand for features, props and talents, each about the origin and filling 96 x 96."""

from icons.currency import coin
from icons.grades import gleam
from kit.glyphs import sparkle
from lib.palette import BRASS, BROWN, INK, SKIN
from lib.svg import (TEXT_FONT, around, circle, cord, ellipse, group, inked, line, mirrored, path, rect, star, text)


def chest(ramp="wood", opened=False):
    base = (path("M-36 0h72l-3 34h-66z", ramp) + mirrored(path("M22 0h10l-2 34h-9z", "gold", stroke_width=2))
            + rect(-38, -3, 76, 8, "gold", 2))
    if opened:
        lid = (path("M-34-3l-4-28q0-8 8-8h60q8 0 8 8l-4 28z", "gold") + path("M-28-3l-3-29h62l-3 29z", "night")
               + circle(0, -10, 36, "glow", stroke="none")
               + path("M-31-2q6-12 16-9q6-11 16-7q10-3 14 7q11-2 16 9z", "yellow"))
    else:
        lid = (path("M-37-3q-2-28 18-28h38q20 0 18 28z", ramp) + gleam("M-12-24h24")
               + mirrored(path("M22-3q1-20-7-28h8q11 6 9 28z", "gold", stroke_width=2)))
    return inked(lid, base, path("M-9-5h18v14l-9 8-9-8z", "gold"), circle(0, 5, 2.5, INK), width=2.8, at=(0, 2))


def gift(ramp="red"):
    return inked(rect(-30, -6, 60, 44, ramp, 3), rect(-35, -19, 70, 16, ramp, 3), rect(-7, -19, 14, 57, "gold"),
                 mirrored(path("M0-20q8-24 24-18q8 14-24 18z", "gold")), circle(0, -21, 6, "gold"), gleam("M-28-13h14"))


def satchel():
    return inked(path("M-12-20l-9-18q10 5 14-2q7 6 14 0q4 7 14 2l-9 18z", "bronze"),
                 path("M-12-20q-28 16-26 40q2 20 38 20t38-20q2-24-26-40z", "bronze"), gleam("M-28 14q1-14 12-23", 3),
                 cord("M-14-19q14 5 28 0M6-17q12 6 10 18M6-17q18 0 22 10", "#e2543f", 3.5, 2),
                 rect(-8, 10, 20, 18, "jade", 2, stroke_width=2, stroke_dasharray="4 4", transform="rotate(-8)"))


def letter():
    return inked(rect(-40, -27, 80, 56, "paper", 5), line("M-38 27L-8 0M38 27L8 0", "#b8945a", 2),
                 path("M-38-26L0 8 38-26z", "#fffaea", stroke_width=2.5), circle(0, 6, 10, "red", stroke_width=2.5),
                 rect(-3.5, 2.5, 7, 7, stroke=BRASS, stroke_width=2), rotate=-8)


def scroll(ramp="red", mark=""):
    """`mark` is markup about 40 across that replaces the writing."""
    writing = mark or line("M16-14v28M5-14v20M-6-14v28M-17-14v14", BROWN, 3)
    return inked(rect(-32, -26, 64, 52, "paper"), writing,
                 mirrored(rect(31, -38, 6, 76, "gold", 3), rect(27, -31, 14, 62, ramp, 4)), rotate=-6, scale=0.98)


def book(ramp="blue", word="鉴"):
    return inked(path("M-30-30h62v66h-56q-6 0-6-6z", "paper"), rect(-32, -38, 60, 68, ramp, 4),
                 line("M-22-38v68M-32-24h10M-32-4h10M-32 16h10", "#fff6dc", 1.5),
                 rect(-11, -29, 30, 38, "paper", 2, stroke_width=2), text(word, 4, -10, 25, BROWN, None, TEXT_FONT),
                 rotate=-8)


def calendar(word="签"):
    return inked(rect(-34, -30, 68, 68, "paper", 7), path("M-34-12v-11q0-7 7-7h54q7 0 7 7v11z", "red"),
                 mirrored(rect(13, -39, 8, 18, "gold", 4, stroke_width=2.5)),
                 text(word, 0, 12, 38, "#9c2428", None, TEXT_FONT))


def trophy():
    return inked(mirrored(cord("M22-26h14q2 22-18 26", BRASS, 4, 2.5)), path("M-6 8h12l3 16h-18z", "gold"),
                 path("M-26-36h52q2 44-26 48q-28-4-26-48z", "gold"), rect(-22, 23, 44, 15, "red", 3),
                 star(5, 12, 5.5, "red", stroke_width=2, transform="translate(0 -14)"), gleam("M-19-29q0 16 5 25", 3))


def crown():
    return inked(path("M-30 22l-9-42 21 16L0-32 18-4l21-16-9 42z", "gold"), rect(-32, 19, 64, 13, "red", 4),
                 *(circle(x, y, 5, "red", stroke_width=2.5) for x, y in ((-38, -22), (0, -34), (38, -22))),
                 path("M0-6l8 10-8 10-8-10z", "jade", stroke_width=2))


def lantern():
    return inked(line("M0-44v10"), path("M-6 26h12l3 18h-18z", "yellow", stroke_width=2), ellipse(0, -3, 36, 27, "red"),
                 ellipse(0, -3, 24, 22, "glow", stroke="none"),
                 *(ellipse(0, -3, radius, 27, stroke=BRASS, stroke_width=1.8) for radius in (10, 25)),
                 rect(-15, -35, 30, 9, "gold", 2), rect(-15, 20, 30, 9, "gold", 2), rotate=8)


def stall():
    awning = (path(f"M{x * 0.75}-34h12L{x + 16}-12a8 8 0 0 1-16 0z", "paper" if step % 2 else "red", stroke_width=2.5)
              for step, x in enumerate(range(-40, 40, 16)))
    return inked(rect(-31, -14, 62, 34, "night"), mirrored(rect(27, -14, 6, 34, "wood", stroke_width=2)), *awning,
                 rect(-37, 16, 74, 22, "wood", 3), group(coin(), at=(0, 20), scale=0.36))


def helmet(ramp="iron"):
    return inked(path("M0-28q-6-20-30-12q16 2 20 16z", "red"), path("M-30 4l-6 30q36 10 72 0l-6-30z", ramp),
                 path("M-20 0h40v20q-4 16-20 16t-20-16z", SKIN), mirrored(circle(9, 15, 2.5, INK), line("M4 10l11-4")),
                 path("M-31 4q-2-34 31-34t31 34q-31-10-62 0z", ramp),
                 path("M0-24l8 11-8 11-8-11z", "gold", stroke_width=2),
                 gleam("M-22-8q2-10 10-14"))


def friends():
    return group(helmet("blue"), at=(19, -8), scale=0.68) + group(helmet("gold"), at=(-14, 8), scale=0.8)


def flag(ramp="red", word="令"):
    return group(inked(path("M-24-32q18-8 32 0t30-2l-10 22 10 22q-16 10-30 2t-32 0z", ramp)),
                 text(word, 2, -10, 27, "#ffe7a6", None, TEXT_FONT), cord("M-26-34V42", "#a5683a", 4),
                 inked(circle(-26, -38, 5.5, "gold"), width=2.5))


def war_horn():
    return inked(path("M-38-5h16Q6-8 20-30v60Q6 8-22 5h-16z", "gold"), ellipse(20, 0, 9, 30, "red"),
                 rect(-42, -9, 7, 18, "red", 3), path("M-16 6v28l9-6 9 6V12z", "red"), rotate=-18, at=(-2, 0)) + line(
        "M33-30l8-7M38-12l8-2M38 6l7 4", "#fff6dc", 3.5)


def shield(ramp="blue"):
    shape = "M0 42Q-38 22-35-28Q-14-26 0-40Q14-26 35-28Q38 22 0 42z"
    return inked(path(shape, "gold"), group(path(shape, ramp), scale=0.78), circle(0, -1, 11, "gold"),
                 around(4, circle(0, -18, 2, BRASS, stroke="none")), gleam("M-21-14q0 14 5 23", 3))


def heart(ramp="red"):
    return inked(path("M0 38Q-42 10-39-14Q-36-34-18-34Q-6-34 0-20Q6-34 18-34Q36-34 39-14Q42 10 0 38z", ramp),
                 gleam("M-29-12q1-12 11-13", 4))


def hourglass():
    glass = "M-20-30q0 20 16 30q-16 10-16 30h40q0-20-16-30q16-10 16-30z"
    return inked(path(glass, "ice"), path("M-13-15h26L0-1zM-17 29q17-24 34 0z", "orange", stroke="none"),
                 line("M0 0v18", "#ffb347", 2), rect(-28, -39, 56, 10, "gold", 4),
                 rect(-28, 29, 56, 10, "gold", 4), rotate=12)


def wrench():
    shape = "M-7-16Q-22-22-20-38Q-18-47-9-51v16l9 5 9-5v-16Q18-47 20-38Q22-22 7-16V42q0 8-7 8t-7-8z"
    return inked(path(shape, "silver"), rect(-8, 4, 16, 34, "jade", 4), rotate=42, scale=0.95)


def anvil():
    return inked(path("M-42-8h80v12q-18 2-22 14l12 10v8h-50v-8l10-10q-2-10-12-12q-14-2-18-14z", "iron"),
                 gleam("M-26-2h54"), rect(-22, -20, 44, 12, "flame", 3)) + sparkle(-28, -30, 9, "#ffe36b") + sparkle(
        24, -34, 7, "#ffe36b")


def machine_gun():
    barrels = (rect(-6, y, 48, 7, "iron", 2, stroke_width=2) for y in (-16, -9, -2))
    return inked(path("M-18 8l-12 28h44L2 8z", "wood"), *barrels, rect(26, -19, 7, 27, "gold", 2),
                 rect(-36, -22, 38, 32, "blue", 8), circle(-16, -6, 8, "gold"), rotate=-10)


def missile():
    return inked(path("M-8 26q0 16 8 28q8-12 8-28z", "flame"), mirrored(path("M10 4l14 16v14l-14-9z", "red")),
                 path("M-11 27Q-20-20 0-50Q20-20 11 27z", "silver"),
                 path("M-11-26Q-7-40 0-50Q7-40 11-26q-11 4-22 0z", "red"),
                 circle(0, -8, 6, "blue"), rotate=45)


def helm():
    spokes = around(8, inked(path("M-2.500 0v-31q-4-10 2.500-12q6.500 2 2.500 12v31z", "gold"), width=2))
    return (spokes + circle(0, 0, 25, stroke=INK, stroke_width=11) + circle(0, 0, 25, stroke="red", stroke_width=6.5)
            + inked(circle(0, 0, 9, "jade"), width=2))


def warship():
    windows = (rect(x, -6, 7, 11, "#ffd98a", 2, stroke_width=1.5) for x in (-17, -4))
    return inked(rect(-24, -14, 34, 22, "red"), *windows,
                 path("M-36-18q10 0 16-13h26q6 13 16 13q-4 8-14 8h-30q-10 0-14-8z", "jade"),
                 path("M-42 6h62q10-2 13-14l9 3q-2 34-26 39h-44q-12-8-14-28z", "wood"),
                 path("M-42 6h62q10-2 13-14l9 3q-4 18-20 19h-63z", "gold"),
                 *(circle(x, 23, 4.5, "ice", stroke_width=2) for x in (-22, -6, 10)), width=2.5)


def ram():
    """The ship's dragon prow, charging."""
    speed = line("M-44-8h12M-46 6h14M-42 20h10", "#ffe36b", 4)
    return speed + inked(path("M-16-16l-18-20 24 9-2-15 18 20z", "paper"),
                         path("M-28 22q-4-46 34-46q16 2 20 14l15 2q6 10-3 16l-28 3 24 12q-6 13-22 9z", "gold"),
                         path("M16 10l4 8 4-9M27 9l4 7 3-8", "#fff", stroke_width=1.5),
                         path("M-2-13l16 6q-11 9-16-6z", "red", stroke_width=2))


def laser():
    return group(path("M-16-7L52-15v30L-16 7z", "#7fe6ff", opacity=0.6), path("M-16-3L52-7v14L-16 3z", "#fff"),
                 inked(rect(-46, -11, 26, 22, "iron", 4), path("M-24-11l12-7v36l-12-7z", "gold")), sparkle(-8, 0, 18),
                 rotate=-35, scale=0.92)


def target():
    rings = (circle(0, 0, radius, fill) for radius, fill in ((36, "red"), (25, "paper"), (13, "red")))
    return inked(*rings, cord("M0 0L30-30", "#d9a566", 3, 2),
                 path("M24-24v-12l9-8 1 10 10 1-8 9z", "jade", stroke_width=2), at=(-2, 3))


def bolt():
    return inked(path("M14-43L-28 8h22l-8 35L28-10H6z", "yellow"))


def cross(ramp="green"):
    return inked(path("M-12-34h24v22h22v24h-22v22h-24v-22h-22v-24h22z", ramp), gleam("M-6-28v20h-20", 3), width=4)


def pickaxe():
    return inked(rect(-4, -36, 8, 84, "wood", 3), path("M-42-18q42-44 84 0q-42-20-84 0z", "silver"),
                 rect(-7, -42, 14, 17, "gold", 3), rotate=35, scale=0.9)


def revival():
    wing = path("M16-4q12-22 29-22q0 10-6 14q4 2 3 6q-4 6-10 6q2 8-14 12z", "silver", stroke_width=2.5)
    return (ellipse(0, -30, 16, 5, stroke=INK, stroke_width=7)
            + ellipse(0, -30, 16, 5, stroke="#ffe36b", stroke_width=3.5)
            + inked(mirrored(wing)) + group(heart(), at=(0, 10), scale=0.68))


def double_drop():
    return group(chest("red", opened=True), at=(-4, -5), scale=0.92) + text("×2", 20, 26, 40, "yellow")
