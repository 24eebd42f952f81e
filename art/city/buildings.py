"""The buildings of the city. Each stands on its origin and returns its parts by name, the farthest first."""

from backgrounds.masonry import (BLUE_TILE, GOLD_TILE, JADE_TILE, PLASTER, SLATE_TILE, VIOLET_TILE, arch, flag,
                                 gatehouse, hall, junk, lantern, pole, rampart, roof, storey, tent, terrace)
from effects.shapes import FIRE, FROSTFIRE, puff
from icons.currency import coin, diamond, ingot
from kit.glyphs import sparkle
from lib.motion import burst
from lib.palette import BRASS, CREAM, INK
from lib.parts import Part, blinks, floats, swings, throbs
from lib.svg import (TEXT_FONT, around, circle, cord, ellipse, group, line, linear, lit, mirrored, path, polygon,
                     radial, rect, text)
from monsters.pieces import STEEL, core, drum, gear, jet, wheel

MARBLE = "#e8e0d4"


def _flying(x, y, color, word="", scale=0.8):
    """A flag that stirs on a pole drawn elsewhere."""
    return Part(group(flag(color, word), at=(x, y), scale=scale), (x, y), throbs((0.1, -0.04), 3, x % 5 / 5),
                box=(x - 3, y - 6, 50 * scale + 4, 46 * scale + 6))


def _hanging(x, y):
    return Part(group(lantern(), at=(x, y)), (x, y), swings(8, 2, x % 3 / 3), box=(x - 12, y - 2, 24, 38))


def _glint(x, y, phase):
    return Part(group(sparkle(x, y, 9), stroke="none"), (x, y), throbs(0.9, 2, phase), box=(x - 10, y - 10, 20, 20))


def _smoke(x, y, top="#ffffff", bottom="#b8b4c8"):
    def rising(start):
        return lambda bone: burst(bone, start, start + 0.6, (0.4, 1.4), 12, -44)

    return {f"smoke{step}": Part(group(puff(top, bottom), at=(x, y), scale=0.4), (x, y), rising(step * 0.2),
                                 box=(x - 14, y - 14, 28, 28))
            for step in range(3)}


def _board(x, y, words, size=14):
    half = len(words) * size / 2 + 5
    return (rect(x - half, y - size * 0.7, 2 * half, size * 1.4, "#23305c", 2, stroke=BRASS, stroke_width=2)
            + text(words, x, y, size, "#ffe7a6", None, TEXT_FONT))


def _plinth(radius, height, color=MARBLE):
    """A round dais whose top is `height` above its origin."""
    depth = radius * 0.22
    return (path(f"M{-radius} {-height}V0a{radius} {depth} 0 0 0 {2 * radius} 0V{-height}z", lit(color))
            + ellipse(0, -height, radius, depth, linear("#fffaf0", color)))


def gold_mine():
    outline = [(-82, -2), (-74, -62), (-48, -92), (-34, -134), (2, -148), (30, -112), (58, -98), (80, -48), (82, -2)]
    nugget = polygon([(-9, 6), (-11, -4), (-2, -12), (9, -7), (11, 5)], "gold", stroke_width=1.8)
    veins = (group(nugget, at=(x, y), scale=size, rotate=x * 3)
             for x, y, size in ((-14, -122, 1.2), (2, -112, 0.8), (-60, -58, 1), (52, -78, 1.1), (66, -56, 0.7)))
    hill = (polygon(outline, linear("#d0a070", "#7c5444"))
            + polygon([*outline[4:], (44, -2), (36, -70), (14, -104)], INK, opacity=0.2, stroke="none")
            + "".join(veins))
    adit = (arch(62, 68, radial("#ffd060", (0.5, "#b8601c"), "#2c1820", cy=0.9, r=0.8))
            + mirrored(rect(28, -66, 10, 66, "wood")) + rect(-44, -72, 88, 11, "wood", 2)
            + group(roof(108, 22, GOLD_TILE, 0.28), at=(0, -70)))
    rails = line("M-14-4l-8 10M14-4l30 8M-18 1h52", "#5a3122", 3)
    load = "".join(group(ingot(), at=place, scale=0.3) for place in ((-9, -32), (11, -32), (1, -42)))
    cart = load + path("M-24-28h50l-6 22h-38z", "iron") + circle(-10, -4, 6.5, "wood") + circle(12, -4, 6.5, "wood")
    return {"body": hill + group(adit, at=(-6, -2)) + rails + line("M-62-2v-28", width=6),
            "winch": wheel(gear(17, "bronze"), -62, -26, 20),
            "cart": Part(group(cart, at=(44, 0)), (44, 0), floats(1.2, 4), box=(14, -58, 62, 64)),
            "lamp": _hanging(-6, -64), "glint": _glint(-14, -128, 0), "gleam": _glint(54, -44, 0.5)}


