"""Skies, lights and clouds, and the means to make a layer that repeats without a seam. Screen coordinates, y down."""

import math
from random import Random

from lib.palette import mix
from lib.picture import picture
from lib.svg import circle, clipped, define, element, group, light, line, linear, path, polar, polygon, rect

WIDTH, HEIGHT = 1280, 720


def reuse(*markup):
    """A short reference to markup that a picture draws many times."""
    return element("use", href=define("g", *markup)[len("url("):-1])


def layer(height, *markup):
    """The lowest `height` pixels of the screen. What leaves one side comes back in at the other."""
    # Each item is repeated before the next is drawn, so that what overhangs an edge keeps its depth.
    copies = (group(reuse(item), at=(shift, height - HEIGHT)) for item in markup for shift in (-WIDTH, 0, WIDTH))
    return picture(WIDTH, height, *copies)


def backdrop(colors, *markup):
    return picture(WIDTH, HEIGHT, rect(0, 0, WIDTH, HEIGHT, linear(*colors)), layer(HEIGHT, *markup).body)


def hazed(color, share, *markup):
    """Pulls every colour towards that of the air, so that one drawing serves at any distance and hour."""
    keep = round(1 - share, 3)
    red, green, blue = (round(channel / 255 * share, 3) for channel in bytes.fromhex(color[1:]))
    matrix = element("feColorMatrix", values=f"{keep} 0 0 0 {red} 0 {keep} 0 0 {green} 0 0 {keep} 0 {blue} 0 0 0 1 0")
    return group(*markup, filter=define("filter", matrix, color_interpolation_filters="sRGB"))


def scatter(seed, count, draw, y=(0, 0), scale=(1, 1), x=(0, WIDTH)):
    """`count` things spread loosely over the range `x`, the farthest first. `draw` is markup, or takes a Random."""
    random, step = Random(seed), (x[1] - x[0]) / count
    places = [(random.uniform(*y), x[0] + step * (index + random.uniform(0.1, 0.9))) for index in range(count)]
    return "".join(group(draw(random) if callable(draw) else draw, at=(across, down), scale=random.uniform(*scale))
                   for down, across in sorted(places))


def sun(x, y, radius, color, glow):
    rings = (circle(x, y, radius * size, color, opacity=0.1) for size in (1.25, 1.6))
    return circle(x, y, radius * 6, light(glow)) + "".join(rings) + circle(x, y, radius, color)


def moon(x, y, radius, color="#f6f3d8", glow="#7fa6d8"):
    seas = ((-0.3, -0.25, 0.24), (0.32, 0.1, 0.17), (-0.08, 0.45, 0.13), (0.2, -0.5, 0.09))
    return sun(x, y, radius, color, glow) + "".join(circle(x + across * radius, y + down * radius, size * radius, glow,
                                                           opacity=0.2)
                                                    for across, down, size in seas)


def rays(x, y, color, length=620, count=14, opacity=0.16):
    beams = (polygon([(0, 0), polar(length, 360 * step / count), polar(length, 360 * step / count + 7 + step % 3 * 3)])
             for step in range(count))
    return group(clipped("".join(beams), circle(0, 0, length, light(color))), at=(x, y), opacity=opacity * 2)


def stars(seed, count, lowest):
    return scatter(seed, count, lambda random: circle(0, 0, 1.4, "#fff8e0", opacity=random.uniform(0.3, 0.9)),
                   y=(0, lowest), scale=(0.5, 1.3))


def streak(color, opacity=0.4):
    """A flat, high cloud about 300 wide."""
    bars = rect(-150, -7, 270, 14, color, 7), rect(-80, -19, 130, 14, color, 7), rect(-20, 5, 180, 12, color, 6)
    return group(*bars, opacity=opacity)


def cumulus(seed, top, shade, width=260):
    """A heaped cloud standing on its origin."""
    random, puffs = Random(seed), []
    for step in range(9):
        share = step / 8
        radius = width * (0.045 + 0.125 * math.sin(math.pi * share) ** 1.5) * random.uniform(0.8, 1.2)
        puffs.append(((share - 0.5) * width * 0.88, -radius * random.uniform(0.9, 1.15), radius))
    base = rect(-width * 0.47, -width * 0.08, width * 0.94, width * 0.09, "#000", width * 0.045)
    outline = base + "".join(circle(*puff, "#000") for puff in puffs)
    lights = (circle(x - radius * 0.12, y - radius * 0.3, radius * 0.95, top) for x, y, radius in puffs)
    folds = (circle(x * 0.7, -radius * 0.15, radius * 0.75, linear(mix(top, shade, 0.25), shade, shade))
             for x, _, radius in puffs[1::2])
    return clipped(outline, rect(-width, -width, 2 * width, 2 * width, shade), *lights, *folds)


def cloud_picture(seed, width, top, shade, opacity=0.8):
    cloud = group(cumulus(seed, top, shade, width), at=(width * 0.53, width * 0.46), opacity=opacity)
    return picture(width * 1.06, width * 0.48, cloud)


def lucky_cloud(top="#ffffff", shade="#cfdcf2", curl="#9db4dc"):
    """The curled cloud of temple paintings, about 130 wide, its tail to the right."""
    body = path("M-42 14c-26 0-26-30-3-30c-2-24 32-30 40-11c12-13 36-4 32 14c16-2 22 12 48 10c-14 16-32 8-44 15"
                "c-12 10-26 7-32 2c-12 9-32 9-41 0z",
                linear(top, shade))
    curls = "M-14-6c-10 4-18-8-9-13c7-3 13 3 10 8M-40 6c-9-2-6-13 2-11M6 6c12 4 20-10 9-14c-6-1-9 4-6 7"
    return body + line(curls, curl, 2)


def cloud_sea(seed, y, top, shade, size=60, width=WIDTH):
    """A bank of cloud from height `y` to the foot of the screen."""
    def bank(row):
        # One gradient for the whole row melts its billows into a single mass.
        crest = y + row * size * 0.8
        fill = define("linearGradient", element("stop", stop_color=top), element("stop", offset=1, stop_color=shade),
                      gradientUnits="userSpaceOnUse", x2=0, y1=crest, y2=crest + size * 1.3)
        random, count = Random(seed + row), round(width / size * 1.3)
        billows = (circle(width * (step + random.random() * 0.6) / count,
                          crest + size * (0.85 + 0.25 * math.sin(step * math.tau * 4 / count + row * 2)),
                          size * random.uniform(0.35, 0.68), fill)
                   for step in range(count))
        return "".join(billows) + rect(-1, crest + size, width + 2, HEIGHT, fill)

    return bank(0) + bank(1)


def mist(y, height, color, strength="c0", width=WIDTH):
    """A band of haze, thickest at `y`."""
    return rect(0, y - height, width, 2 * height, linear(color + "00", color + strength, color + "00"))
