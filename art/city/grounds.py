"""The near layer of the city without its buildings, and the menu backdrop made from the whole view."""

from random import Random

from backgrounds import flora, land, masonry
from backgrounds.masonry import sketched
from backgrounds.sky import HEIGHT, WIDTH, hazed, lucky_cloud, scatter
from city import heavens
from city.sites import NEAR
from lib.picture import picture
from lib.svg import blur, circle, clipped, ellipse, group, line, linear, path, polygon, radial, rect

LEFT, RIGHT, TOP = -56, 1908, 180
SPAN = (LEFT, RIGHT)
WALL_FOOT = 452
PAVING, KERB = "#f0e0bc", "#c4a478"

HIGH_STREET = ("M-60 600C80 610 200 600 300 560S420 508 520 512S760 516 860 500S1100 520 1180 570"
               "S1420 520 1520 528S1800 560 1920 520")
LOW_STREET = "M300 560C340 640 400 690 513 690S900 690 1014 704S1300 690 1446 682S1700 706 1920 694"
LANES = "M472 470v40M858 452v48M1180 570C1130 610 1150 660 1190 696M1649 510v26"
RIVER = ("M596 446C570 480 612 500 600 540S584 600 598 640S586 700 574 724"
         "H684C664 690 650 660 654 630S660 560 650 530S690 480 664 446z")

BLOSSOM, GREEN, MAPLE = flora.tree("#f8a4c0", "#fff4f8"), flora.tree("#58b068"), flora.tree("#f0923c")
PINE, WILLOW = flora.pine("#388c68"), flora.willow("#84c868")


def _placed(*things):
    """Each (x, y, markup, scale) with its shadow, the farthest first."""
    return "".join(group(ellipse(4, 0, 34, 7, "#28504c", opacity=0.2), markup, at=(x, y), scale=scale)
                   for x, y, markup, scale in sorted(things, key=lambda thing: thing[1]))


def _cliff(x, width, height, seed):
    column = land.pillar(Random(seed), "#b8a498", "#8ca8a8", "#48a070", 120, 120 * height / width)
    return group(column, at=(x, WALL_FOOT), scale=width / 120)


def _waterfall():
    threads = "".join(line(f"M{x} {300 + x * 7 % 40}v150", "#ffffff", 2.5, stroke_dasharray=f"{20 + x % 17} 16",
                           opacity=0.8)
                      for x in range(612, 652, 7))
    foam = "".join(circle(600 + step * 10, 452 - step % 2 * 5, 11, "#ffffff", opacity=0.9) for step in range(7))
    return (_cliff(630, 110, 148, 5) + _cliff(584, 76, 128, 3) + _cliff(680, 84, 112, 4)
            + path("M608 306q22-8 44 0l6 148h-56z", linear("#a8e8f8", "#58b8e4", "#d8f8ff")) + threads + foam)


def _skyline():
    """What shows above the wall: cliffs, the palace and the roofs of the town."""
    def house(random):
        tile = random.choice((masonry.SLATE_TILE, masonry.BLUE_TILE, masonry.JADE_TILE))
        return sketched(masonry.hall(random.choice((70, 96)), random.choice((1, 2)), tile, masonry.PLASTER))

    palace = sketched(group(masonry.hall(70, 2, masonry.GOLD_TILE), at=(-104, 0)),
                      group(masonry.hall(70, 2, masonry.GOLD_TILE), at=(104, 0)),
                      masonry.hall(170, 3, masonry.GOLD_TILE, height=46))
    grove = scatter(3, 44, lambda random: random.choice((GREEN, GREEN, BLOSSOM, PINE)), (418, 432), (0.45, 0.7), SPAN)
    landmarks = (_cliff(30, 130, 190, 1), _cliff(150, 110, 120, 2), _cliff(1890, 100, 96, 6),
                 group(palace, at=(1086, 424), scale=0.7),
                 group(sketched(masonry.pagoda(4)), at=(1770, 436), scale=0.62),
                 group(sketched(masonry.pagoda(4)), at=(330, 430), scale=0.7))
    return hazed(heavens.AIR, 0.26, *landmarks, scatter(7, 20, house, (424, 432), (0.5, 0.66), SPAN), grove)


