"""The pictures under data/kit, which the game's widgets stretch and caption at run time."""

from kit import glyphs
from kit.buttons import button, round_button, tab
from kit.captions import SYMBOLS, digits, plaque
from kit.frames import selection, slot
from kit.lights import glint, glow, rays
from kit.panels import PANEL_STYLES, band, bar, bar_back, knob, panel, plate
from lib.palette import INK
from lib.picture import centered, picture
from lib.svg import circle, ellipse, group, linear, rect

BUTTON_STYLES = {"primary": "red", "secondary": "jade", "blue": "blue", "gold": "gold", "disabled": "grey"}
ROUND_BUTTONS = {
    "back": (glyphs.BACK, "red", 80), "close": (glyphs.CLOSE, "red", 64), "help": (glyphs.HELP, "blue", 56),
    "plus": (glyphs.PLUS, "jade", 48), "minus": (glyphs.MINUS, "jade", 48), "pause": (glyphs.PAUSE, "red", 72),
    "refresh": (glyphs.REFRESH, "jade", 56), "settings": (glyphs.GEAR, "blue", 64),
}


def check_box(ticked):
    box = (rect(-18, -18, 36, 36, "gold", 8, stroke=INK, stroke_width=2.5)
           + rect(-14, -14, 28, 28, linear("#140e1c", "#3a2c48"), 5))
    return centered(44, 44, box, group(glyphs.TICK, at=(1, -1), scale=0.9) if ticked else "")


def red_dot():
    dot = circle(0, 0, 10, linear("#ff6a55", "#d0202a"), stroke="#fff6dc", stroke_width=2)
    return centered(26, 26, circle(0, 0, 12.5, INK), dot, ellipse(-2, -4, 4, 2.4, "#fff", opacity=0.7))


def input_box(width=240, height=52):
    box = rect(1.5, 1.5, width - 3, height - 3, linear("#140e1c", "#2e2239"), 10, stroke="#c9953e", stroke_width=2.5)
    return picture(width, height, box, insets=14)


def _pictures():
    for name, style in BUTTON_STYLES.items():
        yield f"button_{name}", button(style=style)
    for name, (glyph, style, size) in ROUND_BUTTONS.items():
        yield name, round_button(glyph, style, size)
    for style in PANEL_STYLES:
        yield f"panel_{style}", panel(style)
    for style in ("jade", "red", "gold", "blue"):
        yield f"bar_{style}", bar(style)
    for state, on in (("on", True), ("off", False)):
        yield f"tab_{state}", tab(selected=on)
        yield f"check_{state}", check_box(on)
        yield f"star_{state}", centered(44, 44, glyphs.rating_star(on))
    yield from {
        "title": plaque(), "bar_back": bar_back(), "input": input_box(), "slider_knob": knob(), "red_dot": red_dot(),
        "plate": plate(120, 36), "band": band(400, 60), "slot": slot(), "selection": selection(),
        "arrow": centered(48, 60, glyphs.ARROW, scale=1.2), "lock": centered(48, 56, glyphs.LOCK, scale=1.2),
        "tick": centered(44, 44, glyphs.TICK), "up": centered(40, 44, glyphs.UP),
        "glow": glow(), "rays": rays(), "glint": glint(),
    }.items()


def resources():
    for name, recipe in _pictures():
        yield f"data/kit/{name}.png", recipe
    for style in ("gold", "white", "red", "jade"):
        yield from digits(f"data/kit/digits/{style}/", 44, style, {**SYMBOLS, "k": "k", "yuan": "¥"})
