"""The bosses. Their moving parts name their own boxes, since a part as large as the whole body is slow to draw."""

import math

from backgrounds.masonry import hall
from backgrounds.sky import lucky_cloud
from effects.shapes import bolt, flame
from lib.palette import INK
from lib.parts import Part, blinks, floats, swings, throbs
from lib.svg import TEXT_FONT, around, circle, clipped, cord, ellipse, group, line, mirrored, path, polar, rect, text
from monsters.body import Body
from monsters.pieces import (IVORY, MAW, STEEL, barrel, core, drum, eye, eyes, feathers, gear, grin, jet, rivets, sheen,
                             spikes, teeth, tiger_head, turban, wheel)


def _great_wing(livery):
    """Raised from the shoulder at its origin: blades hang back from a gilded arm."""
    joints = ((6, -14, 104, 74), (6, -36, 96, 92), (8, -58, 88, 110), (14, -80, 80, 124), (26, -98, 72, 132),
              (44, -110, 66, 122))
    blades = (group(feathers((angle,), length * share, fill, 0.11 / share ** 0.7), at=(x, y))
              for share, fill in ((1, livery.accent), (0.55, livery.metal)) for x, y, angle, length in joints)
    arm = path("M-14 4C-22-50-14-104 30-122l62-20-46 40C16-84 18-40 16 4z", livery.trim)
    return "".join(blades) + arm + rivets((0, -40), (4, -72), (22, -102), radius=3, fill=livery.eye)


def _talon(x, y, livery):
    claws = "".join(group(path("M-6 0q-8 20 4 32q0-16 8-30z", IVORY), rotate=angle) for angle in (-24, 26, 76))
    return group(cord("M16-36L0 0", "#e9b44c", 12, 3), claws, circle(0, 0, 11, livery.trim), at=(x, y))


def eagle(livery):
    breast = "M-96 6C-90-44 0-36 44 6L96 62Q70 78 40 78C-20 96-96 70-96 6z"
    scales = "".join(line(f"M{-100 + row % 2 * 14} {y}" + "q14 22 28 0" * 7, width=2, opacity=0.45)
                     for row, y in enumerate((14, 34, 54, 74)))
    body = (path(breast, livery.metal) + clipped(path(breast, "#000"), scales) + circle(-40, 48, 25, livery.trim)
            + core(-40, 48, 16, livery.eye))
    head = (group(feathers((80, 104, 128, 152, 176), 72, IVORY, 0.2), at=(-88, -36)) + circle(-98, -42, 48, IVORY)
            + path("M-128-18l-38 4q14 22 48 14z", livery.trim)
            + path("M-126-54C-170-60-186-26-174 2q8-18 24-18l36-2z", livery.trim) + line("M-146-42l8 2", width=3)
            + path("M-128-46l52-18q6 34-24 36q-20 0-28-18z", livery.accent, stroke="none")
            + eye(-102, -42, livery.eye, 1.7) + turban(-96, -52, 48, livery.cloth) + core(-116, -80, 8, livery.eye))
    tail = feathers((104, 132), 112, livery.accent, 0.11) + feathers((118,), 132, livery.metal, 0.11)
    return Body(360, 300, muzzle=(-168, -8), face=(-112, -46, 150), period=1.6,
                far=Part(group(_great_wing(livery), at=(-30, -10), rotate=-8, scale=0.78), (-30, -10), swings(-9),
                         box=(-76, -155, 180, 166)),
                tail=Part(group(tail, at=(60, 50)), (60, 50), swings(6, 1, 0.3), box=(50, 36, 135, 104)),
                talons=Part(_talon(-26, 114, livery) + _talon(34, 110, livery), (10, 80), swings(5), {"rotation": 22},
                            (-66, 64, 130, 88)),
                body=body,
                near=Part(group(_great_wing(livery), at=(22, 12)), (22, 12), swings(13), {"rotation": 30},
                          (0, -154, 185, 182)),
                cog=wheel(gear(24, livery.trim, 10), 22, 14, 27),
                head=Part(head, (-70, -10), swings(3, 1, 0.2), {"rotation": -10, "x": -10}, (-184, -112, 176, 152)))


