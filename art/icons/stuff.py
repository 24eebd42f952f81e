"""Raw materials and souls, each about the origin and filling 96 x 96."""

from icons.grades import gleam
from kit.glyphs import sparkle
from lib.palette import BRASS, INK, RAMPS, darker, lighter
from lib.svg import (around, circle, clipped, cord, ellipse, group, halo, inked, light, line, lit, mirrored, path,
                     radial, rect)


def soul(ramp="blue", rank=1):
    """A warrior's spirit; from the second rank on it wears ever more of a helmet."""
    flame = "M2-44q-2 14 12 22q2-6 8-8q-1 10 6 19q8 14 2 30q-8 21-30 21t-30-20q-6-18 6-34q1 8 6 9q-2-24 20-39z"
    face = mirrored(path("M4 17l12-6q2 11-5 11q-6 0-7-5z", INK, stroke="none"))
    gear = (path("M-21 7q21-12 42 0l-1-8q-20-11-40 0z", "gold", stroke_width=2), circle(0, -4, 5, "red", stroke_width=2),
            mirrored(path("M8-8q14-4 15-18q8 14-4 23z", "gold", stroke_width=2)))
    return (circle(0, 4, 46, light(RAMPS[ramp][0]))
            + inked(path(flame, ramp), ellipse(0, 15, 21, 20, lighter(RAMPS[ramp][0], 0.75), stroke="none"), face,
                    *gear[:2 if rank == 3 else 3 if rank > 3 else rank - 1]))


def _bar(color):
    return (path("M-26-12h40l12 8-42 0z", lighter(color, 0.5)) + path("M-26-12l10 8-4 20-12-10z", darker(color, 0.3))
            + path("M-16-4h42l5 20h-51z", lit(color)) + gleam("M-10 1h18"))


def bars(color="#9aa4ba"):
    return inked(group(_bar(color), at=(-9, 18)), group(_bar(color), at=(10, 8)), group(_bar(color), at=(0, -14)),
                 width=2.5, scale=1.02)


def block(color="#8c96ad"):
    return inked(path("M0-34l36 16-36 17-36-17z", lighter(color, 0.45)), path("M-36-18l36 17v39l-36-18z", lit(color)),
                 path("M36-18l-36 17v39l36-18z", darker(color, 0.4)), gleam("M-29-7l14 7M-29 1l7 4"),
                 line("M20 4l-6 8 5 5", width=1.5))


def ore(color="#6a6f85", vein="#e8eefc"):
    specks = (path(d, vein, stroke_width=1.5) for d in ("M-20-4l9-5 5 8-8 6z", "M12 12l9-3 3 8-9 4z", "M6-20l7-2 2 7-7 1z"))
    return inked(path("M-40 16l8-30 22-20 28 3 20 25 2 26-22 14-38 1z", lit(color)),
                 path("M-32-14l22-20 28 3-14 22z", "#fff", opacity=0.25, stroke="none"),
                 line("M-32-14L4-9 18-31M4-9l-4 24 18 19M0 15l-40 1M4-9l34 3", width=1.5, opacity=0.6), *specks)


def crystal(ramp="ice"):
    prism = path("M-12 30V-20L0-38l12 18v50z", ramp) + path("M0-36V30h-11V-20z", "#fff", opacity=0.4, stroke="none")
    return inked(group(prism, at=(-19, 11), rotate=-32, scale=0.72), group(prism, at=(20, 9), rotate=28, scale=0.78),
                 group(prism, at=(0, -4)), path("M-28 38l6-12 14 2 10-5 20 4 7 11z", "iron")) + sparkle(22, -31, 9)


def timber(bark="wood", heart="#f0cf98"):
    log = (path("M0-15l34-17a15 15 0 0 1 12 26L8 13z", bark) + line("M18-12l20-10M20 0l16-8", width=1.2)
           + circle(0, 0, 15, heart) + circle(0, 0, 8.5, stroke="#a5683a", stroke_width=1.5)
           + circle(0, 0, 2, "#a5683a", stroke="none"))
    return inked(*(group(log, at=place) for place in ((-31, 26), (-1, 26), (-16, 0))), width=2.5, scale=0.88)


def hide(color="#8a5a36"):
    half = "Q8-42 12-28Q22-26 34-36Q44-28 30-14Q22 2 30 16Q44 28 34 38Q22 28 10 32L0 42"
    pelt = mirrored(path(f"M0-40{half}", lit(color)))
    return inked(pelt, ellipse(0, 1, 14, 23, lighter(color, 0.4), stroke="none"),
                 line("M-6-10l2 6M4-13l-1 6M6 4l-1 6M-4 9l1 6", darker(color), 2), rotate=12, scale=0.95)


def thread(ramp="silver"):
    winding = line("".join(f"M-21 {y}q21 4 42-6" for y in range(-14, 26, 8)), width=1.2, opacity=0.55)
    return inked(ellipse(0, 29, 29, 9, "wood"), path("M-22-26v50q22 10 44 0v-50z", ramp), winding,
                 ellipse(0, -28, 29, 9, "bronze"), ellipse(0, -28, 6, 2.5, INK),
                 cord("M22 6q16 2 12 16t6 12", RAMPS[ramp][0], 2, 1.5), rotate=-14, at=(-3, 0))