def muster_hall():
    drums = mirrored(line("M52-16l8-20 8 20", "#5a3122", 4) + group(drum(15, "red"), at=(60, -42)))
    body = (mirrored(group(pole(128), at=(70, -14))) + group(hall(84, 2, JADE_TILE, height=40), at=(0, -34))
            + group(terrace(112, 18), at=(0, -17)) + terrace(156, 18) + drums + _board(0, -68, "点将", 13))
    return {"left": _flying(-69, -140, "red", "将", 0.62), "right": _flying(71, -140, "red", "帅", 0.62), "body": body,
            "lamp": _hanging(-56, -82), "light": _hanging(56, -82)}


def dockyard():
    lattice = "".join(f"M52 {y}l26-24M78 {y}l-26-24" for y in range(-28, -170, -24))
    crane = (cord(lattice, "#c8905c", 2.5, 1.5) + cord("M52-24v-152M78-24v-152", "#cc4234", 5, 2)
             + cord("M90-178H-62M-50-178l104-26", "#a5683a", 5, 2)
             + group(hall(40, 1, BLUE_TILE, height=26), at=(65, -180)))
    quay = (mirrored(path("M26-26l8-24h12l6 24z", "wood")) + rampart(182, 24, "#b8b4c4")
            + arch(26, 20, stroke_width=1.5))
    hull = (line("M-50-142l-12 74", width=2) + group(junk("#e2543f"), at=(-6, -52), scale=(-0.84, 0.9))
            + text("汉", -14, -130, 26, CREAM, None, TEXT_FONT)
            + "".join(core(x, -57, 4.5, "#50c8ff") for x in (-36, -10, 16)))
    return {"body": crane + quay, "cog": wheel(gear(16, "gold"), 65, -150, 19),
            "lift": jet(-40, -50, FROSTFIRE, 0.36, 180), "thrust": jet(18, -50, FROSTFIRE, 0.36, 180),
            "ship": Part(hull, (0, -60), floats(4)), "hook": _hanging(-60, -176)}


def war_camp():
    marks = group(around(8, line("M-9-66h18M-9-76h18", "#9c2428", 5)), at=(0, -16), scale=(1, 0.22))
    spears = "".join(cord(f"M{x} -14v-44", "#a5683a", 2, 1.4)
                     + path(f"M{x - 4} -58l4-14 4 14z", STEEL, stroke_width=1.5)
                     for x in (-78, -68, -58))
    body = (group(_plinth(88, 8, "#dcc8a0"), at=(0, -10)) + marks + group(pole(118), at=(-52, -22))
            + group(pole(118), at=(50, -22)) + group(tent(), at=(0, -20), scale=1.5, stroke_width=1.8)
            + circle(0, -80, 13, "red", stroke_width=2) + text("令", 0, -80, 17, CREAM, None, TEXT_FONT) + spears
            + cord("M-84-32h32", "#cc4234", 3, 1.5) + line("M60-12l9-20 9 20", "#5a3122", 4)
            + group(drum(15, "red"), at=(69, -38)))
    return {"left": _flying(-51, -138, "jade", "阵"), "right": _flying(51, -138, "blue", "军"), "body": body}


def campaign_gate():
    body = (group(hall(88, 3, GOLD_TILE, height=36, taper=0.78), at=(0, -100)) + rampart(116, 98, "#c8504a", 8)
            + arch(76, 80, "gold") + arch(62, 72, radial("#ffffff", (0.4, "#ffe9a0"), "#ff8a3c", cy=0.75, r=0.75))
            + path("M-31 0h62l12 7h-86z", MARBLE, stroke_width=2) + _board(0, -91, "出征", 16))
    swords = mirrored(group(path("M-3.5 10v-30l3.5-7 3.5 7v30z", STEEL), rect(-8, 9, 16, 4, "gold", 2),
                            rect(-2, 13, 4, 9, "red"), rotate=40, stroke_width=1.8))
    return {"body": body,
            "glow": Part(circle(0, -32, 46, "glow", stroke="none"), (0, -32), blinks(0.3), box=(-48, -80, 96, 96)),
            "swords": Part(group(swords, at=(0, -34)), (0, -34), floats(3, 2), box=(-26, -62, 52, 52)),
            "lamp": _hanging(-50, -76), "light": _hanging(50, -76)}


