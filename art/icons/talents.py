"""Talent icons: what the talent improves, on its tree's colour, with a mark for how it improves it."""

from icons import currency, equipment, things
from kit import glyphs
from kit.buttons import tab
from lib.palette import INK, RAMPS, darker, lighter
from lib.svg import circle, group, inked, path, radial, rect

MORE = group(glyphs.UP, scale=0.62)
FASTER = inked(path("M-12-10l11 10-11 10zM0-10l12 10-12 10z", "yellow", stroke="none"), at=(1, 0))
CHEAPER = group(glyphs.UP, scale=(0.62, -0.62))
LUCKIER = group(glyphs.rating_star(), scale=0.66)
CREW = group(things.helmet("gold"), scale=0.34)

# File prefix, colour, and each talent's drawing and mark in the order of the tree.
TREES = [
    ("mother", "blue", [
        (things.machine_gun(), MORE), (things.machine_gun(), FASTER), (things.missile(), MORE),
        (things.missile(), FASTER), (things.helm(), MORE), (things.heart("silver"), MORE), (things.wrench(), FASTER),
        (things.cross(), MORE), (things.warship(), CHEAPER), (things.anvil(), CHEAPER), (things.laser(), LUCKIER),
        (things.shield("jade"), LUCKIER)]),
    ("assist", "jade", [
        (currency.gold_heap(), MORE), (things.hourglass(), MORE), (things.pickaxe(), MORE), (things.satchel(), MORE),
        (things.trophy(), MORE), (currency.energy(), FASTER), (things.chest(opened=True), MORE)]),
    ("general", "red", [
        (things.target(), MORE), (equipment.drawing("gong_w", 3), FASTER), (things.bolt(), FASTER),
        (things.shield(), CREW), (things.machine_gun(), CREW), (things.missile(), CREW), (things.wrench(), CREW),
        (things.flag("blue"), MORE), (equipment.drawing("fu_w", 3), MORE), (equipment.drawing("tong_w", 3), MORE),
        (equipment.drawing("shan_w", 2), MORE), (equipment.drawing("zhujiang_a", 3), MORE),
        (equipment.drawing("zhujiang_h", 3), MORE)]),
]


def talent(ramp, drawing, mark):
    tone = RAMPS[ramp][-1]
    backing = radial(lighter(tone, 0.35), darker(tone, 0.35), r=0.7)
    return currency.icon(
        rect(-46, -46, 92, 92, "gold", 14, stroke=INK, stroke_width=2.5),
        rect(-41, -41, 82, 82, backing, 10, stroke=INK, stroke_width=1.5),
        group(drawing, at=(-2, -2), scale=0.8),
        group(circle(0, 0, 16, "night", stroke="gold", stroke_width=2.5), mark, at=(29, 29)))


# The buttons that choose a tree: 1 when another is shown, 2 when it is.
TREE_BUTTONS = {"assist": "辅助天赋", "guard": "守护天赋", "general": "武将天赋"}


def resources():
    for name, caption in TREE_BUTTONS.items():
        for state, selected in (("1", False), ("2", True)):
            yield f"data/genius/{name}{state}.png", tab(caption, selected, 180, 60)
    for prefix, ramp, talents in TREES:
        for number, (drawing, mark) in enumerate(talents, 1):
            yield f"data/icon/genius/{prefix}{number:02}.png", talent(ramp, drawing, mark)
