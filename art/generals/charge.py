"""What shows around a general in battle: the charge gauge, reloading, readiness and the change of seats."""

from bullets.rigs import square
from lib import svg
from lib.motion import bob, burst, flicker, key, pulse, spin, track
from lib.palette import PALE_GOLD
from lib.particles import particles
from lib.picture import centered
from lib.skeleton import Skeleton
from lib.svg import circle, group, inked, line, path, rect

GAUGE_WIDTH, GAUGE_HEIGHT = 12, 76


def gauge_back():
    return centered(24, 90, inked(rect(-10, -43, 20, 86, "gold", 10), width=2.5), rect(-7, -39, 14, 78, "night", 7))


def gauge_fill(*colors):
    left, top = -GAUGE_WIDTH / 2, -GAUGE_HEIGHT / 2
    return centered(GAUGE_WIDTH, GAUGE_HEIGHT, rect(left, top, GAUGE_WIDTH, GAUGE_HEIGHT, svg.linear(*colors), 6),
                    rect(left + 2, top + 4, 3, GAUGE_HEIGHT - 8, "#ffffff", 1.5, opacity=0.45))


def reloading():
    turn = "M0-11a11 11 0 1 1-11 11"
    tip = inked(path("M-17 1l6-10 6 10z", PALE_GOLD), width=1.6)
    rig = Skeleton().part("arrow", svg.cord(turn, PALE_GOLD, 3, 1.8) + tip, square(20))
    return rig.clip("stand", 1.0, spin("arrow"), track("root", key(0, alpha=0), key(0.2), key(0.8), key(1, alpha=0)))


def layer_gained():
    rig = Skeleton().part("light", svg.ellipse(0, 0, 30, 62, "glow"), (-30, -62, 60, 124), additive=True)
    rig.part("star", svg.star(4, 26, 6, "#ffffff"), square(26), at=(0, -38))
    return rig.clip("stand", 0.5, burst("light", 0, 1, (0.7, 1.5)), burst("star", 0, 0.9, (0.3, 1.4), rotation=90))


def ready_mark():
    """Around the middle of a seated general."""
    halo = circle(0, 0, 50, svg.radial("#ffd66b00", (0.62, "#ffd66b00"), (0.8, "#ffd66bcc"), "#ff8a3c00"))
    badge = inked(circle(0, 0, 12, "red", stroke_width=2), path("M3-9l-9 11h5l-2 8 9-12H1z", "yellow", stroke_width=1))
    rig = Skeleton().part("halo", halo, square(50), additive=True)
    rig.part("sparks", svg.around(3, group(svg.star(4, 8, 2, "#ffffff"), at=(0, -40))), square(50))
    rig.part("badge", badge, square(14), at=(30, -32))
    return rig.clip("stand", 1.2, flicker("halo", 0.4), spin("sparks", 1 / 3), bob("badge", 2), pulse("badge", 0.1, 2))


def seat_change():
    """Its origin is at the general's feet."""
    column = svg.linear("#ffe7a600", "#ffe7a6cc", "#ffffff")
    rig = Skeleton().part("column", path("M-44-190h88l14 190q-58 16-116 0z", column), (-60, -190, 120, 200),
                          pivot=(0, 0), additive=True)
    rig.part("ring", svg.ellipse(0, 0, 62, 13, stroke=PALE_GOLD, stroke_width=5), (-66, -18, 132, 36))
    rig.part("rays", line("M-40-20v-50M-14-60v-60M18-30v-50M42-70v-46", "#ffffff", 3), (-44, -124, 90, 108))
    return rig.clip("stand", 0.5, track("column", key(0, ease="in"), key(1, scale=(0.1, 1.3), alpha=0)),
                    burst("ring", 0, 1, (0.5, 1.4)), burst("rays", 0, 1, (1, 1), y=-70))


def resources():
    yield "data/stage/witstorage_bg.png", gauge_back()
    yield "data/stage/gstorage_bar.png", gauge_fill("#b8f4ff", "#2b8ae0")
    yield "data/stage/storage.png", gauge_fill("#fff0a0", "#ff7a2c")
    yield "data/stage/reload", reloading()
    yield "data/stage/xulitiao", layer_gained()
    yield "data/stage/readypower", ready_mark()
    yield "data/stage/huanjiang", seat_change()
    yield "data/stage/gun_flame.png", centered(48, 64, path("M0-30q22 30 20 42a20 18 0 0 1-40 0q-2-12 20-42z",
                                                            svg.radial("#ffffff", "#ffffff00", cy="65%", r="62%")))
    yield "data/stage/fire1.plist", particles(
        "data/stage/gun_flame.png", maxParticles=26, lifespan=(0.7, 0.15), angle=(95, 10), speed=(130, 30),
        offsetX=(0, 42), offsetY=(30, 20), startSize=(66, 12), endSize=22, startColor="#ffb040e0", endColor="#ff3c1c00",
        fadeIn=0.2, additive=True)
