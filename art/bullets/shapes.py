"""The drawings of projectiles. Each takes a colour, points right, and stays within 40 of its origin."""

from lib import svg
from lib.palette import INK, darker, lighter
from lib.svg import around, circle, ellipse, group, inked, line, path, rect


def energy(color):
    """White at the tip, the colour behind."""
    return svg.linear(darker(color, 0.1), lighter(color, 0.3), "#ffffff", across=True)


def _edged(color, *markup):
    """Things of light have an edge in their own colour, so that they show on a bright sky."""
    return group(*markup, stroke=darker(color, 0.5), stroke_width=1.8)


def orb(color):
    return _edged(color, path("M-28 0q14-12 30-12a12 12 0 0 1 0 24q-16 0-30-12z", energy(color)),
                  circle(4, 0, 7, "#ffffff", stroke="none"))


def shell(color):
    return fireball(color) + inked(circle(10, 0, 13, "night"), line("M6-8q7-2 11 4", "#ffffff", 2, opacity=0.6),
                                   line("M0 4l7-3 3 6 8-2", lighter(color, 0.2), 2), width=2)


def fireball(color):
    flame = "M10-16q-18-2-34-4l10 8q-14 2-26 8l16 3-10 9 18 0-6 9q18-1 32-1a16 16 0 0 0 0-32z"
    return (_edged(color, path(flame, svg.linear(darker(color, 0.15), color, "#ffe36b", across=True)))
            + group(path(flame, "#fff6c8"), at=(7, 0), scale=0.55))


def arrow(color):
    return inked(rect(-32, -2, 52, 4, "#f0d8a0"), path("M16-8l22 8-22 8 4-8z", energy(color)),
                 path("M-38-8h12l6 8-6 8h-12l5-8z", svg.lit(color)), width=1.6)


def spear(color):
    return inked(rect(-38, -2.5, 46, 5, svg.lit(color)), path("M6-4q-10-10-22-8l8 6-10 6 10 6-8 6q12 2 22-8z", "red"),
                 path("M6-3l9-7 25 10-25 10-9-7z", energy(color)), line("M10 0h24", width=1), width=1.6)


def sword(color):
    return inked(path("M-16-6h42l14 6-14 6h-42z", energy(color)), line("M-14 0h42", width=0.8),
                 rect(-33, -3, 14, 6, "red"), path("M-21-13q9 13 0 26h5q5-13 0-26z", "gold"), circle(-34, 0, 4, "gold"),
                 width=1.6)


def crescent(color):
    return (_edged(color, path("M-20-36Q24-26 24 0T-20 36Q6 18 6 0T-20-36z", energy(color)))
            + path("M-28-22Q-2-14-2 0T-28 22Q-12 10-12 0T-28-22z", color, opacity=0.7))


def claws(color):
    slash = path("M-34 0q30-14 66 2q-32-4-66-2z", energy(color))
    return _edged(color, *(group(slash, at=(x, y), scale=(1, 1.5)) for x, y in ((-4, -12), (5, 3), (-4, 18))))


def icicle(color):
    small = path("M-14 0l6-5 20 5-20 5z", "ice")
    return _edged(color, group(small, at=(-20, -14)), group(small, at=(-24, 13)),
                  path("M-26 0l14-11 50 11-50 11z", "ice"),
                  path("M-26 0h64l-50 11z", color, stroke="none", opacity=0.7))


def bolt(color):
    return _edged(color, path("M-38-6l24-8-2 9 22-9-1 9 34 5-42 12 2-9-22 9 1-10z", energy(color)))


def feather(color):
    return _edged(color, path("M36 0Q16-18-12-12l4 5-16-3 4 5-14 5 14 5-4 5 16-3-4 5Q16 18 36 0z", energy(color)),
                  line("M-38 0h66", darker(color, 0.4), 1.4))


def talisman(color):
    return inked(path("M-26-11q26-6 52 0v22q-26-6-52 0z", "yellow"),
                 line("M-19-2h12m-6-6v11m11-10l5 10 5-10 5 9m6-4h6", "#c8281c", 2), width=1.6) + circle(
        22, 0, 16, svg.light(color))


def whirl(color):
    return _edged(color, around(7, path("M0-6Q4-30 30-16Q14-18 9 0z", energy(color))), circle(0, 0, 9, "#ffffff"))


def blossom(color):
    petal = path("M0 0q-18-16-6-28l6 5 6-5q12 12-6 28z", svg.linear(color, "#ffffff"))
    return _edged(color, around(5, petal), circle(0, 0, 5, "#ffe36b"))


def butterfly(color):
    wings = (path("M2 0q24-10 18-28q-22 0-22 26q-8-22-24-16q0 16 24 18z", svg.linear(color, "#ffffff"))
             + circle(11, -17, 3.5, darker(color, 0.3), stroke="none"))
    return _edged(color, wings, group(wings, scale=(1, -1)), ellipse(2, 0, 15, 3, darker(color, 0.4)))


def chakram(color):
    return inked(around(6, path("M-9-17q8-15 26-14q-8 6-6 16z", "silver")),
                 circle(0, 0, 15, stroke_width=10), circle(0, 0, 15, stroke=color, stroke_width=6), width=1.6)


def axe(color):
    blade = path("M2-18q12 0 18-12q16 20 0 40q-6-12-18-12z", energy(color))
    return inked(rect(-3, -26, 6, 58, "wood"), svg.mirrored(blade), circle(0, -10, 6, "gold"), width=1.8)


