"""Formations: where and when the members of a squad appear, and which manoeuvre they fly.

Each takes the number of members and the height of the lane, and returns their places.
"""

import math
from dataclasses import dataclass

EDGE = 1350  # just out of sight on the right
ABOVE, BELOW = 760, -40
LOW, MIDDLE, HIGH = 210, 350, 490
FLOOR, CEILING = 130, 570  # between these a monster can meet the ship


@dataclass(frozen=True)
class Place:
    x: float
    y: float
    delay: float = 0
    path: str = ""  # in place of the kind's main group
    enter: str = ""  # in place of its entry group


def fitted(places):
    """Moves a formation up or down until all of it flies between floor and ceiling."""
    heights = [place.y for place in places]
    shift = max(0, FLOOR - min(heights)) + min(0, CEILING - max(heights))
    return [Place(round(p.x), round(p.y + shift), p.delay, p.path, p.enter) for p in places]


def column(count, lane, gap):
    gap = min(gap, (CEILING - FLOOR) / max(1, count - 1))
    return [lane + gap * (number - (count - 1) / 2) for number in range(count)]


def spread(count, lane):
    return fitted([Place(EDGE + 50 * (n % 2), y, 0.4 * n) for n, y in enumerate(column(count, lane, 150))])


def wall(count, lane):
    return fitted([Place(EDGE, y) for y in column(count, lane, 100)])


def row(count, lane):
    return [Place(EDGE, lane, 0.7 * n) for n in range(count)]


def slant(count, lane):
    heights = column(count, lane, 80)
    return fitted([Place(EDGE, y, 0.5 * n) for n, y in enumerate(heights if lane < MIDDLE else reversed(heights))])


def wedge(count, lane):
    ranks = [(n + 1) // 2 for n in range(count)]
    gap = min(46, (CEILING - FLOOR) / 2 / max(1, ranks[-1]))
    return fitted([Place(EDGE + 52 * rank, lane + gap * rank * (-1) ** n) for n, rank in enumerate(ranks)])


def block(count, lane):
    heights = column(2 if count <= 6 else 3, lane, 72)
    return fitted([Place(EDGE + 78 * (n // len(heights)), heights[n % len(heights)]) for n in range(count)])


def ring(count, lane):
    """Leaves room in the middle for a squad of one that flies with it."""
    turns = [2 * math.pi * n / count for n in range(count)]
    return fitted([Place(EDGE + 100 - 100 * math.cos(turn), lane + 100 * math.sin(turn)) for turn in turns])


def centre(count, lane):
    return fitted([Place(EDGE + 100, y) for y in column(count, lane, 80)])


def behind(count, lane):
    """Follows a squad that it is joined to."""
    return fitted([Place(EDGE + 40, y, 1.6) for y in column(count, lane, 110)])


def weave(count, lane):
    lane = min(max(lane, FLOOR + 70), CEILING - 70)
    return [Place(EDGE, lane, 0.45 * n, ("dl_a_path", "dl_b_path")[n % 2]) for n in range(count)]


def sway(count, lane):
    heights = column(count, MIDDLE, 240 / max(1, count - 1))
    return [Place(EDGE, round(y), 0.3 * n, f"tongyong_0{7 + n % 2}_path") for n, y in enumerate(heights)]


def dash(count, lane):
    return fitted([Place(EDGE, y, 0.3 * n, "tongyong_tp_path") for n, y in enumerate(column(count, lane, 110))])


def streams(*sources, step=0.5):
    """Members take turns among the sources: (x, y, path, entry)."""
    def formation(count, lane):
        turns = ((sources[n % len(sources)], n // len(sources)) for n in range(count))
        return [Place(x, y, step * rank, path, enter) for (x, y, path, enter), rank in turns]
    return formation


def edges(*sources):
    """Members take turns between the top and the bottom edge, each pair a little further left: (y, path, entry)."""
    def formation(count, lane):
        turns = ((sources[n % len(sources)], n // 2) for n in range(count))
        return [Place(1150 - 85 * (rank % 4), y, 0.5 * rank, path, enter) for (y, path, enter), rank in turns]
    return formation


def from_edges(paths):
    """Odd-numbered ambush paths climb, and even-numbered ones descend."""
    return edges(*(((ABOVE, BELOW)[n % 2], f"guanka3_{n}_path", "sgbx_j_path") for n in paths))


def drop(numbers):
    """Odd-numbered shared entries descend, and even-numbered ones climb."""
    return edges(*(((BELOW, ABOVE)[n % 2], "", f"tongyong_{n:02}_path") for n in numbers))


def varied(*paths, x=EDGE):
    def formation(count, lane):
        return [Place(x, place.y, place.delay, paths[n % len(paths)]) for n, place in enumerate(spread(count, lane))]
    return formation


def fog(path):
    return lambda count, lane: [Place(1688, 868, 0, path)]


FORMATIONS = {
    "spread": spread, "wall": wall, "row": row, "slant": slant, "wedge": wedge, "block": block, "ring": ring,
    "centre": centre, "behind": behind, "weave": weave, "sway": sway, "dash": dash,
    "dive": streams((EDGE, 560, "dl_g_path", ""), (EDGE, 140, "dl_h_path", "")),
    "loop": streams((EDGE, 540, "new_04_path", ""), (EDGE, 160, "new_05_path", "")),
    "cross": streams((EDGE, 560, "guanka45_1_path", ""), (EDGE, 140, "guanka45_2_path", ""),
                     (EDGE, 470, "guanka45_3_path", ""), (EDGE, 230, "guanka45_4_path", ""), step=0.7),
    "swoop": streams((EDGE, ABOVE, "", "xfd_new01_path"), (EDGE, BELOW, "", "xfd_new02_path"),
                     (EDGE + 90, ABOVE - 90, "", "xfd_new01_path"), (EDGE + 90, BELOW + 90, "", "xfd_new02_path")),
    "pincer": edges((ABOVE, "guanka3_12_path", "sgbx_j_path"), (BELOW, "guanka2_1_path", "sgbx_j_path")),
    "raid": from_edges((1, 2, 3, 4, 5, 6)),
    "lurk": edges((BELOW, "guanka3_11_path", "sgbx_j_path")),
    "drop": drop((1, 2, 5, 6, 9, 10, 3, 4)),
    "rise": edges((BELOW, "bomb02_path", "bomb02_j_path"), (ABOVE, "bomb02_2_path", "bomb02_j_path")),
    "climb": streams((1042, BELOW, "gd01_path", ""), (1110, BELOW, "gd04_path", ""), step=2),
    "gate": streams((872, 672, "zaw02_path", ""), (872, 0, "zaw02_2_path", "")),
    "patrol": varied("zaw_2_path", "zaw_4_path", "zaw_5_path"),
    "plod": varied("wgbx2_path", "wgbx_path"),
    "rift": varied("heidong_1_path"),
    "fog": fog("miwu_path"), "fog4": fog("miwu4_path"), "fog5": fog("miwu5_path"), "fog6": fog("miwu6_path"),
    "boss": lambda count, lane: [Place(1560, MIDDLE)],
    "escort": lambda count, lane: [Place(500, 938)],
    "escort_near": lambda count, lane: [Place(498, 672)],
    "militia": streams((260, 790, "", "tongyong_03_2_path"), (260, -60, "", "tongyong_04_2_path"),
                       (200, 680, "", "tongyong_03_2_path"), (200, 40, "", "tongyong_04_2_path")),
}