def tower_ship(livery):
    hull = "M-150 20q30 26 80 26h170l14-30h62q4 84-70 124H-70Q-140 110-150 20z"
    planks = line("M-160 76H180M-160 98H180M-160 120H180" + "".join(f"M{x} 50v90" for x in range(-110, 170, 44)),
                  width=1.6, opacity=0.4)
    sail = (path("M96-10q-10-70 4-128l66-14q34 70 22 142z", livery.cloth)
            + line("M92-42l98-6M92-76l96-10M95-108l84-14", width=2, opacity=0.6) + cord("M132 20v-176", "#a5683a", 4, 2)
            + circle(140, -74, 26, "night") + text("祸", 140, -74, 34, "#ffe36b", None, TEXT_FONT))
    tower = group(hall(132, 3, livery.fire[0], "#4a4060", 46, 0.74), at=(-4, 48), stroke_width=2.6)
    body = (tower + path(hull, livery.metal) + clipped(path(hull, "#000"), planks) + path(hull)
            + cord("M-146 26q28 24 76 24h174l14-30h56", "#e9b44c", 8, 2.4) + path("M-112 100l-70 22 96 8z", STEEL)
            + rivets(*((x, 66) for x in range(-88, 150, 22))))
    guns = "".join(circle(x, 94, 18, "night") + group(barrel(44, 10, "bronze", livery.trim), at=(x + 6, 94), rotate=-8)
                   for x in (-52, 22))
    paddle = around(8, rect(-7, -44, 14, 30, "wood", 2)) + gear(28, livery.trim, 10)
    return Body(400, 330, muzzle=(-186, 22), face=(-138, 4, 140), period=2.4, exhaust=jet(160, 70, livery.fire, 0.62),
                lift=jet(-30, 134, livery.fire, 0.48, 180), rear_lift=jet(50, 134, livery.fire, 0.48, 180),
                sail=Part(sail, (132, 20), swings(1.5), box=(86, -164, 114, 190)), body=body,
                guns=Part(guns, strike={"x": 10}, box=(-102, 72, 148, 46)), paddle=wheel(paddle, 112, 106, 48, -1),
                prow=Part(group(tiger_head(livery.trim, livery.eye), at=(-136, 6), scale=1.45, stroke_width=2.2),
                          (-110, 40), swings(2, 2), {"rotation": 9}, (-204, -64, 134, 130)))


def taotie(livery):
    scroll = "M0 0v-24h26v18h-16v-9h8"
    curl = "M44-92C40-150 120-176 156-128C176-98 156-64 126-70C104-76 106-104 126-106C118-130 88-116 92-78z"
    horns = mirrored(path(curl, livery.trim)
                     + line("M58-124l30 14M82-146l18 26M122-151l-4 30M154-128l-24 16M160-94l-28-4", width=2,
                            opacity=0.5))
    brow = mirrored(path("M106-44l56-18-10 34 14 6-24 22 8 16-40 6z", livery.accent))
    skull = (path("M-122 30C-136-70-80-112 0-112S136-70 122 30q-20 22-50 10H-72q-30 12-50-10z", livery.metal)
             + sheen(-56, -88, 26, -18)
             + mirrored(group(line(scroll, "#7ce8c8", 4), at=(84, 22)),
                        group(line(scroll, "#7ce8c8", 3.5), at=(26, -74)))
             + group(mirrored(eye(56, -24, livery.eye, 3), path("M20-36L92-70l12 18L26-24z", livery.trim),
                              ellipse(52, -16, 4, 13, INK, stroke="none")),
                     path("M-12-104h24l6 92h-36z", livery.trim), core(0, -70, 11, livery.eye),
                     path("M-18-12C-54-8-46 30-20 24q20 14 40 0C46 30 54-8 18-12z", livery.trim),
                     mirrored(ellipse(20, 12, 7, 6, INK, stroke="none")), at=(-10, 0)))
    fangs = teeth(-72, 38, 6, 22) + group(mirrored(path("M66 36q6 36 18 50q14-24 12-50z", IVORY)), at=(-5, 0))
    throat = path("M-108 20h216l-14 100H-94z", MAW) + core(-6, 88, 20, livery.fire[1])
    jaw = (group(teeth(-66, 116, 6, 22, -1), mirrored(path("M72 118q14-26 38-40q6 30-10 50z", IVORY)), at=(-4, 0))
           + path("M-116 84q14 30 46 30H66q32 0 48-30Q124 156 0 156T-116 84z", livery.metal)
           + line("M-62 142v-14h20v14h20v-14h20v14h20v-14h20v14h20", "#7ce8c8", 3.5))
    mane = around(12, group(flame(livery.fire), at=(0, -104), scale=(1.2, 0.86)))
    return Body(340, 320, muzzle=(-40, 84), face=(-6, -14, 290), period=2, mane=Part(mane, idle=throbs(0.04, 4)),
                throat=Part(throat, box=(-112, 16, 224, 112)),
                jaw=Part(jaw, (0, 90), floats(7), {"y": 26}, (-122, 72, 244, 90)),
                skull=Part(brow + horns + fangs + skull, strike={"y": -10}, box=(-172, -164, 344, 256)))


