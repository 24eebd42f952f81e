"""The particles of the battle backgrounds. Each emitter's offsets suit the place its layer list gives it."""

from effects.shapes import flame
from lib.particles import particles
from lib.picture import centered
from lib.svg import circle, ellipse, group, light, linear, path, radial, rect

FOLDER = "data/stage/weather/"

TEXTURES = {
    "mote": centered(32, 32, circle(0, 0, 16, radial("#ffffff", (0.3, "#ffffffe0"), "#ffffff00"))),
    "haze": centered(128, 48, ellipse(0, 0, 64, 24, light("#ffffff"))),
    "gust": centered(128, 4, rect(-64, -1.5, 128, 3, linear("#ffffff", "#ffffff00", across=True), 1.5)),
    "petal": centered(20, 20, path("M-9 0C-4-8 6-8 9-3L6 0l3 3C6 8-4 8-9 0z", linear("#fff0f4", "#f490b4"))),
    "lantern": centered(64, 64, circle(0, 0, 32, "fire", opacity=0.7),
                        path("M-8 14l-5-22q13-14 26 0l-5 22z", linear("#f0703c", "#ffe9a0")),
                        ellipse(0, 14, 8, 2.5, "#fff8dc")),
    "meteor": centered(72, 72, circle(-12, 14, 20, "fire"), group(flame(), at=(-16, 20), rotate=35, scale=(0.4, 0.95))),
}


def _weather(texture, **settings):
    return particles(f"{FOLDER}{texture}.png", prewarm=True, fadeIn=0.15, **settings)


def _embers(count, size, offset, rise):
    return _weather("mote", maxParticles=count, lifespan=(3.5, 1), angle=(125, 20), speed=(rise, 50), gravityX=-30,
                    offsetX=(offset, 720), startSize=(size, size / 2), endSize=2, startColor="#ffc060",
                    endColor="#ff402000", additive=True)


def resources():
    effects = {"map00/wjms": _embers(30, 9, 200, 130),
               "map00/wjms2": _weather("gust", maxParticles=10, lifespan=1.4, angle=180, speed=(1100, 200), offsetX=700,
                                       offsetY=(360, 320), startSize=(220, 80), startColor="#ffe8d060"),
               "map01/wuqi": _weather("petal", maxParticles=26, lifespan=9, angle=(184, 6), speed=(160, 40), offsetX=20,
                                      offsetY=(300, 300), startSize=(12, 4), rotation=(0, 180), spin=(60, 120),
                                      startColor="#ffffffd0"),
               "map02/cibifire1_1_0": _embers(46, 10, 0, 150),
               "map02/cibifire2": _weather("haze", maxParticles=6, lifespan=(3, 1), angle=(150, 15), speed=70,
                                           offsetX=(-100, 640), startSize=(240, 60), startColor="#ff702870",
                                           endColor="#ff301000", additive=True),
               "map03/sha1_1_0_0": _weather("gust", maxParticles=36, lifespan=2.2, angle=(182, 2), speed=(680, 140),
                                            offsetX=540, offsetY=(-80, 280), startSize=(80, 50),
                                            startColor="#fff0c890"),
               "map04/zq1": _weather("haze", maxParticles=7, lifespan=12, angle=(178, 2), speed=(130, 20), offsetX=140,
                                     offsetY=(200, 70), startSize=(380, 80), startColor="#f0f8f090",
                                     endColor="#f0f8f040"),
               "map05/km2": _weather("lantern", maxParticles=28, lifespan=(13, 2), angle=(118, 10), speed=(46, 14),
                                     offsetX=(180, 700), startSize=(54, 18), endSize=18, rotation=(0, 8),
                                     endColor="#ffffff20"),
               "map09/hq2": _weather("meteor", maxParticles=10, lifespan=2.6, angle=235, speed=(300, 50),
                                     offsetX=(-100, 640), startSize=(48, 20), startColor="#ffffffb0",
                                     endColor="#ff804030"),
               "map10/sha1_1_0": _weather("mote", maxParticles=110, lifespan=(4, 1), angle=(208, 10), speed=(210, 70),
                                          offsetX=(100, 760), offsetY=(160, 260), startSize=(8, 4),
                                          endColor="#ffffff30"),
               }
    return {**{f"{FOLDER}{name}.png": texture for name, texture in TEXTURES.items()},
            **{f"data/stage/{name}.plist": effect for name, effect in effects.items()}}
