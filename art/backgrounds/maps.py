"""The five campaign maps, the first three of which the expedition shares, and what stands on them.

The stops repeat the content's selectTaskPos and crusadePos tables, in screen coordinates with y up. Scenery keeps
clear of them. The campaign lays its road over the map; the expedition shows the map alone.
"""

import math
from dataclasses import dataclass
from random import Random

from backgrounds import flora, land, masonry, places
from backgrounds.masonry import sketched
from backgrounds.sky import HEIGHT, WIDTH, lucky_cloud, scatter
from kit.buttons import tab
from kit.captions import badge, caption, plaque, stamp
from lib.palette import INK, darker, lighter
from lib.picture import picture
from lib.svg import blur, clipped, ellipse, group, inked, line, linear, mirrored, path, polygon, radial, rect

LEFT, TOP, MAP_WIDTH, MAP_HEIGHT = 90, 200, 1110, 450
ACROSS = (LEFT, LEFT + MAP_WIDTH)
CLEARANCE = 62

CAMPAIGN_STOPS = (
    (240, 168, 260, 342, 406, 433, 510, 340, 560, 206, 702, 175, 772, 322, 903, 392, 1019, 312, 1082, 165),
    (265, 428, 241, 281, 334, 165, 431, 300, 566, 376, 622, 230, 783, 250, 910, 390, 1049, 320, 952, 180),
    (226, 351, 258, 200, 383, 303, 508, 415, 584, 277, 692, 157, 798, 242, 978, 174, 1057, 317, 911, 409),
    (250, 428, 290, 280, 406, 160, 479, 315, 583, 436, 689, 319, 655, 172, 829, 225, 926, 390, 1023, 245),
    (242, 267, 300, 418, 423, 327, 427, 172, 573, 226, 642, 408, 770, 324, 812, 177, 962, 226, 1005, 390),
)
EXPEDITION_STOPS = (
    (221, 166, 362, 389, 608, 218, 841, 418, 1095, 221),
    (207, 433, 317, 315, 593, 307, 870, 326, 1126, 399),
    (239, 344, 471, 197, 620, 413, 877, 341, 1106, 143),
)


@dataclass(frozen=True)
class Region:
    """`river` is the x of its spring and mouth. `plants` fill the open country; each landmark appears once."""

    ground: str
    rock: str
    water: str
    river: tuple
    plants: tuple
    landmarks: tuple
    snow: str = None


def _regions():
    cottage, tent, tower, pagoda = masonry.cottage(), masonry.tent(), masonry.watchtower(), masonry.pagoda(4)
    fort, palace = masonry.gatehouse(120, 1, masonry.SLATE_TILE), masonry.hall(130, 2, masonry.GOLD_TILE)
    return (
        Region("#94cc70", "#6c9c94", "#5cbce4", (650, 630),
               (flora.tree("#f8a4c0", "#fff4f8"), flora.tree("#4ca860"), flora.willow("#6cb858")),
               (cottage, pagoda, cottage, cottage, tent, cottage)),
        Region("#dcb860", "#a07868", "#58acd0", (720, 740),
               (flora.tree("#d8502c"), flora.tree("#ec9030"), flora.pine("#6c8c48")),
               (fort, tent, tower, tent, cottage, tent)),
        Region("#68b890", "#b06050", "#3c98d0", (380, 500),
               (flora.pine("#28785c"), flora.tree("#38946c"), flora.willow("#8cd074")),
               (pagoda, tower, cottage, fort, cottage, tent)),
        Region("#d4e4f4", "#7490c0", "#84c4ec", (790, 750),
               (flora.fir("#34687c", "#ffffff"), flora.fir("#48808c", "#ffffff"), flora.dead_tree("#5c6488")),
               (fort, tower, tent, fort, cottage, tower), "#ffffff"),
        Region("#7c5c7c", "#583c60", "#ff8a3c", (520, 510),
               (flora.dead_tree("#2c1c34"), flora.tree("#a04c94"), land.crag(Random(1), "#4c3858")),
               (palace, fort, pagoda, tower, palace, fort)),
    )


