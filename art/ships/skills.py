"""The ship's shield and ram, and the pickups that grant its skills."""

from bullets.rigs import square
from icons.currency import coin
from lib import svg
from lib.motion import bob, burst, event, fade, flicker, key, pulse, spin, track, wave
from lib.palette import darker, lighter
from lib.picture import centered
from lib.skeleton import Skeleton
from lib.svg import circle, ellipse, group, inked, line, path
from ships.dragon import figurehead
from ships.skins import SKINS

SHIELD_COLOR = "#7fe6ff"
PICKUP_SIZE = 130


def _hexagon(x, y, radius, **attributes):
    return svg.polygon(((x + dx, y + dy) for dx, dy in (svg.polar(radius, 60 * side) for side in range(6))),
                       **attributes)


def shield():
    """Drawn at half size: it is all soft light."""
    bubble = ellipse(0, 0, 150, 172)
    cells = (_hexagon(column * 31.2 + row % 2 * 15.6, row * 27, 17, stroke="#d8f8ff", stroke_width=1.2,
                      opacity=round(max(0, column - 0.5 + abs(row) * 0.3) / 6, 2))
             for column in range(-1, 6) for row in range(-6, 7))
    skin = svg.radial(SHIELD_COLOR + "00", (0.72, SHIELD_COLOR + "14"), (0.95, SHIELD_COLOR + "77"), "#ffffffdd")
    rig = Skeleton(2)
    rig.part("bubble", ellipse(0, 0, 150, 172, skin) + line("M70-136q46 30 62 88", "#ffffff", 4, opacity=0.7),
             (-152, -174, 304, 348))
    rig.part("cells", svg.clipped(bubble, *cells), (-152, -174, 304, 348), additive=True)
    return rig.clip("stand", 1.6, pulse("root", 0.012), flicker("cells", 0.3, 2))


def shield_hit():
    cells = (_hexagon(*svg.polar(31, 30 + 60 * side), 16, fill=SHIELD_COLOR + "88", stroke="#ffffff", stroke_width=2)
             for side in range(6))
    rig = Skeleton().part("cells", "".join(cells), square(50), scale=(0.7, 1.2))
    rig.part("flash", circle(0, 0, 44, "spirit") + svg.star(6, 34, 10, "#ffffff"), square(44))
    return rig.clip("stand", 0.35, burst("cells", 0, 1, (0.6, 1.3)), burst("flash", 0, 0.6), event(0.95, "end"))


def rush():
    """The bow wave of a ram. Its origin is the ship's own (477, 450), just behind the dragon's head."""
    fire = svg.linear("#ff5a2c00", (0.5, "#ff8a3c88"), (0.85, "#ffd66bee"), "#ffffff", across=True)
    front = "M-120-170Q30-130 76 30Q30 130-120 150l70-36-90-4 110-30-60-6Q40 56 44 30Q30-40-70-70l56-4-110-44 80 4z"
    streaks = "".join(line(f"M{x} {y}h{length}", "#fff0b8", 2, opacity=0.7) for x, y, length in (
        (-150, -140, 80), (-130, -60, 110), (-160, 0, 70), (-120, 70, 90), (-150, 126, 70)))
    rig = Skeleton(2).bone("wave")
    rig.part("outer", path(front, fire), (-142, -172, 222, 324), pivot=(0, 0), parent="wave", alpha=0.6, scale=1.15)
    rig.part("front", path(front, fire), (-142, -172, 222, 324), pivot=(0, 0), parent="wave", additive=True)
    rig.part("streaks", streaks, (-162, -144, 150, 274), parent="wave")
    rig.clip("stand", 0.3, track("wave", key(0, scale=0.4, alpha=0, ease="out"), key(1)))
    rig.clip("stand1", 1.0, pulse("front", 0.04, 6), pulse("outer", 0.06, 5),
             wave("streaks", lambda sine: {"x": 30 * sine}, 6))
    return rig.clip("stand3", 0.6, fade("wave"))


def _shield_sign(color):
    return inked(path("M0-30q14 8 26 6q2 40-26 54q-28-14-26-54q12 2 26-6z", "gold"),
                 path("M0-21q9 5 18 5q0 26-18 37q-18-11-18-37q9 0 18-5z", svg.lit(color), stroke_width=1.6),
                 svg.star(4, 13, 4, "#ffffff", stroke="none"), width=2.5)


def _laser_sign(_):
    head = group(group(figurehead(SKINS[0]), at=(-320, -520)), at=(-5, 0), scale=0.5)
    return path("M10 5l27-9q2 10-3 21z", "#ffffff") + head


def _charge_sign(_):
    return inked(path("M8-32l-28 36h16l-6 28 30-38H4z", "yellow"), width=2.5)


def _token(sign, color):
    ground = svg.radial(lighter(color, 0.3), darker(color, 0.5), cy="35%", r="70%")
    return (inked(circle(0, 0, 45, "gold"), circle(0, 0, 38, ground, stroke_width=2)) + sign(color)
            + line("M-29-14q7-16 22-19", "#ffffff", 3, opacity=0.6))


def pickup(sign, color):
    rays = svg.around(10, path("M-7-42l7-22 7 22z", lighter(color, 0.55)))
    rig = Skeleton().part("rays", circle(0, 0, 65, svg.light(color)) + rays, square(PICKUP_SIZE / 2))
    rig.part("token", _token(sign, color), square(48))
    rig.clip("stand", 1.2, spin("rays", 0.2), pulse("token", 0.05), bob("root", 4))
    rig.clip("daojishi", 0.5, flicker("root", 0.25), spin("rays", 0.1))
    return rig.clip("xiaoshi", 0.5, burst("token", 0, 0.8, (1, 1.6)), burst("rays", 0, 1, (1, 2.2), rotation=60))


def spinning_coin():
    rig = Skeleton(0.5).part("light", circle(0, 0, 56, "glow"), square(56)).part("coin", coin(), square(48))
    return rig.clip("stand", 0.5, track("coin", key(0, ease="in"), key(0.5, scale=(0.15, 1), ease="out"), key(1)))


def resources():
    yield "actor/skill/protect", shield()
    yield "actor/skill/protect_hit", shield_hit()
    yield "data/stage/rush", rush()
    yield "data/stage/Coin", spinning_coin()
    # The pressed faces of the laser and the shield go by each other's names.
    for skeleton, pressed, sign, color in (("buff1", "propDefense", _laser_sign, "#ff6a48"),
                                           ("buff2", "propHurt", _shield_sign, "#58b8f8"),
                                           ("buff3", "powerup", _charge_sign, "#b070f0")):
        yield f"data/stage/{skeleton}", pickup(sign, color)
        yield f"data/stage/{pressed}.png", centered(PICKUP_SIZE, PICKUP_SIZE, _token(sign, color), scale=1.1)
