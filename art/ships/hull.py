"""The hull with its tower, sail and engines."""

from lib import svg
from lib.motion import bob, drift, flap, flicker, pulse, spin
from lib.palette import INK, PALE_GOLD, RAMPS, mix
from lib.svg import circle, cord, ellipse, group, inked, line, path, rect
from ships.skins import HULL_ORIGIN, MOUNT_SLOT, SKINS, ScreenRig

DECK = 482
TOP_DECK = 214
HULL_OUTLINE = "M-162 424q14 54 70 58H272q22-2 32-16q10 84-92 112H-66q-92-22-96-154z"
CLOUD = "M-34 14q-22 0-18-16q3-10 15-8q2-18 22-16q10-14 28-4q20-4 22 14q20 0 18 17q-2 13-20 13z"
CLOUD_CURLS = "M-36-9q12 2 9 11q-4 6-9 1M12-29q-12 6-6 16q8 6 13-2M34-15q-12 4-8 13"
SCROLL = "M0 0q10-13 24-8q10 5 4 13q-7 5-11-2M0 0q-8 9-18 6"
LANTERNS = (250, 232), (-128, 366), (-88, 244)


def cloud(shade="#c9d8f4", edge="#7f8fc4"):
    return (path(CLOUD, svg.linear("#ffffff", shade), stroke=edge, stroke_width=2)
            + line(CLOUD_CURLS, mix(edge, shade), 2))


def roof(skin, left, right, top):
    """Tiles between two upswept eaves, 32 high."""
    width = right - left
    outline = f"M{left} {top}h{width}q10 20 38 10q-4 22-34 22h{-width - 8}q-30 0-34-22q28 10 38-10z"
    tiles = "".join(f"M{x} {top}q0 18 {(x - left - width / 2) / 9:.1f} 32" for x in range(left + 4, right, 14))
    ends = (circle(x, top + 31, 4, skin.trim, stroke_width=1.5) for x in range(left - 6, right + 10, 15))
    horns = (path(f"M{x} {top + 16}q{8 * side} -4 {5 * side} -16q{-3 * side} 8 {-12 * side} 10z", skin.trim,
                  stroke_width=2) for x, side in ((left - 34, -1), (right + 34, 1)))
    return "".join((path(outline, skin.roof), line(tiles, INK, 1.4, opacity=0.4),
                    line(f"M{left} {top + 8}h{width}", "#ffffff", 3, opacity=0.25), *ends, *horns))


def window(x, y):
    return (path(f"M{x} {y + 46}v-34q14-18 28 0v34z", svg.linear("#fff3c0", "#ffb84e"), stroke_width=2.5)
            + line(f"M{x + 9} {y + 5}v41m10 0v-41M{x} {y + 18}h28m0 14h-28", "#8a4424", 1.5))


def storey(skin, left, right, top, bottom, pillars):
    beam = rect(left, top, right - left, 14, INK, opacity=0.35, stroke="none")
    posts = (rect(x - 5, top, 10, bottom - top, svg.linear("#f47a5c", "#9c2428", across=True), stroke_width=2)
             + rect(x - 7, bottom - 9, 14, 9, skin.trim, stroke_width=2) for x in pillars)
    return "".join((rect(left, top, right - left, bottom - top, skin.wall), beam, *posts))


def _gate(skin):
    """Closed until the repair station is built in its place."""
    studs = (circle(x, y, 2, PALE_GOLD, stroke="none") for x in (32, 42, 52, 72, 82, 92) for y in (414, 426, 456, 468))
    rings = (circle(x, 441, 5, stroke="#e9b44c", stroke_width=2.5) for x in (54, 70))
    return "".join((path("M18 482v-72q0-26 44-26t44 26v72z", skin.trim),
                    path("M24 482v-71q0-21 38-21t38 21v71z", "wood", stroke_width=2), line("M62 390v92", width=2),
                    *studs, *rings))