def soul_altar():
    gateway = (mirrored(rect(44, -122, 10, 104, "red"), rect(40, -32, 18, 14, MARBLE, 2))
               + rect(-58, -126, 116, 12, "#235a78") + line("M-52-120h104", BRASS, 2, stroke_dasharray="4 6")
               + group(roof(138, 28, VIOLET_TILE), at=(0, -126)))
    cauldron = (mirrored(path("M12-36l8 16h7l-2-20z", "bronze"), rect(20, -74, 9, 16, "bronze", 3))
                + path("M-30-60h60q2 28-30 28t-30-28z", "jade") + rect(-34, -64, 68, 8, "gold", 3)
                + line("M-20-42v-7h8v7h8v-7h8v7h8v-7h8v7", "#ffe7a6", 1.8))
    return {"body": group(_plinth(68, 9, "#c4b8dc"), at=(0, -10)) + gateway,
            "glow": Part(circle(0, -84, 44, "spirit", stroke="none"), (0, -84), throbs(0.15, 2),
                         box=(-46, -130, 92, 92)),
            "soul": jet(0, -58, FROSTFIRE, 0.8, 0), "cauldron": Part(cauldron, box=(-38, -78, 76, 62)),
            "wisp": Part(core(-30, -94, 5, "#c870f8"), idle=floats(6, 2), box=(-42, -106, 24, 24)),
            "spark": Part(core(30, -100, 4, "#50c8ff"), idle=floats(6, 2, 0.5), box=(18, -112, 24, 24))}


def northern_pass():
    towers = mirrored(group(group(hall(28, 1, SLATE_TILE, height=22), at=(0, -46)), rampart(38, 44, "#9c94a8", 4),
                            at=(58, 0)))
    return {"left": _flying(-61, -138, "red", "北", 0.66), "right": _flying(55, -138, "red", "伐", 0.66),
            "body": group(pole(70), at=(-62, -70)) + group(pole(70), at=(54, -70))
            + gatehouse(96, 2, "#d0503c", "#b0a8b8", 42) + towers,
            "fire": jet(-28, -14, FIRE, 0.3, 0), "torch": jet(28, -14, FIRE, 0.3, 0)}


def smithy():
    furnace = (path("M36 0l8-84 4-44h26l4 44 10 84z", lit("#c07858")) + rect(44, -136, 34, 10, "iron", 2)
               + line("M46-104h30M44-84h34M42-64h38M60-104v20M52-84v20M70-84v20", width=1.3, opacity=0.4)
               + group(arch(32, 42, linear("#5c1810", "#ff8a3c")), at=(62, -4)))
    shop = group(group(hall(56, 1, BLUE_TILE, PLASTER, 26), at=(0, -74)), storey(104, 54, "#a5683a", 3, True),
                 group(roof(136, 26, BLUE_TILE, 0.27), at=(0, -52)), at=(-22, -2))
    anvil = (rect(-66, -12, 26, 14, "wood", 2) + path("M-82-30h50v8l-10 3 4 8h-30l4-8q-14-2-18-11z", "iron")
             + path("M-76-33h34v3h-34z", "#ffb347", stroke="#ff6a28", stroke_width=2))
    hammer = cord("M-22-42h-28", "#a5683a", 3.5, 1.8) + rect(-62, -52, 14, 20, "iron", 3, stroke_width=2.2)
    return {**_smoke(61, -140), "body": shop + furnace + anvil, "fire": jet(62, -5, FIRE, 0.5, 0),
            "hammer": Part(group(hammer, at=(0, -10)), (-22, -52), swings(22, 3), box=(-66, -68, 50, 30)),
            "glint": _glint(-72, -38, 0.2)}


def alchemy_furnace():
    wings = mirrored(group(hall(34, 2, JADE_TILE, height=28, ridge=0), at=(57, -14)))
    furnace = (mirrored(path("M16-38l10 24h9l-3-30z", "bronze"), cord("M34-74q20-8 10-28", "#e9b44c", 4, 2))
               + circle(0, -108, 19, "gold") + ellipse(0, -62, 39, 33, "gold") + rect(-22, -97, 44, 8, "red", 3)
               + group(roof(62, 16, JADE_TILE, 0), at=(0, -120)) + circle(0, -60, 22, "night"))
    spiral = circle(0, 0, 17, "flame", stroke_width=1.5) + around(3, line("M0-2q12-4 8-12", "#fff6dc", 3))
    return {"body": group(_plinth(88, 8), at=(0, -10)) + wings + furnace, "fire": wheel(spiral, 0, -60, 20, 2),
            "gem": Part(group(diamond(), at=(-40, -128), scale=0.3), idle=floats(5, 2), box=(-56, -144, 32, 32)),
            "jewel": Part(group(diamond(("#ffe8f0", "#ff9ab0", "#f04870", "#b02050")), at=(40, -128), scale=0.3),
                          idle=floats(5, 2, 0.5), box=(24, -144, 32, 32))}


