"""Helpers that return SVG markup as plain strings. Coordinates are SVG's: y points down.

Keyword arguments become attributes (`stroke_width=2`). A `fill` or `stroke` may name a ramp or light of the palette.
Gradients, filters and clips return a `url(#...)`; `document` adds the definitions that a picture really uses.
"""

import math
import re
from pathlib import Path
from xml.sax.saxutils import escape

from lib.palette import CREAM, INK, LIGHTS, RAMPS, darker, lighter
from pipeline.jobs import ArtError, digest

CAPTION_FONT = "Smiley Sans"
TEXT_FONT = "LXGW WenKai"

_REFERENCE = re.compile(r'url\(#([\w-]+)\)|href="#([\w-]+)"')
_definitions = {}


def number(value):
    return f"{round(value, 3) + 0:g}" if isinstance(value, float) else str(value)


def paint(name):
    return f"url(#{name})" if name in RAMPS or name in LIGHTS else name


def element(tag, *children, **attributes):
    markup = tag
    for name, value in attributes.items():
        if value is not None:
            shown = paint(value) if name in ("fill", "stroke") else number(value)
            markup += f' {name.replace("_", "-")}="{shown}"'
    return f"<{markup}>{''.join(children)}</{tag}>" if children else f"<{markup}/>"


def define(tag, *children, name=None, **attributes):
    """Registers a definition and returns its url. Unnamed ones are named by content, so they never collide."""
    name = name or "d" + digest(element(tag, *children, **attributes))[:10]
    _definitions[name] = element(tag, *children, id=name, **attributes)
    return f"url(#{name})"


def _stops(stops):
    for position, stop in enumerate(stops):
        offset, color = stop if isinstance(stop, tuple) else (position / (len(stops) - 1), stop)
        opacity = int(color[7:], 16) / 255 if len(color) == 9 else None
        yield element("stop", offset=offset, stop_color=color[:7], stop_opacity=opacity)


def linear(*stops, across=False, name=None):
    """Top to bottom, or left to right. A stop is "#rrggbb", "#rrggbbaa" or (offset, colour)."""
    return define("linearGradient", *_stops(stops), name=name, x2=int(across), y2=int(not across))


def radial(*stops, name=None, **attributes):
    return define("radialGradient", *_stops(stops), name=name, **attributes)


def lit(color):
    """Any colour as a gradient lit from above."""
    return linear(lighter(color, 0.22), darker(color, 0.3))


def light(color, name=None):
    """A radial light that fades to nothing."""
    return radial(color, (0.35, color + "8c"), color + "00", name=name)


def _filter(*primitives, name=None):
    return define("filter", *primitives, name=name, x="-50%", y="-50%", width="200%", height="200%",
                  color_interpolation_filters="sRGB")


def blur(radius):
    return _filter(element("feGaussianBlur", stdDeviation=radius))


def halo(color=INK, radius=2.5, drop=0, strength=1.0, name=None):
    """A filter that puts a blurred silhouette behind a shape. (rsvg-convert silently drops `feDropShadow`.)"""
    red, green, blue = (number(channel / 255) for channel in bytes.fromhex(color[1:]))
    return _filter(element("feGaussianBlur", stdDeviation=radius, **{"in": "SourceAlpha"}),
                   element("feOffset", dy=drop),
                   element("feColorMatrix", values=f"0 0 0 0 {red} 0 0 0 0 {green} 0 0 0 0 {blue} 0 0 0 {strength} 0"),
                   '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>', name=name)


def recolor(saturation=1.0, hue=0, brightness=1.0):
    """A filter for variants: grey twins, pressed twins, monsters of another colour."""
    channels = (element(f"feFunc{channel}", type="linear", slope=brightness) for channel in "RGB")
    return _filter(element("feColorMatrix", type="saturate", values=saturation),
                   element("feColorMatrix", type="hueRotate", values=hue), element("feComponentTransfer", *channels))


