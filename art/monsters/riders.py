"""Generals in flying skiffs: escorts in jade, and bewitched rivals in black."""

from generals.figure import Figure
from generals.roster import GENERALS
from lib.parts import Part, swings
from lib.svg import circle, cord, group, light, line, path
from monsters.body import Body
from monsters.pieces import IVORY, core, jet, pennant, skull

FIGURE_SCALE = 0.68
FEET = (-2, 38)
EYES = ((-2, -81), (20, -81))


def _aboard(*markup):
    return group(*markup, at=FEET, scale=(-FIGURE_SCALE, FIGURE_SCALE))


def _crew(name, glare=""):
    figure = Figure(GENERALS[name], outline=3.4)
    return {"cape": Part(_aboard(figure.cape(), figure.tail(), figure.arms()), (4, 4), swings(3, 2)),
            "general": _aboard(figure.body()), "gun": Part(_aboard(figure.gun()), (6, 6), strike={"x": 6}),
            "head": Part(_aboard(figure.head(), glare), (-2, 2), swings(2))}


def _skiff(livery):
    return (path("M-60 18q12 14 34 14h58l6-8h18q0 30-26 36h-56q-28-8-34-42z", livery.metal)
            + line("M-44 48h90", width=1.4, opacity=0.4) + cord("M-58 20q12 13 32 13h59l6-8h16", "#e9b44c", 4, 2)
            + "".join(core(x, 47, 4.5, livery.fire[1]) for x in (-18, 2, 22)))


def escort(name):
    def draw(livery):
        prow = cord("M-58 22c-10-8-2-20 6-14", "#e9b44c", 4, 2)
        return Body(136, 136, muzzle=(-54, 14), face=(-2, -20, 92), period=1.8, exhaust=jet(48, 44, livery.fire, 0.34),
                    flag=pennant(38, 26, "red", 52), **_crew(name), skiff=_skiff(livery) + prow)

    return draw


def rival(name):
    def draw(livery):
        glare = "".join(circle(x, y, 13, light("#ff2020"), stroke="none") + circle(x, y, 2.6, "#ffe0d0", stroke="none")
                        for x, y in EYES)
        aura = {f"aura{index}": jet(x, 34, livery.fire, size, 0)
                for index, (x, size) in enumerate(((-30, 1), (34, 1.1), (0, 1.5)))}
        return Body(136, 136, muzzle=(-54, 14), face=(-2, -20, 92), period=1.8, **aura,
                    exhaust=jet(48, 44, livery.fire, 0.34), **_crew(name, glare),
                    skiff=path("M-44 46l-24 8 34 3z", IVORY) + _skiff(livery) + skull(-54, 30, 0.8))

    return draw
