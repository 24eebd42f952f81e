"""The stores: pack pictures for diamonds and gold, the month and week cards, and the first-recharge gift's dress."""

from icons.currency import diamond, icon
from kit.captions import badge, headline, plaque, stamp
from kit.glyphs import sparkle
from kit.lights import glow
from lib.motion import bob, burst, pulse
from lib.palette import BRASS, INK
from lib.picture import centered
from lib.skeleton import Skeleton
from lib.svg import group, inked, linear, rect, text
from story.cast import general

PACK_SIZE = (150, 112)
CARD_SIZE = (440, 206)
# Where the gems of each bigger pack lie, on a heap that grows.
HEAPS = [
    [(0, 0, 0.8)],
    [(-22, 6, 0.62), (20, -2, 0.72)],
    [(-30, 10, 0.56), (30, 10, 0.56), (0, -6, 0.7)],
    [(-40, 16, 0.5), (0, 18, 0.52), (40, 16, 0.5), (-10, -12, 0.62), (24, -14, 0.56)],
    [(-48, 20, 0.46), (-16, 22, 0.48), (16, 22, 0.48), (48, 20, 0.46), (-30, -6, 0.54), (6, -8, 0.58),
     (36, -4, 0.5)],
    [(-52, 22, 0.44), (-20, 26, 0.46), (14, 26, 0.46), (48, 22, 0.44), (-38, -2, 0.5), (-4, -4, 0.56),
     (30, -2, 0.52), (-14, -28, 0.56), (18, -30, 0.5)],
]


def heap(size, piece):
    """`piece(k)` draws the k-th piece; the back ones first."""
    places = sorted(HEAPS[size - 1], key=lambda place: place[1])
    return "".join(group(piece(k), at=(x, y), scale=scale) for k, (x, y, scale) in enumerate(places))


def pack(pieces, size):
    """A heap of gems that grows with the pack."""
    sparkles = sparkle(48, -34, 8 + size) + (sparkle(-52, -20, 6) if size > 2 else "")
    return centered(*PACK_SIZE, group(pieces, at=(0, 6), scale=0.9 + size * 0.03), sparkles)


def card_back(ramp, word):
    width, height = CARD_SIZE
    top, bottom = ramp
    back = rect(-width / 2 + 3, -height / 2 + 3, width - 6, height - 6, linear(top, bottom), 18, stroke=INK,
                stroke_width=4)
    rim = rect(-width / 2 + 11, -height / 2 + 11, width - 22, height - 22, "none", 12, stroke=BRASS, stroke_width=2.5)
    mark = text(word, width / 2 - 70, -height / 2 + 46, 40, "#ffffff", opacity=0.16)
    shine = rect(-width / 2 + 14, -height / 2 + 14, width - 28, 40, linear("#ffffff40", "#ffffff00"), 10)
    return centered(width, height, back, shine, rim, mark)


def card_figure(face, word):
    """A card with its word on it, that floats and glints."""
    drawing = inked(rect(-44, -58, 88, 116, linear(*face), 12), width=4) + rect(-34, -48, 68, 96, "none", 8,
                                                                              stroke=BRASS, stroke_width=2.5)
    drawing += text(word, 0, 4, 52, linear("#fffbe0", "#ffd968", "#ef9b28"), stroke_width=6)
    drawing += group(diamond(), at=(30, 40), scale=0.36)
    rig = Skeleton().sprite("glow", glow(200, "#ffd98a"), additive=True)
    rig.part("card", drawing, (-50, -64, 100, 128), rotation=-8)
    rig.sprite("glint", icon(sparkle(0, 0, 16), size=40), at=(-28, -40), additive=True)
    return rig.clip("stand", 2.4, bob("card", 5), pulse("glow", 0.12), burst("glint", 0.2, 0.6, (0.3, 1.2)))


def resources():
    for size in range(1, 7):
        yield f"data/shop/diamond{size}.png", pack(heap(size, lambda k: diamond()), size)
    yield "data/shop/title_money.png", plaque("金币商城")
    yield "data/shop/title_diamond.png", plaque("钻石商城")
    yield "data/shop/ribbon.png", centered(150, 34, inked(rect(-73, -15, 146, 30, "red"), width=2.5),
                                           rect(-69, -11, 138, 22, "none", stroke=BRASS, stroke_width=1.2))
    yield "data/shop/yueBg.png", card_back(("#7a3fb4", "#3a1c5c"), "月卡")
    yield "data/shop/zhouBg.png", card_back(("#2f8fb8", "#173e66"), "周卡")
    yield "data/shop/yueka", card_figure(("#ffb347", "#d2601a"), "月")
    yield "data/shop/zhouka", card_figure(("#6fb2ec", "#2b5aa3"), "周")
    yield "data/shop/artFont1.png", badge("领取", "red", 34)
    yield "data/shop/artFont2.png", stamp("已领取", "grey", 26)
    yield "data/exchange/exchanged.png", stamp("已兑换", "red", 34)
    yield "data/exchange/swapTitle.png", plaque("兑换成功")
    yield "data/topUpActivities/receive.png", stamp("已领取", "red", 48)
    yield "data/firstRecharge/title.png", headline("首充大礼", 76)
    yield "data/firstRecharge/adviser.png", centered(360, 520, general("zhugeliang", 0, 230, 1.9))
