"""Panels, plates and bars, at any size. All are nine-slices, so a screen may also stretch them."""

from lib.palette import BRASS, INK
from lib.picture import picture
from lib.svg import circle, group, line, linear, path, rect

LACQUER = "#b8372f"


def _box(inset, width, height, fill, radius, **attributes):
    return rect(inset, inset, width - 2 * inset, height - 2 * inset, fill, radius, **attributes)


def _corners(markup, width, height):
    """`markup` drawn for the top left corner, reflected into all four."""
    return "".join(group(markup, at=(x, y), scale=(-1 if x else 1, -1 if y else 1))
                   for x in (0, width) for y in (0, height))


def _rimmed(width, height, fill, ornament):
    bracket = path("M2 29V13Q2 2 13 2H29l-5 8H16q-6 0-6 6v8z", "gold", stroke=INK, stroke_width=2)
    fret = line("M17 29V17H29M23 28v-5h5", ornament, 2, stroke_linejoin="miter", stroke_linecap="square")
    return (_box(2.5, width, height, linear("#f6d98a", "#d9a040", "#a8691c"), 12, stroke=INK, stroke_width=3)
            + _box(8, width, height, fill, 7, stroke=INK, stroke_width=2)
            + _box(12, width, height, "none", 4, stroke=ornament, stroke_width=1, opacity=0.3)
            + _corners(bracket + group(fret, opacity=0.8), width, height))


def _row(width, height, fill, edge, shine):
    return (_box(1, width, height, fill, 10, stroke=edge, stroke_width=2)
            + _box(3.5, width, height, "none", 7.5, stroke="#fff", stroke_width=1.5, opacity=shine))


def _inset(width, height, fill, edge, shade):
    return (_box(1, width, height, fill, 10, stroke=edge, stroke_width=2)
            + path(f"M2 14Q2 2 12 2H{width - 12}q10 0 10 12q-2-7-10-7H12Q4 7 2 14z", INK, opacity=shade))


def _card(width, height):
    return (_box(1.5, width, height, "bronze", 12, stroke=INK, stroke_width=2.5)
            + _box(5.5, width, height, linear("#fffaea", "#efdab0"), 8, stroke="#5a3122", stroke_width=1.5)
            + _corners(line("M12 23V12H23", LACQUER, 2.5), width, height))


# Each style: its fixed border, and how to draw it.
_STYLES = {
    "paper": (32, lambda w, h: _rimmed(w, h, "paper", LACQUER)),
    "night": (32, lambda w, h: _rimmed(w, h, linear("#43335a", "#211930"), BRASS)),
    "inset": (16, lambda w, h: _inset(w, h, "#dcc08c", "#b8945a", 0.12)),
    "inset_dark": (16, lambda w, h: _inset(w, h, "#171120", "#54436a", 0.6)),
    "row": (16, lambda w, h: _row(w, h, linear("#fffaea", "#f1ddb2"), "#b8894a", 0.7)),
    "row_dark": (16, lambda w, h: _row(w, h, linear("#564470", "#3a2c4e"), "#17101f", 0.14)),
    "row_lit": (16, lambda w, h: _row(w, h, linear("#ffeeb0", "#f5c364"), "#b8642a", 0.7)),
    "card": (26, _card),
}
PANEL_STYLES = tuple(_STYLES)


def panel(style="night", width=160, height=160):
    """Text is dark on paper, inset, row, row_lit and card; it is light on night, inset_dark and row_dark."""
    border, draw = _STYLES[style]
    return picture(width, height, draw(width, height), insets=min(border, (min(width, height) - 1) // 2))


def plate(width, height, rim=BRASS, fill="#1c1526", opacity=0.85):
    """A dark pill behind a name or a number; `rim=None` has no edge."""
    end = min(height // 2, (width - 2) // 2)
    pill = _box(1, width, height, fill, height / 2 - 1, fill_opacity=opacity, stroke=rim, stroke_width=1.5)
    return picture(width, height, pill, insets=(end, height // 2 - 1, end, height // 2 - 1))


def band(width, height, color="#140e1c", edge=BRASS):
    """A strip that fades out at both ends."""
    def faded(tone):
        return linear(tone + "00", (0.22, tone + "dd"), (0.78, tone + "dd"), tone + "00", across=True)

    edges = rect(0, 0, width, 2, faded(edge)) + rect(0, height - 2, width, 2, faded(edge)) if edge else ""
    return picture(width, height, rect(0, 0, width, height, faded(color)), edges, insets=(width // 4, 3, width // 4, 3))


def shade(width, height, color="#140e1c"):
    """Darkens towards its lower edge, where a list runs out of view."""
    return picture(width, height, rect(0, 0, width, height, linear(color + "00", color + "dd")))


def _bar_insets(height):
    return height // 2 + 1, height // 2 - 1, height // 2 + 1, height // 2 - 1


def bar_back(width=200, height=28):
    """The trough of a bar. A fill that is 10 smaller each way fits it."""
    return picture(width, height, _box(1, width, height, "gold", height / 2 - 1, stroke=INK, stroke_width=1.5),
                   _box(3.5, width, height, linear("#140e1c", "#33263f"), height / 2 - 3.5), insets=_bar_insets(height))


def bar(style="jade", width=190, height=18):
    gloss = rect(height * 0.3, height * 0.12, width - height * 0.6, height * 0.28, "#fff", height * 0.14, opacity=0.35)
    return picture(width, height, _box(0, width, height, style, height / 2), gloss, insets=_bar_insets(height))


def knob(size=44):
    middle = size / 2
    return picture(size, size, circle(middle, middle, middle - 2, "gold", stroke=INK, stroke_width=2.5),
                   circle(middle, middle, size * 0.26, "jade", stroke=INK, stroke_width=1.5),
                   circle(size * 0.43, size * 0.4, size * 0.07, "#fff", opacity=0.7))
