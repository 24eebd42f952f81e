"""The five sign-in boxes, each richer than the last, their lights, the badge on a day whose reward is doubled from a
VIP level on, and the titles of its reward popups."""

from icons.currency import icon
from icons.things import chest
from kit.captions import badge, plaque
from kit.lights import glint, glow, halo_loop
from lib.motion import burst, flicker
from lib.skeleton import Skeleton

# The levels of the VIP table.
VIP_LEVELS = range(1, 11)
READY_GLINTS = 6
READY_SECONDS = 1.6
WARM_WHITE = "#fff1c0"
# The boxes for 1, 7, 15, 21 and 28 days signed.
BOX_RAMPS = ("wood", "bronze", "iron", "purple", "gold")


def ready_sparkle():
    """A skeleton: a box that can be opened shimmers, and glints rise from it, for ever."""
    rig = Skeleton().sprite("shine", glow(130, WARM_WHITE), additive=True)
    tracks = [flicker("shine", 0.35, cycles=2)]
    for step in range(READY_GLINTS):
        name = f"glint{step}"
        rig.sprite(name, glint(28), at=(-50 + 20 * step, 30), additive=True)
        start = 0.6 * step / READY_GLINTS
        tracks.append(burst(name, start, start + 0.4, (0.5, 1.0), 0, -80))
    return rig.clip("stand", READY_SECONDS, tracks)


def resources():
    for level in VIP_LEVELS:
        yield f"data/sign/vip{level}.png", badge(f"V{level}双倍", "purple", 18)
    for number, ramp in enumerate(BOX_RAMPS, 1):
        yield f"data/sign/box{number}.png", icon(chest(ramp), size=150)
    yield "data/sign/receive1", ready_sparkle()
    yield "data/sign/receive2", halo_loop(220)
    yield "data/sign/rewardTitle.png", plaque("获得奖励")
    yield "data/sign/previewTitle.png", plaque("奖励预览")
