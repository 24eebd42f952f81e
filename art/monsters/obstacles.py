"""Things that block, hide or mark."""

from effects.shapes import puff
from lib.palette import INK
from lib.parts import Part, blinks, floats, swings, throbs
from lib.svg import (TEXT_FONT, around, circle, cord, ellipse, group, light, line, linear, mirrored, path, polygon,
                     radial, rect, text)
from monsters.body import Body
from monsters.pieces import IVORY, STEEL, core, eyes, grin, rivets, sheen, spikes, wheel

TRIGRAMS = 0b111, 0b011, 0b101, 0b001, 0b110, 0b010, 0b100, 0b000


def tower_shield(livery):
    face = (mirrored(path("M5-26q10-4 10-20q9 14 0 26z", IVORY, stroke_width=2)) + ellipse(0, -2, 20, 27, livery.trim)
            + eyes(0, -10, livery.eye, 0.72, 12) + grin(-10, 6, 3, 6.6))
    return Body(48, 160,
                body=path("M0-80l22 14v132L0 80l-22-14V-66z", livery.metal)
                + path("M0-71l15 10v122L0 71l-15-10V-61z", "red", stroke_width=2) + face
                + rivets((0, -58), (0, 58), (-7, 42), (7, 42), radius=3))


def boulder(livery):
    outline = [(-80, -14), (-58, -60), (-8, -80), (48, -66), (80, -18), (68, 38), (22, 80), (-20, 72), (-66, 40)]
    rock = (polygon(outline, linear("#b0a8a4", "#5c5464"))
            + polygon([*outline[3:8], (20, 36), (44, -14)], INK, opacity=0.25, stroke="none")
            + polygon([*outline[:4], (8, -46), (-44, -34)], "#ffffff", opacity=0.2, stroke="none")
            + line("M-66 40l26-10 10 18M44-14l20 6M20 36l2 22M-44-34l-8 22", width=2, opacity=0.6)
            + path("M-58-60L-8-80l56 14q-4 14-18 8q-8 12-22 2q-14 10-26 0q-16 10-26 0q-10 4-14-4z", "green",
                   stroke_width=2.4)
            + cord("M-79-6Q0 22 78-8", "#d8b878", 5, 2))
    talisman = (rect(-26, -26, 32, 74, livery.cloth, 2, stroke_width=2.4)
                + text("镇", -10, -6, 26, "#c02420", None, TEXT_FONT)
                + line("M-18 14h16l-14 8h12l-12 8h14l-8 12", "#c02420", 2))
    pebbles = polygon([(-66, 62), (-52, 58), (-46, 72), (-58, 80)],
                      "grey") + polygon([(58, 62), (72, 60), (66, 76)], "grey")
    return Body(168, 168, period=2.6, rock=rock, talisman=Part(talisman, (-10, -24), swings(4, 2)),
                pebbles=Part(pebbles, idle=floats(4, 1, 0.3)))


def iron_gate(livery):
    points = "".join(path(f"M{x} 100l8 18 8-18z", STEEL) + path(f"M{x}-100l8-18 8 18z", STEEL) for x in (-28, -8, 12))
    bands = "".join(rect(-34, y, 68, 12, "bronze", 3) for y in (-104, -42, 30, 92))
    studs = rivets(*((x, y) for x in (-17, 0, 17) for y in (-78, -58, 56, 76)), radius=4.2, fill="gold")
    knocker = circle(0, -4, 21, livery.trim) + eyes(0, -8, livery.eye, 0.7, 12) + cord("M-8 6a11 11 0 1 0 16 0",
                                                                                       "#a3adc2", 3, 2)
    return Body(72, 236, period=2.6, body=points + rect(-30, -100, 60, 200, livery.metal) + bands + studs + knocker)


def meteor(livery):
    ball = (spikes(9, 36, 16, STEEL) + circle(0, 0, 38, "night")
            + line("M-30-14l16 4 6-16M-14-10l4 18-16 12M-10 8l20 2 10 18M10 10l8-20 14-4M18-10L8-28", "#ff7a30", 3.4))
    return Body(104, 104, period=3, heat=circle(0, 0, 56, "fire", stroke="none"), ball=wheel(ball, 0, 0, 56, -1),
                gloss=sheen(-12, -22, 12))


