"""Buttons and tabs. A style is a ramp of the palette: red (main), jade (second), blue, gold or grey."""

from lib.palette import BROWN, CREAM, INK, PALE_GOLD
from lib.picture import centered, picture
from lib.svg import circle, ellipse, group, linear, path, polygon, text

CORNER = 0.25


def _chamfered(inset, width, height, corner):
    left, top, right, bottom = inset, inset, width - inset, height - inset
    cut = max(corner - inset * 0.58, 2)
    return [(left + cut, top), (right - cut, top), (right, top + cut), (right, bottom - cut), (right - cut, bottom),
            (left + cut, bottom), (left, bottom - cut), (left, top + cut)]


def button(caption="", style="red", width=200, height=72, size=None, icon="", caption_y=None):
    """Without a caption it is a nine-slice. `icon` is markup about 40 across, shown left of the caption."""
    body, corner = height - 3, height * CORNER
    rim = 2 + height * 0.055
    face = _chamfered(rim + 1, width, body, corner)
    gloss = _chamfered(rim + 4, width, body, corner)
    gloss = gloss[:3] + [(gloss[2][0], body * 0.46), (gloss[7][0], body * 0.46), gloss[7]]
    outline = _chamfered(1.5, width, body, corner)
    markup = [group(polygon(outline, INK, opacity=0.35), at=(0, 4)),
              polygon(outline, "silver" if style == "grey" else "gold", stroke=INK, stroke_width=2.5),
              polygon(face, "orange" if style == "gold" else style, stroke=INK, stroke_width=1.8),
              polygon(gloss, linear("#ffffff55", "#ffffff14"))]
    room = height * 0.62 if icon else 0
    if icon:
        markup.append(group(icon, at=(corner + room / 2, body / 2), scale=height / 80))
    if caption:
        markup.append(text(caption, (width + room) / 2, caption_y or body / 2, size or height * 0.47,
                           fit=width - room - 2 * corner))
    side, cap = round(corner) + 8, round(corner) + 4
    return picture(width, height, *markup, insets=None if caption else (side, cap, side, cap + 3))


def round_button(glyph, style="red", size=72):
    """`glyph` is markup about 40 across, such as those of kit.glyphs."""
    return centered(size, size, circle(0, 2, 33.5, INK, opacity=0.35), group(
        circle(0, 0, 32.5, "gold", stroke=INK, stroke_width=2.5), circle(0, 0, 27, style, stroke=INK, stroke_width=1.8),
        ellipse(0, -12, 18, 12, linear("#ffffff66", "#ffffff08")), glyph, at=(0, -1)), scale=size / 72)


def icon_button(icon, caption, size=96):
    """A picture of a thing with its name across its foot, as on the city's edges."""
    return centered(size, size, icon.at(0, -size * 0.08, size * 0.84 / icon.height),
                    text(caption, 0, size * 0.35, size * 0.24, PALE_GOLD, fit=size - 6))


def tab(caption="", selected=True, width=160, height=56, size=None):
    """Stands on the top edge of a panel. Without a caption it is a nine-slice."""
    def shape(inset):
        top = inset + (0 if selected else 4)
        return f"M{inset} {height + 4}V{top + 14}q0-14 14-14H{width - inset - 14}q14 0 14 14V{height + 4}z"

    markup = [path(shape(1.5), "gold" if selected else "bronze", stroke=INK, stroke_width=2.5),
              path(shape(5.5), "red" if selected else "night", stroke=INK if selected else BROWN, stroke_width=1.5)]
    if selected:
        markup.append(path(f"M9 {height * 0.48}V21q0-12 12-12H{width - 21}q12 0 12 12V{height * 0.48}z",
                           linear("#ffffff4d", "#ffffff10")))
    if caption:
        markup.append(text(caption, width / 2, height / 2 + (3 if selected else 5), size or height * 0.5,
                           CREAM if selected else "#cdbfa8", fit=width - 26))
    return picture(width, height, *markup, insets=None if caption else (26, 26, 26, 8))


def with_pressed(normal_path, pressed_path, normal):
    """Two table rows: `yield from with_pressed("ok1.png", "ok2.png", button("确定"))`."""
    yield normal_path, normal
    yield pressed_path, normal.pressed()
