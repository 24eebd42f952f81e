"""The whole ship as one drawing, in screen coordinates, for pictures that show it."""

from generals import battle
from generals.figure import Figure
from generals.portraits import seated
from generals.roster import GENERALS
from lib.svg import group
from ships import dragon, hull, stations
from ships.skins import mount_point

SEAT_OFFSETS = (151, -52), (64, 258), (8, -182), (14, 138), (-2, 6)


def ship(skin, crew):
    """`crew` names the generals of seats 1 to 5."""
    gunner, rocketeer, pilot, smith = (seated(GENERALS[name]).at(*mount_point(offset))
                                       for name, offset in zip(crew[1:], SEAT_OFFSETS[1:]))
    leader = group(Figure(GENERALS[crew[0]]).whole(), at=mount_point(SEAT_OFFSETS[0]), scale=battle.SCALE)
    return "".join((
        hull.at_rest(skin), dragon.figurehead(skin), stations.repair_back(skin), smith, stations.repair_front(skin),
        stations.control_back(skin), pilot, stations.control_front(skin), stations.gondola_back(skin), rocketeer,
        stations.gondola_front(skin), stations.rockets(skin), stations.rack(skin), gunner, stations.gun_stand(skin),
        stations.gun_barrels(skin), leader))
