"""A row of the arena ladder: its frames, the player's own lit, the first three marked by their medals; the rank's
digits, the head ring and the champion's crown."""

from kit.captions import caption, digits
from icons.currency import icon
from icons.things import crown
from kit.panels import panel
from lib.palette import INK
from lib.picture import centered
from lib.svg import circle, rect
from results.boxes import medal

ROW = (540, 100)
PLACES = ("one", "two", "three", "four")
# The medal stands where the rank's digits stand from the fourth place on: 240 left of the row's centre.
MEDAL_X = -240


def _frame(own, place):
    width, height = ROW
    frame = panel("row_dark", width, height)
    if own:
        # The player's own row is rimmed in gold, so that his green name still reads on it.
        frame = frame.over(rect(3 - width / 2, 3 - height / 2, width - 6, height - 6, "#ffe7a6", 9, fill_opacity=0.16,
                                stroke="#ffd76a", stroke_width=3))
    if place <= 3:
        frame = frame.over(medal(place).at(MEDAL_X, 0, scale=0.9))
    return frame


def resources():
    folder = "data/UnparalleledReadyScene/"
    for place, word in enumerate(PLACES, 1):
        yield f"{folder}my{word}.png", _frame(True, place)
        yield f"{folder}other{word}.png", _frame(False, place)
    yield f"{folder}notOnTheList.png", caption("未上榜", 22, "red")
    yield f"{folder}unparalleled.png", icon(crown(), size=56)
    yield from digits("data/endless/ranking_", 30, "gold")
    yield "data/endless/herdBg.png", centered(
        88, 88, circle(0, 0, 41, "#1c1526", stroke=INK, stroke_width=3), circle(0, 0, 38, "none", stroke="gold",
                                                                              stroke_width=4))
