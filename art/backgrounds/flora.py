"""Trees and plants, each standing on its origin. A tree is about 100 tall."""

from lib.palette import darker, lighter, mix
from lib.svg import circle, ellipse, group, line, linear, path

BARK = "#5a3a2e"


def bush(color):
    puffs = ((-20, -8, 14), (20, -8, 14), (-6, -16, 16), (9, -13, 14))
    fill = linear(lighter(color, 0.15), darker(color, 0.2))
    return group(*(circle(*puff, fill) for puff in puffs), stroke="none")


def tree(color, blossom=None):
    """A round crown in three tones; `blossom` dots it with flowers or fruit."""
    crown = ((-28, -52, 21), (28, -54, 22), (0, -54, 24), (-16, -76, 23), (16, -78, 22))
    trunk = path("M-7 0q5-20 1-44h11q-3 24 4 44z", mix(BARK, color, 0.2))
    shade = (circle(x, y, radius, darker(color, 0.25)) for x, y, radius in crown)
    leaves = (circle(x - 2, y - 4, radius - 3.5, color) for x, y, radius in crown)
    sheen = (ellipse(x - 6, y - 11, radius * 0.45, radius * 0.3, lighter(color, 0.28)) for x, y, radius in crown)
    flowers = ((-34, -50), (-12, -62), (8, -88), (24, -66), (36, -48), (2, -46), (-24, -80)) if blossom else ()
    return group(trunk, *shade, *leaves, *sheen, *(circle(x, y, 2.6, blossom) for x, y in flowers), stroke="none")


def pine(color):
    """A leaning mountain pine with flat pads of needles."""
    pad = (path("M-28 4c-4-10 8-12 12-11c4-10 22-11 28-2c10-3 20 5 16 13z", linear(lighter(color, 0.16), color))
           + ellipse(0, 4, 28, 3.5, darker(color, 0.25)))
    trunk = line("M0 0c-10-24 14-40 2-82M2-38l-24-8M5-56l22-6", mix(BARK, color, 0.4), 6)
    pads = ((-26, -48, 0.9), (27, -62, 0.85), (-10, -72, 0.7), (3, -88, 0.85))
    return group(trunk, *(group(pad, at=(x, y), scale=size) for x, y, size in pads), stroke="none")


def fir(color, snow=None):
    tier = path("M0-38Q10-14 30 0q-14 6-30 3q-16 3-30-3Q-10-14 0-38z", linear(lighter(color, 0.1), darker(color, 0.25)))
    if snow:
        tier += path("M0-38Q8-18 21-7l-10-2-5 6-7-7-9 6-2-5-9 2Q-8-18 0-38z", snow)
    tiers = (group(tier, at=(0, y), scale=size) for y, size in ((-12, 1.1), (-36, 0.9), (-56, 0.72), (-74, 0.55)))
    return group(line("M0 0v-14", BARK, 7), *tiers, stroke="none")


def willow(color):
    strands = (line(f"M{x * 0.3} -92q{x * 0.8} -6 {x * 0.75} {70 - abs(x) * 0.35}",
                    lighter(color, 0.2) if x % 16 else darker(color, 0.12), 5)
               for x in range(-48, 49, 8))
    return group(line("M0 0q-8-40 2-80", BARK, 8), ellipse(0, -72, 33, 24, color), *strands, stroke="none")


def bamboo(random, color):
    leaf = path("M0 0q16-9 40 0q-22 6-40 0z", color)
    spray = "".join(group(leaf, rotate=angle) for angle in (-24, 8, 42))
    sprays = (group(spray, at=(0, y), scale=(side, 1))
              for y, side in ((-196, 1), (-186, -1), (-150, 1), (-120, -1), (-84, 0.9)))
    cane = line("M0 0v-200", color, 6, stroke_dasharray="34 2.5", stroke_linecap="butt")
    return group(cane, *sprays, rotate=random.uniform(-9, 9))


def dead_tree(color):
    return line("M0 0q4-30-4-54", color, 8) + line("M-4-54l-18-24-2-18M-4-54l14-26 16-10M0-30l24-16 6-18M-22-78l-14-4",
                                                   color, 4)


def reeds(color, plume):
    stems = ((-22, -52), (-8, -70), (8, -62), (24, -46))
    return "".join(line(f"M{x / 4} 0q0 {y / 2} {x * 0.75} {y}", color, 2)
                   + group(ellipse(0, -8, 3.5, 12, plume), at=(x, y), rotate=x * 1.4)
                   for x, y in stems)


def lotus(bloom=True):
    pad = path("M0 0l15-5a17 7 0 1 0 2 5z", linear("#7fd08a", "#3a9460"), stroke="none")
    petal = path("M0 0c-6-4-5-11 0-15c5 4 6 11 0 15z", "pink", stroke="none")
    return pad + ("".join(group(petal, rotate=angle) for angle in (-60, 60, -28, 28, 0)) if bloom else "")