def _wall():
    towers = (group(masonry.gatehouse(70, 1, masonry.SLATE_TILE, "#d0c8c4", 52), at=(x, WALL_FOOT + 2), scale=0.8)
              for x in (70, 330, 1086, 1450, 1830))
    return hazed(heavens.AIR, 0.14,
                 sketched(group(masonry.rampart(RIGHT - LEFT + 20, 30, "#d0c8c4"), at=((LEFT + RIGHT) / 2, WALL_FOOT)),
                          *towers))


def _dock_rock():
    x, y = NEAR["lfh"].foot
    rock = (polygon([(-112, -6), (112, -6), (128, 34), (120, 62), (-122, 62), (-128, 26)], linear("#c8b4a0", "#8c8490"))
            + line("M-92 8l-8 30 10 20M-52 14l6 40M60 10l-8 26 8 22M98 8l8 40", "#5c5470", 2, opacity=0.3)
            + ellipse(0, -4, 118, 13, linear("#b8e488", "#6cb864")))
    stairs = path("M-18 0h36l12 68h-60z", PAVING) + line("".join(f"M{-18 - step * 1.4} {step * 8}h{36 + step * 2.8}"
                                                                 for step in range(1, 9)),
                                                         KERB, 2)
    shrubs = (group(flora.bush("#58b068"), at=(across, 68), scale=size)
              for across, size in ((-118, 0.8), (-84, 0.6), (-50, 0.7), (50, 0.7), (88, 0.55), (120, 0.8)))
    return group(rock, stairs, *shrubs, at=(x, y))


def _streets():
    streets = HIGH_STREET + LOW_STREET + LANES
    squares = [(site.foot[0], site.foot[1] - 4, (site.area[1] - site.area[0]) * 0.62)
               for name, site in NEAR.items() if name not in ("lfh", "beifa")]
    return (line(streets, KERB, 36) + "".join(ellipse(x, y + 2, half + 3, 27, KERB) for x, y, half in squares)
            + line(streets, PAVING, 30)
            + line(streets, KERB, 22, stroke_dasharray="1.5 20", stroke_linecap="butt", opacity=0.5)
            + "".join(ellipse(x, y, half, 24, PAVING) + ellipse(x + 6, y, half * 0.88, 14, "#5c4858", opacity=0.2)
                      for x, y, half in squares))


def _lawn():
    def tuft(random):
        if random.random() < 0.5:
            return line("M-5 0l-2-6M0 0v-8M5 0l2-6", "#3c8c54", 1.6, opacity=0.6)
        color = random.choice(("#ffffff", "#ffe36b", "#ffc0d8"))
        return circle(0, 0, 2.2, color) + circle(8, 3, 1.8, color) + circle(-6, 4, 1.6, color)

    patches = scatter(2, 26, ellipse(0, 0, 70, 13, "#d8f098", opacity=0.22), (470, 710), (0.6, 1.4), SPAN)
    return (rect(LEFT, WALL_FOOT - 4, RIGHT - LEFT, HEIGHT,
                 linear("#a8d880", (0.18, "#74bc64"), (0.4, "#48985c"), "#48985c"))
            + patches + scatter(4, 220, tuft, (464, 716), (0.8, 1.3), SPAN))


def _waters():
    pond = "M1598 612c0-34 60-40 96-30s36 50 4 66s-100 6-100-36z"
    surface = linear("#8cdcf0", "#3c98d0")
    ripples = land.water(3, 440, "#8cdcf000", "#8cdcf000", "#ffffff", RIGHT)
    lilies = (group(flora.lotus(step % 2 == 0), at=place, scale=0.8)
              for step,
              place in enumerate(((1630, 612), (1656, 632), (1688, 604), (1664, 594), (1694, 630), (630, 606),
                                  (616, 634))))
    bridges = sketched(group(masonry.bridge(112), at=(626, 526), scale=0.9), group(masonry.bridge(112), at=(626, 704)))
    return (path(RIVER, surface, stroke="#c8c0b0", stroke_width=6)
            + path(pond, surface, stroke="#c8c0b0", stroke_width=6)
            + clipped(path(RIVER + pond, "#000"), ripples, group(ripples, at=(30, 7))) + "".join(lilies) + bridges)


def _citizen(robe):
    return sketched(path("M-7 0l2-15h10l2 15z", robe), circle(0, -21, 7.5, "#ffd9b3"),
                    path("M-8-22a8 8 0 0 1 16 0q-8-4-16 0z", "#3a2c48"), circle(0, -31, 3, "#3a2c48"),
                    circle(-3, -20, 0.9, "#241a2b"), circle(3, -20, 0.9, "#241a2b"))


