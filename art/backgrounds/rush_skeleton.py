"""The rush's sky as a skeleton: its gold light breathing and lucky clouds drifting across it."""

from backgrounds.sky import lucky_cloud
from kit.lights import glow
from lib.motion import drift, pulse
from lib.picture import centered
from lib.skeleton import Skeleton

# Clouds about the centre of the screen: where each floats, its size and how far it drifts.
CLOUDS = ((-420, -180, 1.4, 18), (380, -230, 1.1, 24), (-260, 150, 1.0, 14), (470, 120, 1.6, 20))


def rush_sky():
    rig = Skeleton().sprite("light", glow(900, "#ffd070"), additive=True)
    parts = [pulse("light", 0.06, cycles=2)]
    for index, (x, y, scale, reach) in enumerate(CLOUDS):
        name = f"cloud{index}"
        cloud = centered(180, 80, lucky_cloud("#fff0b8", "#f0a040", "#c8702c"), scale=1)
        rig.sprite(name, cloud, at=(x, y), scale=scale, alpha=0.7)
        parts.append(drift(name, reach, phase=index / len(CLOUDS)))
    return rig.clip("stand", 6, parts)


def resources():
    yield "data/sparta/SpartaBG", rush_sky()
