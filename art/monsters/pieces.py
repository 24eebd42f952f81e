"""Features that many monsters share. They face left and take their ink outline from the body."""

from effects.shapes import flame
from lib.motion import wave
from lib.palette import INK, lighter
from lib.parts import Part, swings, throbs, turns
from lib.svg import around, circle, ellipse, group, light, line, linear, mirrored, path, polar, radial, rect

IVORY = linear("#fffaf0", "#d8c8a4")
STEEL = linear("#ffffff", "#8f9fbd")
FLESH = linear("#ffdfbc", "#eeb088")
MAW = linear("#2a1020", "#8c1c30")


def eye(x, y, color, size=1):
    """A glaring eye whose brow drops towards the left."""
    return group(path("M-8-2L9-8C11 4 4 9-2 8C-6 7-8 3-8-2z", color, stroke_width=2.2 / size ** 0.6),
                 circle(-1, 2, 2.6, "#fff6d0", stroke="none"), at=(x, y), scale=size)


def eyes(x, y, color, size=1, gap=11):
    return group(mirrored(eye(gap * size, 0, color, size)), at=(x, y))


def round_eye(x, y, radius=4):
    return (ellipse(x, y, radius * 0.8, radius, INK, stroke="none")
            + circle(x - radius * 0.25, y - radius * 0.35, radius * 0.35, "#ffffff", stroke="none"))


def sheen(x, y, width, tilt=-20):
    return group(ellipse(0, 0, width, width * 0.38, "#ffffff", stroke="none", opacity=0.4), at=(x, y), rotate=tilt)


def rivets(*places, radius=2.2, fill="#ffe7a6"):
    return "".join(circle(x, y, radius, fill, stroke_width=1) for x, y in places)


def teeth(x, y, count, size=8, direction=1):
    """A row that starts at x, y; `direction` 1 points down and -1 up."""
    return path(f"M{x} {y}" + f"l{size / 2} {size * direction}l{size / 2} {-size * direction}" * count + "z", "#ffffff",
                stroke_width=1.2 + size / 20)


def grin(x, y, count=3, size=8):
    width = count * size
    half, depth = width / 2 + 1, size * 1.9
    mouth = path(f"M{x - 1} {y}h{2 * half}q-2 {depth} {-half} {depth}t{-half} {-depth}z", MAW, stroke_width=2)
    return mouth + teeth(x, y, count, size)


def skull(x, y, size=1):
    return group(path("M-13 2a14 14 0 1 1 26 0q0 5-6 7v6h-14v-6q-6-2-6-7z", IVORY, stroke_width=2),
                 mirrored(ellipse(6, -2, 4, 4.5, INK, stroke="none"), line("M2.5 10v5", width=1.4)),
                 path("M0 3l-2 4h4z", INK, stroke="none"), at=(x, y), scale=size)


def gear(radius, fill, count=8):
    cog = rect(-radius * 0.17, -radius, radius * 0.34, radius * 0.4, fill, 1)
    return group(around(count, cog), circle(0, 0, radius * 0.76, fill), circle(0, 0, radius * 0.28, "night"),
                 stroke_width=2)


def core(x, y, radius, color):
    glass = radial("#ffffff", (0.35, lighter(color, 0.4)), color, fx=0.4, fy=0.35)
    return circle(x, y, radius * 1.9, light(color), stroke="none") + circle(x, y, radius, glass, stroke_width=2.2)


def spikes(count, radius, length, fill):
    return around(count,
                  path(f"M{-length * 0.5} {3 - radius}L0 {-radius - length}L{length * 0.5} {3 - radius}z", fill,
                       stroke_width=2.4))


def feathers(angles, length, fill, width=0.17):
    """Blades that fan out from the origin; an angle of 0 is straight up."""
    half = length * width
    blade = (path(f"M0 0Q{-half * 1.7} {-length * 0.6} 0 {-length}Q{half * 1.7} {-length * 0.6} 0 0z", fill)
             + line(f"M0 {-length * 0.2}V{-length * 0.8}", width=1.2, opacity=0.4))
    return "".join(group(blade, rotate=angle) for angle in angles)


def bat_wing(fill):
    """It reaches 44 to the right of its origin and 34 up."""
    return (path("M0 0Q6-28 24-34Q38-28 44-10q-9-5-13 4q-8-5-12 5q-8-3-12 7z", fill, stroke_width=2.6)
            + line("M24-33L31-7M24-33L19-2", width=1.4, opacity=0.55))


def bird_wing(fill):
    return path("M0 0Q4-24 36-30q1 9-7 13q5 1 5 3q-3 6-12 6q3 2 2 4Q12 6 0 0z", fill, stroke_width=2.4)


