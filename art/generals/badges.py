"""The marks of a general's element and kingdom."""

from bullets import shapes
from kit.captions import badge
from generals.portraits import FACTION_SIGNS
from generals.roster import FACTION_COLORS
from lib import svg
from lib.palette import darker
from lib.picture import centered
from lib.svg import circle, group, inked, line, path

FORCES = "shu", "wei", "wu", "qun"


def _element(color, sign):
    return centered(64, 64, inked(circle(0, 0, 30, "gold"), width=2.5),
                    circle(0, 0, 25, svg.radial(darker(color, 0.4), darker(color, 0.85))), sign)


def _force(faction):
    flag = path("M-27-34h54v52L0 36l-27-18z", svg.lit(FACTION_COLORS[faction]))
    return centered(72, 80, inked(flag, svg.rect(-33, -38, 66, 8, "gold", 4, stroke_width=2)),
                    line("M-22-26v41L0 30l22-15v-41", "#ffe7a6", 1.6),
                    svg.text(FACTION_SIGNS[faction], 0, -4, 34, font=svg.TEXT_FONT))


# The plate under a general's name in the colour of his class, white having none.
CLASS_COLORS = {"green": "#4fd127", "blue": "#1644cb", "purple": "#d416d2", "orange": "#bdb20c"}


def _class_base(color):
    glow = svg.rect(-150, -30, 300, 60, svg.radial(darker(color, 0.35), darker(color, 0.85)), 26)
    return centered(312, 72, inked(glow, width=2.5), line("M-128-22h256", "#fff3c8", 1.4))


def resources():
    snowflake = svg.around(6, line("M0 0v-20M-6-17l6 6 6-6", "#e8fbff", 2.6))
    elements = {"fire": ("#ff6a30", group(shapes.fireball("#ff6a30"), at=(0, 2), rotate=90, scale=0.62)),
                "ice": ("#58b8f8", snowflake),
                "thunder": ("#a070ff", path("M6-22l-20 26h11l-4 19 21-27H3z", "yellow")),
                "wind": ("#50d8a0", group(shapes.whirl("#50d8a0"), scale=0.66))}
    for name, (color, sign) in elements.items():
        yield f"data/enlist/{name}.png", _element(color, sign)
    for number, faction in enumerate(FORCES, 1):
        yield f"data/enlist/forceType/{number}.png", _force(faction)
    yield "data/enlist/inLineup.png", badge("出战", "jade", 22)
    for name, color in CLASS_COLORS.items():
        yield f"data/enlist/classBase/{name}.png", _class_base(color)
