"""The seven kinds of weapon. Each function draws one for a Grade, about the origin, to fill 96 x 96."""

from icons.grades import gleam, taiji
from lib.palette import BRASS, INK
from lib.svg import around, circle, cord, ellipse, group, inked, line, mirrored, path, polar, rect


def _leaning(*markup, angle=45, scale=1):
    """Weapons are drawn upright, some 110 long, and laid along the diagonal."""
    return inked(*markup, width=2.5, rotate=angle, scale=scale)


def _tassel(x, y, lean=0):
    return group(path("M0 0q-7 8-7 20l5-3 2 4 3-4 4 3q0-12-7-20z", "red", stroke_width=2),
                 circle(0, 1, 3, "gold", stroke_width=1.5), at=(x, y), rotate=lean)


def _haft(grade, top, bottom, width=8):
    wrap = "".join(f"M{-width / 2} {y}l{width} -3" for y in range(bottom - 22, bottom - 3, 6))
    return (rect(-width / 2, top, width, bottom - top, grade.haft, 3) + line(wrap, BRASS, 1.5)
            + grade.since(2, rect(-width / 2 - 2, bottom - 4, width + 4, 8, grade.trim, 3)))


def sword(grade):
    blade = grade.pick("M-8 22V-42L0-56 8-42V22z", "M-6 22V-56Q12-40 9-10L7 22z", "M-7 22Q-4-20-12-42L2-57Q20-20 9 22z",
                       "M-8 22Q-4-10-10-30l5-3-8-8L0-57Q22-26 10 22z", "M-11 22l3-14-6-44L0-57 14-36 8 8l3 14z")
    guard = grade.pick("M-16 20h32v8h-32z", "M-18 18q18 6 36 0l-4 11h-28z", "M-19 28q-3-11 6-9h26q9-4 6 6l-7 4z",
                       "M-23 10l13 9h20l13-9-6 18-17 4-17-4z",
                       "M0 14l9 5q10 0 16-11q4 11-5 16q-4 6-12 5l-8 5-8-5q-8 1-12-5q-9-5-5-16q6 11 16 11z")
    seven_stars = "".join(circle(3 + step % 2 * 2.5, 10 - 7.5 * step, 2, "#ffe36b", stroke="none") for step in range(7))
    ridge = grade.pick(line("M0-44V18", width=1), line("M2-36V18", width=1), line("M3-40q4 30 0 58", "#6cc4ec", 2.5),
                       seven_stars, line("M0-44V18", "#e2543f", 2.5))
    return _leaning(grade.since(3, _tassel(4, 48, -135)), rect(-4.5, 26, 9, 22, grade.haft, 2),
                    line("M-4 35l8-2M-4 41l8-2", BRASS, 1.5), path(blade, grade.metal), ridge, gleam("M-2-24V10", 1.2),
                    path(guard, grade.trim), circle(0, 50, 5.5, grade.trim), grade.since(2, grade.jewel(0, 24)))


def bow(grade):
    limb = grade.pick("M0-24Q32-22 48 14l-5 2Q28-13 0-14z", "M0-24Q30-26 38 2q4 9 13 7l-1 7Q34 18 30 2Q24-15 0-14z",
                      "M0-21Q12-30 28-20Q38-12 39 2q3 9 13 3q0 12-11 11Q31 14 30 0Q22-19 0-12z",
                      "M0-21l12-12 4 7 15-6-2 12 12 1-4 9q2 18 16 20l-7 7Q32 14 29-2Q20-18 0-12z")
    feathers = grade.since(5, path("M10-22q10-20 30-18q-5 4-6 8q7-2 14 1q-6 3-8 7q6 1 9 6l-14 6z", "flame"))
    arrow = (cord("M0 40V-36", "#d9a566", 2.5, 1.8) + path("M0-54l8 20-8-4-8 4z", grade.metal)
             + mirrored(path("M1 27l8 6v14l-8-6z", grade.pick("paper", "jade", "red", "pink", "red"), stroke_width=2)))
    return _leaning(line("M-44 14L0 28 44 14", INK, 3.5), line("M-44 14L0 28 44 14", "#fff6dc", 1.5),
                    mirrored(feathers, path(limb, grade.pick("wood", "bronze", grade.metal))), arrow,
                    rect(-8, -24, 16, 13, grade.pick("red", "jade", "gold"), 3), grade.since(3, grade.jewel(0, -17.5)),
                    scale=grade.pick(0.95, 0.95, 0.95, 0.88, 0.8))