def wing(markup, x, y, scale=1, cycles=3, degrees=20):
    """A beating wing; a scale with a negative x mirrors both the wing and its beat."""
    side = -1 if isinstance(scale, tuple) and scale[0] * scale[1] < 0 else 1
    return Part(group(markup, at=(x, y), scale=scale), (x, y), swings(degrees * side, cycles))


def jet(x, y, colors, size=0.4, angle=90):
    """An exhaust that points right, unless `angle` (clockwise from up) says otherwise."""
    tip_x, tip_y = polar(70 * size, angle)
    reach = 27 * size
    box = (x + min(tip_x, 0) - reach * (abs(tip_y) > 1) - 2, y + min(tip_y, 0) - reach * (abs(tip_x) > 1) - 2,
           abs(tip_x) + 2 * reach * (abs(tip_y) > 1) + 4, abs(tip_y) + 2 * reach * (abs(tip_x) > 1) + 4)
    return Part(group(flame(colors), at=(x, y), rotate=angle, scale=(size * 0.8, size)), (x, y), throbs(0.18, 4),
                box=box)


def wheel(markup, x, y, radius, count=1):
    return Part(group(markup, at=(x, y)), (x, y), turns(count), box=(x - radius, y - radius, 2 * radius, 2 * radius))


def _whirl(bone):
    return wave(bone, lambda sine: {"scale": (sine, 1)}, cycles=4, phase=0.25)


def rotor(x, y, span, fill="gold"):
    blades = mirrored(path(f"M0 0q{span * 0.6}-7 {span} 0q{-span * 0.4} 6 {-span} 0z", fill, stroke_width=2))
    return Part(group(blades, circle(0, 0, 3.5, "red", stroke_width=2), at=(x, y)), (x, y), _whirl)


def pennant(x, y, fill, height=34):
    cloth = path(f"M0 {-height}l34 11-34 13z", fill, stroke_width=2.2)
    return Part(group(line(f"M0 0v{-height - 2}"), cloth, at=(x, y)), (x, y), swings(4, 2))


def turban(x, y, radius, fill):
    """Wound round the top of a head of that radius, knotted behind."""
    return group(path("M17-9q12-10 17-3q-7 1-9 5q8 2 8 10q-9-1-15-8z", fill, stroke_width=2),
                 path("M-20-5C-21-27 21-27 20-3Q0-11-20-5z", fill, stroke_width=2.6 * (20 / radius) ** 0.7),
                 line("M-16-13q14-5 32 2M-6-20q12 2 22 9", "#8a4a10", 1.2, opacity=0.6), at=(x, y), scale=radius / 20)


def drum(radius, shell, trim="gold"):
    """Seen from the front, with three commas on its skin."""
    comma = path("M0-2a5 5 0 1 1 1-10q10 1 11 11q-4-6-9-4q0 3-3 3z", "#9c2428", stroke="none")
    studs = around(12, circle(0, -radius * 0.86, radius * 0.06, "#ffe7a6", stroke="none"))
    return (circle(0, 0, radius, shell) + studs + circle(0, 0, radius * 0.7, "paper", stroke=trim, stroke_width=2)
            + group(around(3, comma), scale=radius / 24))


def barrel(length, bore, fill, trim):
    """A gun that points left from its origin."""
    hoops = (rect(-length * share, -bore - 1.5, bore * 0.4, 2 * bore + 3, trim, 1.5, stroke_width=1.8)
             for share in (0.3, 0.6))
    return (rect(-length, -bore, length, 2 * bore, fill, 3) + "".join(hoops)
            + path(f"M{bore - length} {-bore}l{-bore} {-bore * 0.4}v{bore * 2.8}l{bore} {-bore * 0.4}z", trim,
                   stroke_width=2.4)
            + ellipse(-length, 0, bore * 0.4, bore * 1.3, "night", stroke_width=2))


def tiger_head(fill, eye_color):
    """About 84 wide, roaring to the left."""
    return (circle(22, -30, 11, fill) + circle(22, -30, 5, "pink", stroke="none") + circle(-8, -35, 10, fill)
            + path("M-38 0L-34 26L8 20V0z", MAW) + path("M-36 24q16 2 36-12l22 12Q10 40-24 36q-10-2-12-12z", IVORY)
            + teeth(-33, 24, 2, 8, -1) + teeth(-40, 3, 4, 8.5)
            + path("M-43-6q0-9 13-11C-24-40 24-42 34-12l7 6-6 4 5 9-8 1 1 11-9-2-4 11Q2 22-2 6q-20-6-38-1q-4-4-3-11z",
                   fill)
            + path("M-44-10l11-4-3 10z", INK) + eye(-10, -13, eye_color, 0.95)
            + line("M-13-30h15M-14-25h15M-6-31v7M32-10l-13 2M32 2l-14-1M24 14l-10-5", width=2.6))
