"""Roofs, halls, walls, tents and boats, each standing on its origin. They take their outline from the caller."""

from lib.palette import BRASS, CREAM, darker, lighter
from lib.svg import TEXT_FONT, circle, clipped, ellipse, group, line, linear, lit, mirrored, path, rect, text

JADE_TILE, GOLD_TILE, BLUE_TILE, SLATE_TILE, VIOLET_TILE = "#35ab88", "#f2b33c", "#4a88d0", "#66789c", "#8a5cc8"
LACQUER, PLASTER, STONE, TIMBER, LAMP = "#cc4234", "#f6e8c8", "#b8b0ae", "#8a5632", "#ffd98a"


def sketched(*markup):
    """The faint outline of scenery, where things that act get ink."""
    return group(*markup, stroke="#3a2c48", stroke_opacity=0.3, stroke_width=1.2)


def roof(width, height, tile=JADE_TILE, ridge=0.26):
    """A hipped roof with upturned eaves. `ridge` is half the ridge's share of the width; 0 ends in a finial."""
    half, top, tip = width / 2, width * ridge, -height * 0.36
    eave = f"Q{half * 0.9} 0 {half * 0.66} 0H{-half * 0.66}Q{-half * 0.9} 0 {-half} {tip}"
    outline = (f"M{-half} {tip}Q{-top - (half - top) * 0.3} {tip * 0.7} {-top} {-height}H{top}"
               f"Q{top + (half - top) * 0.3} {tip * 0.7} {half} {tip}{eave}z")
    count = max(3, round(half / 9))
    ribs = "".join(f"M{top * rib / count:.1f} {-height}Q{(top * 0.6 + half * 0.4) * rib / count:.1f} {tip} "
                   f"{half * rib / count:.1f} 0"
                   for rib in range(-count, count + 1))
    tiles = clipped(path(outline, "#000"), line(ribs, darker(tile, 0.45), 1.6, stroke_opacity=0.55),
                    line(f"M{half} {tip}{eave}", lighter(tile, 0.55), 8, stroke_opacity=1))
    if ridge:
        horn = path(f"M{top - 5} {-height}q2-6 0-11q11-2 9 13z", "gold", stroke_width=1.5)
        crown = rect(-top, -height - 4, 2 * top, 6, "gold", 2, stroke_width=1.5) + mirrored(horn)
    else:
        crown = path(f"M-4 {2 - height}l4-22 4 22z", "gold",
                     stroke_width=1.5) + circle(0, -height - 4, 5, "gold", stroke_width=1.5)
    return path(outline, lit(tile)) + tiles + path(outline) + crown


def window(x, y, width, height):
    lattice = f"M{x} {y}v{height}" + "".join(f"M{x - width / 2} {y + height * share}h{width}" for share in (0.35, 0.7))
    return (rect(x - width / 2, y, width, height, linear("#fff2c0", "#ffbe5c"), 2, stroke_width=1.4)
            + line(lattice, "#8a3a24", 1.1))


def arch(width, height, fill="night", **attributes):
    half = width / 2
    return path(f"M{-half} 0V{half - height}a{half} {half} 0 0 1 {width} 0V0z", fill, **attributes)


def storey(width, height, wall=LACQUER, bays=3, door=False):
    """Columns and lit windows under a painted beam."""
    bay, parts = width / bays, [rect(-width / 2, -height, width, height, lit(wall))]
    for index in range(bays):
        x = (index + 0.5) * bay - width / 2
        if door and index == bays // 2:
            parts.append(group(arch(bay * 0.66, height * 0.72, linear("#3a2030", "#c8742c"), stroke_width=1.5),
                               at=(x, 0)))
        else:
            parts.append(window(x, -height * 0.68, bay * 0.5, height * 0.44))
    parts += [rect(index * bay - width / 2 - 2.5, -height, 5, height, linear("#f0705a", "#8c2024", across=True),
                   stroke_width=1)
              for index in range(bays + 1)]
    parts.append(rect(-width / 2 - 3, -height, width + 6, height * 0.2, "#235a78", stroke_width=1.2))
    parts.append(line(f"M{-width / 2} {-height * 0.87}h{width}", BRASS, 2, stroke_dasharray="4 6", stroke_opacity=1))
    return "".join(parts)


def hall(width, tiers=1, tile=JADE_TILE, wall=LACQUER, height=38, taper=0.72, ridge=0.26):
    """Storeys that narrow upwards, each under its own roof."""
    parts, y = [], 0
    for tier in range(tiers):
        last = tier == tiers - 1
        rise = height * (0.9 if last else 0.5)
        bays = max(1, round(width / 30)) | 1
        parts.append(group(storey(width, height, wall, bays, door=tier == 0), at=(0, y)))
        parts.append(group(roof(width + height * 1.2, rise, tile, ridge if last else 0.27), at=(0, y - height + 2)))
        y, width, height = y - height - rise + 4, width * taper, height * 0.88
    return "".join(parts)


def pagoda(tiers=5, tile=JADE_TILE):
    return hall(62, tiers, tile, height=32, taper=0.86, ridge=0)


def cottage(tile=SLATE_TILE, width=70):
    return hall(width, 1, tile, PLASTER, 30, ridge=0.33)


