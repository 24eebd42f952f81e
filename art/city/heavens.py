"""The far and middle layers of the city: the sky with the endless portal, and the floating hills."""

from random import Random

from backgrounds import flora, land, masonry, sky
from backgrounds.sky import cloud_sea, hazed, lucky_cloud, scatter
from city.sites import LEGION
from lib.motion import bob, drift, flicker, hold, key, pulse, spin, track
from lib.picture import picture
from lib.skeleton import Skeleton
from lib.svg import around, circle, ellipse, group, inked, light, line, linear, mirrored, path, polygon, radial, rect

FAR_WIDTH, MIDDLE_WIDTH = 1312, 1620
# Both layers end here, behind the city wall.
HORIZON = 480
AIR = "#cfe4ee"
PORTAL_AT = (541, 152)


def island(width, seed=1):
    """A floating rock whose lawn is at its origin."""
    random, half = Random(seed), width / 2
    depth = min(width * 0.5, 70)
    keel = [(half * (1 - step / 5),
             depth * (1 - abs(1 - step / 5) ** 1.4) * (random.uniform(0.9, 1.1) if step % 2 else 0.72) + 6)
            for step in range(11)]
    facets = (polygon([(x + half / 6, 4), (keel[step - 1]), (x, y)], "#3a2c58", opacity=0.22)
              for step, (x, y) in enumerate(keel) if step % 2)
    vines = "".join(f"M{half * share:.0f} 6q-4 12 1 {random.randint(16, 34)}"
                    for share in (-0.8, -0.55, -0.1, 0.4, 0.72))
    return (polygon([(half, 0), *keel, (-half, 0)], linear("#c0a088", "#74688c")) + "".join(facets)
            + line(vines, "#4c9c64", 3) + ellipse(0, 3, half + 4, 11, "#4c9c64")
            + ellipse(0, -1, half + 3, 10, linear("#b8e488", "#7cc468")))


def far():
    heaps = scatter(5, 4, lambda random: sky.cumulus(random.random(), "#fff8ec", "#c8d4ec"), (390, 420), (1.3, 2),
                    (0, FAR_WIDTH))
    peaks = scatter(8, 7, lambda random: land.peak(random, "#94b0dc", "#f4e8dc", "#f4f8ff"), (450, 460), (0.55, 0.9),
                    (0, FAR_WIDTH))
    return (rect(0, 0, FAR_WIDTH, HORIZON, linear("#2a68bc", "#58a4e4", "#acdcf0", "#ffecc8"))
            + sky.rays(1040, 150, "#fff6d0", 800, 16, 0.11) + sky.sun(1040, 150, 46, "#fffdf0", "#fff0b8")
            + scatter(2, 6, sky.streak("#ffffff", 0.28), (40, 240), (0.5, 1.1), (0, FAR_WIDTH))
            + group(heaps, opacity=0.75) + peaks)


def _crowned(width, seed, *things):
    return island(width, seed) + "".join(group(markup, at=(x, 0), scale=size) for x, markup, size in things)


def middle():
    blossom, pine = flora.tree("#f8b0c8", "#ffffff"), flora.pine("#3c8c6c")
    towers = scatter(6, 11, lambda random: land.karst(random, "#6c9cbc", AIR, "#58a098"), (470, 480), (0.5, 0.85),
                     (0, MIDDLE_WIDTH))
    cascade = rect(18, 4, 10, 150, linear("#ffffff", "#c8f0ff", "#c8f0ff00"))
    isles = (group(_crowned(150, 2, (-14, masonry.sketched(masonry.pagoda(3)), 0.62), (44, blossom, 0.5)), cascade,
                   at=(262, 216), scale=0.8),
             group(_crowned(110, 3, (0, pine, 0.6)), at=(742, 262), scale=0.55),
             group(_crowned(150, 4, (12, masonry.sketched(masonry.hall(70, 1)), 0.8), (-48, pine, 0.5)), cascade,
                   at=(1074, 262), scale=0.62))
    fleet = (group(masonry.junk("#f4e4c8"), at=(x, y), scale=(-size, size))
             for x, y, size in ((360, 296, 0.26), (1120, 186, 0.2), (1190, 150, 0.15)))
    return (towers + hazed(AIR, 0.3, *isles, *fleet) + cloud_sea(4, 408, "#ffffff", "#cfdcf0", 46, MIDDLE_WIDTH)
            + hazed(AIR, 0.15, group(island(360, 5), at=LEGION.foot)))


