"""Fire, smoke, lightning and crystal, as markup for effects, monsters and scenery."""

from random import Random

from lib.palette import mix
from lib.svg import circle, group, line, path, polar, polygon

FIRE = "#e8402a", "#ff9a3c", "#fff0a0"
WITCHFIRE = "#7a34c8", "#c870f8", "#fbe0ff"
GHOSTFIRE = "#1c9a6c", "#6cf0a0", "#eaffd8"
FROSTFIRE = "#3c84e0", "#8cdcff", "#ffffff"

_TONGUE = "M0 0C-24 0-25-22-16-36q1 8 6 10C-14-44-2-52 2-68c3 14 14 20 13 36q4-2 5-9C28-20 22 0 0 0z"


def flame(colors=FIRE):
    """A fire 68 tall that stands on its origin."""
    return group(*(group(path(_TONGUE, color), scale=size) for color, size in zip(colors, (1, (-0.72, 0.72), 0.42))),
                 stroke="none")


def puff(top, bottom):
    """A ball of smoke or fire, 30 in radius."""
    lobes = [(0, 0, 18)] + [(*polar(15, angle), radius)
                            for angle, radius in ((10, 15), (85, 13), (150, 15), (225, 14), (295, 14))]
    tones = ((bottom, 1, 0), (mix(top, bottom), 0.84, -2.5), (top, 0.52, -7))
    return group(*(group(*(circle(*lobe, color) for lobe in lobes), at=(lift / 2, lift), scale=size)
                   for color, size, lift in tones),
                 stroke="none")


def bolt(seed, length, color="#7fd8ff", width=3):
    """Lightning that runs up from the origin."""
    random = Random(seed)
    kinks = "".join(f"L{(-1) ** step * random.uniform(0.04, 0.17) * length:.1f} {-length * step / 5:.1f}"
                    for step in range(1, 6))
    return line(f"M0 0{kinks}", color, width * 2.6, opacity=0.55) + line(f"M0 0{kinks}", "#ffffff", width * 0.8)


def crystal(height=34):
    """A shard of ice that stands on its origin."""
    half = height * 0.2
    outline = [(-half * 0.6, 0), (-half, -height * 0.68), (0, -height), (half, -height * 0.68), (half * 0.6, 0)]
    return (polygon(outline, "ice", stroke="#2b5aa3", stroke_width=1.5)
            + polygon([(0, 0), *outline[2:]], "#3c8cd8", opacity=0.35, stroke="none"))
