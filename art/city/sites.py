"""Where each building stands, and its skeleton and name board. Positions are the game's: y up, in the layer."""

from dataclasses import dataclass

from city import buildings
from kit.captions import burst_badge
from kit.lights import rays
from lib.motion import bob, hold, pulse, spin
from lib.palette import CREAM, PALE_GOLD
from lib.parts import Part
from lib.picture import centered
from lib.skeleton import Skeleton
from lib.svg import circle, cord, ellipse, group, inked, light, line, mirrored, path, recolor, rect, shadowed, text

SCREEN_HEIGHT = 720
LOOP_SECONDS = 3.0
OVERHANG = 22


@dataclass(frozen=True)
class Site:
    """`origin` is where the game puts the skeleton; `area` (left, right, bottom, top) is what a touch has to hit."""

    title: str
    draw: object
    origin: tuple
    area: tuple

    @property
    def foot(self):
        """The middle of the building's base, in the drawing coordinates of its layer."""
        left, right, bottom, _ = self.area
        return (left + right) / 2, SCREEN_HEIGHT - bottom - 4

    def parts(self):
        return {name: part if isinstance(part, Part) else Part(part) for name, part in self.draw().items()}

    def drawing(self):
        return inked(*(part.markup for part in self.parts().values()), width=2.4)


NEAR = {
    "djt": Site("点将台", buildings.muster_hall, (480, 270), (392, 553, 248, 414)),
    "lfh": Site("母舰坞", buildings.dockyard, (860, 387), (761, 955, 312, 545)),
    "beifa": Site("北伐中原", buildings.northern_pass, (1148, 470), (1190, 1355, 384, 539)),
    "zbhc": Site("装备合成", buildings.alchemy_furnace, (1606, 231), (1560, 1738, 210, 370)),
    "zbdz": Site("装备强化", buildings.smithy, (1226, 181), (1160, 1338, 170, 320)),
    "hjkd": Site("黄金矿洞", buildings.gold_mine, (251, 165), (120, 285, 160, 310)),
    "txdy": Site("竞技场", buildings.arena, (1446, 50), (1312, 1580, 48, 212)),
    "bz": Site("布阵", buildings.war_camp, (752, 102), (670, 849, 40, 190)),
    "zbcq": Site("将魂召唤", buildings.soul_altar, (508, 35), (444, 582, 35, 204)),
    "zbqh": Site("兑换商店", buildings.exchange_shop, (1776, 42), (1726, 1848, 30, 205)),
    "start": Site("出征", buildings.campaign_gate, (1003, 68), (947, 1081, 21, 272)),
}
LEGION = Site("军团", buildings.legion_fort, (1445, 434), (1272, 1618, 434, 548))


def _padlock():
    return centered(44, 52, cord("M-9-4v-7a9 9 0 0 1 18 0v7", "#c8d0e0", 4, 2.2),
                    inked(rect(-16, -5, 32, 26, "gold", 6), width=2.5), circle(0, 5, 3.6, "#241a2b"), line("M0 6v8"))


def _pointer():
    return centered(52, 52, inked(path("M-9-22h18v18h13L0 22L-22-4h13z", "yellow")))


def skeleton(site):
    """Clips: "stand"; "open" while it is new, "close" while it is locked, "tip" to invite a touch."""
    left, right, bottom, top = site.area
    width, height = right - left, top - bottom
    x, y = site.foot[0] - site.origin[0], site.foot[1] - (SCREEN_HEIGHT - site.origin[1])
    whole = -width / 2 - OVERHANG, -height - OVERHANG, width + 2 * OVERHANG, height + 2 * OVERHANG
    rig = Skeleton().sprite("rays", rays(256, "#ffe9a0"), at=(x, y - height * 0.55), scale=max(width, height) / 170,
                            additive=True, hidden=True)
    rig.bone("working")
    parts = site.parts()
    for name, part in parts.items():
        rig.part(name, inked(part.markup, width=2.4), part.box or whole, part.pivot, "working", at=(x, y))
    rig.part("shut", group(site.drawing(), filter=recolor(0.55, brightness=0.84)), whole, at=(x, y), hidden=True)
    rig.sprite("lock", _padlock(), at=(x, y - height * 0.4), hidden=True)
    rig.sprite("new", burst_badge("新", size=54), at=(x + width * 0.3, y - height * 0.85), hidden=True)
    rig.sprite("pointer", _pointer(), at=(x, y - height - 24), hidden=True)
    working = [part.idle(name) for name, part in parts.items() if part.idle]
    rig.clip("stand", LOOP_SECONDS, working)
    rig.clip("open", LOOP_SECONDS, working, spin("rays", 0.25), pulse("new", 0.12, 3))
    rig.clip("close", LOOP_SECONDS, hold("working", alpha=0), hold("shut"), bob("lock", 2))
    return rig.clip("tip", LOOP_SECONDS, working, spin("rays", 0.25), bob("pointer", 6, 3))


def name_board(title):
    half = max(len(title) * 9.5 + 16, 40)
    ends = mirrored(path(f"M{half - 4}-9q12-3 10 5l6 4-6 4q2 8-10 5z", "gold", stroke_width=1.8))
    board = inked(ends, rect(-half, -15, 2 * half, 30, "red", 7), width=2.2)
    rim = rect(3 - half, -12, 2 * half - 6, 24, radius=5, stroke=PALE_GOLD, stroke_width=1.3)
    return centered(2 * half + 32, 44, shadowed(board), rim, text(title, 0, 0, 22, CREAM))


def resources():
    for name, site in {**NEAR, "army": LEGION}.items():
        yield f"data/main/{name}", skeleton(site)
        yield f"data/main/plate/{name}.png", name_board(site.title)
    yield "data/main/plate/endless.png", name_board("无尽之门")
    yield "data/main/btnClickBg.png", centered(320, 320, circle(0, 0, 160, light("#fff4c0")),
                                               circle(0, 0, 130, light("#ffffff")))
    yield "data/main/wideClickBg.png", centered(480, 240, ellipse(0, 0, 240, 120, light("#fff4c0")),
                                                ellipse(0, 0, 200, 96, "shine"))
