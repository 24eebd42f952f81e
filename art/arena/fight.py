"""The duel's display (its top bar with both hulls and the clock, the bars, the auto-combat box and the pause button)
and the boxes of its three result popups."""

from icons import things
from icons.currency import icon
from kit import glyphs
from kit.buttons import button, round_button, with_pressed
from kit.panels import bar
from lib.palette import INK
from lib.picture import picture
from lib.svg import group, line, linear, mirrored, path, rect

FOLDER = "data/UnparalleledReadyScene/"
# The top bar hangs from 17 below the screen's top. On it, 96 high, the hulls and the clock share one line 36 down
# (the clock stands 60 above the bar's foot), and the names stand 71 down.
TOP_BAR = (1280, 96)
HULL_Y = 35
# The auto-combat box stands with its middle 84 from the right edge.
AUTO_BOX = (160, 64)
# A hull bar runs 200 from x 60, on both edges; the clock's digits begin at x 572 and "1:40" is about 90 wide.
HULL_X = 60
HULL_LENGTH = 200
CLOCK_X = 617
RESULT_BOX = (1060, 470)
SIDE = (400, 220)


def _trough(x):
    width, height = HULL_LENGTH + 12, 30
    left, top = x - 6, HULL_Y - height / 2
    return (rect(left, top, width, height, "gold", height / 2, stroke=INK, stroke_width=1.5)
            + rect(left + 2.5, top + 2.5, width - 5, height - 5, linear("#140e1c", "#33263f"), height / 2 - 2.5))


def _top_bar():
    width, height = TOP_BAR
    fade = linear("#140e1cee", (0.62, "#140e1cc0"), "#140e1c00")
    band = rect(0, 0, width, height, fade)
    edge = line(f"M0 58H{width}", linear("#e9b44c00", (0.2, "#e9b44c99"), (0.8, "#e9b44c99"), "#e9b44c00",
                                          across=True), 1.5)
    # The clock's plate hangs from the top edge, between the two hulls.
    plate = group(path("M-64 0h128v46q0 18-18 18h-92q-18 0-18-18z", "gold", stroke=INK, stroke_width=2.5)
                  + path("M-58 0h116v43q0 14-14 14h-88q-14 0-14-14z", linear("#43335a", "#1c1526"), stroke=INK,
                         stroke_width=1.5)
                  + mirrored(group(path("M0-9l9 9-9 9-9-9z", "red", stroke=INK, stroke_width=1.8), at=(-76, 28))),
                  at=(CLOCK_X, 0))
    return picture(width, height, band, edge, _trough(HULL_X), _trough(width - HULL_X - HULL_LENGTH), plate)


def _rimmed(width, height, rim, fill, glow=None):
    """A result box: a metal rim, its face, and a soft light from its top."""
    markup = [rect(2.5, 2.5, width - 5, height - 5, rim, 16, stroke=INK, stroke_width=3),
              rect(11, 11, width - 22, height - 22, fill, 10, stroke=INK, stroke_width=2)]
    if glow:
        markup.append(rect(11, 11, width - 22, height * 0.45, linear(glow + "55", glow + "00"), 10))
    bracket = path("M4 36V16Q4 4 16 4H36l-6 9H19q-6 0-6 6v17z", "gold", stroke=INK, stroke_width=2)
    for x, y in ((0, 0), (width, 0), (0, height), (width, height)):
        markup.append(group(bracket, at=(x, y), scale=(-1 if x else 1, -1 if y else 1)))
    return picture(width, height, *markup)


def _side(golden):
    width, height = SIDE
    if golden:
        return picture(width, height, rect(1.5, 1.5, width - 3, height - 3, "gold", 12, stroke=INK, stroke_width=2.5),
                       rect(7, 7, width - 14, height - 14, linear("#fffaea", "#efd9a6"), 8, stroke="#8a5416",
                            stroke_width=1.5),
                       *(line(d, "#b8372f", 2.5) for d in ("M16 30V16H30", f"M{width - 16} {height - 30}V{height - 16}"
                                                           f"H{width - 30}")))
    return picture(width, height, rect(1.5, 1.5, width - 3, height - 3, "iron", 12, stroke=INK, stroke_width=2.5),
                   rect(7, 7, width - 14, height - 14, linear("#3b3f52", "#1f2130"), 8, stroke="#0e0f16",
                        stroke_width=1.5))


def resources():
    yield f"{FOLDER}bg.png", _top_bar()
    yield "data/stage/maxhp.png", bar("red", HULL_LENGTH, 18)
    yield "data/stage/nowhp.png", bar("jade", HULL_LENGTH, 18)
    yield "data/stage/hp_icon.png", icon(things.shield("jade"), size=40)
    yield "data/stage/autoAck.png", button("自动战斗", "grey", *AUTO_BOX)
    yield "data/stage/autoAck2.png", button("自动战斗", "jade", *AUTO_BOX)
    yield from with_pressed("data/stage/pause1.png", "data/stage/pause2.png", round_button(glyphs.PAUSE, size=72))
    width, height = RESULT_BOX
    yield f"{FOLDER}win_box.png", _rimmed(width, height, linear("#fff0b8", "#e9b44c", "#a8691c"),
                                          linear("#5a2a3a", "#2a1622"), "#ffb347")
    yield "data/stage/pingjuBg.png", _rimmed(width, height, linear("#d6f3ea", "#5fd0a5", "#1c7a63"),
                                             linear("#2c3c5a", "#161c2e"), "#6fb2ec")
    yield "data/stage/lose_box.png", _rimmed(width, height, linear("#a3adc2", "#4b526b"), linear("#2e2e3a", "#18171f"))
    yield f"{FOLDER}goldenBg.png", _side(True)
    yield f"{FOLDER}greyBg.png", _side(False)
