"""The hit-point bars that ride on monsters and the boss's bar at the top of the battle."""

from kit.panels import bar, bar_back
from lib.palette import INK
from lib.picture import picture
from lib.svg import circle, group, inked, linear, mirrored, path, rect

BOSS_WIDTH, BOSS_HEIGHT = 640, 90
# Where the battle puts the fill (its centre) and the boss's portrait (its left edge), y down.
FILL_CENTRE, FILL_SIZE = (357, 46), (460, 24)
PORTRAIT_LEFT, PORTRAIT_SIDE = 79, 48


def boss_plate():
    """A dark plaque with horns, a socket for the portrait and a trough for the fill."""
    middle = BOSS_HEIGHT / 2
    plaque = path(f"M40 20H{BOSS_WIDTH - 40}l24 {middle - 20}-24 {middle - 20}H40L16 {middle}z",
                  linear("#4a3658", "#1c1526"), stroke=INK, stroke_width=3)
    rim = path(f"M44 25H{BOSS_WIDTH - 44}l19 {middle - 25}-19 {middle - 25}H44L25 {middle}z", stroke="gold",
               stroke_width=1.5, opacity=0.8)
    horn = inked(path("M0 0q-6-22 10-36q-4 18 10 28z", linear("#fff6dc", "#c8a878")), width=2)
    socket_x = PORTRAIT_LEFT + PORTRAIT_SIDE / 2
    horns = group(mirrored(group(horn, at=(12, 0), scale=0.55)), at=(socket_x, middle - 24))
    socket = circle(socket_x, middle, 31, "#120c18", stroke="gold", stroke_width=3) + circle(
        socket_x, middle, 35, stroke=INK, stroke_width=2)
    (x, y), (width, height) = FILL_CENTRE, FILL_SIZE
    trough = rect(x - width / 2 - 5, y - height / 2 - 5, width + 10, height + 10, "#120c18", height / 2 + 5,
                  stroke="gold", stroke_width=1.5)
    stud = circle(BOSS_WIDTH - 36, middle, 5, "gold", stroke=INK, stroke_width=1.5)
    return picture(BOSS_WIDTH, BOSS_HEIGHT, horns, plaque, rim, trough, socket, stud)


def resources():
    yield "data/stage/monster_hp2.png", bar_back(64, 16)
    yield "data/stage/monster_hp1.png", bar("red", 54, 6)
    yield "data/stage/bossHpBg.png", boss_plate()
    yield "data/stage/bossBar.png", bar("red", *FILL_SIZE)
