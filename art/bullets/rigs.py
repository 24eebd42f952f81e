"""Skeleton recipes for projectiles and their hits. Every box is symmetric, since the battle centres on it."""

from random import Random

from bullets import shapes
from lib import svg
from lib.motion import burst, flipbook, pulse, spin
from lib.palette import darker, lighter, mix
from lib.skeleton import Skeleton
from lib.svg import circle, line, path

LINK_LENGTH = 200


def square(half):
    return -half, -half, 2 * half, 2 * half


def trail(color, length=100, half_width=11):
    fade = svg.linear(color + "00", (0.72, color + "cc"), color + "00", across=True)
    return path(f"M0 {-half_width}q22 0 22 {half_width}t-22 {half_width}L{-length} 0z", fade)


def projectile(shape, color, scale=1):
    rig = Skeleton(scale)
    rig.part("trail", trail(color) + circle(4, 0, 34, svg.light(color), opacity=0.8), (-100, -34, 200, 68))
    rig.part("shot", shape(color), square(42))
    if shape in shapes.SPINNING:
        motion = spin("shot")
    else:
        motion = pulse("shot", (0, 0.25) if shape in shapes.WINGED else (0.05, -0.06), 2)
    return rig.clip("stand", 0.4, motion, pulse("trail", (0.12, 0.05), 2))


def _add_sparks(rig, markup, count, reach, end=1):
    """Returns their tracks."""
    tracks = []
    for number in range(count):
        degrees = 360 * number / count + 17
        x, y = svg.polar(reach * (1 if number % 2 else 0.75), degrees)
        rig.part(f"spark{number}", markup, square(12), rotation=degrees)
        tracks.append(burst(f"spark{number}", 0, end, (1.2, 0.5), x, y))
    return tracks


def hit(color, scale=1):
    rig = Skeleton(scale)
    rig.part("ring", circle(0, 0, 30, stroke=lighter(color, 0.3), stroke_width=4), square(34))
    rig.part("star", circle(0, 0, 36, svg.light(color)) + svg.star(7, 32, 12, lighter(color, 0.35))
             + svg.star(7, 21, 8, "#ffffff"), square(36))
    sparks = _add_sparks(rig, path("M0-11l3.5 11L0 11l-3.5-11z", lighter(color, 0.5)), 6, 52)
    return rig.clip("stand", 0.3, burst("star", 0, 0.8, (0.5, 1.2), rotation=20), burst("ring", 0.1, 1, (0.4, 1.4)),
                    sparks)


def puffs(inner, outer, radius, seed=1):
    """An uneven ball of billows."""
    random = Random(seed)
    fill = svg.radial(inner, (0.45, inner), outer, gradientUnits="userSpaceOnUse", cx=0, cy=0, r=radius)
    billows = (circle(*svg.polar(radius * random.uniform(0.42, 0.64), 40 * step + random.uniform(-14, 14)),
                      radius * random.uniform(0.2, 0.36), fill) for step in range(9))
    return "".join(billows) + circle(0, 0, radius * 0.55, fill)


def blast(color, scale=1):
    """About 190 across."""
    rig = Skeleton(scale)
    rig.part("light", circle(0, 0, 60, svg.light(color)), square(60), scale=2, additive=True)
    rig.part("smoke", puffs(darker(color, 0.4), darker(color, 0.8), 70, 2), square(70), alpha=0.6, rotation=25)
    rig.part("ring", circle(0, 0, 66, stroke=lighter(color, 0.6), stroke_width=5), square(70))
    rig.part("ball", svg.star(11, 70, 36, color) + puffs(color, darker(color, 0.25), 68)
             + puffs("#ffffff", mix(color, "#fff0a0", 0.6), 48, 3), square(70))
    rig.part("star", svg.star(9, 68, 24, "#ffffff"), square(70))
    sparks = _add_sparks(rig, path("M0-11l5 11L0 11l-5-11z", lighter(color, 0.55)), 10, 125, 0.9)
    return rig.clip("stand", 0.55, burst("light", 0, 0.8, (0.6, 1.2)), burst("smoke", 0.15, 1, (0.8, 1.4), y=-14),
                    burst("ring", 0, 0.7, (0.4, 1.7)), burst("ball", 0, 0.95, (0.35, 1.25), rotation=14),
                    burst("star", 0, 0.3, (0.6, 1.5)), sparks)


def beam(color, length=1300, half_width=26):
    """Starts at its origin."""
    across = svg.linear(color + "00", (0.25, color), (0.43, "#ffffff"), (0.57, "#ffffff"), (0.75, color), color + "00")
    rig = Skeleton()
    rig.part("ray", svg.rect(0, -half_width, 40, 2 * half_width, across), (0, -half_width, 40, 2 * half_width),
             pivot=(0, 0), scale=(length / 40, 1))
    rig.part("source", circle(0, 0, 40, svg.light(color)) + svg.star(8, 36, 13, "#ffffff"), square(40))
    return rig.clip("stand", 0.3, pulse("ray", (0, 0.2), 2), spin("source", 0.25), pulse("source", 0.12, 2))


def _arc(color, seed):
    random = Random(seed)
    steps = "".join(f"L{x} {random.uniform(4, 19) * (-1) ** (x // 20 + seed):.0f}" for x in range(20, LINK_LENGTH, 20))
    course = f"M0 0{steps}L{LINK_LENGTH} 0"
    return line(course, color, 13, opacity=0.3) + line(course, color, 6) + line(course, "#ffffff", 2.5)


def link(color):
    """A lightning arc from its origin, which the battle stretches to the next target."""
    rig = Skeleton().part("arc", _arc(color, 0), (0, -28, LINK_LENGTH, 56))
    rig.image("arc1", _arc(color, 1), like="arc").image("arc2", _arc(color, 2), like="arc")
    return rig.clip("stand", 0.2, flipbook("arc", ("arc", "arc1", "arc2")))
