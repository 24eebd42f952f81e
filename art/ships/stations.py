"""The four stations. A seated general is drawn between a station's back and its front."""

from lib import svg
from lib.motion import bob, burst, flap, key, kick, track
from lib.palette import INK, PALE_GOLD
from lib.svg import circle, cord, group, inked, line, path, rect
from ships.skins import SKINS, ScreenRig, mount_point, mounted_picture

GUN_PIVOT, GUN_MUZZLE = (204, 178), (280, 175)
RACK_PIVOT, RACK_MUZZLE = (134, 622), (186, 615)
CONTROL_BOX, REPAIR_BOX = (22, 240, 140, 108), (8, 376, 116, 112)
CONTROL_BAY = "M32 338v-62q0-22 46-22t46 22v62z"
REPAIR_BAY = "M22 482v-72q0-23 40-23t40 23v72z"


def _flash():
    blaze = "M0 0l8-16 4 10 16-8-5 10 19 4-19 4 5 10-16-8-4 10z"
    return circle(12, 0, 24, "fire") + path(blaze, "#ffd66b") + group(path(blaze, "#ffffff"), scale=0.6)


def gun_stand(skin):
    return inked(path("M180 214l14-34h20l14 34z", skin.hull), rect(174, 207, 60, 8, skin.trim, 3, stroke_width=2.5))


def gun_barrels(skin):
    count = skin.rank + 1
    top = 175 - count * 4
    barrels = (rect(214, top + 8 * row, 64, 8, "iron", 2, stroke_width=2) for row in range(count))
    bands = (rect(x, top - 3, 7, count * 8 + 6, skin.trim, 2, stroke_width=2) for x in (240, 264))
    return inked(*barrels, *bands, cord("M176 168h-14v16h14", "#a5683a", 3, 2), rect(172, 158, 54, 34, skin.metal, 10),
                 line("M182 164h32", "#ffffff", 2.5, opacity=0.6),
                 path("M222 140q18 34 0 62l10-2q16-28 0-56z", skin.roof),
                 circle(200, 180, 14, skin.trim),
                 group(svg.around(6, circle(0, -8, 2, INK, stroke="none")), at=(200, 180)),
                 circle(200, 180, 3.5, "red", stroke_width=1.5))


def machine_gun(skin):
    rig = ScreenRig(mount_point(skin.mounts["gun"]))
    rig.piece("stand", gun_stand(skin), (170, 176, 68, 42))
    rig.piece("barrels", gun_barrels(skin), (156, 136, 126, 70), pivot=GUN_PIVOT)
    rig.piece("flash", _flash(), (-14, -25, 58, 50), at=GUN_MUZZLE, pivot=(0, 0), parent="barrels", hidden=True)
    rig.mount("muzzle", rig.local(GUN_MUZZLE))
    rig.clip("stand", 2.4, flap("barrels", 2))
    return rig.clip("attack", 0.2, kick("barrels", x=-6, rotation=-2), burst("flash", 0, 0.7, (0.5, 1.1)))


def gondola_back(skin):
    chains = "M26 574l6 66M112 576l-2 64"
    return inked(line(chains, INK, 7), line(chains, "#c9d0e0", 3, stroke_dasharray="4 6"),
                 path("M30 644v-22q40-12 80 0v22z", "night"), rect(16, 568, 22, 10, skin.trim, 4, stroke_width=2),
                 rect(101, 570, 22, 10, skin.trim, 4, stroke_width=2))


def gondola_front(skin):
    studs = (circle(x, 660, 4, skin.trim, stroke_width=1.6) for x in range(48, 136, 20))
    return inked(path("M122 644l6-24h14l6 24z", "iron"), path("M78 676h20l-10 14z", skin.trim, stroke_width=2.5),
                 path("M22 644h134q-4 32-40 34H60q-34-2-38-34z", skin.hull), *studs,
                 path("M14 634q6 6 14 6h122q8 0 14-6q0 16-14 16H28q-14 0-14-16z", skin.trim, stroke_width=2.5))


def rockets(skin):
    rows = (604, 626) if skin.rank == 1 else (600, 615, 630)
    return inked(*(path(f"M160 {y - 7}h10q12 2 18 7q-6 5-18 7h-10z", "red", stroke_width=2)
                   + line(f"M170 {y - 6}v12", PALE_GOLD, 2) for y in rows))


def rack(skin):
    return inked(rect(108, 591, 56, 48, skin.metal, 8), line("M116 597h34", "#ffffff", 2.5, opacity=0.6),
                 rect(156, 588, 9, 54, skin.trim, 3, stroke_width=2), circle(133, 617, 14, "red", stroke_width=2),
                 svg.text("火", 133, 616, 19, PALE_GOLD, None, svg.TEXT_FONT))


def battery_back(skin):
    rig = ScreenRig(mount_point(skin.mounts["battery"][0])).piece("frame", gondola_back(skin), (12, 564, 116, 84))
    return rig.clip("stand", 2.4).clip("attack", 0.8)


