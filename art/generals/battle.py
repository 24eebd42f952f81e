"""The generals as they fight, and the auras behind a charged salvo."""

from generals import figure
from generals.figure import Figure
from generals.roster import GENERALS
from lib import svg
from lib.motion import bob, burst, event, flap, key, kick, spin, swap, track
from lib.palette import lighter
from lib.skeleton import Skeleton

SCALE = 1.05
STAND_SECONDS, ATTACK_SECONDS, SALVO_SECONDS = 2.8, 0.3, 0.4
TRIGRAMS = 0b111, 0b011, 0b101, 0b001, 0b110, 0b010, 0b100, 0b000


def _flash(color):
    blaze = "M0 0l8-15 3 9 15-8-5 10 17 4-17 4 5 10-15-8-3 9z"
    return svg.group(svg.circle(12, 0, 24, svg.light(color)), svg.path(blaze, lighter(color, 0.3)),
                     svg.group(svg.path(blaze, "#ffffff"), scale=0.6), at=figure.MUZZLE)


def _firing(strength):
    return [kick("gun", x=-8 * strength, rotation=-5 * strength), kick("body", x=-2 * strength, rotation=-3 * strength),
            kick("head", 0.3, rotation=-4 * strength), kick("tail", 0.4, rotation=9 * strength),
            kick("cape", 0.4, rotation=10 * strength), burst("flash", 0, 0.55, scale=(0.6, 1.1 * strength)),
            event(0.1, "fire")]


def fighter(general):
    drawn = Figure(general)
    muzzle_x, muzzle_y = figure.MUZZLE
    rig = Skeleton(SCALE).bone("body").bone("head", figure.NECK, "body")
    rig.part("cape", drawn.cape(), (-62, -60, 66, 58), pivot=(-8, -54), parent="body")
    rig.part("tail", drawn.tail(), (-80, -182, 118, 146), pivot=(-10, -112), parent="head")
    rig.part("arms", drawn.arms(), (-90, -152, 82, 154), pivot=figure.REAR_HAND, parent="body")
    rig.part("body", drawn.body(), (-38, -62, 76, 65))
    rig.part("gun", drawn.gun(), (-32, -68, 112, 62), pivot=figure.SHOULDER, parent="body")
    rig.part("head", drawn.head(), (-58, -156, 120, 140))
    rig.image("blink", drawn.head(blinking=True), like="head").image("shout", drawn.head(shouting=True), like="head")
    rig.part("flash", _flash(general.shot), (muzzle_x - 14, muzzle_y - 25, 54, 50), pivot=figure.MUZZLE, parent="gun",
             hidden=True)
    rig.mount("muzzle", figure.MUZZLE)
    rig.clip("stand", STAND_SECONDS, bob("head", 1.2, 2), bob("gun", 1.2, 2, 0.15), flap("arms", 2.5, 2, 0.3),
             flap("cape", 6, 3), flap("tail", 4, 2, 0.4), swap("head", (0, "head"), (0.7, "blink"), (0.75, "head")))
    rig.clip("attack", ATTACK_SECONDS, _firing(1))
    return rig.clip("attack1", SALVO_SECONDS, _firing(1.6), kick("arms", 0.3, y=-12, rotation=14),
                    swap("head", (0, "shout"), (0.9, "head")))


def trigram_wheel(color):
    bars = []
    for place, trigram in enumerate(TRIGRAMS):
        lines = (f"M-13 {-62 - 8 * row}" + ("h26" if trigram >> row & 1 else "h9m8 0h9") for row in range(3))
        bars.append(svg.group(svg.line("".join(lines), color, 4), rotate=45 * place))
    rings = (svg.circle(0, 0, radius, stroke=color, stroke_width=3) for radius in (52, 88))
    return "".join((*bars, *rings, svg.path("M0-52a52 52 0 0 1 0 104a26 26 0 0 1 0-52a26 26 0 0 0 0-52z", color)))


def _sun_wheel(color):
    return (svg.around(12, svg.path("M-9-58q-6-20 9-38q-2 16 9 24q4 8-2 14z", color))
            + svg.circle(0, 0, 54, stroke=color, stroke_width=5))


def aura(wheel, color):
    """Centred on the chest of a general who stands at its origin."""
    rig = Skeleton().bone("aura", (0, -70))
    rig.part("light", svg.circle(0, 0, 120, svg.light(color)), (-120, -120, 240, 240), at=(0, -70), parent="aura",
             additive=True)
    rig.part("wheel", wheel(lighter(color, 0.4)), (-98, -98, 196, 196), at=(0, -70), parent="aura")
    return rig.clip("stand", 1.0, spin("wheel", 0.4),
                    track("aura", key(0, scale=0.2, alpha=0, ease="out"), key(0.2, scale=1.1), key(0.7),
                          key(1, scale=1.3, alpha=0)))


def resources():
    for name, general in GENERALS.items():
        yield f"actor/hero/{name}", fighter(general)
    yield "actor/hero/bj", aura(_sun_wheel, "#ffb340")
    yield "actor/hero/zglbj", aura(trigram_wheel, "#6fd0ff")
