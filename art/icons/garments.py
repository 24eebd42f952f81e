"""Armour and hand gear. The cut and the cloth tell the wearer's role; the fittings tell the grade."""

from icons.grades import gleam, taiji
from lib.palette import BRASS, INK
from lib.svg import around, circle, clipped, ellipse, group, inked, line, mirrored, path, rect, star

_TORSO = "M-11-33q11 9 22 0l15 6-5 38h-42l-5-38z"


def _scales(shape, top, bottom):
    rows = (f"M{-45 + 4.5 * (row % 2)} {y}" + "a4.500 5 0 0 0 9 0" * 10 for row, y in enumerate(range(top, bottom, 6)))
    return clipped(path(shape), line("".join(rows), INK, 1.2, opacity=0.6))


def _belt(grade, y=8):
    return rect(-23, y, 46, 9, grade.pick("wood", "wood", "night"), 2) + grade.pick(
        rect(-5, y - 1, 10, 11, grade.trim, 2, stroke_width=2), circle(0, y + 4.5, 8, grade.trim, stroke_width=2)
        + grade.jewel(0, y + 4.5))


def _pauldron(grade):
    horn = grade.since(4, path("M26-30q10-2 12-13q7 9 0 20z", "paper" if grade.star == 4 else "flame"))
    return (horn + grade.since(3, path("M24-16l19-3 1 13-18 3z", grade.trim))
            + path("M17-31q22-5 26 15l-21 5z", grade.metal) + gleam("M24-27q8-1 12 5"))


def _cape(grade, cloth):
    return grade.since(4, path("M-26-26q-16 30-16 62l12-4 8 8h44l8-8 12 4q0-32-16-62z", cloth))


def plate_armour(grade):
    skirt = "M2 14h20l8 24-26 3z"
    mirror = circle(0, -11, 11, grade.trim) + grade.jewel(0, -11, 6)
    return inked(_cape(grade, "red"), rect(-10, 12, 20, 26, "red"), mirrored(path(skirt, grade.metal),
                 _scales(skirt, 19, 42), path("M22-22l16 6v18l-16 2z", "red")), path(_TORSO, grade.metal),
                 _scales(_TORSO, -24, 12), path("M-14-36q14 8 28 0l2 7q-16 12-32 0z", "red"), grade.since(2, mirror),
                 mirrored(_pauldron(grade)), _belt(grade), width=2.5)


def gunner_vest(grade):
    rounds = "".join(rect(x, -7, 6, 14, "gold", 2.5, stroke_width=1.5) for x in range(-19, 18, 8))
    bandolier = rect(-29, -5, 58, 10, "wood") + rounds
    return inked(_cape(grade, "blue"), path("M-21 12h42l5 24h-20l-6-10-6 10h-20z", "blue"),
                 mirrored(path("M22-27l16 12-5 15-12-5z", "blue"), grade.since(3, rect(9, 17, 15, 15, grade.metal, 3))),
                 path(_TORSO, grade.pick("blue", grade.metal)), path("M-13-38l13 8 13-8 3 10-16 9-16-9z", "blue"),
                 grade.since(3, group(bandolier, at=(0, -9), rotate=-38)), group(bandolier, at=(0, -9), rotate=38),
                 grade.since(2, mirrored(_pauldron(grade))), _belt(grade), width=2.5)


def blast_armour(grade):
    barrel = "M-16-30h32q14 6 13 22l-5 20h-48l-5-20q-1-16 13-22z"
    rivets = "".join(circle(x, y, 1.8, BRASS, stroke_width=1) for x in (-20, 20) for y in (-12, -4, 4))
    emblem = path("M0-22q10 9 9 17q-2 8-9 8t-9-8q0-5 4-9q0 5 3 5q3-5 2-13z", "flame", stroke_width=2)
    return inked(_cape(grade, "orange"), path("M-24 12h48l6 26h-60z", "orange"),
                 *(rect(x, 15, 17, 24, grade.metal, 4) for x in grade.pick((-8.5,), (-27, 10, -8.5))),
                 path(barrel, grade.metal), rivets, emblem, path("M-19-39q19 7 38 0l-3 13q-16 6-32 0z", "orange"),
                 mirrored(grade.since(4, path("M29-30l10-13 3 17z", "paper")), circle(32, -19, 12, grade.trim),
                          grade.since(3, grade.jewel(32, -19, 5))), _belt(grade), width=2.5)


