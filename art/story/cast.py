"""Generals and monsters as still figures, to place in an illustration."""

from generals.figure import Figure
from generals.roster import GENERALS
from lib.svg import group
from monsters.bestiary import MONSTERS


def monster(name, x=0, y=0, size=80, mirrored=False):
    """Centred on x, y and fitted into a square of `size`."""
    draw, livery, _ = MONSTERS[name]
    return group(draw(livery).portrait(size, size).at(), at=(x, y), scale=(-1 if mirrored else 1, 1))


def general(name, x=0, y=0, scale=1):
    """With the feet at x, y."""
    return group(Figure(GENERALS[name]).whole(), at=(x, y), scale=scale)