def _points(stops):
    return [(x, HEIGHT - y) for x, y in zip(stops[::2], stops[1::2])]


def _route(stops):
    """A smooth road through the stops."""
    points = [complex(*point) for point in _points(stops)]
    padded = [points[0], *points, points[-1]]
    curves = ((b + (c - a) / 6, c - (d - b) / 6, c) for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:]))
    road = f"M{points[0].real} {points[0].imag}" + "".join("C"
                                                           + " ".join(f"{point.real:.0f} {point.imag:.0f}"
                                                                      for point in curve)
                                                           for curve in curves)
    return _sheet(line(road, "#5a3122", 20, opacity=0.55), line(road, "#f8e8c0", 15),
                  line(road, "#c8563c", 4, stroke_dasharray="7 12"))


def _sheet(*markup):
    return picture(MAP_WIDTH, MAP_HEIGHT, group(*markup, at=(-LEFT, -TOP)))


def _course(region):
    """The river's middle and half its width, from the spring in the hills to the foot of the map."""
    spring, mouth = region.river
    return [(spring + (mouth - spring) * share + 46 * share ** 0.5 * math.sin(share * 9 + spring),
             TOP + 52 + (MAP_HEIGHT - 40) * share, 3 + 30 * share ** 0.6 + 4 * math.sin(share * 23))
            for share in (step / 60 for step in range(61))]


def _river(region):
    course = _course(region)

    def bed(margin, share, fill):
        banks = [[(x + side * (half * share + margin), y) for x, y, half in course] for side in (-1, 1)]
        return polygon(banks[0] + banks[1][::-1], fill)

    ripples = "".join(f"M{x + half * (step % 3 - 1.6) * 0.4:.0f} {y:.0f}q3-3 6 0t6 0"
                      for step, (x, y, half) in enumerate(course[10::4]))
    return (bed(7, 1, lighter(region.ground, 0.45)) + bed(0, 1, region.water)
            + bed(0, 0.55, lighter(region.water, 0.18)) + line(ripples, "#ffffff", 1.6, opacity=0.7))


def _scenery(region, stops, random):
    """Landmarks, then hills, then woods, wherever there is still room."""
    taken = [(*point, CLEARANCE) for point in stops] + _course(region)
    things = []

    def place(markup, scale, radius):
        for _ in range(60):
            x = random.uniform(ACROSS[0] + radius, ACROSS[1] - radius)
            y = random.uniform(TOP + 84, TOP + MAP_HEIGHT - radius / 2)
            if all(math.hypot(x - other_x, y - radius - other_y) > room + radius for other_x, other_y, room in taken):
                taken.append((x, y - radius, radius * 0.7))
                shadow = ellipse(3, 0, radius, radius * 0.25, INK, opacity=0.16)
                things.append((y, group(shadow, group(markup, scale=scale), at=(x, y))))
                return

    for landmark in region.landmarks:
        place(sketched(landmark), 0.52, 30)
    for _ in range(7):
        place(land.peak(random, region.rock, darker(region.ground, 0.1), region.snow), 0.27, 38)
    for _ in range(95):
        place(random.choice(region.plants), random.uniform(0.32, 0.46), 14)
    return "".join(markup for _, markup in sorted(things))


def _map(region, stops, seed):
    patch = ellipse(0, 0, 90, 26, lighter(region.ground, 0.4), opacity=0.22)
    ground = (rect(LEFT, TOP, MAP_WIDTH, MAP_HEIGHT, linear(lighter(region.ground, 0.25), darker(region.ground, 0.14)))
              + scatter(seed, 22, patch, (TOP + 80, TOP + MAP_HEIGHT), (0.5, 1.4), ACROSS))
    ridge = scatter(seed, 15, lambda random: land.peak(random, region.rock, lighter(region.ground, 0.2), region.snow),
                    (TOP + 56, TOP + 72), (0.24, 0.34), ACROSS)
    clouds = (group(lucky_cloud(), at=(x, TOP + y), scale=size, opacity=0.92)
              for x, y,
              size in ((120, 436, 1.2), (190, 452, 0.9), (1150, 446, (-1.1, 1.1)), (1170, 24, 0.9), (116, 20, 0.8)))
    area = LEFT + 4, TOP + 4, MAP_WIDTH - 8, MAP_HEIGHT - 8
    rim = (rect(*area, radius=18, stroke=color, stroke_width=width) for color, width in ((INK, 8), ("#e9b44c", 4)))
    return _sheet(clipped(rect(*area, "#000", 18), ground, ridge, _river(region), _scenery(region, stops, Random(seed)),
                          *clouds),
                  *rim)


