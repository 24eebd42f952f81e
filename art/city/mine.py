"""The gold mine: its hall and controls, the coins that spring from it, a flash where they land on the purse."""

from random import Random

from icons.currency import coin, icon
from kit.buttons import button
from kit.captions import caption
from kit.lights import glint, glow
from kit.panels import bar, bar_back, panel, plate
from lib.motion import burst, event, flicker, key, pulse, track
from lib.palette import BRASS
from lib.picture import picture
from lib.skeleton import Skeleton
from lib.svg import circle, clipped, ellipse, group, inked, linear, path, radial, rect

def landing():
    rig = Skeleton().sprite("glow", glow(120, "#ffd45c"), additive=True)
    rig.sprite("coin", icon(coin(), size=56))
    return rig.clip("stand", 0.8, burst("glow", 0, 1, (0.4, 1.8)), burst("coin", 0, 0.8, (0.6, 1.4)))


def shimmer():
    """A skeleton: a warm light that breathes behind the stored gold's bar."""
    rig = Skeleton().sprite("glow", glow(160, "#ffd45c"), additive=True)
    return rig.clip("stand", 2.4, track("glow", key(0, scale=(3.6, 0.5))), flicker("glow", 0.35, cycles=2))


def _pick(facing):
    """A pick held at the foot of its handle, its head to the side it strikes; drawn about the grip."""
    head = path(f"M{-30 * facing} -58q{30 * facing}-20 {60 * facing} 0l{-5 * facing} 9q{-25 * facing}-13 {-50 * facing} 0z",
                linear("#d7dde8", "#6b728a"))
    handle = rect(-4, -66, 8, 68, linear("#b07644", "#6a3a22"), 3)
    return inked(handle, head, width=2.4)


def digging():
    """A skeleton: the mine at work. The shaft's light breathes, two picks strike the rock in turn and each blow
    throws a spark, and gold dust rises out of the shaft."""
    rng = Random(11)
    rig = Skeleton().sprite("glow", glow(300, "#ffcf6a"), additive=True)
    tracks = [pulse("glow", 0.1, cycles=2), flicker("glow", 0.65, cycles=2)]
    box = (-36, -72, 72, 78)
    rig.part("pickLeft", _pick(1), box, pivot=(0, 0), at=(-170, 60))
    rig.part("pickRight", _pick(-1), box, pivot=(0, 0), at=(170, 50))
    tracks.append(track("pickLeft", key(0, rotation=-40, ease="in"), key(0.35, rotation=25, ease="out"),
                        key(0.5, rotation=18), key(1, rotation=-40)))
    tracks.append(track("pickRight", key(0, rotation=-18), key(0.5, rotation=40, ease="in"),
                        key(0.85, rotation=-25, ease="out"), key(1, rotation=-18)))
    for name, at, strike in (("sparkLeft", (-118, 10), 0.35), ("sparkRight", (118, 0), 0.85)):
        rig.sprite(name, glint(48, "#fff0b8"), additive=True, hidden=True, at=at)
        tracks.append(burst(name, strike, min(strike + 0.15, 1), (0.4, 1.5)))
    for n in range(8):
        name = f"dust{n}"
        rig.sprite(name, glint(rng.choice((14, 18, 22))), additive=True, hidden=True, at=(rng.uniform(-50, 50), 20))
        start = n / 16
        tracks.append(track(name, key(0, alpha=0, ease="hold"), key(start, alpha=0), key(start + 0.12),
                            key(start + 0.5, rng.uniform(-40, 40), -rng.uniform(110, 170), alpha=0)))
    return rig.clip("stand", 1.6, tracks)


def resources():
    yield "data/goldHole/gold_efft", landing()
    yield "data/goldHole/bg_efft", digging()
    yield "data/goldHole/experience_efft", shimmer()
    # Follows the hourly output's number.
    yield "data/goldHole/hour.png", caption("/小时", 28, "gold")
    yield from resources_of_the_hall()


