"""Small symbols for buttons and marks. Each is markup about the origin, some 40 across."""

from lib.palette import CREAM, INK
from lib.svg import around, circle, cord, group, inked, line, path, rect, star, text

BACK = inked(path("M-19-5l17-14v9q20-1 20 15q0 13-17 14q8-4 7-11t-10-6v8z", CREAM), width=2.5)
CLOSE = cord("M-10-10l20 20M10-10l-20 20", CREAM, 7, 2.2)
PLUS = cord("M-12 0h24M0-12v24", CREAM, 7, 2.2)
MINUS = cord("M-12 0h24", CREAM, 7, 2.2)
PAUSE = cord("M-8-11v22M8-11v22", CREAM, 7, 2.2)
HELP = text("?", -1, 0, 44)
REFRESH = cord("M12 6a13 13 0 1 1-4-16", CREAM, 5, 2.2) + inked(path("M17-17v15h-15z", CREAM), width=2.2)
TICK = inked(path("M-19 1l7-7 8 9 18-20 6 6-24 29z", "green"), width=2.5)
ARROW = inked(path("M-17-22h13l21 22-21 22h-13l17-22z", "gold")) + line("M-10-18h4l15 16", "#fff", 2, opacity=0.7)
UP = inked(path("M0-19l17 19h-9v18h-16v-18h-9z", "green"), width=2.5)
LOCK = cord("M-10-2v-8a10 10 0 0 1 20 0v8", "#c3cad9", 4.5, 2.2) + inked(
    rect(-17, -4, 34, 25, "gold", 5), path("M-2 15l1-6a4 4 0 1 1 2 0l1 6z", INK, stroke_width=1.5), width=2.5)
# Larger than the others, with its fingertip at the origin.
HAND = inked(path("M-7 8q0-9 7-9t7 9v20q10-5 13 3q10-3 12 5q10-1 10 8v14q0 10-6 18h-34l-21-28q-4-9 5-10l7 7z", "paper"),
             line("M7 28v12M20 31v11M32 36v8", width=2), rect(-1, 74, 40, 12, "red", 3))

_COG = around(8, rect(-4, -19, 8, 10, "inherit", 1.5)) + circle(0, 0, 13.5, "inherit")
GEAR = inked(_COG, width=5, fill=INK) + group(_COG, fill=CREAM) + circle(0, 0, 5.5, INK)


def rating_star(earned=True):
    if not earned:
        return inked(star(5, 20, 10.5, "#6f6879"), star(5, 12, 6, "#524b5e", stroke="none"), width=2.5, at=(0, 2))
    facets = around(5, path("M0 0V-18L5.500-8z", "#fff", opacity=0.35))
    return group(inked(star(5, 20, 10.5, "yellow"), width=2.5), facets, at=(0, 2))


def sparkle(x=0, y=0, radius=8, color="#fff"):
    """A four-pointed glint."""
    return group(path("M0-10Q1.500-1.500 10 0Q1.500 1.500 0 10Q-1.500 1.500-10 0Q-1.500-1.500 0-10z", color,
                      stroke="none"), at=(x, y), scale=radius / 10)
