"""The soul-summoning screen: its two chests, the lights around them and around a soul drawn, and the recruit."""

from icons.currency import coin, diamond, icon
from icons.things import chest
from kit.captions import caption, headline
from kit.glyphs import sparkle
from kit.lights import flash, halo_loop
from lib.motion import flicker, pulse
from lib.picture import centered
from lib.skeleton import Skeleton
from lib.svg import group

CHEST_SIZE = 240


def summoning_chest(ramp, currency):
    coins = "".join(group(currency, at=(x, y), scale=0.3) for x, y in ((-22, -22), (0, -30), (22, -22)))
    return icon(group(chest(ramp, opened=True), at=(0, 10), scale=0.82), coins, sparkle(34, -34, 9), sparkle(-36, -24, 7),
                size=CHEST_SIZE)


def sparkles(size, color):
    """A skeleton: a few glints that pulse in front of a prize."""
    rig = Skeleton()
    for step, (x, y) in enumerate(((-0.3, -0.3), (0.32, -0.18), (0.2, 0.3), (-0.25, 0.25))):
        rig.sprite(f"glint{step}", centered(24, 24, sparkle(0, 0, 11)), at=(x * size, y * size), additive=True)
    return rig.clip("stand", 1.6, [pulse(f"glint{step}", 0.5, cycles=2, phase=step / 4) for step in range(4)],
                    [flicker(f"glint{step}", 0.2, cycles=2, phase=step / 4) for step in range(4)])


def resources():
    yield "data/LotteryScene/chest_gold.png", summoning_chest("wood", coin())
    yield "data/LotteryScene/chest_diamond.png", summoning_chest("purple", diamond())
    yield "data/LotteryScene/chestHalo", halo_loop(360, "#ffd98a")
    yield "data/LotteryScene/soulBack", halo_loop(170, "#9fe8ff")
    yield "data/LotteryScene/soulFront", sparkles(120, "#ffffff")
    yield "data/LotteryScene/recruitBurst", flash(640, "#ffd98a", 1)
    yield "data/LotteryScene/recruitBack", halo_loop(720, "#ffd98a")
    yield "data/LotteryScene/oneTitle.png", headline("召唤一次", 44)
    yield "data/LotteryScene/tenTitle.png", headline("召唤十次", 44)
    yield "data/LotteryScene/free.png", caption("本次免费", 26, "jade")