def robe(grade):
    cloth = grade.pick("blue", "pink", "silver", "purple", "blue")
    hem = grade.pick("#f1ddb2", BRASS, "#3a2c48", BRASS)
    sleeve = path("M14-32q16 4 29 24l-3 30q-14-2-22-22z", cloth) + line("M39-8l-2.500 26", hem, 4)
    collar = grade.since(4, path("M8-32l18-10-2 10 10 2-10 9-14-3z", "gold"))
    return inked(mirrored(sleeve), path("M-11-35h22l8 6-2 30 10 39q-27 6-54 0l10-39-2-30z", cloth),
                 line("M-23 36q23 5 46 0", hem, 4), mirrored(collar), path("M-9-35h18L0-22z", "night"),
                 line("M-11-33L0-19M11-33L-11-4", hem, 5), rect(-18, -2, 36, 9, grade.pick("wood", "wood", "night"), 2),
                 grade.since(2, grade.jewel(0, 2.5, 5)), grade.since(4, group(taiji(9), at=(0, 22))), width=2.5)


def work_apron(grade):
    tools = (rect(-11, 8, 4, 16, "wood", stroke_width=1.5) + rect(-15, 4, 12, 7, "iron", 1, stroke_width=1.5)
             + path("M6 24V12l-3-3V3l3 3h4l3-3v6l-3 3v12z", "silver", stroke_width=1.5))
    cog = group(around(8, rect(-2.5, -10, 5, 5, grade.trim, stroke_width=1.5)),
                circle(0, 0, 7, grade.trim, stroke_width=1.5), grade.jewel(0, 0, 3.5), at=(0, -11))
    return inked(_cape(grade, "jade"), mirrored(path("M20-29l20 16-8 14-12-7z", "jade")), path(_TORSO, "jade"),
                 mirrored(path("M10-33l7 2-2 12h-7z", "wood")),
                 path("M-15-23h30q0 18 10 24l2 39h-54l2-39q10-6 10-24z", grade.pick("bronze", grade.metal)), tools,
                 path("M-18 18h36v10q0 7-7 7h-22q-7 0-7-7z", "wood"), grade.since(2, cog),
                 grade.since(3, mirrored(_pauldron(grade))), width=2.5)


def _cuff(grade, cloth):
    fins = grade.since(4, mirrored(path("M18 20l16-8-4 12 7 2-15 14z", "flame" if grade.star == 5 else "paper")))
    return (fins + path("M-18 14h36l5 26q-23 7-46 0z", grade.pick(cloth, cloth, grade.metal))
            + rect(-21, 11, 42, 8, grade.pick("wood", grade.trim), 3) + grade.since(2, grade.jewel(0, 30, 5.5)))


def _open_hand(fill, tips=None):
    fingers = ((-19, -32), (-9.5, -40), (0, -42), (9.5, -37))
    return (path("M14 6l12-18q5-5 9 0q2 3-1 7l-14 22z", fill)
            + "".join(rect(x, top, 9.5, 36, tips or fill, 4.7) for x, top in fingers)
            + path("M-19-20q19-6 38 0v22l-2 12h-34l-2-10z", fill))


def gauntlet(grade):
    spikes = "".join(path(f"M{x + 1}-30l5-13 5 13z", grade.trim, stroke_width=2) for x in (-24, -12, 0, 12))
    knuckles = "".join(rect(x, -33, 12, 24, grade.metal, 5) + gleam(f"M{x + 4}-27v6") for x in (-24, -12, 0, 12))
    return inked(grade.since(3, spikes), path("M-24-16h48v16l-7 14h-34l-7-14z", grade.metal), knuckles,
                 path("M28-10q3 14-10 16H0q-6-2-5-7t7-5h14z", grade.metal), _cuff(grade, "red"), width=2.5, rotate=18,
                 scale=0.95)


def shooting_glove(grade):
    sight = (circle(0, -4, 9, grade.metal, stroke_width=2) + line("M0-16v24M-12-4h24", width=1.5)
             + grade.since(3, grade.jewel(0, -4)))
    return inked(_open_hand("blue", grade.pick("#ffd9b3", "#ffd9b3", grade.metal)), sight, _cuff(grade, "blue"),
                 width=2.5, rotate=-18, scale=0.95)


def mitt(grade):
    flame = path("M0-18q10 9 9 17q-2 8-9 8t-9-8q0-5 4-9q0 5 3 5q3-5 2-13z", "flame", stroke_width=2)
    return inked(_open_hand(grade.pick("paper", "iron", "red")), grade.since(3, flame), _cuff(grade, "orange"),
                 width=2.5, rotate=14, scale=0.95)


