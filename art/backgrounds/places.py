"""The battle backgrounds. A place returns its pictures by file name; bg.jpg is the sky, layer01 the nearest layer."""

from random import Random

from backgrounds import flora, land, masonry, sky
from backgrounds.land import hills, skyline, standing, wooded
from backgrounds.masonry import sketched
from backgrounds.sky import WIDTH, backdrop, cloud_picture, cloud_sea, hazed, layer, mist, scatter
from effects.shapes import flame
from lib.palette import mix
from lib.picture import picture
from lib.svg import circle, clipped, ellipse, group, light, line, linear, path, polygon, rect


def _peaks(seed, count, y, color, air, scale=(0.7, 1.1), snow=None):
    return (scatter(seed, count, lambda random: land.peak(random, color, air, snow), (y, y + 12), scale)
            + rect(-1, y - 1, WIDTH + 2, 720, air))


def _karsts(seed, count, y, color, air, scale, green=None):
    return scatter(seed, count, lambda random: land.karst(random, color, air, green), (y, y + 6), scale)


def _streaks(seed, color, y=(50, 300), opacity=0.25):
    return scatter(seed, 6, sky.streak(color, opacity), y, (0.5, 1.2))


def _heaps(seed, count, y, top, shade, scale=(1.2, 2.2), opacity=0.6):
    heaps = scatter(seed, count, lambda random: sky.cumulus(random.random(), top, shade), (y, y + 30), scale)
    return group(heaps, opacity=opacity)


def cloud_tops():
    """Sunset above the clouds."""
    summits = scatter(4, 4, lambda random: land.karst(random, "#6c5c98", "#e8a0a0", "#4c4a80"), (600, 600), (0.6, 1))
    temple = hazed("#6c5c98", 0.6, group(masonry.pagoda(4), at=(640, 392), scale=0.5))
    rock = group(land.pillar(Random(2), "#6c5c98", "#e8a0a0", "#4c4a80", 120, 210), at=(640, 600))
    return {
        "bg.jpg": backdrop(("#1f2c60", "#54509a", "#d87c8c", "#ffc890", "#ffd8a8"), sky.stars(1, 50, 170),
                           sky.rays(880, 430, "#ffe0a8"), sky.sun(880, 430, 70, "#fff3d2", "#ffc478"),
                           _streaks(2, "#ffc0b0"), _heaps(3, 4, 520, "#ffcfae", "#c0809c", opacity=0.5),
                           cloud_sea(5, 520, "#ffe2bc", "#e8a0a0", 40)),
        "layer03.png": layer(310, group(summits, temple, rock, at=(0, 120))),
        "layer02.png": layer(190, cloud_sea(6, 556, "#ffd6b8", "#c888a4", 56)),
        "layer01.png": layer(84, cloud_sea(8, 640, "#e8a8b0", "#7c649c", 74)),
    }


def peach_river():
    """A spring morning among limestone towers."""
    bank, shore = skyline(3, 628, 16), skyline(9, 688, 18)
    village = [(210, masonry.cottage(), 0.6), (268, masonry.cottage(), 0.5), (700, masonry.pagoda(), 0.55),
               (1040, masonry.cottage(), 0.6)]

    def orchard(random):
        return random.choice((flora.tree("#f4a0bc", "#fff0f4"), flora.tree("#f4a0bc", "#fff0f4"), flora.tree("#54a870"),
                              flora.willow("#7cc070")))

    return {"bg.jpg": backdrop(("#2f74c0", "#62aade", "#b4e0ea", "#f4f4d8", "#f4f4d8"),
                               sky.sun(960, 150, 42, "#fffbe8", "#fff2c0"), _streaks(1, "#ffffff"),
                               _heaps(2, 3, 470, "#ffffff", "#bcdcf0"),
                               _karsts(3, 12, 590, "#86b4d0", "#d8eee4", (0.55, 1.1)), mist(590, 70, "#e4f4e4", "ff"),
                               land.water(4, 596, "#c4e8e0", "#4aa4b8", "#ffffff")),
            "layer02.png": layer(370, _karsts(7, 6, 632, "#5c98a0", "#b0dccc", (0.6, 1.02), "#3f8c78"),
                                 clipped(rect(-9, 0, WIDTH + 18, 652, "#000"),
                                         hills(bank, "#8cc88c", "#58a488", "#c0e4a4")),
                                 hazed("#b0dccc", 0.35, wooded(1, bank, 26, orchard, (0.25, 0.42), 10),
                                       sketched(standing(bank, village, 10)),
                                       group(sketched(masonry.junk("#f0e0c0")), at=(480, 672), scale=0.4))),
            "layer01.png": layer(140, hills(shore, "#4c9c68", "#286858", "#8cd078"),
                                 wooded(5, shore, 13, orchard, (0.6, 1))),
            "layer03.png": cloud_picture(1, 220, "#ffffff", "#c4def4", 0.7),
            "layer04.png": cloud_picture(2, 300, "#ffffff", "#c4def4", 0.7), }


