"""The login screen's picture, heroes and motion, and the loading screens."""

from random import Random

from backgrounds import land, masonry, sky
from bullets.rigs import square
from generals.figure import Figure
from generals.roster import GENERALS
from kit import panels
from lib import svg
from lib.motion import bob, drift, key, pulse, spin, track
from lib.palette import PALE_GOLD, lighter
from lib.particles import particles
from lib.picture import centered, picture
from lib.skeleton import Skeleton
from lib.svg import circle, group, rect
from ships.hull import cloud
from ships.skins import SKINS
from ships.still import ship
from title.logo import LOGO_BOX, logo

WIDTH = 1280
SHIP_BOX = (-172, 30, 562, 666)
CREWS = (("guanyu", "zhangfei", "huangzhong", "zhugeliang", "pangtong"),
         ("zhangliao", "xiahoudun", "xuzhu", "simayi", "guojia"), ("sunce", "ganning", "huanggai", "luxun", "lusu"))
# Back to front: name, the place of the feet from the screen's centre, and size. Those on the right face left.
HEROES = (("zhouyu", 545, 160, 1.15), ("zhaoyun", -545, 160, 1.15), ("diaochan", 425, 172, 1.25),
          ("zhugeliang", -425, 172, 1.25), ("caocao", 305, 180, 1.35), ("zhangfei", -305, 180, 1.35),
          ("lvbu", 165, 188, 1.5), ("guanyu", -175, 188, 1.5), ("liubei", -4, 196, 1.75))


def _ship_at(number, x, y, scale, facing=1):
    return group(group(ship(SKINS[number], CREWS[number]), at=(-100, -400)), at=(x, y), scale=(scale * facing, scale))


def _summits(color, air):
    random = Random(7)
    towers = ((90, 1.1), (290, 0.7), (1010, 0.8), (1200, 1.2))
    rocks = (group(land.karst(random, color, air, color), at=(x, 600), scale=scale) for x, scale in towers)
    return "".join(rocks) + sky.hazed(color, 0.6, group(masonry.pagoda(4), at=(1010, 412), scale=0.45))


def login_picture():
    return sky.backdrop(
        ("#1c2458", "#5a4a9a", "#e0788a", "#ffc080", "#ffdca8"), sky.stars(3, 60, 200),
        sky.sun(640, 400, 130, "#fff3d2", "#ffb860"), sky.rays(640, 400, "#ffc8b0", 560, 18, 0.24),
        sky.scatter(2, 6, sky.streak("#ffc8b8", 0.25), (60, 320), (0.6, 1.3)), _summits("#7a5c9c", "#f0a89c"),
        sky.hazed("#a06c9c", 0.2, _ship_at(0, 150, 200, 0.46), _ship_at(1, 1140, 196, 0.42, -1)),
        sky.cloud_sea(1, 500, "#ffe0b8", "#e0909c", 60), sky.cloud_sea(2, 590, "#f8c0b0", "#8c609c", 80))


def _hero_layer(layer, name, x, y, scale):
    general = GENERALS[name]
    drawn = group(layer(Figure(general, 2.3)), filter=svg.halo(lighter(general.shot, 0.6), 2, strength=0.7))
    return group(drawn, at=(x, y), scale=(-scale if x > 0 else scale, scale))


def heroes():
    """All weapons and plumes go behind all figures, so that none hides a neighbour's face."""
    layers = (_hero_layer(layer, *hero) for layer in (Figure.rear, Figure.front) for hero in HEROES)
    clouds = (group(cloud("#ffc8a8", "#c8708c"), at=(x, 212 - (x / 100) ** 2 * 1.3), scale=(1.5, 1.2))
              for distance in range(580, -1, -116) for x in sorted({-distance, distance}))
    return centered(WIDTH, 540, *layers, *clouds)


