"""The backgrounds of a general's info card, one for each kind of seat that he serves best."""

from icons import things
from kit.panels import panel
from lib.palette import RAMPS
from lib.picture import picture
from lib.svg import group, linear, radial, rect

WIDTH, HEIGHT = 412, 339

# Seat kinds 1 to 5: main control, missile, machine gun, repair, main general. The sign fades into the back, because
# the card's name, portrait and figures are drawn over it.
SEATS = (("blue", things.helm()), ("red", things.missile()), ("iron", things.machine_gun()),
         ("jade", things.wrench()), ("gold", things.flag("red", "帅")))


def card(ramp, sign):
    light = RAMPS[ramp][0]
    glow = rect(8, 8, WIDTH - 16, HEIGHT - 16, radial(light + "59", light + "00", cx=0.78, cy=0.62, r=0.7), 10)
    return picture(WIDTH, HEIGHT, panel("night", WIDTH, HEIGHT).body, glow,
                   group(sign, at=(WIDTH - 110, HEIGHT - 120), scale=2.3, opacity=0.16))


def roster_card(recruited):
    """A card of the generals' hall: lit for a recruited general, dark for one still to recruit. Both carry the
    general's name in white."""
    width, height = 410, 135
    body = panel("row_dark", width, height).body
    if not recruited:
        return picture(width, height, body)
    lit = rect(6, 6, width - 12, height - 12, linear("#f3c86488", "#b0803a55"), 10)
    return picture(width, height, body, lit)


def resources():
    for kind, (ramp, sign) in enumerate(SEATS, 1):
        yield f"data/enlist/heroInfo{kind}.png", card(ramp, sign)
    yield "data/enlist/recruited.png", roster_card(True)
    yield "data/enlist/notRecruited.png", roster_card(False)
