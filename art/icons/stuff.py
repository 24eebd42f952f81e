"""Raw materials and souls, each about the origin and filling 96 x 96."""

from icons.grades import gleam
from kit.glyphs import sparkle
from lib.palette import BRASS, INK, RAMPS, darker, lighter
from lib.svg import (TEXT_FONT, around, circle, cord, ellipse, group, halo, inked, light, line, lit, mirrored, path,
                     polar, polygon, radial, rect, text)


def soul(ramp="blue", rank=1):
    """A warrior's spirit; from the second rank on it wears ever more of a helmet."""
    flame = "M2-44q-2 14 12 22q2-6 8-8q-1 10 6 19q8 14 2 30q-8 21-30 21t-30-20q-6-18 6-34q1 8 6 9q-2-24 20-39z"
    face = mirrored(path("M4 17l12-6q2 11-5 11q-6 0-7-5z", INK, stroke="none"))
    gear = (path("M-21 7q21-12 42 0l-1-8q-20-11-40 0z", "gold", stroke_width=2),
            circle(0, -4, 5, "red", stroke_width=2),
            mirrored(path("M8-8q14-4 15-18q8 14-4 23z", "gold", stroke_width=2)))
    return (circle(0, 4, 46, light(RAMPS[ramp][0]))
            + inked(path(flame, ramp), ellipse(0, 15, 21, 20, lighter(RAMPS[ramp][0], 0.75), stroke="none"), face,
                    *gear[:rank - 1]))


def _bar(color):
    return (path("M-26-12h40l12 8-42 0z", lighter(color, 0.5)) + path("M-26-12l10 8-4 20-12-10z", darker(color, 0.3))
            + path("M-16-4h42l5 20h-51z", lit(color)) + gleam("M-10 1h18"))


def bars(color="#9aa4ba"):
    return inked(group(_bar(color), at=(-9, 18)), group(_bar(color), at=(10, 8)), group(_bar(color), at=(0, -14)),
                 width=2.5, scale=1.02)


def ingot(color, mark, glow=None):
    """A forged ingot, stamped with what it is; `glow` lights a vein in it."""
    front = path("M-42 36H36l-10-34H-32z", lit(color))
    top = path("M-32 2H26l13-24H-17z", lighter(color, 0.45))
    side = path("M26 2l13-24 9 36-12 22z", darker(color, 0.4))
    stamp = (text(mark, 1, 21.5, 30, lighter(color, 0.35), None, TEXT_FONT)
             + text(mark, 0, 20, 30, darker(color, 0.5), None, TEXT_FONT))
    vein = ""
    if glow:
        stamp = text(mark, 0, 20, 30, lighter(glow, 0.5), None, TEXT_FONT, filter=halo(glow, 2.5))
        vein = line("M-38 33q12-5 21-2t22-4 22-3", glow, 3, filter=halo(glow, 2.5))
    return group(inked(front, top, side, width=2.5), vein, stamp, gleam("M-26 7h18"), gleam("M-12-15h30"), at=(-2, -6))


def ore(color="#6a6f85", vein="#e8eefc"):
    specks = (path(d, vein, stroke_width=1.5)
              for d in ("M-20-4l9-5 5 8-8 6z", "M12 12l9-3 3 8-9 4z", "M6-20l7-2 2 7-7 1z"))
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


def filings(color="#6a5f8c"):
    chips = (((-22, 16), 0.42, 0), ((20, 20), 0.36, 70), ((2, -14), 0.5, 200), ((-28, -20), 0.2, 40),
             ((32, -14), 0.22, 0))
    return "".join(group(ore(color, "#ffb347"), at=place, scale=size, rotate=turn) for place, size, turn in chips)


def molten_heart():
    cracks = line("M-26-12l14 8 4 16M-12-4l12-12 4-12M0-16l18 10 8 18M18-6l14-6M-8 12l-16 10M-8 12l18 14", "#ffb347", 3)
    stone = group(ore("#4a3f6c", "#ffe36b"), filter=halo("#ff8a3c", 3.5, strength=1.5))
    return stone + cracks + circle(0, 0, 24, "fire")


def whetstone(color="#9aa4ba", runes=None):
    marks = line("M-16-12l8-4 2 6 9-8 3 6 10-7", runes, 2.5) if runes else ""
    glint = sparkle(24, -32, 10, runes or "#fff")
    return inked(path("M-42 12l56-16 28 14v10l-56 18-28-16z", "wood"),
                 path("M-34-12l46-14 22 12v20l-46 16-22-14z", lit(color)),
                 path("M-34-12l46-14 22 12-46 15z", lighter(color, 0.4)), line("M-12 1v21", width=2), marks) + glint


def cut_gem(color="#f04a3a"):
    outer, inner = ([polar(radius, 22.5 + 45 * step) for step in range(8)] for radius in (40, 23))
    tones = (0.35, 0, -0.2, -0.4, -0.25, 0, 0.3, 0.6)
    facets = (polygon([outer[step], outer[(step + 1) % 8], inner[(step + 1) % 8], inner[step]],
                      lighter(color, tone) if tone > 0 else darker(color, -tone)) for step, tone in enumerate(tones))
    return group(*facets, polygon(inner, lit(color)), gleam("M-12 2L2-13", 4), inked(polygon(outer), width=3.3),
                 scale=(0.86, 1.02), rotate=20) + sparkle(-22, -27, 11)


def star_sand():
    grains = (sparkle(x, y, radius, "#fff6dc")
              for x, y, radius in ((-10, 8, 6), (12, 14, 5), (-26, -20, 9), (24, -26, 11)))
    return inked(path("M-36 20Q-18 10-8-12q8-12 16 0Q18 10 36 20z", "yellow"),
                 path("M-42 18h84q-6 20-30 20h-24q-24 0-30-20z", "blue")) + "".join(grains)