def _burning_junk(random):
    fires = (group(flame(), at=(x, -24), scale=random.uniform(0.6, 1.3), stroke="none") for x in (-60, -22, 30, 70))
    return (ellipse(0, -40, 190, 130, "fire", opacity=0.7) + land.reflection(0, 4, "#ff9a48", 60)
            + group(hazed("#2a1020", 0.62, masonry.junk()), *fires, rotate=random.uniform(-7, 7)))


def red_cliffs():
    """The fleet burns on the river at night."""
    cliffs = scatter(3, 15, lambda random: land.pillar(random, "#5c2034", "#d85c38", "#301428", 130, 300), (566, 566),
                     (0.4, 1))
    sparks = scatter(2, 9, rect(-90, 0, 180, 3, linear("#ffb060c0", "#ff603000", across=True), 1.5), (664, 716),
                     (0.5, 1.4))
    return {
        "bg.jpg": backdrop(("#150f2c", "#3c1838", "#8c2c38", "#f07838", "#f07838"), sky.stars(3, 40, 200),
                           sky.moon(330, 150, 44, "#ffd8b0", "#b04848"), _heaps(5, 4, 420, "#4a1c34", "#b4442f"),
                           hazed("#8c2c38", 0.3, cliffs), mist(560, 60, "#ff8c40", "a0"),
                           land.water(1, 560, "#b44830", "#241430", "#ffb060")),
        "layer03.png": layer(220, hazed("#b44830", 0.3, scatter(4, 8, _burning_junk, (574, 592), (0.3, 0.45)))),
        "layer02.png": layer(250, scatter(6, 3, _burning_junk, (650, 668), (0.8, 1)),
                             land.waves(682, "#40204a", "#ff9a58")),
        "layer01.png": layer(60, sparks),
        "layer04.png": cloud_picture(3, 240, "#3c2038", "#8c3434", 0.55),
        "layer05.png": cloud_picture(4, 320, "#3c2038", "#8c3434", 0.55),
    }


def _long_wall(horizon, color, towers, tile, haze):
    """A frontier wall that follows the ground, as layer items: each is repeated whole before the next is drawn, so
    that the copies beside the picture cannot cover its shade. The shade is opaque, because copies overlap at the ends."""
    top = "M" + "L".join(f"{x} {horizon(x) - 8:.1f}" for x in range(0, WIDTH + 1, 8))
    merlons = (rect(x, horizon(x + 4) - 28, 9, 12, color) for x in range(0, WIDTH, 16))
    tower = sketched(masonry.gatehouse(84, 1, tile, color, 70))
    items = (line(top, color, 26) + "".join(merlons), group(line(top, mix(color, "#3a2c48", 0.18), 9), at=(0, 9)),
             standing(horizon, [(x, tower, 0.72) for x in towers], 12))
    return [group(hazed(*haze, item), at=(0, 20)) for item in items]


