"""The square cells that portraits and items stand on. They lie under the picture, which may be up to 104 across."""

from kit.glyphs import sparkle
from lib.motion import flicker, key, track
from lib.palette import BRASS, INK, RAMPS, darker, lighter
from lib.picture import centered
from lib.skeleton import Skeleton
from lib.svg import around, circle, group, halo, inked, line, linear, path, polar, polygon, radial, rect

CELL = 120
# Qualities and classes count from 1.
QUALITY_RAMPS = {1: "silver", 2: "green", 3: "blue", 4: "purple", 5: "orange"}


def _square(side, fill, radius, **attributes):
    return rect(-side / 2, -side / 2, side, side, fill, radius, **attributes)


def _backing(quality, side):
    tone = "#8f96aa" if quality == 1 else RAMPS[QUALITY_RAMPS[quality]][-1]
    fill = radial(lighter(tone, 0.42), (0.55, tone), darker(tone, 0.5), r=0.72, cy=0.45)
    rays = around(12, path(f"M0 0l-6 {-side / 2 + 2}h12z", "#fff", opacity=0.07)) if quality >= 4 else ""
    return _square(side, fill, 8, stroke=INK, stroke_width=1.8) + rays


def quality_plate(quality, side=108):
    """The coloured backing of an item; it fits inside `slot`."""
    return centered(side, side, _square(106, QUALITY_RAMPS[quality], 11, stroke=INK, stroke_width=2),
                    _backing(quality, 98), scale=side / 108)


def class_frame(quality, plus=0, side=CELL):
    """The frame of a general's class: one corner stud for each plus."""
    stud = inked(path("M-58.500-58.500h22q-3 8-11 9q-2 0-2 2q-1 8-9 11z", "gold"), circle(-52, -52, 3.6, "red"),
                 width=1.6)
    studs = (group(stud, rotate=90 * corner) for corner in range(plus))
    return centered(side, side, _square(116, QUALITY_RAMPS[quality], 13, stroke=INK, stroke_width=2.5),
                    _backing(quality, 104), *studs, scale=side / CELL)


def slot(side=CELL, rim="bronze"):
    """An empty place for an item or a general."""
    emblem = around(4, line("M0-8q-10-4-9-13q2-8 9-10q7 2 9 10q1 9-9 13", BRASS, 2))
    return centered(side, side, _square(116, rim, 13, stroke=INK, stroke_width=2.5),
                    _square(106, linear("#1c1526", "#3a2c48"), 9, stroke=INK, stroke_width=1.8),
                    group(emblem, opacity=0.16), scale=side / CELL)


def selection(side=CELL + 20):
    """A glowing outline around the chosen cell."""
    corners = around(4, line("M-59-38v-11q0-10 10-10h11", "#fff", 5))
    ring = _square(118, "none", 12, stroke="#ffe36b", stroke_width=4)
    return centered(side, side, group(ring, corners, filter=halo("#ffc233", 4, strength=2)), scale=side / 140)


def hexagon(style="blue", size=200):
    def ring(radius, fill, width):
        return polygon([polar(radius, 60 * step) for step in range(6)], fill, stroke=INK, stroke_width=width)

    tone = RAMPS[style][-1]
    return centered(size * 0.88, size, ring(97, "gold", 3), ring(88, radial(lighter(tone), darker(tone, 0.55)), 2),
                    scale=size / 200)


def shimmer(color, under=None):
    """A skeleton: glints that run round a cell's edge, over the picture `under` if there is one."""
    rig = Skeleton()
    if under:
        rig.sprite("frame", under)
    edge = _square(112, "none", 12, stroke=lighter(color, 0.5), stroke_width=2.5, filter=halo(color, 3, strength=2))
    rig.part("edge", edge, (-68, -68, 136, 136), additive=True)
    corners = [(-55, -55), (55, -55), (55, 55), (-55, 55)]
    runs = []
    for name, first in (("glint1", 0), ("glint2", 2)):
        rig.part(name, group(sparkle(0, 0, 11), filter=halo(color, 2.5, strength=3)), (-16, -16, 32, 32))
        runs.append(track(name, *(key(step / 4, *corners[(first + step) % 4], rotation=90 * step, ease="linear")
                                  for step in range(5))))
    return rig.clip("stand", 2.4, flicker("edge", 0.35, cycles=2), runs)
