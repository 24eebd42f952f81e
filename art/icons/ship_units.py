"""The mothership's units, as its upgrade and remould screens show them."""

from icons import things
from icons.currency import icon

UNITS = {"armoured": things.shield(), "machineGun": things.machine_gun(), "missile": things.missile(),
         "master": things.helm(), "repair": things.wrench(), "koby": things.helmet("gold")}


def resources():
    for name, drawing in UNITS.items():
        yield f"data/motherUpgrade/{name}Ico.png", icon(drawing)