def pincer(grade):
    jaw = path("M6 2Q22-6 18-22Q16-30 6-32l2-12Q34-38 34-16Q32 6 14 14z", "iron")
    return inked(mirrored(jaw), circle(0, 4, 13, grade.metal), circle(0, 2, 4, "gold"), _cuff(grade, "jade"), width=2.5,
                 rotate=20, scale=0.95)


def thumb_ring(grade):
    return inked(path("M-28-18v38q28 20 56 0v-38z", grade.metal), ellipse(0, -18, 28, 13, grade.metal),
                 ellipse(0, -18, 19, 7.5, "night"), line("M-28-6q28 18 56 0M-28 12q28 18 56 0", width=1.5),
                 gleam("M-19 3v10", 3), grade.since(5, star(8, 13, 8, "flame", transform="translate(0 13)"),
                                                    grade.jewel(0, 13, 6)), width=2.8, rotate=-20)


def beads(grade):
    bead = circle(0, -27, 8, grade.metal) + circle(-2, -30, 2, "#fff", stroke="none", opacity=0.8)
    return inked(path("M0 26l-9 22h18z", "red"), around(11, bead), circle(0, 27, 9.5, grade.gem), width=2.5, rotate=-30,
                 at=(-3, -4))


def compass(grade):
    needle = path("M0-19l6 19h-12z", "red", stroke_width=1.5) + path("M0 19l6-19h-12z", "blue", stroke_width=1.5)
    return inked(rect(-14, -44, 28, 88, "wood", 6), circle(0, 0, 30, grade.trim), circle(0, 0, 23, "paper"),
                 around(8, line("M0-22v4", width=1.5)), needle, width=2.5, rotate=35)


def armillary(grade):
    def hoop(radius_y, angle):
        return group(ellipse(0, 0, 37, radius_y, stroke_width=8), ellipse(0, 0, 37, radius_y, stroke="#ffd45a",
                                                                          stroke_width=3.5), rotate=angle)

    hoops = (hoop(15, angle) for angle in ((-25, 65) if grade.star < 5 else (0, 60, 120)))
    return inked(hoop(37, 0), *hoops, grade.jewel(0, 0, 13))


def bracer(grade):
    studs = "".join(circle(x, y, 2.5, grade.trim, stroke_width=1.2) for x in (-14, 14) for y in (-14, 0, 14))
    spikes = mirrored(*(path(f"M20 {y}l15-2-14 13z", grade.trim, stroke_width=2) for y in (-20, -4, 12)))
    return inked(grade.since(3, spikes), path("M-26-32h52l-6 66q-20 9-40 0z", "red"),
                 ellipse(0, -32, 26, 8, "night"), path("M-22-24q22 8 44 0l-4 50q-18 8-36 0z", grade.metal), studs,
                 grade.since(4, path("M0-34l9 14-9 8-9-8z", grade.trim)), gleam("M-7-14l1 36"),
                 grade.since(2, path("M0-12l9 15-9 15-9-15z", grade.trim, stroke_width=2), grade.jewel(0, 3, 4.5)),
                 width=2.5, rotate=32, scale=0.95)


def ring(grade):
    band = path("M-28 12a28 28 0 1 0 56 0a28 28 0 1 0-56 0M-18 14a18 18 0 1 1 36 0a18 18 0 1 1-36 0z", grade.metal)
    wings = grade.since(4, mirrored(path("M10-26q12-12 27-10q-6 4-6 8q4 0 6 3q-10 12-25 13z", grade.trim)))
    petals = grade.since(3, group(around(8, circle(0, -15, 5.5, grade.trim, stroke_width=2)), at=(0, -21)))
    return inked(wings, band, gleam("M-23 8a23 23 0 0 0 9 23", 2.5), petals,
                 circle(0, -21, grade.pick(11, 14), grade.trim), grade.jewel(0, -21, grade.pick(7, 10, 11)), width=2.5,
                 rotate=16)


def work_glove(grade):
    cog = group(around(8, rect(-3, -13, 6, 6, grade.trim, stroke_width=1.5)),
                circle(0, 0, 9, grade.trim, stroke_width=1.5), grade.jewel(0, 0, 4.5), at=(0, -4))
    patch = rect(-9, -12, 18, 16, "jade", 2, stroke_width=1.5, stroke_dasharray="3 3")
    return inked(_open_hand(grade.pick("bronze", "paper", "jade"), grade.pick(None, None, grade.metal)),
                 grade.pick(patch, cog), _cuff(grade, "jade"), width=2.5, rotate=18, scale=(-0.95, 0.95))