def group(*children, at=None, rotate=0, scale=1, **attributes):
    """Scales (a number or an x, y pair), then rotates clockwise, then moves to `at`."""
    steps = []
    if at:
        steps.append(f"translate({number(at[0])} {number(at[1])})")
    if rotate:
        steps.append(f"rotate({number(rotate)})")
    if scale != 1:
        steps.append(f"scale({' '.join(map(number, scale if isinstance(scale, tuple) else (scale,)))})")
    return element("g", *children, **{"transform": " ".join(steps) or None, **attributes})


def inked(*children, width=3, **attributes):
    """The dark outline of everything that acts."""
    return group(*children, stroke=INK, stroke_width=width, **attributes)


def shadowed(*children):
    return group(*children, filter="url(#shadow)")


def clipped(shape, *children):
    return group(*children, clip_path=define("clipPath", shape))


def mirrored(*children):
    """The children and their reflection in x = 0."""
    return "".join(children) + group(*children, scale=(-1, 1))


def around(count, *children):
    """`count` copies turned evenly about the origin."""
    return "".join(group(*children, rotate=360 * step / count) for step in range(count))


def path(d, fill="none", **attributes):
    return element("path", d=d, fill=fill, **attributes)


def line(d, color=INK, width=3, **attributes):
    return path(d, stroke=color, stroke_width=width, **attributes)


def cord(d, color, width=4, outline=2.5):
    """A thick line with an ink outline: poles, ropes, handles."""
    return line(d, INK, width + 2 * outline) + line(d, color, width)


def rect(x, y, width, height, fill="none", radius=None, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def circle(x, y, radius, fill="none", **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, radius_x, radius_y, fill="none", **attributes):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **attributes)


def polygon(points, fill="none", **attributes):
    return path("M" + "L".join(f"{number(x)} {number(y)}" for x, y in points) + "z", fill, **attributes)


def polar(radius, degrees):
    """The point at `degrees` clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def star(points, outer, inner, fill="none", **attributes):
    corners = (polar(inner if step % 2 else outer, 180 * step / points) for step in range(2 * points))
    return polygon(corners, fill, **attributes)


def text_width(words, size, font=CAPTION_FONT):
    """A close estimate, good enough to size a picture around its caption."""
    wide, narrow = (0.8, 0.47) if font == CAPTION_FONT else (1.0, 0.6)
    return size * sum(narrow if character.isascii() else wide for character in words)


def text(words, x, y, size, fill=CREAM, outline=INK, font=CAPTION_FONT, anchor="middle", fit=None, **attributes):
    """One line whose middle is at height `y`. It shrinks to be at most `fit` wide; `outline=None` has none."""
    if fit and words:
        size = min(size, size * fit / text_width(words, size, font))
    style = {"stroke": outline or "none", "stroke_width": 1.5 + size * 0.11, "paint_order": "stroke", **attributes}
    return element("text", escape(words), x=x, y=y + size * 0.37, font_size=size, font_family=font, fill=fill,
                   font_weight="bold" if font == TEXT_FONT else None, text_anchor=anchor, **style)


def load(file):
    """The markup inside the root element of an .svg file. It may use the palette's gradients without defining them."""
    return re.search(r"<svg[^>]*>(.*)</svg>", Path(file).read_text(encoding="utf-8"), re.DOTALL).group(1)


def _used_definitions(body):
    used, pending = {}, [body]
    while pending:
        for match in _REFERENCE.finditer(pending.pop()):
            name = match.group(1) or match.group(2)
            if name in used:
                continue
            if f' id="{name}"' in body:
                used[name] = ""
            elif name in _definitions:
                used[name] = _definitions[name]
                pending.append(used[name])
            else:
                raise ArtError(f"nothing defines #{name}")
    return "".join(used.values())


def document(width, height, body, view=None):
    return element("svg", f"<defs>{_used_definitions(body)}</defs>", body, xmlns="http://www.w3.org/2000/svg",
                   width=width, height=height, viewBox=view and " ".join(map(number, view)),
                   font_family=CAPTION_FONT, stroke_linejoin="round", stroke_linecap="round")


def _define_shared():
    for name, ramp in RAMPS.items():
        linear(*ramp, name=name)
    for name, color in LIGHTS.items():
        light(color, name)
    halo("#000000", 2.5, 3, 0.5, name="shadow")


_define_shared()