def rampart(width, height, color=STONE, batter=6):
    """A brick wall with battlements; `batter` is how far its foot spreads."""
    half = width / 2
    outline = f"M{-half - batter} 0L{-half} {-height}H{half}L{half + batter} 0z"
    courses = "".join(line(f"M{-half - batter} {-y}h{width + 2 * batter}", darker(color, 0.5), 1, stroke_opacity=0.3)
                      + line(f"M{-half - batter + y % 22} {5.5 - y}h{width + 2 * batter}", darker(color, 0.5), 11,
                             stroke_dasharray="1 21", stroke_linecap="butt", stroke_opacity=0.3)
                      for y in range(11, int(height), 11))
    count = max(2, round(width / 19))
    merlons = (rect(-half + (width - 11) * index / (count - 1), -height - 10, 11, 12, lighter(color, 0.2),
                    stroke_width=1.5)
               for index in range(count))
    return ("".join(merlons) + path(outline, lit(color)) + clipped(path(outline, "#000"), courses)
            + rect(-half - 2, -height - 1, width + 4, 5, lighter(color, 0.35), stroke_width=1.2))


def gatehouse(width=130, tiers=2, tile=JADE_TILE, color=STONE, height=56):
    return (group(hall(width * 0.68, tiers, tile, height=34), at=(0, -height - 2)) + rampart(width, height, color)
            + arch(height * 0.76, height * 0.82, lighter(color, 0.3), stroke_width=1.5)
            + arch(height * 0.56, height * 0.7, stroke_width=1.5))


def terrace(width, height, color="#e8e0d4"):
    """A stone platform with a flight of steps."""
    steps = "".join(f"M{-18 - (height - y) * 0.3} {-y}h{36 + (height - y) * 0.6}" for y in range(5, int(height), 5))
    spread = 18 + height * 0.3
    return (rect(-width / 2, -height, width, height, lit(color))
            + rect(-width / 2 - 3, -height - 2, width + 6, 6, lighter(color, 0.5), 2, stroke_width=1.5)
            + path(f"M-18 {-height}h36L{spread} 2H{-spread}z", lighter(color, 0.3), stroke_width=1.5)
            + line(steps, darker(color, 0.4), 1.2))


def lantern(color="red"):
    """It hangs from its origin."""
    return group(line("M0 0v6M0 24v9", BRASS, 2), ellipse(0, 15, 9, 8.5, color),
                 ellipse(0, 15, 4, 7.5, LAMP, stroke="none", opacity=0.65), rect(-4, 5, 8, 3, BRASS),
                 rect(-4, 22, 8, 3, BRASS), stroke_width=1.4)


def flag(color="red", word=""):
    """The cloth alone, flying to the right of its origin."""
    cloth = path("M0 0q12-5 22 0t22-1l-6 9 6 8-6 8 6 9q-12 6-22 1t-22 0z", color, stroke_width=2)
    return cloth + (text(word, 19, 16, 22, CREAM, None, TEXT_FONT) if word else "")


def pole(height):
    return (rect(-2, -height, 4, height, TIMBER, stroke_width=1.5)
            + path(f"M-4 {-height}l4-12 4 12z", "gold", stroke_width=1.5))


def banner(color="red", word="", height=90):
    return group(flag(color, word), at=(1, 4 - height)) + pole(height)


def tent(trim=LACQUER):
    return (path("M-42 0l4-30h76l4 30z", "paper") + path("M-12 0q8-12 12-27q4 15 12 27z", "#4a2a2c", stroke_width=1.5)
            + path("M-46-29Q-14-40 0-62Q14-40 46-29z", linear("#fffaea", "#e0c898"))
            + path("M-46-30h92q-3 11-15 4q-8 8-16 0q-7 8-15 0q-8 8-15 0q-8 8-16 0q-12 7-15-4z", trim, stroke_width=1.5)
            + path("M0-60v-20l18 6-18 6", trim, stroke_width=1.5))


def palisade(width):
    return "".join(path(f"M{x} 0v-24l4-8 4 8v24z", "wood", stroke_width=1.2) for x in range(-width // 2, width // 2, 9))


def watchtower():
    legs = line("M-20 0l7-76M20 0l-7-76M-18-14l33-28M18-14l-33-28M-15-44l28-28M15-44l-28-28", "#6a4028", 4,
                stroke_opacity=1)
    cabin = line("M-15-90v-18M15-90v-18", "#6a4028", 3, stroke_opacity=1) + rect(-20, -92, 40, 18, "wood")
    return legs + cabin + group(roof(64, 22, "#c89a54", 0.1), at=(0, -106))


def junk(sail="#c8563c"):
    """A war junk about 200 long, its bow to the left."""
    canvas = (path("M-26 0q-8-44 2-84l44-14q22 48 14 98z", lit(sail))
              + line("M-29-20l64-4M-29-42l62-8M-27-64l55-12", darker(sail, 0.5), 1.8)
              + line("M0 14v-118", "#4a2a1c", 3))
    return (group(canvas, at=(-48, -36), scale=0.72) + group(canvas, at=(6, -40))
            + group(hall(48, 1, SLATE_TILE, height=24), at=(62, -32))
            + path("M-104-44q30 20 70 20h70l6-10h58q-4 30-26 40H-60q-32-14-44-50z", "wood")
            + line("M-76-16q30 6 60 5h98", BRASS, 2.5, stroke_dasharray="7 9"))


def bridge(width=150, color="#ece4d8"):
    """A humped stone bridge."""
    half = width / 2
    deck = f"M{-half} -6Q0 -62 {half} -6"
    posts = (rect(half * share - 2.5, -51 + 28 * share ** 2, 5, 18, color, 2)
             for share in (-0.96, -0.6, -0.2, 0.2, 0.6, 0.96))
    return (group(line(deck, LACQUER, 4, stroke_opacity=1), at=(0, -11)) + "".join(posts)
            + path(f"{deck}V8H{half * 0.45}Q{half * 0.4} -20 0 -20T{-half * 0.45} 8H{-half}z", lit(color)))