def desert():
    """Noon on the dunes of the western frontier."""
    ridge, near = skyline(5, 600, 44), skyline(2, 676, 20)
    mesas = scatter(8, 6, lambda random: land.peak(random, "#c89078", "#f4d0a0", None, 520, 190), (560, 560),
                    (0.6, 1.1))
    return {"bg.jpg": backdrop(("#2c6c9c", "#6ca4b4", "#e8cc9c", "#f8d8a0", "#f4d0a0"),
                               sky.sun(760, 190, 54, "#fffbe0", "#ffe4a0"), sky.rays(760, 190, "#fff0c0", opacity=0.1),
                               _streaks(7, "#fff0d8"), mesas, rect(-1, 559, WIDTH + 2, 170, "#f4d0a0")),
            "layer03.png": layer(208, *_long_wall(ridge, "#b8865c", (180, 620, 1010), "#8a5a44", ("#f0c898", 0.35)),
                                 group(hills(ridge, "#e0ac74", "#ecc48c", "#f8dca8"), at=(0, 20))),
            "layer02.png": layer(150, scatter(3, 4, land.dune("#f4c070", "#c07c4c"), (690, 712), (0.75, 1))),
            "layer01.png": layer(150, hills(near, "#c8844c", "#8c5038", "#eab068"),
                                 wooded(4, near, 6, lambda random: land.crag(random, "#9c6044"), (0.4, 0.9)),
                                 wooded(6, near, 4, lambda _: flora.dead_tree("#5c3428"), (0.6, 0.95)),
                                 standing(near, [(420, group(sketched(masonry.banner("#b8503c")), rotate=12), 0.9)])),
            "layer05.png": cloud_picture(5, 230, "#fff6e0", "#ecc8a0", 0.5), }


def _stone_stack(seed, width, height, depth, shrine=""):
    """A lone column as a picture of its own; `depth` (0 to 1) is how far off it stands."""
    column = land.pillar(Random(seed), "#8c8470", "#6c9490", "#2f6c54", width, height)
    crown = group(sketched(shrine), at=(0, -height), scale=width / 170)
    total = height + width * (0.95 if shrine else 0.6)
    return picture(width * 1.5, total, group(hazed("#a8ccc0", depth, column, crown), at=(width * 0.75, total)))


def stone_forest():
    """Sandstone columns in the mist after rain."""
    def column(random):
        return land.pillar(random, "#84aca8", "#cfe4d4", "#78a49c", 90, 330)

    canopy = skyline(4, 700, 14)
    return {
        "bg.jpg": backdrop(("#28586c", "#54908f", "#a8ccb8", "#dcecd4", "#cfe4d4"),
                           sky.sun(420, 130, 36, "#f8fce4", "#e0f0c0"), sky.rays(420, 130, "#f4fcd8"),
                           _streaks(4, "#d8ece0"), group(scatter(1, 13, column, (640, 650), (0.5, 1.1)), opacity=0.7),
                           cloud_sea(3, 590, "#f0f8e8", "#b4d4c8", 54)),
        "layer07.png": _stone_stack(1, 110, 400, 0.62),
        "layer06.png": _stone_stack(2, 120, 330, 0.5, masonry.pagoda(3)),
        "layer05.png": _stone_stack(3, 130, 290, 0.4),
        "layer04.png": _stone_stack(4, 110, 230, 0.34),
        "layer03.png": _stone_stack(5, 170, 150, 0.14, masonry.hall(90, 1)),
        "layer02.png": _stone_stack(6, 140, 200, 0.22),
        "layer01.png": layer(120, hills(canopy, "#2c6450", "#1c4440"),
                             wooded(2, canopy, 22, lambda random: random.choice((flora.pine, flora.tree))("#2f7458"),
                                    (0.55, 0.95))),
    }


