"""Mountains, rocks and water. A single landform stands on its origin; a range spans the screen."""

import math
from random import Random

from backgrounds.flora import bush, pine
from backgrounds.sky import HEIGHT, WIDTH, scatter
from lib.palette import darker, lighter, mix
from lib.svg import clipped, group, line, linear, path, polygon, rect


def skyline(seed, y, height, waves=(1, 2, 3, 5), width=WIDTH):
    """A function from x to the height of a rolling horizon that repeats every `width`."""
    random = Random(seed)
    terms = [(wave, random.uniform(0, math.tau), random.uniform(0.6, 1) / wave ** 0.5) for wave in waves]
    total = sum(weight for _, _, weight in terms)
    return lambda x: y + height / total * sum(weight * math.sin(math.tau * wave * x / width + phase)
                                              for wave, phase, weight in terms)


def hills(horizon, top, bottom, rim=None, width=WIDTH):
    crest = [(x, round(horizon(x), 1)) for x in range(-8, width + 16, 8)]
    foot = [(crest[-1][0], HEIGHT), (-8, HEIGHT)]
    if not rim:
        return polygon(crest + foot, linear(top, bottom))
    return polygon(crest + foot, rim) + polygon([(x, y + 5) for x, y in crest] + foot, linear(top, bottom))


def standing(horizon, places, sink=4):
    """Puts each (x, markup, scale) on the horizon."""
    return "".join(group(markup, at=(x, horizon(x) + sink), scale=scale) for x, markup, scale in places)


def wooded(seed, horizon, count, draw, scale=(0.6, 1), depth=24):
    random = Random(seed)
    places = sorted((random.uniform(4, depth), (step + random.random()) * WIDTH / count) for step in range(count))
    return "".join(group(draw(random), at=(x, horizon(x) + sink), scale=random.uniform(*scale)) for sink, x in places)


def _slope(random, start, end, jitter, steps=6):
    between = ((start[0] + (end[0] - start[0]) * (step / steps) ** 1.2 + random.uniform(-jitter, jitter),
                start[1] + (end[1] - start[1]) * step / steps)
               for step in range(1, steps))
    return [*between, end]


def peak(random, color, air, snow=None, width=420, height=260):
    """A sharp mountain lit from the left, its foot lost in the air."""
    top = (random.uniform(-0.08, 0.08) * width, -height)
    left, right = (_slope(random, top, (side * width / 2, 0), width * 0.03) for side in (-1, 1))
    spine = _slope(random, top, (width * 0.08, 0), width * 0.05)
    outline = [*reversed(left), top, *right]
    cap = ""
    if snow:
        hem = [(width * (step / 16 - 0.5), -height * (0.48 + step % 2 * 0.13 + random.uniform(-0.05, 0.05)))
               for step in range(17)]
        cap = clipped(polygon(outline, "#000"), polygon([(-width, -height), *hem, (width, -height)], snow))
    shade = darker(color, 0.5)
    gullies = (polygon([(x, y), (x - width * 0.1, y + height * 0.24), (x - width * 0.03, y + height * 0.17)], shade,
                       opacity=0.16)
               for x, y in spine[:3])
    return (polygon(outline, linear(color, (0.35, color), air)) + cap + "".join(gullies)
            + polygon([top, *right, *reversed(spine)], linear(shade + "70", shade + "00")))


def karst(random, color, air, green=None, width=150, height=260):
    """A rounded limestone tower with a lesser shoulder."""
    side = random.choice((-1, 1))
    shoulder = group(_tower(random, mix(color, air, 0.2), air, green), at=(side * 52, 0), scale=(0.85, 0.62))
    return group(shoulder, _tower(random, color, air, green), scale=(width / 150, height / 260))


def _tower(random, color, air, green):
    lean = random.uniform(-12, 12)
    outline = (f"M-80 0C-52-40-56-90-46-130S{lean - 44:.0f}-190 {lean - 32:.0f}-226S{lean + 20:.0f}-276 "
               f"{lean + 32:.0f}-228S46-180 48-130S56-40 80 0z")
    shade = darker(color, 0.4)
    inside = path(f"M{lean + 8:.0f}-270q14 50-2 86t8 80t4 104h80v-270z", linear(shade + "70", shade + "00"))
    inside += line("M-22-200q-8 24-5 52M-8-160q-7 30-3 60M-36-120q-5 20-4 40M28-170q5 26 2 54", shade, 2, opacity=0.25)
    tufts = ""
    if green:
        ledges = ((lean - 12, -240, 0.7), (lean + 14, -236, 0.6), (-38, -168, 0.5), (34, -140, 0.55), (-12, -110, 0.45))
        tufts = "".join(group(bush(mix(green, air, (y + 240) / 260)), at=(x, y), scale=size) for x, y, size in ledges)
    return path(outline, linear(color, (0.4, color), air)) + clipped(path(outline, "#000"), inside) + tufts


