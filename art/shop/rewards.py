"""The dress of the reward popups: the chest and gift popups' congratulation, and the "x" before their picture
counts. The currency popup's panel, plate and title are the result plates'."""

from kit.captions import digit, headline
from kit.lights import glow, rays
from lib.motion import burst, event, key, track
from lib.skeleton import Skeleton


def congratulation(size=560, color="#ffd98a"):
    """A skeleton: "恭喜获得" pops up in a burst of rays and fades. The event "end" fires as it goes."""
    rig = Skeleton().sprite("rays", rays(size, color), additive=True)
    rig.sprite("glow", glow(size * 0.55, color), additive=True)
    rig.sprite("words", headline("恭喜获得", 60))
    tracks = [track("rays", key(0, scale=0.2, ease="out"), key(0.3, rotation=20, ease="linear"),
                    key(1, rotation=50, scale=1.1, alpha=0)), burst("glow", 0, 0.6),
              track("words", key(0, scale=0.2, alpha=0, ease="out"), key(0.2, scale=1.15, alpha=1),
                    key(0.3, scale=1), key(0.8, alpha=1), key(1, alpha=0)), event(0.97, "end")]
    return rig.clip("stand", 1.6, tracks)


def resources():
    yield "data/firstRecharge/x.png", digit("×", 48, "gold")
    yield "data/firstRecharge/gxhdscdlb", congratulation()
