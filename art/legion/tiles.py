"""The closed legion screen: its title, the box of a legion tile and each tile's name."""

from kit.captions import caption, plaque
from kit.panels import panel

FOLDER = "data/armyGroup/"
TILES = 7
TILE_WIDTH, TILE_HEIGHT = 230, 170


def resources():
    yield f"{FOLDER}title.png", plaque("军团")
    yield f"{FOLDER}box.png", panel("row_dark", TILE_WIDTH, TILE_HEIGHT)
    for number in range(1, TILES + 1):
        yield f"{FOLDER}name{number}.png", caption(f"第{number}军团", 30)