def moon_lake():
    """A bamboo shore under the full moon."""
    shore = skyline(6, 700, 10)
    isle = (path("M-170 0q50-34 170-30t170 30z", linear("#285870", "#183450")) + land.reflection(0, 2, "#ffcf80", 60)
            + circle(0, -60, 110, "glow", opacity=0.35)
            + hazed("#1c3c64", 0.42, group(flora.willow("#4c9c88"), at=(-104, -14), scale=0.9),
                    group(flora.tree("#3c8478"), at=(108, -12), scale=0.7),
                    group(sketched(masonry.hall(84, 2, masonry.BLUE_TILE)), at=(0, -26))))
    crossing = hazed("#1c3c64", 0.55, group(masonry.bridge(200), at=(470, 640), scale=0.8),
                     group(masonry.junk("#e8d8b8"), at=(1090, 662), scale=0.45))
    groves = (scatter(seed, 7, lambda random: flora.bamboo(random, "#123c44"), (720, 730), (0.6, 1.05), (x, x + 210))
              for seed, x in ((1, 80), (2, 760)))
    return {"bg.jpg": backdrop(("#0c1438", "#1c3468", "#38689c", "#78b0c0", "#78b0c0"), sky.stars(5, 130, 400),
                               sky.moon(860, 200, 78), _streaks(9, "#9cc0e8", (140, 340), 0.2),
                               _peaks(2, 6, 570, "#34588c", "#6098b4", (0.5, 0.9)),
                               land.water(2, 570, "#4c88ac", "#142c54", "#c8e8f8"),
                               land.reflection(860, 570, "#f6f3d8", 150)),
            "layer02.png": layer(230, crossing, group(isle, at=(270, 646), scale=0.85),
                                 group(isle, at=(640, 644), scale=0.6)),
            "layer01.png": layer(240, hazed("#143450", 0.4, scatter(3, 14, flora.lotus(), (676, 696), (0.7, 1.2))),
                                 hills(shore, "#143c48", "#0c2434", "#2c6c74"), *groves,
                                 wooded(3, shore, 12, lambda _: flora.reeds("#1c5058", "#6c9ca8"))),
            }


def autumn_plain():
    """An army camps among maples in the late afternoon."""
    plain, near = skyline(8, 612, 26), skyline(1, 690, 18)
    tent, tower = masonry.tent(), masonry.watchtower()
    camp = [(120, tower, 0.7), (200, tent, 0.7), (276, tent, 0.85), (340, masonry.banner("red", "汉"), 0.8),
            (400, tent, 0.65), (820, tent, 0.7), (880, masonry.banner("jade"), 0.7), (950, tent, 0.8),
            (1030, tower, 0.65)]

    def maple(random):
        return flora.tree(random.choice(("#d8502c", "#e8882c", "#b83830", "#e8b03c")))

    geese = (group(line("M-9-3q6-2 9 3q3-5 9-3", "#5c4460", 2), at=(420 + abs(rank) * 26, 190 + rank * 13))
             for rank in range(-3, 5))
    return {"bg.jpg": backdrop(("#3c5488", "#8c84a4", "#f0b480", "#ffdc98", "#f0c490"),
                               sky.sun(930, 380, 60, "#fff4cc", "#ffcc70"), _streaks(6, "#ffd8b0", opacity=0.35),
                               *geese, _peaks(5, 5, 560, "#9c7c94", "#f0c490", (0.6, 1)),
                               hills(skyline(2, 560, 26), "#d09c70", "#f0c490")),
            "layer02.png": layer(176,
                                 hazed("#f0c490", 0.28, hills(plain, "#c89444", "#98602c", "#f0cc6c"),
                                       wooded(2, plain, 24, maple, (0.3, 0.5), 8),
                                       sketched(standing(plain, camp, 34)))),
            "layer01.png": layer(126, hills(near, "#844828", "#502c28", "#c88438"),
                                 wooded(7, near, 9, maple, (0.7, 1.1)),
                                 wooded(8, near, 16, lambda _: flora.reeds("#a8743c", "#f4dca8"), (0.5, 0.9))),
            }


