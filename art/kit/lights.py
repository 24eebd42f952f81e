"""Glows, rays and the skeletons made of them."""

import random

from kit.glyphs import sparkle
from lib.motion import burst, event, key, pulse, spin, track
from lib.picture import centered
from lib.skeleton import Skeleton
from lib.svg import around, circle, light, path, polar, radial


def glow(size=128, color="#ffffff"):
    return centered(size, size, circle(0, 0, size / 2, light(color)))


def rays(size=512, color="#ffffff", count=12):
    fade = radial(color, (0.4, color + "77"), color + "00", gradientUnits="userSpaceOnUse", cx=0, cy=0, r=100)
    return centered(size, size, around(count, path("M0 0l-12-100h24z", fade)), circle(0, 0, 55, light(color)),
                    scale=size / 200)


def glint(size=32, color="#ffd98a"):
    return centered(size, size, circle(0, 0, size * 0.4, light(color)), sparkle(0, 0, size / 2))


def halo_loop(size=320, color="#ffd98a"):
    """A skeleton: rays that turn for ever behind a prize."""
    rig = Skeleton().sprite("rays", rays(size, color), additive=True)
    rig.sprite("glow", glow(size * 0.7, color), additive=True)
    return rig.clip("stand", 12, spin("rays"), pulse("glow", 0.12, cycles=6))


def flash(size=480, color="#ffd98a", seconds=1.2, clip="stand"):
    """A skeleton: one burst of rays and glints. The event "end" fires as it fades."""
    scatter = random.Random(size)
    rig = Skeleton().sprite("rays", rays(size, color), additive=True)
    rig.sprite("glow", glow(size * 0.6, color), additive=True)
    tracks = [track("rays", key(0, scale=0.2, ease="out"), key(0.3, rotation=20, ease="linear"),
                    key(1, rotation=55, scale=1.1, alpha=0)), burst("glow", 0, 0.7), event(0.95, "end")]
    for step in range(12):
        rig.sprite(f"glint{step}", glint(40, color), additive=True)
        x, y = polar(size * scatter.uniform(0.3, 0.52), 30 * step + scatter.uniform(-10, 10))
        tracks.append(burst(f"glint{step}", scatter.uniform(0, 0.2), scatter.uniform(0.7, 1), (0.4, 1.1), x, y, 90))
    return rig.clip(clip, seconds, tracks)
