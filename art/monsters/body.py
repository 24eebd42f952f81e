"""What a monster is made of, and how that becomes its skeleton and its icons. The origin is the middle of the body."""

from dataclasses import dataclass

from effects.shapes import FIRE
from lib.motion import bob, burst, event, hold, key, track
from lib.parts import Part
from lib.picture import centered
from lib.skeleton import Skeleton
from lib.svg import circle, clipped, group, inked, light, rect, star

ATTACK_SECONDS = 0.6
STRIKE_AT = 0.5
MARGIN = 5


@dataclass(frozen=True)
class Livery:
    """A body's colours; another livery makes a variant. The paints are ramps' names or gradients."""

    metal: str = "iron"
    trim: str = "gold"
    cloth: str = "yellow"
    accent: str = "purple"
    eye: str = "#ff5040"
    fire: tuple = FIRE


def _strike(bone, pose):
    """Winds up the other way, lands the blow, and settles."""
    wind_up = {name: -0.4 * value for name, value in pose.items() if name in ("x", "y", "rotation")}
    return track(bone, key(0), key(STRIKE_AT - 0.12, ease="in", **wind_up), key(STRIKE_AT + 0.04, **pose), key(1))


class Body:
    """Parts are drawn in the order given; plain markup is a part that does not move by itself.

    A body with a `muzzle` flashes there and recoils when it attacks; the others lunge. `face` (x, y, size) is the
    square that its head icon shows. `period` is the length of the idle loop.
    """

    def __init__(self, width, height, muzzle=None, face=None, period=1.2, **parts):
        self.width, self.height = width + 2 * MARGIN, height + 2 * MARGIN
        self.muzzle, self.face, self.period = muzzle, face, period
        self.parts = {name: part if isinstance(part, Part) else Part(part) for name, part in parts.items()}

    def skeleton(self, scale=1, faces_right=False):
        rig = Skeleton(scale).bone("facing").bone("figure", parent="facing")
        for name, part in self.parts.items():
            rig.bone(name, part.pivot, part.parent)
        whole = -self.width / 2, -self.height / 2, self.width, self.height
        for name, part in self.parts.items():
            rig.part(name, inked(part.markup), part.box or whole, part.pivot)
        across, down = self._reach()
        for name, side in (("topLeft", -1), ("bottomRight", 1)):
            rig.part(name, "", (-1, -1, 2, 2), at=(side * across, side * down))
        facing = [hold("facing", scale=(-1, 1))] if faces_right else []
        idling = [part.idle(name) for name, part in self.parts.items() if part.idle]
        rig.clip("stand", self.period, facing, bob("figure", 1.5 + self.height / 80), idling)
        return rig.clip("attack", ATTACK_SECONDS, facing, self._attack(rig), event(STRIKE_AT, "fire"))

    def _reach(self):
        """Half the width and height of a box about the origin that holds every part.

        The game centres a monster on the box of its rest pose, so empty parts at its corners keep that box even.
        """
        boxes = [part.box for part in self.parts.values() if part.box]
        return (max([self.width / 2, *(max(-x, x + width) for x, _, width, _ in boxes)]),
                max([self.height / 2, *(max(-y, y + height) for _, y, _, height in boxes)]))

    def _attack(self, rig):
        tracks = [_strike("figure", {"x": 7, "rotation": 2} if self.muzzle else {"x": -10, "rotation": -4})]
        tracks += [_strike(name, part.strike) if part.strike else part.idle(name)
                   for name, part in self.parts.items() if part.strike or part.idle]
        if self.muzzle:
            # Kept tiny at rest and inside the body, so that it does not widen the box that the game centres.
            flash = circle(0, 0, 30, light("#ff8ae8")) + star(8, 22, 8, "#fff4ff")
            rig.part("flash", flash, (-30, -30, 60, 60), at=self.muzzle, parent="figure", scale=0.1, hidden=True)
            tracks.append(burst("flash", STRIKE_AT, 0.85, scale=(6, 9 + self.height / 25), x=-14))
        return tracks

    def drawing(self):
        return inked(*(part.markup for part in self.parts.values()))

    def portrait(self, width, height):
        return centered(width, height, self.drawing(), scale=min(width / self.width, height / self.height, 2.4))

    def head_icon(self, size):
        if not self.face:
            return self.portrait(size, size)
        x, y, span = self.face
        close_up = group(group(self.drawing(), at=(-x, -y)), scale=size / span)
        return centered(size, size, clipped(rect(-size / 2, -size / 2, size, size, "#000", size * 0.2), close_up))
