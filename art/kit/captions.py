"""Lettering: captions, title plaques, stamps, badges and digit sets."""

from lib.palette import BRASS, CREAM, INK, PALE_GOLD, RAMPS, lighter
from lib.picture import centered, picture
from lib.svg import (TEXT_FONT, circle, group, inked, line, linear, mirrored, path, rect, shadowed, star, text,
                     text_width)

SYMBOLS = {"plus": "+", "minus": "-", "dot": ".", "comma": ",", "slash": "/", "colon": ":", "percent": "%", "x": "×"}
# Advances in ems. Digits share one, so that a running number does not jitter.
_ADVANCES = {".": 0.2, ",": 0.2, ":": 0.24, "/": 0.42, "%": 0.76}
_DIGIT_ADVANCE = 0.5


def ink_of(style):
    """The fill of lettering: "white", a ramp of the palette brightened to read on dark, or any paint."""
    if style == "white":
        return linear("#ffffff", "#ffffff", "#d9dcec")
    if style == "gold":
        return linear("#fffbe0", "#ffd968", "#ef9b28")
    return linear(lighter(RAMPS[style][0], 0.5), RAMPS[style][0]) if style in RAMPS else style


def caption(words, size=32, style="gold"):
    """Outlined words, in a picture just large enough."""
    return centered(text_width(words, size) + size * 0.4 + 4, size * 1.25 + 4, text(words, 0, 0, size, ink_of(style)))


def headline(words, size=72, style="gold"):
    """Large words with a second, coloured outline and a shadow: results, unlocks, countdowns."""
    return centered(text_width(words, size) + size * 0.6, size * 1.45, shadowed(
        text(words, 0, 0, size, INK, stroke_width=size * 0.24),
        text(words, 0, 0, size, ink_of(style), "#9c2428" if style == "gold" else INK, stroke_width=size * 0.14)))


def plaque(words="", width=None, height=68, style="red"):
    """A title board with cloud-scroll ends. Without words it stretches sideways."""
    scale = height / 68
    width = width or round(max(text_width(words, 34) + 150, 280) * scale)
    half = width / scale / 2
    scroll = group(
        inked(path("M-6-18q14-8 22 2q12-2 13 8q8 2 11 8q-3 6-11 8q-1 10-13 8q-8 10-22 2z", "gold"), width=2.5),
        line("M12-7q10-2 10 6t-8 7q-5-1-3-6", "#8a5416", 2), at=(half - 42, 0))

    def board(inset, fill, outline):
        x, y = half - 34 - inset, 29 - inset
        return path(f"M{9 - x} {-y}H{x - 9}q0 9 9 9V{y - 9}q-9 0-9 9H{9 - x}q0-9-9-9V{9 - y}q9 0 9-9z", fill,
                    stroke=INK, stroke_width=outline)

    gloss = rect(52 - half, -21, 2 * half - 104, 19, linear("#ffffff44", "#ffffff0a"), 4)
    words_markup = text(words, 0, 0, 34, ink_of("gold"), fit=2 * half - 104) if words else ""
    end = round(60 * scale)
    return centered(width, height, mirrored(scroll), board(0, "gold", 2.5), board(5, style, 1.8), gloss, words_markup,
                    scale=scale, insets=None if words else (end, height // 2 - 2, end, height // 2 - 2))


def ribbon(words="", width=360, height=64, style="red"):
    """A banner with forked tails, for announcements of success."""
    half = width / 2 * 64 / height
    tail = path(f"M{half - 56}-14H{half - 3}l-15 21 15 21H{half - 56}z", style) + path(
        f"M{half - 56} 28l22-12h-22z", INK)
    edges = line(f"M{38 - half}-23H{half - 38}M{38 - half} 11H{half - 38}", BRASS, 1.5)
    return centered(width, height, inked(mirrored(tail), rect(34 - half, -29, 2 * half - 68, 46, style, 3), width=2.5),
                    edges, text(words, 0, -6, 30, ink_of("gold"), fit=2 * half - 90) if words else "",
                    scale=height / 64)


def stamp(words, style="red", size=30, tilt=-12):
    """A tilted seal: "已领取", "售罄"."""
    color = RAMPS[style][-1]
    width, height = text_width(words, size, TEXT_FONT) + size * 0.9, size * 1.7
    seal = (rect(-width / 2, -height / 2, width, height, CREAM, 7, fill_opacity=0.88, stroke=color, stroke_width=3.5)
            + rect(5 - width / 2, 5 - height / 2, width - 10, height - 10, "none", 3, stroke=color, stroke_width=1.2)
            + text(words, 0, 0, size, color, color, TEXT_FONT, stroke_width=0.8))
    lean = abs(tilt) / 57
    return centered(width + height * lean + 6, height + width * lean + 6, group(seal, rotate=tilt))


def badge(words, style="red", size=20):
    """A small pill that labels something: "新", "推荐"."""
    height = size * 1.5 + 2
    width = max(text_width(words, size) + size, height)
    pill = rect(1.5, 1.5, width - 3, height - 3, style, height / 2 - 1.5)
    return picture(width, height, group(pill, stroke=INK, stroke_width=3), group(pill, stroke=PALE_GOLD),
                   text(words, width / 2, height / 2, size))


def burst_badge(words, style="red", size=72):
    """A starburst that shouts: "热卖", "双倍"."""
    return centered(size, size, inked(star(14, 34, 28, style), width=2.2),
                    circle(0, 0, 24, stroke=PALE_GOLD, stroke_width=1.2),
                    group(text(words, 0, 0, 26, fit=46), rotate=-12), scale=size / 72)


def digit(character, height=44, style="gold"):
    """Widened and thickened: the font's own figures are too slight to read over a battle."""
    size = height * 0.94
    width = (_ADVANCES.get(character, _DIGIT_ADVANCE) + 0.12) * size + 1
    x, y = -size * 0.01, -size * (0.1 if character == "," else 0.02)
    fill = ink_of(style)
    return centered(width, height, text(character, x, y, size, INK, stroke_width=1.5 + size * 0.14),
                    text(character, x, y, size, fill, fill, stroke_width=size * 0.035), scale=(1.08, 1))


def digits(prefix, height=44, style="gold", symbols=None):
    """Table rows for prefix + "0.png" to "9.png", and for `symbols` (file name -> character)."""
    for name, character in {**{str(value): str(value) for value in range(10)}, **(symbols or {})}.items():
        yield f"{prefix}{name}.png", digit(character, height, style)