def battery_front(skin):
    rig = ScreenRig(mount_point(skin.mounts["battery"][1]))
    rig.bone("rack", rig.local(RACK_PIVOT))
    rig.piece("basket", gondola_front(skin), (10, 616, 158, 78))
    rig.piece("rockets", rockets(skin), (156, 590, 36, 50), parent="rack")
    rig.piece("rack", rack(skin), (104, 585, 64, 60))
    rig.piece("flash", _flash(), (-14, -25, 58, 50), at=RACK_MUZZLE, pivot=(0, 0), parent="rack", hidden=True)
    rig.mount("muzzle", rig.local(RACK_MUZZLE))
    rig.clip("stand", 2.4, bob("rack", 1))
    return rig.clip("attack", 0.8, burst("flash", 0.6, 0.9, (0.6, 1.4)),
                    track("rack", key(0), key(0.6, rotation=-10, ease="out"), key(0.7, x=-9, rotation=-14), key(1)),
                    track("rockets", key(0), key(0.6, ease="hold"), key(0.62, x=-26), key(1)))


def shutters(skin):
    lattice = "".join(f"M{x} 250l90 90M{x + 90} 250l-90 90" for x in range(-54, 130, 14))
    return inked(path(CONTROL_BAY, svg.linear("#fff3c0", "#ffb84e")),
                 svg.clipped(path(CONTROL_BAY), line(lattice, "#8a4424", 1.6), rect(30, 314, 96, 26, "wood")),
                 line("M78 254v84"), path(CONTROL_BAY), circle(78, 296, 9, skin.trim, stroke_width=2))


def control_back(skin):
    drapes = "M32 312v-36q0-22 46-22q-8 20-34 26q0 20-12 32zM124 312v-36q0-22-46-22q8 20 34 26q0 20 12 32z"
    return inked(path(CONTROL_BAY, svg.radial("#ffe9a8", "#b8622c", r="70%")), path(drapes, skin.sail, stroke_width=2),
                 path(CONTROL_BAY))


def control_front(skin):
    spokes = svg.around(8, cord("M0-4v-19", "#e9b44c", 2.5, 1.6))
    wheel = group(spokes, circle(0, 0, 15, stroke_width=8), circle(0, 0, 15, stroke="#c98442", stroke_width=4),
                  circle(0, 0, 5.5, "red", stroke_width=2), at=(122, 312), scale=(0.8, 1))
    gems = (circle(78 + 20 * place - 10 * (skin.rank - 1), 333, 4, skin.light, stroke_width=1.6)
            for place in range(skin.rank))
    return inked(rect(30, 324, 98, 17, skin.hull, 3, stroke_width=2.5),
                 rect(27, 321, 104, 6, skin.trim, 3, stroke_width=2), *gems, wheel)


def _gear(x, y, radius, fill):
    teeth = svg.around(8, rect(-radius / 4, -radius * 1.3, radius / 2, radius / 2, fill))
    return group(teeth, circle(0, 0, radius, fill), circle(0, 0, radius / 3, INK), at=(x, y), stroke_width=1.6)


def repair_back(skin):
    glow = ("#ffb060", "#b8f0d0", "#b0e8ff")[skin.rank - 1]
    return inked(path(REPAIR_BAY, svg.radial(glow, "#3a2c48", r="75%", cy="70%")), _gear(36, 420, 8, "iron"),
                 _gear(88, 412, 7, "bronze"), path(REPAIR_BAY))


def repair_front(skin):
    anvil = path("M78 444h38q-2 9-14 9v5h5v5H82v-5h5v-5q-9-1-9-9z", "iron", stroke_width=2)
    hammer = group(rect(-2, -4, 4, 24, "wood"), rect(-9, -11, 18, 10, skin.trim, 2), at=(108, 426), rotate=38,
                   stroke_width=1.8)
    cross = path("M58 465h8v4h4v7h-4v4h-8v-4h-4v-7h4z", "#7af0b0", stroke_width=1.5)
    return inked(rect(20, 460, 90, 22, skin.hull, 2, stroke_width=2.5),
                 rect(16, 456, 98, 7, skin.trim, 3, stroke_width=2),
                 cross, group(anvil, at=(0, -6)), hammer, _gear(30, 470, 7, skin.trim))


def _skin_resources(skin):
    number, mounts = skin.folder, skin.mounts
    yield f"jd3p/3p{number}/jd3p", machine_gun(skin)
    yield f"jdp/p{number}/back/jdp_2", battery_back(skin)
    yield f"jdp/p{number}/front/jdp", battery_front(skin)
    yield f"head/h{number}/jd_2.png", mounted_picture(mounts["shutters"], CONTROL_BOX, shutters(skin))
    yield f"mc/mc{number}/jd2_2.png", mounted_picture(mounts["control"][0], CONTROL_BOX, control_back(skin))
    yield f"mc/mc{number}/jd2.png", mounted_picture(mounts["control"][1], CONTROL_BOX, control_front(skin))
    yield f"rp/rp{number}/jd1_2.png", mounted_picture(mounts["repair"][0], REPAIR_BOX, repair_back(skin))
    yield f"rp/rp{number}/jd1.png", mounted_picture(mounts["repair"][1], REPAIR_BOX, repair_front(skin))


def resources():
    for skin in SKINS:
        for path_in_ship, recipe in _skin_resources(skin):
            yield f"actor/mother/{path_in_ship}", recipe
