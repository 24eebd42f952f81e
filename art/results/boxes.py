"""The win and lose boxes and the endless result: banners, chests and the small effects around them."""

from icons.currency import icon
from icons.things import chest
from kit.captions import headline, ribbon
from kit.glyphs import rating_star
from kit.lights import flash, glow, rays
from kit.panels import band, panel, plate
from lib.motion import burst, event, flicker, key, pop, pulse, spin, track
from lib.palette import INK
from lib.particles import particles
from lib.picture import centered, picture
from lib.skeleton import Skeleton
from lib.svg import circle, group, path, rect, text

STAR_GAP = 110


def star_picture(earned=True):
    return centered(104, 104, group(rating_star(earned), scale=2.4))


def star_banner():
    """A skeleton: the victory ribbon, then as many stars as were won, popping in one after the other."""
    rig = Skeleton().sprite("rays", rays(520, "#ffd98a"), at=(0, 10), additive=True)
    rig.sprite("ribbon", ribbon("", 520, 96), at=(0, 70)).sprite("word", headline("胜利", 64), at=(0, 60))
    for place in range(3):
        rig.sprite(f"slot{place}", star_picture(False), at=((place - 1) * STAR_GAP, -40))
        rig.sprite(f"star{place}", star_picture(True), at=((place - 1) * STAR_GAP, -40))
    common = [pop("ribbon", 0, 0.35), pop("word", 0.1, 0.45),
              track("rays", key(0, scale=0.3, alpha=0), key(0.5, alpha=0.55))]
    for count in (1, 2, 3):
        stars = [pop(f"star{place}", 0.25 + 0.22 * place, 0.47 + 0.22 * place) if place < count
                 else track(f"star{place}", key(0, alpha=0)) for place in range(3)]
        rig.clip(f"star{count}", 1.4, common, stars)
    return rig


def sweep_banner():
    rig = Skeleton().sprite("rays", rays(480, "#ffd98a"), additive=True)
    rig.sprite("ribbon", ribbon("", 480, 96), at=(0, 10)).sprite("word", headline("扫荡完成", 56), at=(0, 0))
    return rig.clip("stand", 0.8, pop("ribbon", 0, 0.35), pop("word", 0.1, 0.45),
                    track("rays", key(0, scale=0.3, alpha=0), key(0.5)))


def victory_glow():
    """A skeleton: slow rays that turn behind the banner for as long as it is up."""
    rig = Skeleton().sprite("rays", rays(760, "#ffe9a8"), additive=True).sprite("glow", glow(420, "#ffd98a"),
                                                                              additive=True)
    return rig.clip("stand", 16, spin("rays"), pulse("glow", 0.1, cycles=8), flicker("rays", 0.55, cycles=4))


def defeat_banner():
    """A skeleton: the grey ribbon falls into place and shakes once."""
    rig = Skeleton().sprite("ribbon", ribbon("", 500, 96, "iron"), at=(0, 10))
    rig.sprite("word", headline("战败", 64, "iron"), at=(0, 0))
    fall = [track(name, key(0, y=-120, alpha=0, ease="in"), key(0.35, y=0), key(0.45, rotation=-3), key(0.6))
            for name in ("ribbon", "word")]
    return rig.clip("stand", 0.8, fall)


def defeat_smoke():
    """A skeleton: dark shapes that drift behind the defeat ribbon."""
    rig = Skeleton()
    for place in range(5):
        rig.sprite(f"puff{place}", glow(260, "#3a2c48"), at=((place - 2) * 120, 10 * (place % 2)))
    return rig.clip("stand", 4, [pulse(f"puff{place}", 0.15, cycles=2, phase=place * 0.2) for place in range(5)])


def level_up():
    rig = Skeleton().sprite("glow", glow(120, "#7be8b8"), additive=True).sprite("word", headline("升级", 30, "jade"))
    return rig.clip("stand", 1, burst("glow", 0, 0.8), track("word", key(0, scale=0.2, alpha=0, ease="out"),
                                                           key(0.25, y=-10, scale=1.1), key(0.8, y=-30), key(1, y=-40,
                                                                                                           alpha=0)))