def thunder_god(livery):
    drums = (circle(0, 0, 140, stroke=INK, stroke_width=12) + circle(0, 0, 140, stroke="#e9b44c", stroke_width=6)
             + around(8, group(drum(27, "red"), at=(0, -140))))
    body = (cord("M-62 10C-120-70-40-130 0-124S122-70 66 10", "#5fd0a5", 9, 2.6)
            + cord("M-20 84l-30 20 12 26M24 84l28 18-4 28", "#4c88d0", 24, 3) + path("M-56-14H58L42 76H-40z", "blue")
            + path("M-42-4h86l-8 50H-34z", livery.metal) + core(0, 20, 14, "#7fe6ff")
            + path("M-44 56h90l12 44-30-8-26 22-26-22-32 8z", livery.cloth) + rect(-46, 50, 94, 14, "red", 6)
            + mirrored(path("M36-22q42-10 46 28l-40 4z", livery.trim)))
    head = (group(feathers((-60, -35, -10, 15, 40, 65), 78, "flame", 0.18), at=(0, -56))
            + ellipse(-2, -52, 48, 44, "blue") + path("M-48-68q46-22 92 0l-6-14q-40-20-80 0z", livery.trim)
            + eyes(-10, -54, "#fff6a0", 1.5, 14) + ellipse(-8, -82, 6, 10, livery.eye, stroke_width=2.4)
            + path("M-34-26q22 24 42-2z", MAW)
            + path("M-10-48q-34 4-42 34q18-14 38-12q18 0 24-6q-6-14-20-16z", livery.trim))
    hammer = (cord("M62 6l40 8 8-30", "#5c9ce0", 20, 3) + cord("M110 4l4-72", "#a5683a", 7, 2.6)
              + circle(110, -20, 14, "blue") + rect(82, -102, 64, 40, livery.metal, 8)
              + rect(106, -105, 16, 46, livery.trim, 3))
    spike = (cord("M-62 6l-28 22-26-8", "#5c9ce0", 20, 3) + path("M-100-40l-42 52 18 2-26 56 52-62-18-4z", "yellow")
             + circle(-118, 16, 14, "blue"))
    clouds = group(group(lucky_cloud("#c4bce4", "#5c5490", "#3a2c48"), at=(-44, 146), scale=(-1.3, 1.3)),
                   group(lucky_cloud("#c4bce4", "#5c5490", "#3a2c48"), at=(44, 150), scale=1.3), stroke_width=2.2)
    arcs = "".join(group(bolt(angle, 60), at=polar(100, angle), rotate=angle) for angle in (-66, -112, 112, 24, -24))
    return Body(340, 360, muzzle=(-146, 60), face=(-4, -62, 150), period=2.4,
                drums=Part(group(drums, at=(0, -8)), (0, -8), swings(12)),
                arcs=Part(arcs, idle=blinks(0, 6), box=(-160, -160, 320, 240)),
                body=Part(body, box=(-100, -136, 200, 284)),
                head=Part(head, (0, -14), swings(3, 2), box=(-76, -138, 152, 136)),
                hammer=Part(hammer, (62, 6), swings(6, 2), {"rotation": -48}, (44, -110, 108, 142)),
                spike=Part(spike, (-62, 6), swings(5, 2, 0.5), {"rotation": 16}, (-156, -46, 112, 122)),
                clouds=Part(clouds, idle=floats(3, 2), box=(-150, 88, 300, 94)))


def _coil_point(share):
    """The dragon's spine, from the neck (0) to the tip of the tail (1), as a complex number."""
    knots = [-70 - 50j, 0 - 96j, 70 - 70j, 60 + 0j, -6 + 50j, 0 + 116j, 84 + 126j, 150 + 70j, 164 - 10j, 160 - 76j]
    padded = [knots[0], *knots, knots[-1], knots[-1]]
    index, t = int(share * (len(knots) - 1)), share * (len(knots) - 1) % 1
    a, b, c, d = padded[index:index + 4]
    return b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))


def _coils(livery, count=22):
    """Armoured rings from the tail to the neck, each rising and falling a little after the one before."""
    coils = {}
    for index in reversed(range(count)):
        share = (index + 0.5) / count
        place, heading = _coil_point(share), _coil_point(share + 0.01) - _coil_point(share)
        ring = (path("M-14-30L16-56L14-30z", livery.accent) + rect(-24, -34, 52, 68, livery.metal, 22)
                + path("M-23 14h50q-2 20-21 20h-8q-19 0-21-20z", livery.trim, stroke_width=2.4)
                + line("M12-22q10 8 0 16q10 8 0 16", width=2, opacity=0.5) + sheen(10, -25, 9, 8))
        size = 1 - 0.5 * share ** 1.5
        drawn = group(ring, at=(place.real, place.imag), rotate=math.degrees(math.atan2(heading.imag, heading.real)),
                      scale=size)
        reach = 62 * size
        coils[f"coil{index}"] = Part(drawn, (place.real, place.imag), floats(5, 1, -share * 1.5),
                                     box=(place.real - reach, place.imag - reach, 2 * reach, 2 * reach))
    return coils


