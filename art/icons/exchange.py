"""The exchange shop's forge boxes: a chest for each kind of equipment, with a piece of that kind above its lid."""

from icons.currency import icon
from icons.garments import plate_armour, thumb_ring
from icons.grades import GRADES
from icons.things import chest
from icons.weapons import sword
from lib.svg import group

BOX_SIZE = 150
# Weapon, armour and accessory, in the order of the boxes.
BOXES = ((sword, "wood"), (plate_armour, "iron"), (thumb_ring, "purple"))


def resources():
    for number, (piece, ramp) in enumerate(BOXES, 1):
        yield f"data/exchange/box{number}.png", icon(group(chest(ramp), at=(0, 10), scale=0.85),
                                                     group(piece(GRADES[4]), at=(0, -20), scale=0.55), size=BOX_SIZE)