def _strongholds():
    """The expedition's stops, each standing on its origin."""
    tent, cottage = masonry.tent(), masonry.cottage(masonry.BLUE_TILE, 50)
    side_tower = group(masonry.gatehouse(46, 1, masonry.JADE_TILE, height=46), at=(50, 0), scale=0.8)
    cliff = path("M30 0l6-70 18-26 16 30 4 66z", linear("#c0a088", "#74688c"))
    return {
        "camp": group(masonry.banner("blue", "魏", 104),
                      at=(14, -8)) + group(tent, at=(-12, -8)) + mirrored(group(masonry.palisade(36), at=(50, 0))),
        "villages": group(masonry.hall(54, 2, masonry.SLATE_TILE, masonry.PLASTER, 30),
                          at=(0, -18)) + mirrored(group(cottage, at=(36, 0), scale=0.8)),
        "city": masonry.gatehouse(96, 2, masonry.GOLD_TILE, height=36) + mirrored(side_tower),
        "pass": mirrored(cliff) + masonry.gatehouse(84, 1, "#d0503c", height=56),
    }


def _expedition_backdrop():
    scene = places.autumn_plain()
    layers = (group(scene[name].body, at=(0, HEIGHT - scene[name].height))
              for name in ("bg.jpg", "layer02.png", "layer01.png"))
    soft = group(clipped(rect(-30, -30, WIDTH + 60, HEIGHT + 60, "#000"), group(*layers, at=(-24, -14), scale=1.04)),
                 filter=blur(3))
    return picture(WIDTH, HEIGHT, rect(0, 0, WIDTH, HEIGHT, "#503040"), soft,
                   rect(0, 0, WIDTH, HEIGHT, radial("#30183870", "#180c24d0", r=0.75)))


def resources():
    for index, region in enumerate(_regions()):
        shared = EXPEDITION_STOPS[index] if index < len(EXPEDITION_STOPS) else ()
        yield f"data/select/map{index + 1}.png", _map(region, _points(CAMPAIGN_STOPS[index] + shared), index)
        yield f"data/select/route{index + 1}.png", _route(CAMPAIGN_STOPS[index])
    # The expedition's page titles: the leg of the march that a page shows.
    for page, name in enumerate(("第一程", "第二程", "第三程"), 1):
        yield f"data/expedition/title_{page}.png", caption(name, 26)
    for name, drawing in _strongholds().items():
        ground = ellipse(0, -2, 78, 13, INK, opacity=0.3)
        yield f"data/army/build/{name}.png", picture(144, 144, ground, inked(drawing, width=2.2),
                                                     view=(-86, -156, 172, 172))
    yield "data/main/expedition_bg.jpg", _expedition_backdrop()
    yield "data/select/eliteTag.png", badge("精英", "red", 24)
    # A stage whose timed chests are all taken.
    yield "data/select/received.png", stamp("已领取", "red", 18, tilt=20)
    # A chapter's title, by its place in its group, as its map is.
    for page, name in enumerate(("第一关", "第二关", "第三关", "第四关", "第五关"), 1):
        yield f"data/select/title{page}.png", plaque(name)
    # The player's level and a stage's level, each followed by its number in digits.
    yield "data/select/lv.png", caption("Lv.", 34)
    yield "data/select/stageLv.png", badge("Lv.", "blue", 16)
    yield "data/select/unlockLv.png", caption("解锁", 16, "red")
    for group, name in enumerate(("第一章", "第二章"), 1):
        yield f"data/select/group{group}.png", tab(name, False, 150, 56)
        yield f"data/select/group{group}_on.png", tab(name, True, 150, 56)
