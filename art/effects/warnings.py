"""The banners that announce a wave, and the marks that announce a missile."""

from kit.captions import headline
from lib.motion import fade, flicker, key, pulse, track
from lib.skeleton import Skeleton
from lib.svg import circle, define, group, inked, light, line, linear, path, rect
from monsters import beasts, bosses
from monsters.body import Livery

BANNER_SECONDS = 2.0
HALF_BAND = 440
# The game centres a banner 100 left of the middle of the screen.
BANNER_SHIFT = 100
# The line is centred on any point of the screen and still has to cross all of it.
GUIDE_LENGTH = 2560


def _band(color):
    stripes = "".join(path(f"M{x} 0h20l-12 12h-20z", "#ffd23c") for x in range(-HALF_BAND, HALF_BAND, 40))
    edge = rect(-HALF_BAND, 0, 2 * HALF_BAND, 12, "#241a2b") + stripes
    ends = linear("#000000", (0.2, "#ffffff"), (0.8, "#ffffff"), "#000000", across=True)
    return group(rect(-HALF_BAND, -58, 2 * HALF_BAND, 116, linear(color + "e8", "#241a2bd0")), group(edge, at=(0, -70)),
                 group(edge, at=(0, 58)), mask=define("mask", rect(-HALF_BAND, -70, 2 * HALF_BAND, 140, ends)))


def banner(words, color, body):
    rig = Skeleton().bone("banner", (BANNER_SHIFT, 0))
    rig.part("band", _band(color), (-HALF_BAND, -70, 2 * HALF_BAND, 140), at=(BANNER_SHIFT, 0), parent="banner")
    rig.sprite("monster", body.portrait(170, 170), at=(BANNER_SHIFT + 200, 0), parent="banner")
    rig.sprite("words", headline(words, 84), at=(BANNER_SHIFT - 70, 0), parent="banner")
    return rig.clip("stand", BANNER_SECONDS, fade("banner", 0.85, 1), flicker("band", 0.7, 4), pulse("words", 0.03, 4),
                    track("band", key(0, scale=(1, 0), ease="out"), key(0.08)),
                    track("words", key(0.04, scale=2.2, alpha=0, ease="in"), key(0.16)),
                    track("monster", key(0.06, x=300, alpha=0, ease="out"), key(0.22)))


def missile_mark():
    sign = inked(path("M0-32l34 58h-68z", "yellow"), path("M0-19l22 39h-44z", "red", stroke="none"),
                 line("M0-6v12M0 14v1", "#ffffff", 5))
    rig = Skeleton().part("sign", circle(0, 4, 52, light("#ff4030")) + sign, (-56, -56, 112, 112))
    return rig.clip("stand", 1.0, pulse("sign", 0.14, 3), flicker("sign", 0.45, 3))


def guide_line():
    beam = rect(-32, -14, 64, 28, linear("#ff303000", "#ff3030a0", "#ff303000")) + rect(-32, -1.5, 64, 3, "#ffe0d0")
    rig = Skeleton().part("beam", beam, (-32, -14, 64, 28), scale=(GUIDE_LENGTH / 64, 1))
    return rig.clip("stand", 1.0, flicker("beam", 0.5, 4),
                    track("beam", key(0, scale=(1, 0.1), ease="out"), key(0.2), key(0.85, scale=(1, 1.4)),
                          key(1, scale=(1, 0))))


def resources():
    yield "data/hint/warning1", banner("强敌来袭", "#c02428", bosses.taotie(Livery(metal="bronze", accent="jade")))
    yield "data/hint/warning2", banner("大军压境", "#d2601a", beasts.bull(Livery()))
    yield "data/hint/warning3", banner("敌将乱入", "#6a34b8", bosses.yaksha(Livery()))
    yield "data/stage/guidelineWarning", missile_mark()
    yield "data/stage/guideline", guide_line()
