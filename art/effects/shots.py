"""What monsters fire. Every shot points right and glows in a colour that no general uses."""

from effects.shapes import FIRE, GHOSTFIRE, bolt, crystal, flame
from lib.picture import centered
from lib.svg import around, circle, cord, ellipse, group, inked, light, linear, path, radial, rect

HOSTILE = "#f048d8"
PLASMA = radial("#ffffff", (0.45, "#ff9af0"), "#8a2cc8")


def _fireball(colors, scale):
    return group(flame(colors), at=(32 * scale, 0), rotate=-90, scale=(scale * 0.85, scale))


def resources():
    shots = {"m_jian": (48, 16, ellipse(0, 0, 24, 8, light(HOSTILE)),
                        inked(rect(-18, -2, 30, 4, "pink"), path("M-22-6h7l5 6-5 6h-7l4-6z", "purple"),
                              path("M9-6l13 6-13 6z", "silver"), width=1.6)),
             "jipao": (36, 14, path("M-18 0L10-6a6 6 0 0 1 0 12z", linear(HOSTILE + "00", HOSTILE, across=True)),
                       ellipse(9, 0, 6, 3.5, "#ffffff")),
             "ysgzd": (48, 32, _fireball(GHOSTFIRE, 0.68)),
             "pp": (36, 36, circle(0, 0, 18, light(HOSTILE)),
                    circle(0, 0, 12, "night", stroke="#ff8ae8", stroke_width=2.5),
                    ellipse(-3, -5, 4, 2.5, "#ffffff", opacity=0.7)),
             "xl": (96, 72,
                    path("M-48 0l22-8-14-14 54-6v56l-54-6 14-14z", linear(HOSTILE + "20", HOSTILE, across=True)),
                    circle(12, 0, 36, light(HOSTILE)), circle(14, 0, 27, PLASMA)),
             "m_fu": (40, 40, circle(0, 0, 20, light(HOSTILE)), cord("M-11 14L5-12", "#a5683a", 3, 1.8),
                      inked(path("M2-11l8-6q12 11 5 24l-17-9z", "silver"), width=2)),
             "m_huo": (64, 40, _fireball(("#b0209c", *FIRE[1:]), 0.92)),
             "m_lei": (48, 48, circle(0, 0, 24, light("#a860ff")), around(5, bolt(2, 21, "#c890ff", 2)),
                       circle(0, 0, 11, PLASMA)),
             "m_bing": (56, 24, ellipse(0, 0, 28, 12, light("#a860ff")), group(crystal(50), at=(-25, 0), rotate=90)), }
    return {f"actor/bullet/{name}.png": centered(*drawing) for name, drawing in shots.items()}