def trigram_screen(livery):
    def trigram(bits, y):
        rows = (f"M-16 {y + 9 * row}" + ("h32" if bits >> row & 1 else "h12m8 0h12") for row in range(3))
        return line("".join(rows), "#f0d0ff", 4.5, stroke_linecap="butt")

    taiji = (circle(0, 0, 30, IVORY)
             + path("M0-30a30 30 0 0 1 0 60a15 15 0 0 1 0-30a15 15 0 0 0 0-30z", "night", stroke="none")
             + circle(0, -15, 4.5, INK, stroke="none") + circle(0, 15, 4.5, "#fff", stroke="none"))
    cap = path("M-44-140q14 4 22-6h44q8 10 22 6q-4 14-16 14h-56q-12 0-16-14z", livery.trim)
    frame = (rect(-34, -134, 68, 268, "wood", 4)
             + rect(-26, -122, 52, 244, linear("#7a44c0", "#38206c", "#7a44c0"), 3, stroke_width=2) + cap
             + group(cap, scale=(1, -1)) + circle(0, 0, 37, livery.trim))
    signs = "".join(trigram(bits, y) for bits, y in zip(TRIGRAMS, (-108, -70, 52, 90)))
    return Body(90, 296, period=3, frame=frame, signs=Part(signs, idle=blinks(0.45)), taiji=wheel(taiji, 0, 0, 33))


def fog(livery):
    def bank(*places):
        return group(*(group(puff("#a898c4", "#5c5080"), at=(x, y), scale=size) for x, y, size in places), opacity=0.62)

    return Body(440, 300, period=4,
                back=Part(bank((-140, 10, 2.6), (-50, -58, 2.9), (70, -50, 2.8), (146, 20, 2.4), (10, 62, 2.8)),
                          idle=throbs(0.03)),
                front=Part(bank((-84, 50, 2.6), (86, 54, 2.5), (0, -6, 3.4)), idle=throbs(0.04, 1, 0.4)),
                eyes=Part(eyes(-30, -14, "#ffe36b", 1.9, 17), idle=blinks(0.4, 1), box=(-90, -36, 120, 44)))


def vortex(livery):
    deep, bright, pale = livery.fire
    arms = around(5, path("M0-14C30-34 58-8 50 52C76-10 40-62-8-34z", linear(bright, deep), stroke_width=2))
    inner = around(3, line("M0-24C22-30 40-8 34 18", pale, 3))
    return Body(150, 150, period=2.4, glow=circle(0, 0, 78, light(deep), stroke="none"), arms=wheel(arms, 0, 0, 78, -1),
                inner=wheel(inner, 0, 0, 44, -2),
                pit=Part(circle(0, 0, 27, radial("#000000", (0.7, "#140820"), deep)) + eyes(0, 0, pale, 0.8, 13),
                         idle=throbs(0.08, 2)))


def _sights(radius, color):
    return (circle(0, 0, radius, stroke=INK, stroke_width=6) + circle(0, 0, radius, stroke=color, stroke_width=3)
            + around(4, path(f"M-6 {-radius - 5}h12l-6 11z", "gold", stroke_width=2)))


def energy_core(livery):
    return Body(60, 60, period=2, core=Part(core(0, 0, 16, "#ff7a20"), idle=throbs(0.14, 3)),
                sights=wheel(_sights(25, "#ff5040"), 0, 0, 34))


def weak_point(livery):
    mark = (circle(0, 0, 21, "red") + sheen(-6, -12, 7) + path("M-4-13h8l-2 17h-4z", "#fff6dc", stroke_width=1.5)
            + circle(0, 11, 3.4, "#fff6dc", stroke_width=1.5))
    return Body(72, 72, period=2, sights=wheel(_sights(31, "#ffd66b"), 0, 0, 40), mark=Part(mark, idle=throbs(0.12, 3)))
