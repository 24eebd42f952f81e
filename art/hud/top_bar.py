"""The glinting icons of the top bar, and the tanks of the energy offer."""

from icons import currency
from kit.lights import glint, glow
from lib.motion import bob, burst, pulse
from lib.skeleton import Skeleton

ICON_BOX = (-48, -48, 96, 96)


def glinting(drawing, start):
    rig = Skeleton().part("icon", drawing, ICON_BOX, scale=0.62)
    rig.sprite("glint", glint(36), at=(10, -12), additive=True)
    return rig.clip("stand", 4, burst("glint", start, start + 0.2, (0.3, 1.2), rotation=90))


def tanks():
    rig = Skeleton().sprite("glow", glow(150, "#7be8b8"), additive=True)
    places = {"left": ((-22, -6), -14, 0.75), "right": ((22, -6), 14, 0.75), "front": ((0, 10), 0, 0.95)}
    for name, (at, rotation, scale) in places.items():
        rig.part(name, currency.icon(currency.energy()).at(), ICON_BOX, at=at, rotation=rotation, scale=scale)
    return rig.clip("stand", 2, pulse("glow", 0.1), [bob(name, 3, 1, k / 3) for k, name in enumerate(places)])


def resources():
    drawings = {"diamond": currency.diamond(), "gold": currency.coin(), "energy": currency.energy()}
    for k, (name, drawing) in enumerate(drawings.items()):
        yield f"data/top/{name}Icon", glinting(currency.icon(drawing).at(), 0.1 + 0.25 * k)
    yield "data/top/tanks", tanks()
