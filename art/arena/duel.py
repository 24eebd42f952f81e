"""The arena: the fight's closing words, the three result banners, and the lobby's marks."""

from kit.captions import caption, headline, ribbon, stamp
from kit.lights import glow, rays
from lib.motion import event, fade, key, pop, track
from lib.picture import centered
from lib.skeleton import Skeleton
from lib.svg import inked, path

RESULTS = (("pkwin", "胜利", "red", "gold"), ("pkpingju", "平局", "blue", "jade"), ("pklose", "战败", "iron", "iron"))


def closing_words():
    """A skeleton: "决战结束" slams in and calls for the result at its event."""
    rig = Skeleton().sprite("glow", glow(520, "#ffd98a"), additive=True)
    rig.sprite("word", headline("决战结束", 72), at=(0, 0))
    return rig.clip("stand", 1.2, pop("word", 0, 0.3), fade("glow", 0, 0.6), event(0.9, "over"))


def result_banner(words, ribbon_style, word_style):
    rig = Skeleton()
    if ribbon_style != "iron":
        rig.sprite("rays", rays(520, "#ffd98a"), at=(0, 10), additive=True)
    rig.sprite("ribbon", ribbon("", 500, 96, ribbon_style), at=(0, 10)).sprite("word", headline(words, 64, word_style))
    parts = [pop("ribbon", 0, 0.35), pop("word", 0.1, 0.45)]
    if ribbon_style != "iron":
        parts.append(track("rays", key(0, scale=0.3, alpha=0), key(0.5, alpha=0.5)))
    return rig.clip("stand", 0.8, parts)


# A fight's change of the player's rank in the combat log: risen, fallen or kept.
RANK_MARKS = {
    "up": inked(path("M0-19l17 19h-9v18h-16v-18h-9z", "green"), width=2.5),
    "down": inked(path("M0 19l17-19h-9v-18h-16v18h-9z", "red"), width=2.5),
    "unchanged": inked(path("M-17-6h34v12h-34z", "iron"), width=2.5),
}


def resources():
    yield "data/arena/pkover", closing_words()
    for name, words, ribbon_style, word_style in RESULTS:
        yield f"data/arena/{name}", result_banner(words, ribbon_style, word_style)
    yield "data/arena/won.png", stamp("胜", "red", 26, tilt=-10)
    yield "data/arena/lost.png", stamp("负", "iron", 26, tilt=-10)
    yield "data/arena/drawn.png", stamp("平", "blue", 26, tilt=-10)
    for name, mark in RANK_MARKS.items():
        yield f"data/arena/{name}.png", centered(40, 44, mark)
    yield "data/arena/ownRanking.png", caption("我的排名", 22, "gold")
    yield "data/arena/dekaron1.png", caption("我发起的挑战", 18, "white")
    yield "data/arena/dekaron2.png", caption("对方发起的挑战", 18, "white")
