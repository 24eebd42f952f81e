"""The arena fight's closing words and its three result banners."""

from kit.captions import headline, ribbon
from kit.lights import glow, rays
from lib.motion import event, fade, key, pop, track
from lib.skeleton import Skeleton

FOLDER = "data/UnparalleledReadyScene/"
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


def resources():
    yield f"{FOLDER}pkover", closing_words()
    for name, words, ribbon_style, word_style in RESULTS:
        yield f"{FOLDER}{name}", result_banner(words, ribbon_style, word_style)
