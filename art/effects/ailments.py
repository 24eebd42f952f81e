"""The looping marks of cold, broken armour, rage and charge on a monster."""

from effects.shapes import bolt, crystal, puff
from kit.glyphs import sparkle
from lib.motion import burst, flicker, flipbook, pulse
from lib.skeleton import Skeleton
from lib.svg import around, group, inked, line, polar

PUFF_BOX = (-32, -32, 64, 64)


def frost(scale=1):
    shards = group(group(crystal(24), rotate=-38), group(crystal(26), rotate=36), crystal(34), at=(0, 16))
    rig = Skeleton(scale).part("ice", shards, (-22, -21, 44, 42), alpha=0.92)
    rig.part("glint", sparkle(0, 0, 8), (-9, -9, 18, 18), at=(4, -10))
    return rig.clip("stand", 1.2, pulse("ice", 0.03), pulse("glint", 0.5), flicker("glint", 0))


def vent(angle, top, bottom, reach):
    """Puffs that leave one after another, `angle` degrees clockwise from straight up."""
    rig, tracks = Skeleton(), []
    for step in range(3):
        rig.part(f"puff{step}", puff(top, bottom), PUFF_BOX, scale=reach / 90)
        tracks.append(burst(f"puff{step}", step * 0.2, 0.6 + step * 0.2, (0.3, 1.1), *polar(reach, angle)))
    return rig, tracks


def steam(angle):
    rig, tracks = vent(angle, "#ffffff", "#b8c4dc", 40)
    return rig.clip("stand", 0.6, tracks)


def rage(angle):
    rig, tracks = vent(angle, "#ff9a70", "#d02828", 30)
    vein = around(4, line("M3-11q0 8 8 8", width=6) + line("M3-11q0 8 8 8", "#ff4838", 3))
    rig.part("vein", inked(vein), (-15, -15, 30, 30))
    return rig.clip("stand", 0.6, tracks, pulse("vein", 0.2, 2))


def static():
    def arcs(seed):
        return "".join(group(group(bolt(seed + step, 30, width=2), at=(0, -5)), rotate=seed * 47 + step * 120)
                       for step in range(3))

    rig = Skeleton().part("arcs", arcs(1), (-40, -40, 80, 80))
    rig.image("second", arcs(5), like="arcs").image("third", arcs(9), like="arcs")
    return rig.clip("stand", 0.4, flipbook("arcs", ("arcs", "second", "", "third")))


def resources():
    loops = {"ice_03": frost(), "ice_9": frost(2.6), "dianzhazha01": static(), "penqi02": steam(60),
             "penqi04": steam(-120), "penqi05": steam(-40), "penqi_02": rage(-20), "penqi_03": rage(25),
             "penqi_04": rage(-55), "penqi_05": rage(55)}
    return {f"actor/monster/{name}": loop for name, loop in loops.items()}
