"""Which projectile each general fires, and the ship's own ammunition."""

from bullets import rigs, shapes
from generals.roster import GENERALS
from lib.picture import centered
from lib.svg import circle, group

NORMAL_SCALE, CHARGED_SCALE = 0.85, 1.7
TRACER = "#ffd66b"

# The shape of the normal shot, then that of the charged one.
_SHOTS = """
liubei sword tally; guanyu crescent dragon; zhangfei shell shell; zhaoyun spear dragon; huangzhong arrow arrow
zhugeliang feather yin_yang; xushu sword sword; pangtong talisman phoenix; fazheng talisman whirl
sunquan orb tiger; huanggai fireball fire_boat; zhoutai crescent crescent; taishici arrow spear; ganning bell chakram
zhouyu fireball phoenix; lvmeng spear icicle; lusu orb talisman; luxun fireball whirl; caocao sword dragon
xuzhu hammer hammer; zhangliao bolt axe; xiahoudun crescent claws; zhanghe claws butterfly; caopi icicle sword
simayi bolt yin_yang; xunyu orb yin_yang; jiaxu skull skull; guojia icicle whirl; diaochan blossom butterfly
dongzhuo shell skull; huaxiong axe axe; sunce spear tiger; lvbu crescent dragon
"""
SHOTS = {name: (getattr(shapes, normal), getattr(shapes, charged))
         for name, normal, charged in map(str.split, _SHOTS.strip().replace("\n", ";").split(";"))}


def _general_resources(general):
    normal, charged = SHOTS[general.name]
    yield "1", rigs.projectile(normal, general.shot, NORMAL_SCALE)
    yield "2", rigs.projectile(charged, general.shot, CHARGED_SCALE)
    yield "hit", rigs.hit(general.shot)
    yield "boom", rigs.blast(general.shot)


def tracer():
    """Its head lies 42 right of the centre, where its row puts the collision circle."""
    return centered(120, 24, group(rigs.trail(TRACER, 100, 6), group(shapes.orb(TRACER), scale=0.55),
                                   circle(0, 0, 12, "glow"), at=(42, 0)))


def resources():
    for name, general in GENERALS.items():
        for suffix, recipe in _general_resources(general):
            yield f"actor/bullet/{name}_{suffix}", recipe
    yield "actor/bullet/jq.png", tracer()
    yield "actor/bullet/jd3p_hit", rigs.hit(TRACER, 0.7)
    yield "actor/bullet/pd01", rigs.projectile(shapes.rocket, "#ff8a3c")