def hammer(color):
    return inked(around(8, path("M-5-18l5-12 5 12z", "silver")), circle(0, 0, 20, svg.lit(color)),
                 ellipse(0, 0, 9, 20, stroke_width=1.2), line("M-20 0h40", width=1.2), width=2)


def bell(color):
    return circle(0, 0, 22, stroke=color, stroke_width=2.5, stroke_dasharray="18 10") + inked(
        circle(0, -16, 4, stroke_width=2.5), circle(0, 0, 15, "gold"), rect(-16, -4, 32, 5, "red", 2),
        line("M0 7v8", width=2.5), circle(0, 7, 2, INK), width=1.8)


def skull(color):
    wisp = path("M8-18q-24-4-46 8l14 3-12 11 16 0-6 10q18 5 34 4a18 18 0 0 0 0-36z", svg.lit(color))
    return _edged(color, wisp, path("M-3 0a13 13 0 1 1 21 8v6H2V8z", "#f6fff0"), circle(5, -2, 3, INK),
                  circle(16, -2, 3, INK), line("M7 10v4m5-4v4", INK, 1.2))


def yin_yang(color):
    dark = darker(color, 0.35)
    return _edged(color, circle(0, 0, 22, "#ffffff"),
                  path("M0-22a22 22 0 0 1 0 44a11 11 0 0 1 0-22a11 11 0 0 0 0-22z", dark),
                  circle(0, -11, 3, dark), circle(0, 11, 3.6, "#ffffff", stroke="none"))


def dragon(color):
    body = path("M-40 4q10-18 22-8t18-4l2 16q-10 12-22 2t-20-6z", svg.lit(color))
    horns = path("M10-12l-18-16 24 10zM2-8l-16-8 6 12-8 8 12 0-4 12 14-6z", lighter(color, 0.55))
    head = path("M-2-2q2-16 18-14l6 5 14-2q6 6 0 11l-16 3v4l14 4q0 7-10 7H8q-12-4-10-18z", energy(color))
    return _edged(color, body, horns, head, path("M10-10l9 4q-7 4-9-4z", "#e2343f", stroke_width=1),
                  path("M26 0l2 5 3-6", "#ffffff", stroke_width=1))


def jade_dragon(color):
    return group(fireball(color), at=(-4, 0), scale=(0.9, 1.5)) + dragon("#3fd898")


def chain(color):
    links = "".join(ellipse(x, 0, 9, 5.5 - 3 * (x // 13 % 2)) for x in range(-28, 12, 13))
    return (group(links, stroke=INK, stroke_width=6) + group(links, stroke="#c9d0e0", stroke_width=3)
            + group(fireball(color), at=(18, 0), scale=0.75))


def phoenix(color):
    fire = svg.linear(darker(color, 0.1), color, "#fff0a0", across=True)
    wing = path("M12-3Q14-28-18-36l8 11-14-3 9 10-12 0 16 9-8 6z", fire)
    tail = path("M-8-3q-16-2-32-8l10 11-10 11q16-6 32-8z", fire)
    return _edged(color, tail, wing, group(wing, scale=(1, -1)),
                  path("M-14 0q18-9 34-4q6-6 12-1l8 5-8 4q-22 8-46-4z", fire),
                  circle(28, -1, 1, INK))


def tiger(color):
    stripes = "M4-16l3 8 3-8zM-6-12l8 6-10 0zM-8 2l9 1-8 5z"
    mane = path("M4-20q-22-4-42 2l14 6-16 10 16 4-12 12q22 8 42 4z", svg.linear(color + "00", color, across=True))
    head = path("M-10 0q-2-20 20-20q14 0 18 10l9 3q2 8-4 10l-14 2 14 8q-2 8-18 7q-24 0-25-20z", energy(color))
    return mane + _edged(color, circle(2, -19, 7, svg.lit(color)), head,
                         path(stripes, INK, stroke="none"), path("M15-11l9 4q-7 4-9-4z", "#e2343f", stroke_width=1),
                         path("M26 4l2 6 3-7", "#ffffff", stroke_width=1))


def fire_boat(color):
    return group(fireball(color), at=(-2, -10), rotate=35, scale=0.9) + inked(
        path("M-32 2h56l14-9q-4 26-24 27h-34q-10-4-12-18z", "wood"), line("M-28 9h56", "#e9b44c", 2), width=2)


def rocket(color):
    return group(fireball(color), at=(-22, 0), scale=0.45) + inked(
        path("M-8-7l-12-9v32l12-9z", "gold"), path("M-16-8h32q14 2 22 8q-8 6-22 8h-32z", "red"),
        rect(10, -8, 6, 16, "gold", stroke_width=1.4), line("M-10-4H6", "#ffffff", 2, opacity=0.6), width=2)


def tally(color):
    """An order to march: what a general fires to call up troops."""
    return inked(line("M-26 22L22-24", "#5a3122", 4), path("M20-22q-24-12-52 2q14 4 22 24z", svg.lit(color)),
                 circle(-4, -14, 5, "gold"), path("M18-26l12-6-5 13z", "gold"), width=1.8)


SPINNING = {whirl, blossom, chakram, axe, hammer, bell, yin_yang}
WINGED = {butterfly, phoenix}