def hand_cannon(grade):
    stock = path("M-10-6h-14q-14 6-24 22l10 12q10-14 22-16l8-2z", grade.haft) + line("M-14 11q2 12 13 8v-9", width=2.5)
    second = grade.since(3, rect(-8, 3, 42, 10, grade.metal, 2), rect(30, 1, 7, 14, grade.trim, 2))
    muzzle = grade.pick(rect(34, -17, 10, 24, grade.trim, 3), path("M30-14l15-7v32l-15-7z", grade.trim),
                        path("M30-14l15-7v32l-15-7z", grade.trim),
                        path("M26-15l-6-14 14 8 13-3-3 12 4 7-4 6 3 10-21-6z", grade.trim),
                        path("M26-16l-12-13 17 7 2-9 6 11q10 2 10 10l-14 4 13 7q-4 9-24 6z", "flame")
                        + path("M32-16l8 3q-6 4-8-3z", "#fff", stroke_width=1.5))
    rings = "".join(rect(x, -16, 6, 22, grade.trim, 2, stroke_width=2) for x in grade.pick((8,), (0, 16)))
    fuse = line("M-13-16q-2-9-11-9", width=2.5) + circle(-25, -25, 4, "flame", stroke_width=1.5)
    return _leaning(stock, second, fuse, rect(-18, -14, 54, 18, grade.metal, 3), gleam("M-6-9H28"),
                    ellipse(-13, -5, 11, 13, grade.metal), rings, muzzle, grade.since(2, grade.jewel(-13, -5, 5)),
                    angle=-25, scale=0.92)


def _folding_fan(grade):
    def sector(radius):
        (left, y), (right, _) = polar(radius, -52), polar(radius, 52)
        return f"M0 0L{left:.1f} {y:.1f}A{radius} {radius} 0 0 1 {right:.1f} {y:.1f}z"

    ribs = (group(line("M0 0V-54", width=1.2), rotate=angle) for angle in range(-39, 40, 13))
    spikes = (group(path("M-5-52l5-13 5 13z", "silver", stroke_width=2), rotate=angle) for angle in range(-39, 40, 26))
    return group(*spikes, path(sector(55), "paper"), line("M-33-29a44 44 0 0 1 66 0", "#e2543f", 6),
                 path(sector(24), "iron"), *ribs, _tassel(0, 0, -30), grade.jewel(0, -3), at=(0, 22))


def _feather_fan(grade, vane, tip):
    def feather(angle):
        length = 66 - abs(angle) * 0.28
        return group(path(f"M0 0Q-16 {-length * 0.7} 0 {-length}Q16 {-length * 0.7} 0 0z", vane, stroke_width=2),
                     ellipse(0, 13 - length, 3.5, 6.5, tip, stroke="none"), line(f"M0 0V{22 - length}", width=1),
                     rotate=angle)

    return group(*map(feather, (-45, 45, -30, 30, -15, 15, 0)), rect(-4, 0, 8, 30, grade.haft, 3),
                 path("M-14-10q14-10 28 0L6 6H-6z", grade.trim), grade.jewel(0, -5, 5), at=(0, 20))


def fan(grade):
    leaf = (rect(-3, 10, 6, 38, "wood", 3) + path("M0 22Q-36 14-32-16Q-28-42 0-42T32-16Q36 14 0 22z", "yellow")
            + line("M0 22V-38M0 20L-16-34M0 20L16-34M0 20L-28-16M0 20L28-16", "#a8691c", 1.5))
    sages = _feather_fan(grade, "silver", "gold") + group(circle(0, 0, 14, "gold"), taiji(10), at=(0, 6))
    return _leaning(grade.pick(leaf, _feather_fan(grade, "silver", "iron"), _folding_fan(grade),
                               _feather_fan(grade, "flame", "jade"), sages), angle=22, scale=0.95)


