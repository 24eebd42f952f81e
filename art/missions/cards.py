"""The mission board's cards: a back for each kind of mission and one for a finished mission, the fill that rises
on each kind as the mission goes on, the claim button and the light that plays over it, the badges of a random drop
and the title of the claim's popup."""

from icons.things import chest, gift
from kit.buttons import button, with_pressed
from kit.captions import plaque
from kit.lights import glint, glow
from lib.motion import burst, flicker, key, track
from lib.palette import BRASS, INK
from lib.picture import centered
from lib.skeleton import Skeleton
from lib.svg import blur, circle, group, inked, linear, rect, text

CARD = (224, 430)
FILL = 112
# By the number of the picture: the card's top and bottom tones, and its fill's. Picture 3 is the finished card.
KINDS = {
    1: (("#6a4f92", "#2a1d3e"), ("#d7b4ff", "#8a52d6")),
    2: (("#3f7a5c", "#18362a"), ("#9ff0c2", "#2f9d6a")),
    4: (("#3f5f9a", "#1a2a48"), ("#a8d4ff", "#3a78d0")),
    5: (("#9a4a3a", "#421a16"), ("#ffc59a", "#d8623a")),
}
FINISHED = ("#fff2c2", "#e9b44c")


def card_back(tones):
    width, height = CARD
    top, bottom = tones
    back = rect(-width / 2 + 2.5, -height / 2 + 2.5, width - 5, height - 5, linear(top, bottom), 16, stroke=INK,
                stroke_width=3.5)
    rim = rect(-width / 2 + 10, -height / 2 + 10, width - 20, height - 20, "none", 10, stroke=BRASS, stroke_width=2)
    shine = rect(-width / 2 + 13, -height / 2 + 13, width - 26, 54, linear("#ffffff38", "#ffffff00"), 8)
    foot = rect(-width / 2 + 13, height / 2 - 150, width - 26, 137, "#00000030", 8)
    return centered(width, height, back, shine, foot, rim)


def rising_fill(tones):
    light, deep = tones
    body = rect(-FILL / 2, -FILL / 2, FILL, FILL, linear(light, deep), 12)
    wave = rect(-FILL / 2 + 6, -FILL / 2 + 6, FILL - 12, 10, "#ffffff55", 5)
    bubbles = circle(-28, 20, 6, "#ffffff30") + circle(18, 34, 4, "#ffffff30") + circle(30, -6, 5, "#ffffff26")
    return centered(FILL, FILL, body, wave, bubbles)


CLAIM = (160, 64)


def claim_light():
    """A skeleton that loops over the claim button. Light runs round its rim, a gleam along its top and then its
    bottom edge, and glints wink at its corners: the words in its middle stay clear."""
    width, height = CLAIM
    ring = group(rect(-width / 2 - 3, -height / 2 - 3, width + 6, height + 6, "none", 16, stroke="#ffe9a0",
                      stroke_width=7), filter=blur(3.5))
    rig = Skeleton().part("rim", ring, (-width / 2 - 18, -height / 2 - 18, width + 36, height + 36), additive=True)
    rig.sprite("gleamTop", glow(40, "#fff6d0"), additive=True, hidden=True, at=(0, -height / 2 - 2))
    rig.sprite("gleamBottom", glow(40, "#fff6d0"), additive=True, hidden=True, at=(0, height / 2 + 2))
    tracks = [flicker("rim", 0.4, cycles=2),
              track("gleamTop", key(0, -width / 2, alpha=0), key(0.1, -width / 3), key(0.4, width / 3),
                    key(0.5, width / 2, alpha=0), key(1, width / 2, alpha=0)),
              track("gleamBottom", key(0, width / 2, alpha=0, ease="hold"), key(0.5, width / 2, alpha=0),
                    key(0.6, width / 3), key(0.9, -width / 3), key(1, -width / 2, alpha=0))]
    corners = ((-1, -1), (1, 1), (1, -1), (-1, 1))
    for n, (side, rise) in enumerate(corners):
        name = f"glint{n}"
        rig.sprite(name, glint(30, "#fff0b8"), additive=True, hidden=True,
                   at=(side * (width / 2 - 6), rise * (height / 2 - 4)))
        tracks.append(burst(name, n / 4, n / 4 + 0.25, (0.3, 1.2)))
    return rig.clip("stand", 2, tracks)


def drop_badge(drawing):
    """A round badge with the thing that may drop and a question mark: its kind is known, not what it is."""
    disc = inked(circle(0, 0, 28, linear("#ffe9a8", "#d9902c")), width=2.5)
    mark = text("?", 17, 18, 26, "#ffffff", stroke_width=5)
    return centered(64, 64, disc, group(drawing, scale=0.42, at=(0, 2)), mark)


def resources():
    for number, (card, fill) in KINDS.items():
        yield f"data/task/taskBg{number}.png", card_back(card)
        yield f"data/task/progress{number}.png", rising_fill(fill)
    yield "data/task/taskBg3.png", card_back(FINISHED)
    yield from with_pressed("data/task/claim.png", "data/task/claim_down.png", button("领取", "gold", *CLAIM))
    yield "data/task/claimLight", claim_light()
    yield "data/task/dropEquip.png", drop_badge(chest("iron"))
    yield "data/task/dropGoods.png", drop_badge(gift("jade"))
    yield "data/task/rewardTitle.png", plaque("获得奖励")
