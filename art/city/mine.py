"""The gold mine's harvest: coins that spring from the mine, a flash where they land on the purse, and "per hour"."""

from icons.currency import coin, icon
from kit.captions import caption
from kit.lights import glow
from lib.motion import burst, flicker, track, key
from lib.particles import particles
from lib.skeleton import Skeleton

COIN = "data/goldHole/coin.png"


def landing():
    rig = Skeleton().sprite("glow", glow(120, "#ffd45c"), additive=True)
    rig.sprite("coin", icon(coin(), size=56))
    return rig.clip("stand", 0.8, burst("glow", 0, 1, (0.4, 1.8)), burst("coin", 0, 0.8, (0.6, 1.4)))


def shimmer():
    """A skeleton: a warm light that breathes behind the stored gold's bar."""
    rig = Skeleton().sprite("glow", glow(160, "#ffd45c"), additive=True)
    return rig.clip("stand", 2.4, track("glow", key(0, scale=(3.6, 0.5))), flicker("glow", 0.35, cycles=2))


def resources():
    yield COIN, icon(coin(), size=40)
    yield "data/goldHole/djsh_efft.plist", particles(
        COIN, maxParticles=60, emissionRate=40, duration=1.4, lifespan=(1.3, 0.3), angle=(90, 35), speed=(420, 120),
        gravityY=-720, startSize=(34, 8), endSize=26, spin=(0, 360), startColor="#ffffff", endColor="#ffffff00")
    yield "data/goldHole/gold_efft", landing()
    yield "data/goldHole/experience_efft", shimmer()
    # Follows the hourly output's number.
    yield "data/goldHole/hour.png", caption("/小时", 28, "gold")