def login_motion():
    """The title over the heroes. Its origin is the screen's centre."""
    rig = Skeleton().part("light", circle(0, 0, 100, "glow"), square(100), at=(0, -226), scale=(3.8, 1.6), alpha=0.6,
                          additive=True)
    rig.part("logo", group(logo(), scale=0.92), LOGO_BOX, at=(0, -226))
    glints = []
    for number, place in enumerate(((-206, -274), (-20, -286), (110, -236), (226, -268))):
        rig.part(f"glint{number}", circle(0, 0, 16, "shine") + svg.star(4, 24, 4, "#ffffff"), square(24), at=place,
                 parent="logo")
        start = number * 0.22
        glints.append(track(f"glint{number}", key(start, scale=0), key(start + 0.1, rotation=45),
                            key(start + 0.2, rotation=90, scale=0)))
    return rig.clip("stand", 4.0, bob("logo", 4), pulse("light", 0.08, 2), glints)


def night_sky():
    return sky.backdrop(
        ("#12142e", "#2a2c60", "#4c4488", "#6c5498"), sky.stars(5, 110, 440), sky.moon(930, 170, 64),
        _summits("#34346c", "#5c4c90"), sky.cloud_sea(3, 520, "#8c7cc0", "#403870", 60),
        sky.cloud_sea(4, 610, "#40386c", "#181430", 80))


def loading():
    """The whole screen, about its centre: the ship on its way through the night."""
    rig = Skeleton().sprite("sky", night_sky())
    left, top, width, height = SHIP_BOX
    rig.part("ship", group(ship(SKINS[0], CREWS[0]), scale=0.6), [side * 0.6 for side in SHIP_BOX],
             at=(-(left + width / 2) * 0.6, -(top + height / 2) * 0.6 - 70))
    passing = []
    for number, (y, size, start) in enumerate(((-190, 0.8, 0.1), (40, 1.1, 0.4), (120, 1.5, 0.25), (-70, 0.6, 0))):
        rig.part(f"cloud{number}", group(cloud(), scale=1.5), (-84, -57, 168, 84), at=(0, y),
                 scale=size / 1.5, alpha=0.8)
        passing.append(track(f"cloud{number}", key(start, x=520, alpha=0, ease="linear"),
                             key(start + 0.15, x=260, ease="linear"), key(start + 0.45, x=-260, ease="linear"),
                             key(start + 0.6, x=-520, alpha=0)))
    rig.part("words", svg.text("云舰起航中", 0, 0, 40, PALE_GOLD), (-100, -28, 200, 56), at=(-20, 196))
    for number in range(3):
        rig.part(f"dot{number}", svg.inked(circle(0, 0, 5, PALE_GOLD), width=2), square(7), at=(78 + 17 * number, 206))
    return rig.clip("stand", 2.4, bob("ship", 7), drift("ship", 6, 1, 0.25), passing,
                    [bob(f"dot{number}", 4, 3, -0.2 * number) for number in range(3)])


def bar_spark():
    rig = Skeleton().part("spark", circle(0, 0, 30, "glow") + svg.star(4, 24, 5, "#ffffff"), square(30))
    return rig.clip("stand", 1.0, spin("spark", 0.5), pulse("spark", 0.15, 2))


def resources():
    yield "data/login/login.jpg", login_picture()
    yield "data/login/heros.png", heroes()
    yield "data/login/loginBg", login_motion()
    shade = svg.linear("#1c152600", (0.45, "#1c152688"), "#1c1526e6")
    yield "data/login/bg1.png", picture(96, 214, rect(0, 0, 96, 214, shade), insets=(8, 100, 8, 100))
    yield "data/login/ember.png", centered(32, 32, circle(0, 0, 16, "shine"), circle(0, 0, 4, "#ffffff"))
    yield "data/login/login_2.plist", particles(
        "data/login/ember.png", maxParticles=26, lifespan=(5, 1.5), angle=(80, 20), speed=(90, 40), offsetX=(0, 660),
        startSize=(20, 10), endSize=6, startColor="#ffd66b", endColor="#ff7a3c00", fadeIn=0.15, additive=True,
        prewarm=True)
    yield "data/loading/LOADING2", loading()
    yield "data/loading/bg.jpg", night_sky().over(_ship_at(0, 0, 90, 0.5), group(logo(), at=(0, -226), scale=0.8))
    yield "data/loading/barBg.png", panels.bar_back(1110, 28)
    yield "data/loading/bar.png", panels.bar("gold", 1100, 18)
    yield "data/loading/jztx", bar_spark()
