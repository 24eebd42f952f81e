"""Puts a general together from pieces. The origin is between the feet, and the figure faces right."""

from generals.pieces import gradient, piece
from lib import svg
from lib.palette import darker, lighter, mix

HEAD = (2, -80)
NECK = (0, -52)
SHOULDER = (-13, -47)
GUN_GRIP = (22, -35)
REAR_HAND = (-38, -36)
MUZZLE = (74, -35)
ARMS_TILT = -17

# Faces whose brows or beard would vanish behind the usual closed eyes or open mouth keep their own.
_UNBLINKING = {"merry", "elder", "glare"}
_COVERED_MOUTHS = {"long"}


class Figure:
    """The layers of one general, each in place. `outline` is thinner for pictures that are enlarged."""

    def __init__(self, general, outline=2.6):
        self.general = general
        self.outline = outline
        colors = {"main": general.main, "trim": general.trim, "cape": general.cape, "hat": general.hat_color,
                  "shot": general.shot}
        self._paints = {name: gradient(color) for name, color in colors.items()}
        self._paints["skin"] = svg.linear(lighter(general.skin, 0.15), mix(general.skin, "#d9785a", 0.22))
        self._paints["hair"] = svg.linear(lighter(general.hair_color, 0.14), darker(general.hair_color, 0.22))
        self._paints["iris"] = svg.linear((0.3, "#241a2b"), darker(general.shot, 0.35))

    def draw(self, *names, **placement):
        """Any pieces in this general's colours."""
        pieces = (piece(name, **self._paints) for name in names)
        return svg.inked(*pieces, width=self.outline, color=self.general.hair_color, **placement)

    def head(self, blinking=False, shouting=False):
        general = self.general
        eyes = "shut" if blinking and general.eyes not in _UNBLINKING else general.eyes
        mouth = "shout" if shouting and general.mouth != "lips" else general.mouth
        jaw = [f"beard-{general.beard}", f"mouth-{mouth}"]
        if general.beard in _COVERED_MOUTHS:
            jaw.pop()
        return self.draw(f"face-{general.face}", f"hair-{general.hair}", "features", f"eyes-{eyes}",
                         f"mark-{general.mark}", *jaw, f"hat-{general.hat}", at=HEAD)

    def tail(self):
        return self.draw(f"tail-{self.general.tail}", at=HEAD)

    def cape(self):
        return self.draw("cape")

    def body(self):
        return self.draw("boots", f"body-{self.general.body}")

    def arms(self):
        """The general's own weapon, held up behind."""
        return self.draw(f"arms-{self.general.arms}", "hand", at=REAR_HAND, rotate=ARMS_TILT)

    def gun(self):
        return self.draw(f"gun-{self.general.gun}", at=GUN_GRIP) + self.draw(f"arm-{self.general.body}", at=SHOULDER)

    def bust(self):
        return self.tail() + self.body() + self.draw(f"arm-{self.general.body}", at=SHOULDER) + self.head()

    def rear(self):
        return self.cape() + self.tail() + self.arms()

    def front(self):
        return self.body() + self.gun() + self.head()

    def whole(self):
        return self.rear() + self.front()
