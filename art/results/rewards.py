"""What item cells and the reward popup need beyond the kit."""

from icons.currency import icon
from kit.glyphs import sparkle
from kit.lights import glint, halo_loop
from kit.panels import plate
from lib.motion import flicker, key, track
from lib.particles import particles
from lib.picture import centered
from lib.skeleton import Skeleton
from lib.svg import circle, inked, polar, polygon, rect
from kit.captions import caption


def experience():
    points = [polar(44 if step % 2 == 0 else 35, step * 15) for step in range(24)]
    return inked(polygon(points, "gold"), circle(0, 0, 30, "jade")) + caption("EXP", 32, "white").at() + sparkle(27, -28)


def twinkle(count=6):
    """A skeleton: glints that come and go around a prize."""
    rig, tracks = Skeleton(), []
    for step in range(count):
        name = f"glint{step}"
        rig.sprite(name, glint(34), at=polar(74 + 10 * (step % 2), 360 * step / count + 20), additive=True)
        tracks += [flicker(name, 0, cycles=2, phase=step * 0.37), track(name, key(0, ease="linear"), key(1, rotation=90))]
    return rig.clip("stand", 2.4, tracks)


def resources():
    yield "data/common/expbig.png", icon(experience())
    yield "data/intensify/gunName.png", plate(96, 26, rim=None, fill="#9c2428", opacity=0.92)
    yield "data/bag/materialNumBg.png", plate(46, 28, rim=None)
    yield "data/synthesis/iconBg.png", centered(108, 108, rect(-53, -53, 106, 106, "#140e1c", 11, opacity=0.6))
    yield "data/stage/xzdjbj1", twinkle()
    yield "data/stage/xzdjbj2", halo_loop(280)
    yield "data/stage/lihua.plist", particles(
        "data/kit/glint.png", maxParticles=70, emissionRate=500, duration=0.14, lifespan=(1.2, 0.4), angle=(90, 110),
        speed=(380, 200), gravityY=-460, startSize=(34, 14), endSize=8, spin=(0, 240), startColor="#ffe9a8",
        endColor="#ff7a4000", additive=True)
