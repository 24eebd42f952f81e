"""Explosions, and the hit of a monster's shot."""

from random import Random

from effects.shapes import FIRE, WITCHFIRE, bolt, flame, puff
from lib.motion import burst, fade, flicker, key, track
from lib.palette import mix
from lib.particles import particles
from lib.picture import centered
from lib.skeleton import Skeleton
from lib.svg import around, circle, group, inked, light, path, polar, polygon, radial, star

PUFF_BOX = (-32, -32, 64, 64)
FLASH_BOX = (-64, -64, 128, 128)
RING_BOX = (-80, -80, 160, 160)


def _ring(color):
    return circle(0, 0, 78, radial((0.7, color + "00"), (0.93, color + "c0"), (0.97, "#ffffff"), color + "00"))


def _flash(colors):
    return circle(0, 0, 64, light(colors[1])) + star(9, 54, 24, colors[2]) + star(9, 34, 17, "#ffffff")


def _billow(bone, start, end, size, x, y):
    """Swells and then shrinks away: overlapping puffs that fade instead turn muddy."""
    hidden = [key(0, scale=0, alpha=0, ease="hold")] if start > 0 else []
    return track(bone, *hidden, key(start, scale=size * 0.3, ease="out"),
                 key(start + (end - start) * 0.4, x * 0.8, y * 0.8, scale=size, ease="in"),
                 key(end, x * 1.2, y * 1.2 - 8 * size, x / size, scale=0, alpha=0.7))


def _add_blast(rig, name, radius, at=(0, 0), start=0, end=1, colors=FIRE, puffs=6):
    """Smoke, fireballs, sparks and a flash, between two moments of the clip. Returns their tracks."""
    random, span, size, tracks = Random(name), end - start, radius / 65, []
    shells = (("smoke", puff("#8c8098", "#40364c"), 0.68, 0.1, 1),
              ("fire", puff(colors[2], mix(colors[0], colors[1])), 0.52, 0, 0.75))
    for kind, markup, reach, first, last in shells:
        for index in range(puffs):
            bone = f"{name}_{kind}{index}"
            x, y = polar(radius * reach * random.uniform(0.75, 1), 360 * (index + random.random() * 0.7) / puffs)
            rig.part(bone, markup, PUFF_BOX, at=at)
            tracks.append(_billow(bone, start + span * first, start + span * last, size * random.uniform(0.75, 1.05), x,
                                  y))
    rig.part(f"{name}_sparks", around(7, path("M0-62l2.5 8L0-36l-2.5-18z", colors[2])), FLASH_BOX, at=at,
             rotation=random.uniform(0, 50))
    rig.part(f"{name}_flash", _flash(colors), FLASH_BOX, at=at)
    return [*tracks, burst(f"{name}_sparks", start, start + span * 0.7, (0.3 * size, 1.3 * size)),
            burst(f"{name}_flash", start, start + span * 0.45, (0.4 * size, 1.1 * size))]


def _add_ring(rig, radius, color, start=0, end=0.8):
    rig.part("ring", _ring(color), RING_BOX)
    return burst("ring", start, end, (0.2, radius / 78))


def blast(radius, seconds, ringed=False, colors=FIRE, puffs=6):
    rig = Skeleton()
    ring = [_add_ring(rig, radius, colors[1])] if ringed else []
    return rig.clip("stand", seconds, ring,
                    _add_blast(rig, "blast", radius * (0.8 if ringed else 1), colors=colors, puffs=puffs))


def boss_death():
    """Small blasts run over the body before the great one."""
    rig = Skeleton()
    chain = [_add_blast(rig, f"blast{step}", 80, polar(70 + step % 3 * 28, step * 137), step * 0.08, step * 0.08 + 0.24,
                        puffs=4)
             for step in range(7)]
    return rig.clip("stand", 2.4, chain, _add_ring(rig, 280, FIRE[1], 0.62, 0.95),
                    _add_blast(rig, "last", 200, start=0.6, puffs=8))


def heat_burst():
    rig = Skeleton().part("flames", around(10, group(flame(), at=(0, -44))), (-116, -116, 232, 232))
    return rig.clip("stand", 0.6, burst("flames", 0, 0.9, (0.2, 1.15), rotation=25), _add_blast(rig, "blast", 84))


def discharge():
    rig = Skeleton().bone("ball", (0, -75))
    rig.part("glow", circle(0, 0, 64, light("#7fb8ff")) + circle(0, 0, 22, "shine"), FLASH_BOX, at=(0, -75), scale=2,
             parent="ball")
    rig.part("ring", _ring("#7fd8ff"), RING_BOX, at=(0, -75), scale=1.3, parent="ball")
    for fork in range(2):
        arcs = "".join(group(bolt(fork * 9 + step, 122), rotate=step * 60 + fork * 30) for step in range(6))
        rig.part(f"arcs{fork}", arcs, (-130, -130, 260, 260), at=(0, -75), parent="ball")
    return rig.clip("stand", 0.5, burst("ball", scale=(0.3, 1.05)), flicker("arcs0", 0, 3), flicker("arcs1", 0, 3, 0.5))


def swipe_strike():
    cut = path("M-110 0Q0-22 110 0Q0 8-110 0z", "#ffffff", stroke="#ffd66b", stroke_width=3)
    rig = Skeleton().part("flash", _flash(FIRE), FLASH_BOX).part("cut", cut, (-114, -16, 228, 26))
    return rig.clip("stand", 0.3, burst("flash", scale=(0.3, 0.8)), fade("cut", 0.4, 1),
                    track("cut", key(0, scale=(0.2, 1.6), ease="out"), key(0.4), key(1, scale=(1.15, 0.2))))


def resources():
    yield "actor/monster/boom1", blast(65, 0.5)
    yield "actor/monster/boom2", blast(160, 0.7, ringed=True, puffs=8)
    yield "actor/monster/boom3", boss_death()
    yield "actor/monster/boom4", blast(110, 0.6, ringed=True)
    yield "actor/monster/huo_01", heat_burst()
    yield "actor/monster/shandianqiu02", discharge()
    yield "actor/bullet/m_hit", blast(40, 0.3, colors=WITCHFIRE, puffs=4)
    yield "data/stage/Sparta_hit", swipe_strike()
    yield "actor/monster/scrap.png", centered(22, 22,
                                              inked(polygon([(-8, -4), (3, -9), (9, 2), (-2, 8)], "iron"),
                                                    circle(1, -1, 1.5, "#ffe7a6", stroke="none"), width=2))
    yield "actor/monster/suipian.plist", particles("actor/monster/scrap.png", maxParticles=8, duration=0,
                                                   lifespan=(0.7, 0.2), angle=(80, 90), speed=(240, 90), gravityY=-800,
                                                   startSize=(15, 6), endSize=8, rotation=(0, 180), spin=(0, 500),
                                                   endColor="#ffffff40")
