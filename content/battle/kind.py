"""The words in which a kind of monster is described, apart from its level.

Hit points are seconds of the fire that a player is expected to have at that level, and damage is percent of the
hull expected there. difficulty.py turns both into numbers.
"""

from dataclasses import dataclass, field

LEFT, RIGHT = 180, 0
CROSSING = 11  # seconds in which a slow monster drifts through the field
HEAVY = 2  # seconds of fire from which a monster is worth double


@dataclass(frozen=True)
class Shot:
    """Fires `burst` volleys `gap` apart, one bullet at each angle of `fan`, and again `every` so many seconds."""

    bullet: str
    damage: float
    every: float
    first: float = 1.2
    fan: tuple = (0,)
    burst: int = 1
    gap: float = 0.2
    breakable: bool = False  # breaking the weak part silences it


@dataclass(frozen=True)
class Heal:
    seconds: float
    radius: int
    every: float
    first: float = 1.5


@dataclass(frozen=True)
class Call:
    """Calls one unit on each of the paths."""

    kind: str
    paths: tuple
    every: float
    first: float = 2
    breakable: bool = False


@dataclass(frozen=True)
class Melee:
    damage: float
    every: float
    first: float = 1


@dataclass(frozen=True)
class Rider:
    """A companion. One with a `loose` path outlives its parent; any other passes its wounds on to the parent."""

    kind: str
    at: tuple
    loose: str = ""
    below: int = 100  # percent of the parent's hit points at which it appears
    renew: float = 0


@dataclass(frozen=True)
class Core:
    """A weak part that shows a little before every breakable attack."""

    at: tuple


@dataclass(frozen=True)
class Rage:
    reach: int


@dataclass(frozen=True)
class Blast:
    radius: int
    seconds: float  # of fire, dealt to the units around
    damage: float = 0  # to the ship


@dataclass(frozen=True)
class Kind:
    look: str
    hp: float
    speed: int
    damage: float
    does: tuple = ()
    formation: str = "spread"
    route: str = ""  # the stem of its two path groups, when that is not the kind's own code
    temperament: str = "plain"
    stay: float = 0  # it leaves after so many seconds
    wear: float = 0.2  # share of its contact damage that also lowers the maximum hull
    backlash: float = 0  # damage to the ship when it is shot down
    gold: float = 0  # in purses; see difficulty.purse
    counts: bool = True  # as a kill
    fields: dict = field(default_factory=dict)  # copied into the row as they are

    @property
    def is_boss(self):
        return self.fields.get("type") == 1

    @property
    def is_ally(self):
        return self.fields.get("campType") == 1

    @property
    def is_friendly(self):
        return "campType" in self.fields

    @property
    def is_target(self):
        """Whether the player is meant to shoot it down."""
        unhurt = self.fields.get("ratio") == 0 or self.fields.get("type") == 8
        return not (self.is_friendly or self.backlash or unhurt)

    @property
    def lingers(self):
        """How long it holds a wave open if it is one that nobody shoots down."""
        return 0 if self.is_target or self.is_ally else self.fields.get("deadTime", CROSSING)

    @property
    def energy(self):
        """What its kill adds to the rush bar."""
        if not (self.is_target and self.counts):
            return 0
        return 30 if self.hp >= HEAVY else 15