def cave(width=1180, height=560):
    """The mine's hall: a dark vault of rock, veined with gold, with a glow where the shaft goes down."""
    rng = Random(29)
    body = [rect(0, 0, width, height, linear("#3b2a3e", "#1a1220"), 26),
            ellipse(330, 300, 360, 230, radial("#ffcf6a55", "#ffcf6a00"))]
    for _ in range(26):
        x, y, r = rng.uniform(0, width), rng.uniform(0, height), rng.uniform(40, 120)
        shade = rng.choice(("#2e2134", "#3f2f45", "#4a3850"))
        body.append(path(f"M{x - r} {y}q{r * 0.3}-{r * 0.9} {r}-{r * 0.8}q{r * 0.8} {r * 0.1} {r} {r * 0.8}"
                         f"q-{r * 0.4} {r * 0.6}-{r}{r * 0.5}z", shade, opacity=0.7))
    for _ in range(9):
        x, y = rng.uniform(60, width - 60), rng.uniform(60, height - 60)
        bends = " ".join(f"l{rng.uniform(18, 46):.0f} {rng.uniform(-22, 22):.0f}" for _ in range(4))
        body.append(path(f"M{x:.0f} {y:.0f}{bends}", stroke="#f4c35a", stroke_width=3, opacity=0.55,
                         stroke_linecap="round"))
        body.append(circle(x, y, 4, "#fff0b8", opacity=0.8))
    for _ in range(7):
        x, y = rng.uniform(80, width - 80), rng.uniform(height * 0.6, height - 40)
        body.append(path(f"M{x} {y}l10-28 10 28z", linear("#fff0b8", "#e9b44c"), opacity=0.85))
    body.append(rect(0, height - 70, width, 70, linear("#14101800", "#140e1cc0"), 26))
    return picture(width, height, clipped(rect(0, 0, width, height, "#000", 26), *body),
                   rect(2, 2, width - 4, height - 4, "none", 24, stroke=BRASS, stroke_width=3))


def harvest_face():
    return button("收获", "gold", 200, 80, icon=group(coin(), scale=0.44))


def breathing_harvest():
    """A skeleton: the harvest button's face breathes, and a glint runs across it."""
    rig = Skeleton().sprite("face", harvest_face()).sprite("shine", glow(90, "#fff6d0"), additive=True)
    return rig.clip("stand", 1.6, pulse("face", 0.05),
                    track("shine", key(0, x=-70, alpha=0), key(0.25, x=-30, alpha=0.8), key(0.5, x=70, alpha=0),
                          key(1, x=70, alpha=0)))


def coin_burst():
    """A skeleton: coins spring up out of the mine and fall back, once."""
    rng = Random(7)
    rig = Skeleton().sprite("glow", glow(220, "#ffd45c"), additive=True)
    tracks = [burst("glow", 0, 0.5, (0.3, 1.8))]
    for n in range(12):
        name = f"coin{n}"
        rig.sprite(name, icon(coin(), size=rng.choice((34, 40, 46))), hidden=True)
        dx, rise, start = rng.uniform(-220, 220), rng.uniform(160, 300), rng.uniform(0, 0.25)
        tracks.append(track(name, key(0, alpha=0, ease="hold"), key(start, scale=0.4, ease="out"),
                            key(start + 0.35, dx * 0.6, -rise, rng.uniform(-90, 90), ease="in"),
                            key(1, dx, 60, rng.uniform(-200, 200), alpha=0)))
    return rig.clip("stand", 1.4, tracks, event(0.1, "coins"))


def resources_of_the_hall():
    yield "data/goldHole/goldhole_bg.png", cave()
    yield "data/goldHole/GeneralList_bg.png", panel("inset_dark", 770, 106)
    yield "data/goldHole/experience_bg.png", bar_back(520, 40)
    yield "data/goldHole/experience.png", bar("gold", 510, 30)
    yield "data/goldHole/dispatchGeneral_bt.png", button("派遣武将", "jade", 220, 80)
    yield "data/goldHole/djsh", breathing_harvest()
    yield "data/goldHole/clickHarvest.png", harvest_face().pressed()
    yield "data/goldHole/djsh_efft", coin_burst()
    yield "data/goldHole/text_bg.png", plate(460, 54)
