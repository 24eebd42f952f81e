"""Pictures that a single screen names: boards and plates, small controls, and the ship's level-up burst."""

from icons.currency import coin, icon
from kit import glyphs
from kit.buttons import button, round_button
from kit.captions import badge, headline
from kit.frames import slot
from kit.lights import glow, rays
from kit.panels import panel
from lib.motion import burst, key, spin, track
from lib.picture import centered, picture
from lib.skeleton import Skeleton
from lib.svg import circle, group, rect


def lineup_plate(width=390, height=330, spread=(103, 74)):
    """The lineup's ground: a dark inset with a faint ring of places round the middle one, `spread` from it."""
    dx, dy = spread
    places = ((0, -5), (-dx, -5 - dy), (dx, -5 - dy), (-dx, -5 + dy), (dx, -5 + dy))
    rings = "".join(circle(width / 2 + x, height / 2 + y, 54, "none", stroke="#e9b44c", stroke_width=1.5,
                           opacity=0.25) for x, y in places)
    return picture(width, height, panel("inset_dark", width, height).body, rings)


def head_plate(width=380, height=120):
    """A row behind a player's head, name and power: a dark inset with a gold-rimmed seat for the head."""
    seat = group(slot(104, "gold").at(), at=(62, height / 2))
    return picture(width, height, panel("inset_dark", width, height).body, seat)


def ship_level_up():
    """A skeleton: a ring of light bursts from a unit and "升级" rises out of it, once."""
    rig = Skeleton().sprite("rays", rays(260, "#ffe9a8"), additive=True)
    rig.sprite("glow", glow(200, "#7be8b8"), additive=True).sprite("word", headline("升级", 34, "jade"))
    word = track("word", key(0, scale=0.2, alpha=0, ease="out"), key(0.3, y=-10, scale=1.15), key(0.75, y=-34),
                 key(1, y=-48, alpha=0))
    return rig.clip("stand", 1, burst("glow", 0, 0.7, (0.3, 1.6)), burst("rays", 0, 0.9, (0.4, 1.3)),
                    spin("rays", 0.25), word)


def resources():
    # Stretched over a strip that only swallows touches.
    yield "data/alpha.png", picture(4, 4, rect(0, 0, 4, 4, "#fff", opacity=0))
    yield "data/rechargeActivety/base2.png", panel("inset_dark", 571, 543)
    yield "data/friend/lineupbase.png", lineup_plate()
    # Seats at their full size need more room between them.
    yield "data/friend/lineup.png", lineup_plate(420, 300, (135, 80))
    yield "data/friend/presentericon.png", head_plate()
    yield "data/friend/expansion.png", button("扩充", "gold", 200)
    yield "data/enlist/add1.png", round_button(glyphs.PLUS, "jade", 56)
    yield "data/enlist/money.png", icon(coin(), size=44)
    yield "data/motherUpgrade/al1.png", centered(50, 70, glyphs.ARROW, scale=(-1.3, 1.3))
    yield "data/motherUpgrade/ar1.png", centered(50, 70, glyphs.ARROW, scale=1.3)
    yield "data/motherUpgrade/maxLv.png", badge("已满级", "orange", 22)
    yield "data/motherUpgrade/mujianshengji", ship_level_up()