def _balcony(skin):
    """The top deck, which reaches forward to carry the machine gun."""
    bracket = path("M132 226h108q-6 22-34 22q-4 20-30 20q-6 24-44 30z", skin.wall)
    curls = line("M146 276q20-2 18-18t-14-4M178 250q14 0 14-10t-9-2", "#e9b44c", 2.5)
    rails = "".join(rect(x, TOP_DECK - 24, 6, 24, "red", stroke_width=2) + circle(x + 3, TOP_DECK - 26, 4, skin.trim,
                                                                                   stroke_width=1.8)
                    for x in range(-64, 110, 28))
    return (bracket + curls + roof(skin, -62, 112, TOP_DECK + 4) + cord(f"M-62 {TOP_DECK - 15}H106", "#e2543f", 3, 2)
            + rails + path(f"M-72 {TOP_DECK}H250q12 0 18-10q2 22-20 23H120v-4H-72z", skin.trim))


def tower(skin):
    lower = storey(skin, -104, 132, 366, DECK, (-104, 6, 118, 132)) + window(-84, 404) + window(-42, 404) + _gate(skin)
    upper = storey(skin, -66, 132, 240, 342, (-66, 24, 132)) + window(-50, 274) + window(-14, 274)
    return inked(lower, upper, roof(skin, -96, 128, 342), rect(-98, 336, 234, 8, skin.trim, 3, stroke_width=2.5),
                 _balcony(skin))


def _porthole(skin, x):
    rivets = group(svg.around(8, circle(0, -15.5, 1.3, INK, stroke="none")), at=(x, 534))
    return (circle(x, 534, 19, skin.trim) + rivets
            + circle(x, 534, 12, svg.radial("#ffffff", (0.4, skin.light), "#1c3a5c"), stroke_width=2))


def _planking(skin):
    if skin.rank == 1:
        joints = "".join(f"M{x + row % 2 * 40} {506 + row * 18}v18" for x in range(-150, 300, 80) for row in range(4))
        return line("M-170 524H310M-170 542H310M-170 560H310" + joints, INK, 1.4, opacity=0.4)
    if skin.rank == 2:
        seams = range(-136, 300, 72)
        rivets = (circle(x + side, y, 1.8, "#dfe6f5", stroke="none") for x in seams for side in (-6, 6)
                  for y in (514, 532, 550))
        return line("".join(f"M{x} 500v80" for x in seams), INK, 2, opacity=0.6) + "".join(rivets)
    scales = (f"M{x + row % 2 * 11} {506 + row * 13}q11 18 22 0" for x in range(-170, 310, 22) for row in range(5))
    return line("".join(scales), "#f0b84c", 1.4, opacity=0.55)


def boat(skin):
    keel = path("M-170 530q50 32 110 32H206q66-14 104-66v90H-170z", skin.roof, stroke_width=2.5)
    waves = (group(line(SCROLL, PALE_GOLD, 2.2), at=(x, 535), scale=0.62) for x in (-68, 4, 76, 148, 220))
    shade = rect(-170, 500, 480, 14, INK, opacity=0.25, stroke="none")
    ramp = RAMPS[skin.trim]
    gunwale = path("M-164 420q16 58 72 62H272q22-2 32-18q2 34-34 40H-94q-70-8-70-84z",
                   svg.linear(ramp[1], (0.75, ramp[0]), (0.88, ramp[1]), ramp[-1]))
    fret = line("".join(f"M{x} 498v-10h12v6h-6" for x in range(-88, 268, 20)), INK, 1.5, opacity=0.5)
    return inked(path(HULL_OUTLINE, skin.hull),
                 svg.clipped(path(HULL_OUTLINE), _planking(skin), shade, keel, *waves),
                 path(HULL_OUTLINE), gunwale, fret, *(_porthole(skin, x) for x in (-100, -28, 44, 116, 188)),
                 circle(-158, 420, 9, skin.trim))


def sail(skin):
    cloth = "M-70 84L72 66q26 60 14 118H-112q8-22 0-30q16-12 12-28q22-14 30-42z"
    battens = (cord(d, "#e9b44c", 3, 1.8) for d in ("M-72 84L74 66", "M-100 126L84 106", "M-112 154L88 146",
                                                   "M-114 184H88"))
    # The character is symmetric, so it still reads on the mirrored ship of an opponent.
    crest = circle(38, 126, 33, skin.trim) + circle(38, 126, 27, "night", stroke_width=2)
    return (inked(path(cloth, skin.sail), *battens, crest)
            + svg.text("英", 38, 125, 40, PALE_GOLD, PALE_GOLD, svg.TEXT_FONT, stroke_width=1))


