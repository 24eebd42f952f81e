"""Every still picture of a general: icon, seat figure, full portrait and name plate."""

from generals.figure import HEAD, Figure
from generals.roster import FACTION_COLORS, GENERALS
from lib import svg
from lib.palette import CREAM, darker, lighter
from lib.picture import centered, picture

ICON_SIZE = 104
FACTION_SIGNS = {"shu": "蜀", "wu": "吴", "wei": "魏", "qun": "群"}


def backdrop(color, size):
    """Rays on a square about the origin."""
    rays = svg.around(10, svg.path(f"M0 0l{-size / 7} {-size}h{size / 3.5}z", "#ffffff", opacity=0.13))
    ground = svg.radial(lighter(color, 0.55), (0.6, color), darker(color, 0.4), r="72%")
    return svg.rect(-size / 2, -size / 2, size, size, ground) + rays


def face(general, scale):
    """Head and shoulders, with the eyes a little below the origin."""
    return svg.group(svg.group(Figure(general, 2.3).bust(), at=(-HEAD[0], -HEAD[1] + 7)), scale=scale)


def icon(general):
    half = ICON_SIZE / 2
    tile = svg.rect(-half, -half, ICON_SIZE, ICON_SIZE, radius=10)
    return centered(ICON_SIZE, ICON_SIZE, svg.clipped(tile, backdrop(FACTION_COLORS[general.faction], ICON_SIZE),
                                                      face(general, 0.96)))


def seated(general):
    """The small figure at a station of the ship."""
    return centered(120, 130, svg.group(Figure(general, 3.2).bust(), at=(0, 68)), scale=0.64)


def portrait(general):
    figure = svg.group(Figure(general, 2).whole(), filter=svg.halo(lighter(general.shot, 0.5), 2.2, strength=0.9))
    return picture(500, 520, figure, view=(-94, -178, 184, 188))


def name_plate(general):
    color = FACTION_COLORS[general.faction]
    ribbon = svg.path("M-96-27h204l-14 27 14 27h-204z", svg.lit(darker(color, 0.35)))
    rims = svg.line("M-70-21H96M-70 21H96", "#e9b44c", 2)
    seal = svg.circle(-88, 0, 32, "gold") + svg.circle(-88, 0, 25, svg.lit(color), stroke_width=2)
    return centered(250, 72, svg.inked(ribbon, rims, seal),
                    svg.text(FACTION_SIGNS[general.faction], -88, 0, 32, font=svg.TEXT_FONT),
                    svg.text(general.title, 18, 0, 42, CREAM, font=svg.TEXT_FONT))


def default_head():
    """Also the stencil that rounds every head picture, so it is one opaque disc."""
    disc = svg.circle(0, 0, ICON_SIZE / 2 - 2)
    return centered(ICON_SIZE, ICON_SIZE,
                    svg.clipped(disc, backdrop("#c9963c", ICON_SIZE), face(GENERALS["liubei"], 0.9)))


def resources():
    for name, general in GENERALS.items():
        yield f"data/icon/hero/{name}_s.png", icon(general)
        yield f"data/icon/hero/{name}_p.png", seated(general)
        yield f"data/icon/hero/{name}_b.png", portrait(general)
        yield f"data/icon/heroname/{name}.png", name_plate(general)
    yield "data/icon/head/head.png", default_head()
