"""The icons of a general's three skills and of their soul."""

from bullets.arsenal import SHOTS
from generals.figure import Figure
from generals.portraits import backdrop, face
from generals.roster import FACTION_COLORS, GENERALS
from lib import svg
from lib.palette import CREAM, INK, darker, lighter
from lib.picture import centered
from lib.svg import circle, group, inked, line, path, rect

SIZE = 96
SHARD = "M-4-45L32-34L44 2L26 38L-12 45L-42 20L-40-24z"


def _tile(color, *markup):
    edge = SIZE / 2 - 3
    shape = {"x": -edge, "y": -edge, "width": 2 * edge, "height": 2 * edge, "radius": 12}
    dusk = rect(**shape, fill=svg.radial(darker(color, 0.5) + "80", darker(color, 0.9) + "e8", r="62%"))
    sign = group(*markup, filter=svg.halo(INK, 1.2, strength=3))
    return centered(SIZE, SIZE, svg.clipped(rect(**shape), backdrop(darker(color, 0.4), SIZE), dusk, sign),
                    rect(**shape, stroke=INK, stroke_width=6), rect(**shape, stroke="gold", stroke_width=3))


def volley_icon(general):
    shot = SHOTS[general.name][0](general.shot)
    shots = (group(shot, at=(x, y), scale=scale) for x, y, scale in ((-10, -25, 0.6), (-10, 25, 0.6), (6, 0, 0.9)))
    return _tile(general.shot, group(*shots, rotate=-35))


def salvo_icon(general):
    return _tile(general.shot, group(SHOTS[general.name][1](general.shot), rotate=-25, scale=1.08))


def command_icon(general):
    """The general's own weapon, and an arrow for what it adds to the whole crew."""
    weapon = group(Figure(general).draw(f"arms-{general.arms}"), at=(0, _weapon_middle(general.arms)))
    arrow = inked(path("M26 8l15 16h-8v14H19V24h-8z", "green"), width=2.5)
    return _tile(general.shot, group(weapon, rotate=32, at=(-4, -2), scale=0.95), arrow)


def _weapon_middle(arms):
    """How far above the grip the telling part of a weapon lies."""
    held_low = {"fan": 36, "folding": 24, "scroll": 26, "gourd": 24, "bow": 28, "claw": 42, "sword": 32, "twin": 32,
                "sabre": 36}
    return held_low.get(arms, 70)


def soul_icon(general):
    color = FACTION_COLORS[general.faction]
    facets = path("M-4-45L-40-24l-2 44L-30-16zM44 2L26 38l-38 7L20 28z", "#ffffff", opacity=0.4)
    seal = inked(circle(29, 29, 16, "purple")) + svg.text("魂", 29, 29, 21, CREAM, None, svg.TEXT_FONT)
    return centered(SIZE, SIZE, svg.clipped(path(SHARD), backdrop(color, SIZE), face(general, 0.8), facets),
                    line(SHARD, INK, 6), line(SHARD, lighter(color, 0.65), 2.5), seal)


def resources():
    for name, general in GENERALS.items():
        for number, icon in enumerate((volley_icon, salvo_icon, command_icon), 1):
            yield f"actor/skill/{name}_{number}.png", icon(general)
        yield f"data/icon/material/jl_{name}.png", soul_icon(general)
