"""The picture on each activity's card: its battlefield under its name. The screen adds the monster."""

from backgrounds.places import PLACES
from backgrounds.sky import HEIGHT
from kit.captions import caption
from lib.palette import INK
from lib.picture import picture
from lib.svg import clipped, group, linear, rect

CARD_WIDTH, CARD_HEIGHT = 300, 340
SERIES = {"ztdpx": ("挣脱地平线", "map03"), "fxdzdr": ("飞翔的炸弹人", "map04"), "qfgn": ("前方高能！", "map09")}


def card(title, place):
    scene = PLACES[place]()
    layers = (group(scene[name].body, at=(0, HEIGHT - scene[name].height))
              for name in ("bg.jpg", "layer02.png", "layer01.png"))
    window = (2, 2, CARD_WIDTH - 4, CARD_HEIGHT - 4)
    view = group(*layers, at=(-200, 0), scale=CARD_HEIGHT / HEIGHT)
    shade = rect(0, 0, CARD_WIDTH, 110, linear("#140e1cd0", "#140e1c00"))
    return picture(CARD_WIDTH, CARD_HEIGHT, clipped(rect(*window, "#000", 14), view, shade),
                   rect(*window, radius=14, stroke=INK, stroke_width=3), caption(title, 40).at(CARD_WIDTH / 2, 44))


def resources():
    for name, (title, place) in SERIES.items():
        yield f"data/select/{name}.png", card(title, place)
