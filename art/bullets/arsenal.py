"""Which projectile each general fires, and the ship's own ammunition."""

from bullets import rigs, shapes, zones
from generals.roster import GENERALS
from lib.picture import centered
from lib.svg import circle, ellipse, group

NORMAL_SCALE, CHARGED_SCALE = 0.85, 1.7
TRACER = "#ffd66b"

# The shape of the normal shot, then that of the charged one.
SHOTS = {
    "liubei": (shapes.sword, shapes.tally), "guanyu": (shapes.crescent, shapes.jade_dragon),
    "zhangfei": (shapes.orb, shapes.shell), "zhaoyun": (shapes.spear, shapes.dragon),
    "huangzhong": (shapes.arrow, shapes.arrow), "zhugeliang": (shapes.feather, shapes.yin_yang),
    "xushu": (shapes.sword, shapes.chakram), "pangtong": (shapes.chain, shapes.phoenix),
    "fazheng": (shapes.talisman, shapes.whirl), "sunquan": (shapes.bolt, shapes.tiger),
    "huanggai": (shapes.shell, shapes.fire_boat), "zhoutai": (shapes.chakram, shapes.crescent),
    "taishici": (shapes.arrow, shapes.arrow), "ganning": (shapes.bell, shapes.icicle),
    "zhouyu": (shapes.fireball, shapes.phoenix), "lvmeng": (shapes.icicle, shapes.crescent),
    "lusu": (shapes.talisman, shapes.bolt), "luxun": (shapes.fireball, shapes.phoenix),
    "caocao": (shapes.sword, shapes.dragon), "xuzhu": (shapes.hammer, shapes.hammer),
    "zhangliao": (shapes.bolt, shapes.spear), "xiahoudun": (shapes.chakram, shapes.whirl),
    "zhanghe": (shapes.claws, shapes.butterfly), "caopi": (shapes.icicle, shapes.sword),
    "simayi": (shapes.feather, shapes.yin_yang), "xunyu": (shapes.orb, shapes.blossom),
    "jiaxu": (shapes.skull, shapes.skull), "guojia": (shapes.bolt, shapes.icicle),
    "diaochan": (shapes.blossom, shapes.butterfly), "dongzhuo": (shapes.shell, shapes.fireball),
    "huaxiong": (shapes.crescent, shapes.axe), "sunce": (shapes.bolt, shapes.tiger),
    "lvbu": (shapes.crescent, shapes.whirl),
}
BEAMS = "sunquan", "caopi", "simayi", "lvbu", "guojia"
ZONES = {"zhugeliang": zones.storm_seal, "simayi": zones.storm_seal, "xunyu": zones.frost_seal,
         "zhouyu": zones.flames, "luxun": zones.flames, "dongzhuo": zones.flames,
         "lvmeng": zones.fog, "jiaxu": zones.fog, "fazheng": zones.quicksand}


def _general_resources(general):
    normal, charged = SHOTS[general.name]
    yield "1", rigs.projectile(normal, general.shot, NORMAL_SCALE)
    yield "2", rigs.projectile(charged, general.shot, CHARGED_SCALE)
    yield "hit", rigs.hit(general.shot)
    yield "boom", rigs.blast(general.shot)
    if general.name in BEAMS:
        yield "beam", rigs.beam(general.shot)
    if general.name in ZONES:
        yield "zone", ZONES[general.name](general.shot)


def tracer():
    """Its head lies 42 right of the centre, where its row puts the collision circle."""
    return centered(120, 24, group(group(rigs.trail(TRACER, 96, 6), at=(-5, 0)), group(shapes.orb(TRACER), scale=0.55),
                                   circle(0, 0, 12, "glow"), at=(42, 0)))


def resources():
    for name, general in GENERALS.items():
        for suffix, recipe in _general_resources(general):
            yield f"actor/bullet/{name}_{suffix}", recipe
    yield "actor/bullet/jq.png", tracer()
    yield "actor/bullet/jd3p_hit", rigs.hit(TRACER, 0.7)
    yield "actor/bullet/pd01", rigs.projectile(shapes.rocket, "#ff8a3c")
    yield "actor/bullet/pd_boom", rigs.blast("#ff8a3c")
    yield "actor/bullet/lightning", rigs.link("#b8a0ff")
    yield "actor/bullet/beam_spark.png", centered(60, 20, ellipse(0, 0, 30, 6, "shine"))