def lantern():
    return (circle(0, 24, 24, "glow")
            + inked(line("M0 0v12M0 34v12", width=2), ellipse(0, 23, 11, 10, svg.radial("#ffe9a0", "#f0482c")),
                    line("M-4 14q-4 9 0 18M4 14q4 9 0 18", "#a8281c", 1), rect(-5, 11, 10, 4, "gold", stroke_width=1.4),
                    rect(-5, 31, 10, 4, "gold", stroke_width=1.4), path("M0 38l-3 11h6z", "red", stroke_width=1.2),
                    width=2))


def _fin(skin):
    """A fan of ribbed cloth that rows the air; the finer the ship, the more ribs."""
    blade = path("M0 0l-76-12q-10 14 0 26z", skin.sail, stroke_width=2.5) + cord("M0 0l-80-13", "#e9b44c", 2.5, 1.8)
    return inked(*(group(blade, rotate=-16 - 19 * rib) for rib in range(skin.rank + 1)), circle(0, 0, 9, skin.trim))


def _engine(skin):
    return inked(path("M-96 566h70q16 16 0 32h-70z", skin.metal), path("M-92 562l-20-5v50l20-5z", skin.trim),
                 rect(-62, 563, 8, 38, skin.trim, stroke_width=2))


def _layers(skin):
    """Back to front: name, markup, box, where its origin lies, and the pivot."""
    mast = inked(line("M22 52L-66 214M22 52L104 190", width=1.5), rect(17, 48, 10, 168, "wood"),
                 circle(22, 44, 7, skin.trim))
    pennant = inked(path("M18 52q-30-10-52 0t-44-2q14 20 44 16t52 2z", "yellow"), width=2.5)
    jet = path("M0-20q-34 2-56 20q22 18 56 20z", svg.linear(skin.light + "00", skin.light, "#ffffff", across=True))
    screw = inked(svg.around(4, path("M0 0q-12-14 0-22q10 8 0 22z", skin.trim)), circle(0, 0, 4, "red"), width=2)
    origin = 0, 0
    yield "pennant", pennant, (-82, 42, 104, 32), origin, (18, 60)
    yield "mast", mast, (-100, 34, 208, 184), origin, None
    yield "sail", sail(skin), (-120, 60, 216, 130), origin, (22, 70)
    yield "jet", jet, (-58, -22, 60, 44), (-110, 582), origin
    yield "engine", _engine(skin), (-116, 553, 104, 58), origin, None
    yield "far_cloud", group(cloud(), scale=0.8), (-46, -32, 92, 46), (274, 584), None
    yield "tower", tower(skin), (-142, 180, 414, 306), origin, None
    yield "boat", boat(skin), (-170, 408, 482, 174), origin, None
    yield "fin", _fin(skin), (-88, -14, 104, 102), (-64, 556), origin
    yield "cloud", group(cloud(), scale=0.7), (-46, -32, 92, 46), (234, 592), None
    yield "screw", screw, (-24, -24, 48, 48), (-30, 584), None
    for number, point in enumerate(LANTERNS):
        yield f"lantern{number}", lantern(), (-24, -2, 48, 54), point, origin


def at_rest(skin):
    return "".join(group(markup, at=at) for _, markup, _, at, _ in _layers(skin))


def hull(skin):
    rig = ScreenRig(HULL_ORIGIN)
    # A blank corner makes the skeleton's box start at its origin, which is what the battle places.
    rig.part("corner", group(), (0, -1, 1, 1)).bone("ship", rig.local(MOUNT_SLOT))
    for name, markup, box, at, pivot in _layers(skin):
        rig.piece(name, markup, box, at, pivot=pivot, parent="ship")
    rig.mount("guajie", rig.local(MOUNT_SLOT), "ship")
    swings = [flap(f"lantern{number}", 9, 2, number * 0.3) for number in range(len(LANTERNS))]
    return rig.clip("stand", 3.2, bob("ship", 3), pulse("sail", (0.025, 0), 2), flap("pennant", 5, 4), swings,
                    pulse("jet", (0.2, 0.06), 8), flicker("jet", 0.75, 10), flap("fin", 10, 2), spin("screw", 4),
                    drift("cloud", 8), drift("far_cloud", 6, 1, 0.4))


def resources():
    for skin in SKINS:
        yield f"actor/mother/jd/body{skin.folder}/jd", hull(skin)
