"""The currencies, as markup about the origin that fills 96 x 96. `icon` makes a picture of any such drawing."""

from kit.glyphs import sparkle
from lib.palette import BRASS, INK
from lib.picture import centered
from lib.svg import TEXT_FONT, around, circle, cord, ellipse, group, inked, line, linear, path, rect, text

ICON_SIZE = 96


def icon(*markup, size=ICON_SIZE):
    return centered(size, size, *markup, scale=size / ICON_SIZE)


def coin():
    marks = around(4, line("M-6-24h12M0-28v9", "#a8691c", 3))
    return (inked(circle(0, 0, 42, "gold"), width=5) + circle(0, 0, 33, "yellow", stroke="#a8691c", stroke_width=3)
            + marks + rect(-11, -11, 22, 22, INK, 2, stroke="#a8691c", stroke_width=3)
            + line("M-33-16a37 37 0 0 1 19-18", "#fff", 4))


def ingot(fill="gold"):
    return inked(ellipse(0, -6, 34, 10, "#b9791f"), ellipse(0, -9, 19, 18, fill),
                 path("M-42-16q16 16 42 16t42-16q0 24-18 38q-24 8-48 0q-18-14-18-38z", fill)) + line(
        "M-10-17q3-5 9-6M-32-3q6 5 15 7", "#fff", 3, opacity=0.85)


def gold_heap():
    coins = (group(coin(), at=place, scale=0.4) for place in ((-27, 23), (27, 23), (0, 28)))
    return group(ingot(), at=(0, -10)) + "".join(coins) + sparkle(30, -33, 9)


def diamond(tones=("#e8fbff", "#8fe3ff", "#45b4f0", "#2b7ad0")):
    palest, pale, middle, deep = tones
    outline = "M-24-32h48l19 24-43 48-43-48z"
    return (path(outline, middle) + path("M-24-32l7 24h-26zM24-32l-7 24-17-24zM-17-8h34L0 40z", pale)
            + path("M0-32l17 24h-34z", palest) + path("M17-8h26L0 40z", deep)
            + line("M-43-8h86M-24-32l7 24L0 40 17-8l7-24M-17-8L0-32 17-8", "#fff", 1.5, opacity=0.7)
            + inked(path(outline), width=4.5) + sparkle(-23, -27, 13))


def energy():
    """A gourd of the ship's fuel."""
    gourd = "M-8-33h16q12 6 11 16q0 7-6 11q19 7 19 25q0 24-32 24t-32-24q0-18 19-25q-6-4-6-11q-1-10 11-16z"
    return group(inked(rect(-7, -43, 14, 13, "wood", 3), path(gourd, linear("#8ff0b8", "#1f9a6a")), width=4),
                 cord("M-13-6q13 5 26 0q14-4 20 8", "#e2543f", 4, 2), line("M-24 17q1-10 9-14", "#fff", 4, opacity=0.7),
                 inked(path("M6 2l-19 22h11l-4 16 20-23h-11z", "yellow"), width=2.5), rotate=10)


def battle_shards():
    return inked(path("M-40 14l12-24 18 20-6 26z", "bronze"), path("M16 30l6-32 19 10-5 26z", "iron"),
                 path("M-18-14l20-29 10 12 14-3-2 30-16 42-12-8-8 4z", "purple"),
                 path("M2-43l2 36-20 41-2-48z", "#fff", opacity=0.3, stroke="none"),
                 line("M4-7l20 3M4-7l4 45", width=1.5)) + sparkle(26, -30, 9) + sparkle(-28, -24, 6)


def tally(word="令", face="red", rim="gold"):
    """An officer's token with a word on it."""
    return group(cord("M0-36q14-14 26-4q8 10 8 30", "#e2543f", 3, 2),
                 inked(path("M34-12l6 22h-12z", "red"), path("M0-42l25 16v60l-8 8h-34l-8-8v-60z", rim), width=3),
                 path("M0-32l18 11v52l-4 4h-28l-4-4v-52z", face, stroke=INK, stroke_width=1.5),
                 circle(0, -21, 3.5, BRASS, stroke=INK, stroke_width=1.5),
                 text(word, 0, 8, 30, "#ffe7a6", font=TEXT_FONT, stroke_width=3), rotate=-8, at=(-3, 0))


def resources():
    for name, drawing in (("money", coin()), ("diamond", diamond()), ("energy", energy())):
        yield f"data/top/{name}.png", icon(drawing, size=56)
    yield "data/common/moneybig.png", icon(gold_heap())
    yield "data/common/diamondbig.png", icon(diamond())
    yield "data/common/energybig.png", icon(energy())
    yield "data/common/money1.png", icon(coin(), size=40)
    yield "data/common/money2.png", icon(coin(), size=44)
    yield "data/common/endlessdust.png", icon(battle_shards(), size=56)
    yield "data/common/militaryOrders.png", icon(tally(), size=56)