def exchange_shop():
    awning = "".join(path(f"M{x * 0.86} -66h{14 * 0.86}L{x + 14} -46q-7 9-14 0z", CREAM if x % 28 else "#e2543f",
                          stroke_width=1.6)
                     for x in range(-56, 56, 14))
    wares = "".join(group(ware, at=(x, -28), scale=0.24) for x, ware in ((-28, ingot()), (0, diamond()), (28, coin())))
    body = (group(hall(70, 2, VIOLET_TILE, height=34, taper=0.66), at=(0, -66)) + rect(-48, -66, 96, 66, "wood")
            + rect(-41, -52, 82, 34, linear("#4a2030", "#e8a048"), stroke_width=1.5) + wares
            + rect(-52, -20, 104, 20, "red", 2) + line("M-44-10h88", BRASS, 2, stroke_dasharray="5 6") + awning)
    return {"body": body,
            "sign": Part(group(coin(), at=(0, -76), scale=0.36), (0, -76), throbs((0.12, 0), 2),
                         box=(-20, -96, 40, 40)),
            "lamp": _hanging(-49, -102), "light": _hanging(49, -102)}


def arena():
    stands = (path("M-126-62v-22a126 34 0 0 1 252 0v22z", lit("#c8504a")) + ellipse(0, -66, 126, 34, lit("#d8c0a0"))
              + ellipse(0, -62, 100, 24, linear("#f8dc98", "#e0b060"), stroke_width=1.5))
    crowd = "".join(circle(x, -72 - 26 * (1 - (x / 126) ** 2) ** 0.5, 4.4,
                           ("#ffd9b3", "#6fb2ec", "#ffe36b", "#5fd0a5")[x // 12 % 4], stroke_width=1.3)
                    for x in range(-108, 109, 12))
    arches = "".join(group(arch(15 - abs(x) / 22, 26, linear("#3a2030", "#e8a048"), stroke_width=1.5),
                           at=(x, -32 + 27 * (1 - (x / 128) ** 2) ** 0.5))
                     for x in (-112, -92, -68, -44, 44, 68, 92, 112))
    wall = (path("M-128-66a128 30 0 0 0 256 0v40a128 28 0 0 1-256 0z", lit("#e8d8c0")) + arches
            + cord("M-128-66a128 30 0 0 0 256 0", "#cc4234", 6, 2))
    halberd = cord("M0 40V-30", "#a5683a", 3.5, 1.8) + path("M-3-24q-10-22 4-36q12 18 3 36z", STEEL, stroke_width=2)
    emblem = (mirrored(group(halberd, rotate=42)) + circle(0, 0, 21, "gold") + circle(0, 0, 16, "red", stroke_width=1.5)
              + text("武", 0, 0, 22, CREAM, None, TEXT_FONT))
    poles = "".join(group(pole(58), at=(x, y)) for x, y in ((-118, -88), (-74, -100), (60, -102), (100, -94)))
    flags = {f"flag{x + 118}": _flying(x + 1, y, color, scale=0.6)
             for x, y, color in ((-118, -144, "blue"), (-74, -156, "yellow"), (60, -158, "jade"), (100, -150, "red"))}
    return {**flags, "body": poles + stands + crowd + wall + hall(48, 1, GOLD_TILE, height=36),
            "emblem": Part(group(emblem, at=(0, -122)), (0, -122), floats(3, 2), box=(-48, -172, 96, 88))}


def legion_fort():
    towers = mirrored(group(group(hall(34, 1, BLUE_TILE, height=24), at=(0, -42)), rampart(46, 40, "#c0bcd0", 4),
                            at=(138, 0)),
                      group(pole(60), at=(92, -30)))
    body = (mirrored(group(tent("#4a88d0"), at=(76, -24), scale=0.6)) + rampart(270, 26, "#c0bcd0") + towers
            + gatehouse(120, 1, BLUE_TILE, "#c0bcd0", 42))
    return {"left": _flying(-91, -88, "blue", "军", 0.6), "right": _flying(93, -88, "blue", "团", 0.6), "body": body}