def cloth(ramp="red"):
    pattern = (group(around(4, ellipse(0, -4, 2.5, 4, BRASS, stroke="none")), at=place)
               for place in ((-18, 16), (2, 20), (20, 14)))
    return inked(path("M-30-10h62q-4 22 6 42q-18-6-34 2t-38-2q8-20 4-42z", ramp), *pattern,
                 rect(-38, -32, 72, 28, ramp, 12), ellipse(30, -18, 10, 14, lighter(RAMPS[ramp][0])),
                 line("M30-18q4 2 1 6t-6-4t7-9", width=1.5), gleam("M-28-25h40"), rotate=-10)


def jade_disc(ramp="jade"):
    disc = "M-33 0a33 33 0 1 0 66 0a33 33 0 1 0-66 0M-10 0a10 10 0 1 1 20 0a10 10 0 1 1-20 0z"
    curls = around(6, line("M-5-20q0-7 6-6t2 7q-3 1-3-2", lighter(RAMPS[ramp][0], 0.6), 2))
    return group(inked(path(disc, ramp)), curls, cord("M0-11V-36q-14-10 0-11t0 11", "#e2543f", 3, 1.8), at=(0, 7),
                 rotate=18)


def pearl(color="#7fe6ff"):
    ball = radial("#ffffff", (0.35, color), darker(color, 0.5), cx=0.36, cy=0.3, r=0.8)
    return (group(inked(circle(0, -6, 29, ball)), filter=halo(color, 4))
            + inked(path("M-28 10q10 14 20 8l8 8 8-8q10 6 20-8q0 16-16 20l8 9h-40l8-9q-16-4-16-20z", "gold"), width=2.5)
            + sparkle(24, -30, 10))


def feather(ramp="flame"):
    vane = "M0 30q-18-8-19-28l8 4-9-14Q-18-36 0-52Q18-36 20-12l-8 10 8-2Q18 22 0 30z"
    return inked(path(vane, ramp), ellipse(0, -26, 7, 10, "jade", stroke_width=2), cord("M0-14V48", "#fff6dc", 2, 1.5),
                 rotate=38)


def dragon_scale(ramp="jade"):
    shape = "M0 42Q-36 16-32-26Q-14-24 0-38Q14-24 32-26Q36 16 0 42z"
    ridges = line("M0-34V38M-28-12L0 6 28-12M-22 8L0 22 22 8", lighter(RAMPS[ramp][0], 0.5), 2)
    return inked(path(shape, ramp), clipped(path(shape), ridges, rect(0, -44, 40, 90, INK, opacity=0.18, stroke="none")),
                 rotate=14) + sparkle(-20, -26, 9)


def horn(ramp="paper"):
    return inked(path("M-36 14Q4 14 26-42Q48 10-18 40z", ramp), line("M-12 10q8 6 9 21M4 0q9 5 12 16M15-14q8 2 13 9", width=1.5),
                 ellipse(-27, 27, 9, 16, "bronze", transform="rotate(-35 -27 27)"))


def cog(ramp="bronze"):
    wheel = around(8, path("M-8-26l2-13h12l2 13z", "inherit")) + circle(0, 0, 29, "inherit")
    return (inked(wheel, width=6, fill=INK) + group(wheel, fill=RAMPS[ramp][0])
            + inked(circle(0, 0, 22, ramp), circle(0, 0, 9, "night"), width=2.5) + gleam("M-16-6a17 17 0 0 1 10-10"))


def keg(mark="flame"):
    drop = path("M0-11q9 8 8 15q-2 7-8 7t-8-7q0-5 3-8q1 4 3 4q3-5 2-11z", mark, stroke_width=2)
    return inked(path("M-24-28q-14 30 0 60q24 10 48 0q14-30 0-60z", "wood"),
                 line("M-10-22q-5 28 0 58M10-22q5 28 0 58", width=1.2), cord("M-28-14q28 9 56 0M-28 21q28 9 56 0", "#8a94ad", 3, 1.8),
                 ellipse(0, -28, 24, 8, "bronze"), group(drop, at=(0, 8)))


def plate(ramp="iron"):
    rivets = (circle(x, y, 3.2, "gold", stroke_width=1.5) for x in (-21, 21) for y in (-19, 19))
    return inked(rect(-26, -22, 60, 56, darker(RAMPS[ramp][-1]), 6), rect(-30, -28, 60, 56, ramp, 6), *rivets,
                 gleam("M-12 8L8-14M0 10l10-11", 3, 0.5), rotate=-10)


def power_core(color="#7fe6ff"):
    return inked(rect(-19, -26, 38, 52, lit(color), 4), ellipse(0, 0, 18, 26, "shine", stroke="none"),
                 path("M5-17l-14 19h8l-3 15 14-20h-8z", "#fff", stroke_width=2), rect(-8, -42, 16, 8, "iron", 2),
                 rect(-25, -35, 50, 13, "gold", 4), rect(-25, 23, 50, 14, "gold", 4), rotate=14)
