"""The game's name and its application icon."""

from bullets.rigs import square
from generals.portraits import backdrop
from lib import svg
from lib.motion import burst, key, pop, track
from lib.palette import INK, PALE_GOLD
from lib.picture import centered
from lib.skeleton import Skeleton
from lib.svg import circle, group, inked, line, path, rect
from ships import dragon
from ships.hull import cloud
from ships.skins import SKINS

LOGO_BOX = (-320, -130, 640, 260)
# Each character with its place, size and tilt.
LETTERS = ("云", -195, -4, 150, -6), ("舰", -62, -14, 166, -2), ("群", 76, -10, 148, 2), ("英", 204, -2, 150, 5)
LETTER_HALF = 100
# The sizes that an installed game gives the desktop.
DESKTOP_ICON_SIZES = 48, 128, 256


def letter(character, size, tilt):
    def layer(fill, outline, width, drop=0):
        return svg.text(character, 0, drop, size, fill, outline, svg.TEXT_FONT, stroke_width=width)

    gold = svg.linear("#fffbe0", (0.45, "#ffd75e"), (0.55, "#f5ae2e"), "#ffdc7a")
    return group(layer(INK, INK, 27, 6), layer(INK, INK, 27), layer("#9c2428", "#9c2428", 17, 3),
                 layer(gold, gold, 4.5), rotate=tilt)


def banner():
    """What the characters stand on: a sun, a streamer and clouds."""
    sun = group(svg.around(16, path("M-13-98l13-24 13 24z", "gold", stroke_width=2.5)), circle(0, 0, 102, "gold"),
                circle(0, 0, 92, "red", stroke_width=2), at=(0, -4))
    sun = svg.clipped(rect(-130, -130, 260, 220), sun)
    streamer = path("M-306 20q150-50 306-36t306 26l-24 30 20 36q-150-10-302-4t-302 14l22-34z", "red")
    motto = path("M-150 78h300l-12 18 12 18h-300l12-18z", "night", stroke="#e9b44c", stroke_width=2.5)
    clouds = svg.mirrored(group(cloud(), at=(-238, 84), scale=1.15), group(cloud(), at=(-178, 104), scale=0.7))
    return (inked(sun, streamer) + line("M-286 24q140-42 286-30t284 24", PALE_GOLD, 2) + clouds + motto
            + svg.text("三国名将 · 决战云霄", 0, 96, 24, PALE_GOLD, None, svg.TEXT_FONT))


def logo():
    return banner() + "".join(group(letter(character, size, tilt), at=(x, y))
                              for character, x, y, size, tilt in LETTERS)


def opening():
    """Stamps the name onto the screen, holds it, and fades."""
    rig = Skeleton(1.2).part("light", circle(0, 0, 100, "glow"), square(100), scale=(4, 2.4), additive=True)
    rig.part("banner", banner(), LOGO_BOX)
    stamps = []
    for number, (character, x, y, size, tilt) in enumerate(LETTERS):
        rig.part(f"letter{number}", letter(character, size, tilt), square(LETTER_HALF), at=(x, y))
        start = 0.12 + 0.07 * number
        stamps.append(track(f"letter{number}", key(start, scale=2.4, alpha=0, ease="in"), key(start + 0.08)))
    return rig.clip("stand", 2.0, pop("banner", 0, 0.2), stamps, burst("light", 0.4, 0.85, (0.6, 1.3)),
                    track("root", key(0.88), key(1, alpha=0)))


def application_icon():
    tile = rect(-122, -122, 244, 244, radius=52)
    head = group(group(dragon.figurehead(SKINS[0]), at=(-314, -520)), scale=1.55)
    clouds = group(cloud(), at=(-62, 104), scale=1.5) + group(cloud(), at=(70, 112), scale=1.4)
    return centered(256, 256, svg.clipped(tile, backdrop("#d8402c", 256), head, clouds),
                    rect(-122, -122, 244, 244, radius=52, stroke="gold", stroke_width=9))


def resources():
    yield "data/logo", opening()
    yield "data/icon/app.png", application_icon()
    for size in DESKTOP_ICON_SIZES:
        yield f"sys/icon/{size}.png", application_icon().resized(size)