def forged():
    """A skeleton: a burst of light and the words that a synthesis worked. The event "end" fires as they fade."""
    rig = Skeleton().sprite("burst", glow(360, "#ffd98a"), additive=True).sprite("word", headline("合成成功", 44))
    return rig.clip("stand", 1.2, burst("burst", 0, 0.7, (0.3, 1.6)),
                    track("word", key(0, scale=0.2, alpha=0, ease="out"), key(0.2, scale=1.15), key(0.3, scale=1),
                          key(0.85, scale=1), key(1, scale=1.1, alpha=0)), event(0.95, "end"))


def rank_up_badge():
    """A skeleton: the words that tell of a place gained, which spring up and hold."""
    rig = Skeleton().sprite("ribbon", ribbon("", 300, 70), at=(0, 6)).sprite("word", headline("排名上升", 36))
    return rig.clip("stand", 1.2, pop("ribbon", 0, 0.3), pop("word", 0.1, 0.4))


def _medal_drawing(place):
    metal = ("gold", "silver", "bronze")[place - 1]
    ribbon_band = path("M-14-4l-10 30 10-5 6 9 8-34zM14-4l10 30-10-5-6 9-8-34z", "red", stroke=INK, stroke_width=2)
    disc = (circle(0, -12, 22, metal, stroke=INK, stroke_width=2.5)
            + circle(0, -12, 16, "none", stroke="#ffffff", stroke_width=1.5, opacity=0.6)
            + text(str(place), 0, -12, 24))
    return group(ribbon_band, at=(0, 10)) + disc


def medal(place):
    """The endless board's medal of a week's first, second or third place: a struck disc on its ribbon."""
    return centered(56, 72, _medal_drawing(place))


def rank_row(place, own):
    """A row of the endless board: the first three carry their medal at the left; the player's own is edged in gold."""
    width, height = 560, 92
    body = panel("row_dark", width, height).body
    if own:
        body += rect(3, 3, width - 6, height - 6, "none", 9, stroke="#f5c542", stroke_width=3)
    if place:
        body += group(_medal_drawing(place), at=(50, 46))
    return picture(width, height, body)


def sparkle_burst(size=120):
    return flash(size, "#b8ffd8", 0.6)


def lineup_board():
    """The lineup's board, each seat's name under its place: the main seat in the middle, the others at the corners."""
    width, height = 540, 500
    names = (("主将台", 270, 310), ("机枪台", 112, 200), ("导弹台", 428, 200), ("主控台", 112, 400), ("维修台", 428, 400))
    return picture(width, height, panel("night", width, height).body, *(text(name, x, y, 22) for name, x, y in names))


def resources():
    yield "data/stage/win", victory_glow()
    yield "data/stage/star3win", star_banner()
    yield "data/stage/saodang", sweep_banner()
    yield "data/stage/lose", defeat_banner()
    yield "data/stage/lose2", defeat_smoke()
    yield "data/stage/shengji", level_up()
    yield "data/synthesis/hccg", forged()
    yield "data/stage/xzdj2", flash(260, "#ffd98a", 0.7)
    yield "data/stage/chest.png", icon(chest("wood"), size=150)
    yield "data/stage/settlementBg2.png", plate(640, 200)
    # The bases under the win's shortcuts, for one to three icons: generals 120 px apart, features 128.
    for count in (1, 2, 3):
        yield f"data/stage/openHero{count}.png", band(120 * count + 60, 170)
        yield f"data/stage/openSystem{count}.png", band(128 * count + 60, 170)
    yield "data/stage/star123.plist", particles(
        "data/kit/glint.png", maxParticles=40, emissionRate=400, duration=0.1, lifespan=(0.8, 0.3), angle=(90, 180),
        speed=(220, 80), gravityY=-200, startSize=(30, 10), endSize=6, startColor="#fff6c8", endColor="#ffd76a00",
        additive=True)
    yield "data/endless/zengjia", sparkle_burst()
    yield "data/team/advantage", sparkle_burst(90)
    yield "data/team/board.png", lineup_board()
    yield "data/endless/pmsj_1", flash(420, "#ffd98a", 1)
    yield "data/endless/pmsj_2", flash(620, "#fff1c0", 1.4)
    yield "data/endless/pmsj", rank_up_badge()
    for place in (1, 2, 3):
        yield f"data/endless/medal{place}.png", medal(place)
    for place in ("", 1, 2, 3):
        yield f"data/endless/rankRow{place}.png", rank_row(place, False)
        yield f"data/endless/rankRow{place}Own.png", rank_row(place, True)