def portal():
    """A gateway on a cloud, before a slowly turning well of stars."""
    arms = around(6, path("M0-12C34-36 70-8 62 66C92-10 48-74-8-34z", linear("#c890f8d0", "#6a3cd060")))
    stars = around(5, circle(0, -66, 2.4, "#ffffff"), circle(24, -40, 1.8, "#ffffff"))
    gate = (mirrored(rect(62, -18, 9, 66, "red"), rect(62, -22, 48, 8, "#235a78"), rect(100, -16, 8, 64, "red"),
                     group(masonry.roof(74, 16, masonry.GOLD_TILE), at=(90, -22)), rect(36, -40, 11, 90, "red"),
                     rect(40, -8, 26, 6, "gold"))
            + rect(-54, -44, 108, 10, "#235a78") + group(masonry.roof(142, 22, masonry.GOLD_TILE), at=(0, -44)))
    clouds = mirrored(group(lucky_cloud(), at=(112, 52), scale=0.8), group(lucky_cloud(), at=(44, 58), scale=0.85))
    rig = Skeleton().part("well", ellipse(0, 0, 190, 82, radial("#241458", (0.55, "#5c38b8e0"), "#8a64e800")),
                          (-190, -82, 380, 164))
    rig.bone("tilt").part("arms", arms + stars, (-92, -92, 184, 184), parent="tilt")
    rig.part("heart", circle(0, 0, 46, light("#f8e8ff")) + circle(0, 0, 20, "shine"), (-46, -46, 92, 92), at=(0, 6))
    rig.part("gate", inked(gate, width=2), (-132, -84, 264, 138)).part("clouds", clouds, (-180, 20, 360, 62))
    return rig.clip("stand", 9, hold("tilt", scale=(2, 0.8)), spin("arms", -1), pulse("heart", 0.2, 4),
                    drift("clouds", 5, 2))


def cranes():
    """They cross the sky from the right, about the height of the origin."""
    body = (line("M8 1l18 4M8 2l17 7", "#3a2c48", 1.2) + path("M-12 0q10-8 24 0q-10 8-24 0z", "#ffffff")
            + line("M-10 0q-8-1-14-4", "#ffffff", 2.6) + line("M-25-4l-6 1", "#e9b44c", 1.6)
            + circle(-24, -5, 1.6, "#e2543f"))
    wing = path("M-6 0q0-16 16-24q2 14-4 24z", "#ffffff") + path("M4-20l6-4q1 8-1 15z", "#3a2c48")
    rig, beats = Skeleton().bone("flock"), []
    for rank, place in enumerate(((0, 0), (52, -20), (66, 18), (118, 34))):
        rig.part(f"crane{rank}", body, (-34, -10, 64, 22), at=place, parent="flock")
        rig.part(f"wing{rank}", wing, (-8, -26, 22, 28), (0, 0), f"crane{rank}", at=place)
        beats += [pulse(f"wing{rank}", (0, 0.9), 30, rank * 0.3), bob(f"crane{rank}", 4, 6, rank * 0.2)]
    return rig.clip("stand", 36, beats, track("flock", key(0, x=740, y=24, ease="linear"), key(1, x=-820, y=-24)))


def edge_hint():
    """It points left; the game mirrors it for the other edge."""
    arrow = inked(path("M-26 0L2-28v15h20v26H2v15z", "yellow"))
    rig = Skeleton().part("glow", circle(0, 0, 48, "glow"), (-48, -48, 96, 96)).part("arrow", arrow, (-30, -32, 56, 64))
    return rig.clip("stand", 0.9, drift("arrow", 7), flicker("glow", 0.4))


def resources():
    yield "data/main/bg_sky.png", picture(FAR_WIDTH, HORIZON, far())
    yield "data/main/bg_hills.png", picture(MIDDLE_WIDTH, HORIZON - 80, group(middle(), at=(0, -80)))
    yield "data/main/endless", portal()
    yield "data/main/jxk", cranes()
    yield "data/main/edgeHint", edge_hint()
