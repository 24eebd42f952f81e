"""The page of the recharge event that gives a general: a hall at dusk behind his dais, the slash of its count, and
the lights of his welcome."""

from random import Random

from backgrounds import masonry
from kit.captions import digit
from kit.lights import flash, halo_loop
from lib.palette import BRASS
from lib.picture import picture
from lib.svg import circle, clipped, ellipse, group, linear, path, radial, rect

PAGE = (1100, 540)
# Where the general stands, from the page's left edge.
DAIS_X = 290


def page():
    width, height = PAGE
    rng = Random(14)
    sky = rect(0, 0, width, height, linear("#2b1f4a", "#6a3350", "#c8704a"))
    glints = "".join(circle(rng.uniform(0, width), rng.uniform(0, height * 0.5), rng.uniform(1, 2.6), "#fff0c0",
                            opacity=rng.uniform(0.3, 0.8)) for _ in range(60))
    halo = ellipse(DAIS_X, 260, 300, 260, radial("#ffd98a88", "#ffd98a00"))
    palace = group(masonry.hall(260, 3, masonry.GOLD_TILE, height=44), at=(820, height - 150), opacity=0.55)
    towers = "".join(group(masonry.pagoda(4), at=(x, height - 150), scale=0.7, opacity=0.4) for x in (620, 1010))
    hills = path(f"M0 {height - 150}q160-70 330-20t360-10 410 30V{height}H0z", linear("#3a2440", "#221630"))
    dais = (ellipse(DAIS_X, height - 44, 230, 46, linear("#8c6a46", "#4a3224"))
            + ellipse(DAIS_X, height - 58, 210, 36, linear("#f0d8a0", "#b8894a"))
            + ellipse(DAIS_X, height - 58, 170, 24, "none", stroke=BRASS, stroke_width=3, opacity=0.8))
    clouds = "".join(ellipse(rng.uniform(0, width), rng.uniform(60, 220), rng.uniform(80, 160), rng.uniform(14, 24),
                             "#ffe2c0", opacity=0.18) for _ in range(8))
    side = rect(560, 30, 510, height - 60, linear("#1c1526c0", "#1c1526e0"), 20)
    body = clipped(rect(0, 0, width, height, "#000", 24), sky, glints, clouds, halo, towers, palace, hills, dais, side)
    return picture(width, height, body, rect(2, 2, width - 4, height - 4, "none", 22, stroke=BRASS, stroke_width=4))


def resources():
    yield "data/topUpActivities/bg.jpg", page()
    # Beside the digits of data/common/vip3.
    yield "data/topUpActivities/slash.png", digit("/", 46, "gold")
    # The welcome of the general it gives: a burst at the centre, then the light that stays.
    yield "data/enlist/jj", flash(640, "#ffd98a", 1)
    yield "data/enlist/jinjiebeijing", halo_loop(720, "#ffd98a")