def _gardens():
    cottage, inn = sketched(masonry.cottage()), sketched(masonry.hall(84, 2, masonry.SLATE_TILE, masonry.PLASTER, 32))
    lamp = sketched(masonry.pole(58), line("M0-52h14", masonry.TIMBER, 3, stroke_opacity=1),
                    group(masonry.lantern(), at=(14, -52), scale=0.8))
    rock, shrub = land.crag(Random(2), "#a8a4b0"), flora.bush("#48a060")
    scenery = _placed((20, 540, inn, 0.8), (84, 500, BLOSSOM, 0.7), (-24, 560, GREEN, 0.8), (322, 506, cottage, 0.72),
                      (366, 484, BLOSSOM, 0.62), (96, 566, rock, 0.45), (704, 490, WILLOW, 0.72),
                      (750, 480, BLOSSOM, 0.55), (1000, 478, MAPLE, 0.6), (1124, 500, cottage, 0.7),
                      (1168, 478, BLOSSOM, 0.6), (1384, 496, inn, 0.68), (1462, 490, BLOSSOM, 0.66),
                      (1522, 492, cottage, 0.66), (1346, 480, PINE, 0.6), (1776, 496, MAPLE, 0.7),
                      (1860, 500, cottage, 0.75), (170, 690, inn, 0.92), (74, 700, BLOSSOM, 1),
                      (262, 676, cottage, 0.8), (312, 722, GREEN, 0.85), (398, 610, BLOSSOM, 0.8),
                      (900, 610, BLOSSOM, 0.9), (884, 646, rock, 0.4), (1112, 610, PINE, 0.8),
                      (1244, 668, BLOSSOM, 0.85), (1206, 654, rock, 0.42), (1600, 584, WILLOW, 0.66),
                      (1886, 660, BLOSSOM, 0.95),
                      *((x, y, lamp, 0.8)
                        for x,
                        y in ((286, 590), (420, 672), (912, 682), (1108, 688), (1300, 690), (1690, 682), (748, 512))))
    people = "".join(group(_citizen(robe), at=(x, y))
                     for x, y,
                     robe in ((352, 540, "blue"), (372, 534, "pink"), (902, 508, "red"), (1150, 640, "jade"),
                              (1168, 652, "yellow"), (1630, 704, "purple"), (110, 610, "orange"), (880, 702, "blue"),
                              (370, 664, "red"), (1760, 552, "blue")))
    return scenery + people + scatter(8, 26, shrub, (726, 734), (0.7, 1.1), SPAN)


def grounds():
    x, y = NEAR["beifa"].foot
    outpost = group(heavens.island(206, 7), group(PINE, at=(-92, 0), scale=0.45), at=(x, y))
    return _skyline() + _wall() + _lawn() + outpost + _streets() + _waters() + _waterfall() + _dock_rock() + _gardens()


def dock_clouds():
    """Wisps at the foot of the dockyard, drawn over it."""
    return picture(320, 150, group(lucky_cloud(), at=(52, 130), scale=(-0.5, 0.5)),
                   group(lucky_cloud(), at=(278, 136), scale=0.5))


def menu_backdrop():
    """The city out of focus at dusk, so that panels stand out against it."""
    standing = (group(site.drawing(), at=site.foot) for site in NEAR.values())
    view = heavens.far() + heavens.middle() + grounds() + "".join(standing)
    screen = rect(-30, -30, WIDTH + 60, HEIGHT + 60, "#000")
    soft = group(clipped(screen, group(view, at=(-24, -20), scale=1.04)), filter=blur(7))
    return picture(WIDTH, HEIGHT, rect(0, 0, WIDTH, HEIGHT, "#4c6c9c"), soft,
                   rect(0, 0, WIDTH, HEIGHT, linear("#1c1c50a8", "#40204c98")),
                   rect(0, 0, WIDTH, HEIGHT, radial((0.5, "#140c2400"), "#140c2490", r=0.75)))


def resources():
    yield "data/main/bg_m.png", picture(RIGHT - LEFT, HEIGHT - TOP, group(grounds(), at=(-LEFT, -TOP)))
    yield "data/main/bg_f.png", dock_clouds()
    yield "data/main/blear_bg.jpg", menu_backdrop()
