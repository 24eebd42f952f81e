"""Traps: looping skeletons about 230 across, centred on their origin."""

from bullets import shapes
from bullets.rigs import puffs, square
from generals.battle import trigram_wheel
from lib import svg
from lib.motion import bob, drift, flicker, pulse, spin
from lib.palette import darker, lighter
from lib.skeleton import Skeleton
from lib.svg import around, circle, group, line

RADIUS = 115
SECONDS = 1.6


def _ground(color):
    rim = svg.radial(color + "30", (0.7, color + "44"), (0.94, color + "aa"), color + "00")
    return Skeleton().part("ground", circle(0, 0, RADIUS, rim), square(RADIUS))


def _seal(color, shape):
    rig = _ground(darker(color, 0.2))
    rig.part("seal", group(trigram_wheel(lighter(color, 0.5)), scale=1.18), square(110), alpha=0.55)
    rig.part("signs", around(5, group(shape(color), at=(0, -88), scale=0.7)), square(RADIUS))
    return rig.clip("stand", SECONDS, spin("seal", -1), spin("signs", 0.6), flicker("signs", 0.5, 4),
                    pulse("ground", 0.03, 2))


def storm_seal(color):
    return _seal(color, shapes.bolt)


def frost_seal(color):
    return _seal(color, shapes.blossom)


def flames(color):
    rig = _ground(color)
    tongue = group(shapes.fireball(color), at=(0, -24), rotate=90)
    fires = (-48, -22, 1), (46, -26, 1.1), (0, 28, 1.9), (-74, 44, 1.1), (74, 42, 1.2), (-32, 84, 1), (34, 86, 1)
    tracks = []
    for number, (x, y, size) in enumerate(fires):
        rig.part(f"fire{number}", group(tongue, scale=2), (-46, -134, 92, 142), pivot=(0, 0), at=(x, y), scale=size / 2,
                 alpha=0.8)
        tracks.append(pulse(f"fire{number}", (-0.08, 0.18), 4, number * 0.37))
    return rig.clip("stand", SECONDS, tracks, flicker("ground", 0.6, 3))


def fog(color):
    rig = _ground(color)
    tracks = []
    for number in range(7):
        place = svg.polar(62 if number else 0, 60 * number)
        rig.part(f"puff{number}", puffs(lighter(color, 0.6), color + "50", 58, number % 2), square(60), at=place,
                 alpha=0.4)
        tracks += drift(f"puff{number}", 9, 1, number * 0.3), bob(f"puff{number}", 6, 1, number * 0.55)
    return rig.clip("stand", SECONDS, tracks)


def quicksand(_):
    sand = "#e0b868"
    arms = (around(6, line("M0-8q44-6 52 36t-34 76", darker(sand, 0.35), 9))
            + group(around(6, line("M0-8q44-6 52 36t-34 76", lighter(sand, 0.5), 5)), rotate=22))
    rig = _ground(sand).part("arms", arms, square(RADIUS), alpha=0.85)
    rig.part("pit", circle(0, 0, 44, svg.light("#4a2a1c")), square(44))
    return rig.clip("stand", SECONDS, spin("arms", -1), pulse("pit", 0.15, 2))