def pillar(random, color, air, green, width=110, height=320):
    """A sheer sandstone column with pines on its head and ledges."""
    levels = [-height * step / 8 for step in range(9)]
    left, right = ([(side * width * (random.uniform(0.4, 0.5) - step * 0.014), y) for step, y in enumerate(levels)]
                   for side in (-1, 1))
    outline = left + right[::-1]
    shade = darker(color, 0.45)
    edge = [(x - width * random.uniform(0.22, 0.36), y) for x, y in right]
    strata = "".join(f"M{-width} {y:.0f}l{2 * width} {random.randint(-14, 14)}" for y in levels[2:-1])
    face = polygon(right + edge[::-1], linear(shade + "90", shade + "10")) + line(strata, shade, 2, opacity=0.22)
    ledges = (group(bush(green), at=(x * 0.85, y), scale=width / 190) for x, y in (left[5], right[6], right[3]))
    crown = scatter(random.random(), 3, pine(green), (-height, -height), (width / 300, width / 190),
                    (-width * 0.3, width * 0.3))
    return (polygon(outline, linear(color, (0.4, color), air)) + clipped(polygon(outline, "#000"), face)
            + "".join(ledges) + crown + group(bush(green), at=(0, 8 - height), scale=(width / 80, width / 190)))


def crag(random, color):
    """A boulder about 90 wide."""
    top = random.uniform(-62, -44)
    outline = [(-46, 6), (-38, top * 0.55), (-14, top), (18, top * 0.9), (38, top * 0.45), (48, 6)]
    return (polygon(outline, linear(lighter(color, 0.12), darker(color, 0.2)))
            + polygon([*outline[3:], (12, 6), (4, top * 0.5)], darker(color, 0.5), opacity=0.4)
            + polygon([*outline[1:4], (4, top * 0.5)], lighter(color, 0.4), opacity=0.35))


def dune(color, shade):
    return (path("M-330 0C-180-20-110-104 0-110C90-96 190-24 340 0v120h-670z", linear(color, mix(color, shade, 0.5)))
            + path("M0-110C90-96 190-24 340 0v120H-20C90 60-60-30 0-110z", linear(shade, shade + "00"))
            + line("M-190-22q50-8 90-36M-150-4q50-6 90-34M-110 16q40-6 70-24", shade, 2, opacity=0.3))


def water(seed, y, top, bottom, glint, width=WIDTH):
    def ripple(random):
        return rect(-30, 0, 60, 2.4, glint, 1.2, opacity=random.uniform(0.15, 0.5))

    return (rect(-1, y, width + 2, HEIGHT - y, linear(top, bottom))
            + scatter(seed, width // 14, ripple, (y + 4, HEIGHT), (0.4, 1.4), (0, width)))


def reflection(x, y, color, depth=170):
    """The broken path of a light on water."""
    random = Random(x)
    bars = ((step, random.uniform(24, 50) + step * 0.35) for step in range(4, depth, 9))
    return "".join(rect(x - half + random.uniform(-14, 14), y + step, 2 * half, 3.5, color, 2,
                        opacity=0.6 * (1 - step / depth))
                   for step, half in bars)


def waves(y, color, foam, count=10):
    """A row of curling wave crests."""
    step = WIDTH / count
    crest = (path("M-20 90V34C20 34 30-8 72-8c22 0 32 20 16 26c-6-10-20-4-16 8c8 14 40 10 76 8V90z",
                  linear(color, darker(color, 0.45)))
             + line("M8 26C30 14 42-6 72-6c16 0 24 10 20 18", foam, 3.5, opacity=0.7)
             + line("M30 40c12-8 16-24 30-30", foam, 2, opacity=0.3))
    return "".join(group(crest, at=(index * step, y + index % 2 * 8), scale=step / 128) for index in range(count))