def _dart_tube(grade):
    dart = line("M0-10V-38", width=3) + path("M0-54l6 18-6-3-6 3z", "silver", stroke_width=2)
    darts = (group(dart, rotate=angle) for angle in grade.pick((0,), (-24, 24, 0)))
    straps = (rect(-17, y, 34, 9, "red", 3) for y in (0, 24))
    blossom = group(around(5, circle(0, -5, 4, "pink", stroke_width=1.5)), grade.jewel(0, 0, 2.5), at=(0, 16))
    return _leaning(*darts, rect(-12, -16, 24, 62, grade.metal, 5), gleam("M-6-8V40"), *straps,
                    rect(-15, -20, 30, 9, grade.trim, 3), grade.since(2, blossom), scale=0.92)


def sleeve(grade):
    """Darts hidden in the sleeve; from three stars on, the flowing sleeve itself."""
    if grade.star < 3:
        return _dart_tube(grade)
    silk = grade.pick(None, None, "ice", "pink", "red")
    streamer = path("M26-8Q48 8 34 28Q22 44-6 36Q-26 30-40 40Q-36 16-8 20Q22 26 20 6z", "silver")
    cloud = line("M-14-6q-7-1-5-7q3-5 8-2q4-7 11-2q6 1 5 7t-9 3", grade.pick(None, None, "#fff", BRASS), 2.5)
    return inked(streamer, path("M-40-24l12-16Q0-28 32-32Q42-8 24 16Q-20 22-40-24z", silk),
                 path("M32-32Q42-8 24 16Q16-8 32-32z", "night"), cord("M30-32Q14-8 22 16", BRASS, 3.5, 2),
                 group(taiji(10), at=(-5, -8)) if grade.star == 5 else cloud, line("M-22 29q14-3 30 3", "#aab6cc", 2),
                 width=2.5)


def axe(grade):
    bit = grade.pick("M4-38L-14-40-28-48Q-36-30-28-10L-14-20 4-22z",
                     "M0-38Q-16-36-24-50Q-42-28-26-2Q-18-20 0-20z",
                     "M0-38Q-14-34-16-53Q-42-40-36-18Q-32-4-16 0Q-18-20 0-20z",
                     "M0-36l-12-4-2-13Q-36-44-35-26l6 2-5 4Q-28-4-14 0l2-16 12-4z")
    head = path(bit, grade.metal) + gleam("M-25-39q-7 11-2 24", 2.5)
    back = grade.pick("", path("M0-36l18 7-18 7z", grade.metal), path("M0-37q14-2 24 12q-12-4-24 4z", grade.metal), "")
    return _leaning(grade.since(5, mirrored(path("M0-30q-26-6-24 22q8-6 10 6q6-6 14-4z", "flame"))),
                    grade.since(3, path("M-6-42l6-15 6 15z", grade.metal)), _haft(grade, -44, 48), back,
                    mirrored(head) if grade.star >= 4 else head, rect(-7, -40, 14, 22, grade.trim, 3),
                    grade.since(2, grade.jewel(0, -29)), angle=40, scale=0.9)


def staff(grade):
    crook = cord("M0-14q-2-10 8-14q12-8 4-19q-10-9-20 1q-6 10 6 13", "#a5683a", 7, 2.5) + path(
        "M4-12q14-6 20 4q-12 6-20-4z", "green", stroke_width=2)
    rings = cord("M0-18q-22-8-16-24q4-10 16-11q12 1 16 11q6 16-16 24", "#e0a66a", 4, 2.2) + mirrored(
        circle(17, -22, 6, stroke_width=5), circle(17, -22, 6, stroke=BRASS, stroke_width=2))
    crescent = path("M-11-53a21 21 0 1 0 22 0a15 15 0 1 1-22 0z", grade.metal)
    claws = mirrored(path("M0-14q24-6 22-24l-8-16q2 16-3 22l-11 6z", grade.metal))
    sun = group(around(10, path("M-5-14l5-11 5 11z", "flame", stroke_width=2)), circle(0, 0, 16, "gold"), at=(0, -35))
    return _leaning(grade.since(3, _tassel(4, -10, -55)), _haft(grade, -18, 50, 7),
                    grade.pick(crook, rings, crescent, claws, sun), grade.since(2, rect(-7, -18, 14, 8, grade.trim, 3)),
                    grade.since(2, grade.jewel(0, -37, grade.pick(7, 7, 9, 10))), angle=40, scale=0.96)