def capital():
    """The roofs of the imperial city as the lamps are lit."""
    def palace(random):
        tile = random.choice((masonry.GOLD_TILE, masonry.GOLD_TILE, masonry.JADE_TILE))
        return random.choice((masonry.hall(150, 2, tile), masonry.hall(110, 3, tile), masonry.pagoda(6, tile)))

    wall = group(masonry.rampart(WIDTH + 40, 54, "#9c7c84", 0), at=(640, 712))
    gates = (group(masonry.gatehouse(190, 2, masonry.GOLD_TILE, "#9c7c84", 76), at=(x, 712)) for x in (320, 960))
    lamps = (group(circle(0, 15, 30, "glow", opacity=0.6), masonry.lantern(), at=(x, 664))
             for x in range(40, WIDTH, 80))
    roofs = scatter(2, 9, lambda random: masonry.hall(random.choice((90, 120)), 1, masonry.SLATE_TILE), (738, 756),
                    (1, 1.25))
    return {"bg.jpg": backdrop(("#1c1848", "#4c3080", "#b0588c", "#ffa878", "#ffa878"), sky.stars(7, 80, 260),
                               sky.moon(980, 140, 36, "#fff0d8", "#b080c8"), _streaks(3, "#f0a0b8", (180, 400)),
                               _peaks(9, 5, 610, "#74488c", "#e08c88", (0.6, 1)),
                               hazed("#b06c90", 0.78, scatter(4, 13, palace, (620, 640), (0.45, 0.8))),
                               mist(650, 60, "#f09c84")),
            "layer02.png": layer(246, hazed("#8c4c84", 0.5, sketched(scatter(6, 7, palace, (672, 680), (0.7, 0.95)))),
                                 hazed("#5c3470", 0.32, clipped(rect(-1, 0, WIDTH + 2, 720, "#000"), wall),
                                       sketched(*gates)),
                                 *lamps),
            "layer01.png": layer(90, hazed("#241840", 0.5, rect(-1, 702, WIDTH + 2, 20, "#3c3050"), sketched(roofs))), }


def _volcano(x, y, scale):
    cone = path("M-340 0C-180-60-100-170-56-270l30 10 26-8 28 8 28-10C100-170 180-60 340 0z",
                linear("#3c2030", "#a03828"))
    flank = path("M56-270C100-170 180-60 340 0H60Q70-140 20-262z", linear("#1c102080", "#1c102000"))
    flows = "M-26-260q-6 50-34 84t-40 110M4-264q10 60-6 100t18 130M34-260q14 60 50 100t40 90M-2-164q-24 40-30 90"
    smoke = (circle(step * step * 2.4, -290 - step * 34, 34 + step * 12, linear("#2c1828", "#7c2c2c"), opacity=0.6)
             for step in range(6, -1, -1))
    return group(*smoke, circle(0, -270, 170, "fire"), cone, flank, line(flows, "#ff5a28", 11, opacity=0.5),
                 line(flows, "#ffc050", 3.5), at=(x, y), scale=scale)


def fire_mountain():
    """Lava fields under a rain of fire."""
    near = skyline(7, 684, 20, (2, 3, 7, 13))
    spires = scatter(3, 7, lambda random: land.peak(random, "#341c30", "#6c2428", None, 220, 170), (664, 676),
                     (0.5, 1.05))
    cracks = scatter(5, 9, line("M-40 0l18 6 14-8 20 10 24-4M-8-2l4 16", "#ff8a3c", 2.5), (702, 714), (0.7, 1.2))
    return {"bg.jpg": backdrop(("#180c20", "#401828", "#84282c", "#e05c2c", "#e05c2c"),
                               _heaps(1, 5, 300, "#2c1424", "#742828", opacity=0.45),
                               _peaks(4, 6, 600, "#642434", "#d0502c", (0.5, 0.85)), _volcano(820, 606, 1.1),
                               _volcano(220, 606, 0.6), land.water(3, 604, "#ffa03c", "#c03420", "#fff0a0"),
                               mist(604, 40, "#ff9a40")),
            "layer02.png": layer(230, spires, mist(674, 30, "#ff7c30", "e0")),
            "layer01.png": layer(140, hills(near, "#2c1828", "#180c1c", "#d8502c"), cracks,
                                 wooded(1, near, 7, lambda random: land.crag(random, "#3c2434"), (0.5, 1)),
                                 wooded(9, near, 4, lambda _: flora.dead_tree("#1c1020"))),
            }