def dragon(livery):
    antler = "M0 0q20-20 26-56M14-20l26-10M22-40l-14-16"
    head = (group(feathers((30, 58, 86, 114, 142), 82, livery.accent, 0.18), at=(-88, -44))
            + group(cord(antler, "#fff0d0", 7, 2.8), at=(-116, -84), rotate=-8) + path("M-196-34l14 44 84-10v-40z", MAW)
            + teeth(-192, -32, 5, 13)
            + path("M-204-36q-6-30 14-32q12 0 18 8l26-6C-136-104-64-104-56-52q2 40-34 48q-10-28-40-28z", livery.metal)
            + group(cord(antler, "#fff0d0", 8, 2.8), at=(-88, -84), rotate=14) + sheen(-112, -82, 16, -8)
            + eye(-118, -58, livery.eye, 1.8) + path("M-140-62l46-28 4 14-46 20z", livery.trim, stroke_width=2.4)
            + ellipse(-190, -54, 5, 4, INK) + cord("M-176-42q26 6 36-2", "#e9b44c", 3, 1.6)
            + rivets((-76, -50), (-80, -34), radius=3.4))
    jaw = (path("M-150 18l4 28 12-16 10 18 8-20 14 8-2-26z", livery.accent) + teeth(-182, 8, 5, 12, -1)
           + path("M-188 6l66 0 30-22 14 14q-20 30-60 28q-44 2-50-20z", livery.trim))
    whiskers = cord("M-184-42c-30 10-22 50-6 70s-2 40-12 44", "#ffd66b", 2.5, 1.6)
    claw = (cord("M-10 60l-44 22-30-8", "#8890a8", 17, 3) + core(-112, 84, 19, livery.fire[1])
            + "".join(group(path("M0-7q-24-6-34 12q16-6 34 2z", IVORY), at=(-86, 74), rotate=angle)
                      for angle in (34, -14, -66)))
    return Body(420, 360, muzzle=(-186, -12), face=(-128, -52, 176), period=2, tip=jet(160, -66, livery.fire, 1.3, 0),
                claw=Part(claw, (-10, 60), swings(6), {"rotation": 14}, (-152, 40, 160, 84)), **_coils(livery),
                head=Part(head, (-70, -44), swings(3), {"rotation": 8, "x": -8}, (-212, -156, 212, 184)),
                jaw=Part(jaw, (-90, -8), swings(4, 2), {"rotation": -18}, (-194, -22, 122, 76), "head"),
                whiskers=Part(whiskers, (-184, -42), swings(6, 2), box=(-212, -48, 36, 126), parent="head"))


def yaksha(livery):
    hair = group(*(group(flame(livery.fire), rotate=angle, scale=(1.1, 1.45)) for angle in (-52, 52, -26, 26, 0)),
                 at=(0, -16))
    mask = (mirrored(path("M24-50q26-12 24-56q26 38 0 70z", IVORY), path("M52-14l30-18-18 46z", "red"),
                     circle(66, 22, 9, stroke="#e9b44c"))
            + path("M-56-20C-56-72 56-72 56-20C62 30 34 70 0 72C-34 70-62 30-56-20z", "red") + sheen(-24, -46, 14)
            + group(mirrored(eye(25, -10, "#fff080", 1.7), path("M6-18l38-24 6 12-40 18z", "night")),
                    core(0, -40, 7, "#7fe6ff"), path("M-12 14q12-22 24 0q-12 8-24 0z", "#9c2428", stroke_width=2.4),
                    grin(-30, 26, 4, 15), mirrored(path("M22 50q14-8 14-32q12 24-4 40z", IVORY, stroke_width=2.4)),
                    at=(-5, 0)))
    fist = (rect(-13, 12, 26, 16, livery.trim, 4) + rect(-17, -16, 34, 32, "red", 11)
            + line("M-16-5h18M-16 5h18", width=2))
    prongs = "M0-122l7 22-3 18q12 0 10-24q18 32-14 38q-32-6-14-38q-2 24 10 24l-3-18z"
    trident = cord("M0 56V-74", "#4b526b", 5, 2.2) + path(prongs, STEEL)
    mace = cord("M0 20V-30", "#a5683a", 6, 2.2) + group(spikes(8, 15, 9, STEEL), circle(0, 0, 16, livery.metal),
                                                        at=(0, -44))
    return Body(230, 230, muzzle=(-30, 42), face=(-2, -8, 170), period=1.6, hair=Part(hair, (0, -16), throbs(0.06, 4)),
                mask=mask,
                left=Part(group(trident, fist, at=(-90, 50)), (-90, 50), floats(6), {"rotation": -60},
                          (-118, -78, 56, 192)),
                right=Part(group(mace, fist, at=(90, 66)), (90, 66), floats(6, 1, 0.5), {"rotation": -30},
                           (62, -6, 56, 104)))
