"""The three remould skins, and the frame of reference that every part of the ship is drawn in.

All parts are drawn where they appear on the battle screen (y down), so they line up with each other and with the
touch zones. The mount offsets repeat those of the content's MotherRes table, with y up from the slot "guajie".
"""

from dataclasses import dataclass

from lib import svg
from lib.picture import centered
from lib.skeleton import Skeleton

HULL_ORIGIN = (-170, 880)
MOUNT_SLOT = (64, 430)


@dataclass(frozen=True)
class Skin:
    """`folder` numbers the skin's resources; `rank` (1 to 3) says how richly it is fitted out."""

    rank: int
    folder: int
    hull: str
    wall: str
    roof: str
    trim: str
    metal: str
    sail: str
    light: str
    mounts: dict


SKINS = (
    Skin(1, 3, svg.linear("#b5733e", "#5a3122"), "red", "jade", "gold", "iron", "red", "#7fe6ff",
         {"dragon": (80, -70), "gun": (90, 212), "shutters": (-72, 255), "battery": ((40, -198), (25, -185)),
          "control": ((42, 150), (-80, 255)), "repair": ((-123, 43), (-166, 65))}),
    Skin(2, 1, svg.linear("#8d9bbb", "#39405e"), "paper", "blue", "silver", "blue", "blue", "#8affd8",
         {"dragon": (115, -80), "gun": (90, 212), "shutters": (-98, 280), "battery": ((45, -198), (35, -185)),
          "control": ((32, 150), (-106, 275)), "repair": ((-93, 23), (-156, 65))}),
    Skin(3, 2, svg.linear("#d23c38", "#5e1428"), svg.linear("#5a3f78", "#2a1d3c"), "yellow", "gold", "gold", "purple",
         "#ffb45a",
         {"dragon": (115, -80), "gun": (80, 212), "shutters": (-148, 280), "battery": ((45, -198), (35, -185)),
          "control": ((42, 150), (-146, 275)), "repair": ((-103, 23), (-166, 95))}),
)


def mount_point(offset):
    return MOUNT_SLOT[0] + offset[0], MOUNT_SLOT[1] - offset[1]


def mounted_picture(offset, box, markup):
    """A picture that shows `box` in its place when it is centred on the mount."""
    x, y = mount_point(offset)
    left, top, width, height = box
    return centered(2 * max(x - left, left + width - x), 2 * max(y - top, top + height - y),
                    svg.group(markup, at=(-x, -y)))


class ScreenRig(Skeleton):
    """A skeleton drawn in screen coordinates, whose origin is the screen point `origin`."""

    def __init__(self, origin):
        super().__init__()
        self._shift = -origin[0], -origin[1]

    def piece(self, name, markup, box, at=(0, 0), **options):
        return self.part(name, markup, box, at=self.local(at), **options)

    def local(self, point):
        return point[0] + self._shift[0], point[1] + self._shift[1]