def snow_pass():
    """The northern wall in a snowstorm, under the polar lights."""
    ridge, slope, near = skyline(11, 580, 46), skyline(4, 646, 22), skyline(6, 694, 14)
    curtain = skyline(3, 190, 70, (1, 2, 4))
    aurora = (rect(x, curtain(x) - 150, 4, 170, linear("#7c8cf000", (0.8, "#7cf0c858"), "#7cf0c800"))
              for x in range(0, WIDTH, 4))
    return {"bg.jpg": backdrop(("#14244c", "#30548c", "#78a0c8", "#c4dcec", "#c4dcec"), sky.stars(2, 70, 260), *aurora,
                               _peaks(1, 5, 560, "#7c9cc8", "#b8d4e8", (0.9, 1.2), "#dceaf8"),
                               _peaks(6, 6, 610, "#5c7cb0", "#b8d4e8", (0.6, 0.9), "#f0f8ff")),
            "layer03.png": layer(214, *_long_wall(ridge, "#5c6c94", (260, 700, 1100), "#e8f0fc", ("#a8c4e0", 0.35)),
                                 group(hills(ridge, "#c4d8f0", "#90b0d8", "#f4faff"), at=(0, 20))),
            "layer02.png": layer(150, hills(slope, "#d4e4f8", "#8ca8d4", "#ffffff"),
                                 wooded(2, slope, 30, lambda _: flora.fir("#4c7494", "#e8f4ff"), (0.3, 0.55))),
            "layer01.png": layer(124, hills(near, "#b4ccec", "#6c88bc", "#f4faff"),
                                 wooded(5, near, 11, lambda _: flora.fir("#244c64", "#f4faff"), (0.7, 1.15))),
            }


def treasure_sky():
    """The bonus rush: gold light, lucky clouds and speed lines."""
    cloud = sky.lucky_cloud("#fff0b8", "#f0a040", "#c8702c")
    coin = circle(0, 0, 16, "gold") + polygon([(-5, -5), (5, -5), (5, 5), (-5, 5)], "#b8602c")
    dash = rect(-160, 0, 320, 4, linear("#fff6dcb0", "#fff6dc00", across=True), 2)
    return {"bg.jpg": backdrop(("#4c1848", "#a03040", "#e8843c", "#a03040", "#4c1848"),
                               ellipse(640, 360, 620, 240, light("#ffd070"), opacity=0.5),
                               group(scatter(1, 22, coin, (40, 680), (0.5, 1.2)),
                                     scatter(2, 9, cloud, (80, 620), (0.8, 1.6)), opacity=0.28),
                               scatter(5, 26, dash, (20, 700), (0.4, 1.3))),
            "1.png": layer(260, scatter(3, 12, dash, (470, 700), (0.8, 1.8))),
            "2.png": layer(110, cloud_sea(4, 664, "#ffe090", "#d0702c", 56),
                           scatter(6, 7, cloud, (668, 700), (1, 1.4))),
            }


PLACES = {"map00": cloud_tops, "map01": peach_river, "map02": red_cliffs, "map03": desert, "map04": stone_forest,
          "map05": moon_lake, "map06": autumn_plain, "map07": capital, "map09": fire_mountain, "map10": snow_pass,
          "spartaBg": treasure_sky}


def resources():
    return {f"data/stage/{name}/{file}": drawn for name, place in PLACES.items() for file, drawn in place().items()}
