"""Turns a kind and a level into a monster row, its element container and the rows of whatever it brings along."""

from battle import difficulty, elements
from battle.bestiary import KINDS
from battle.fixed_rows import OVERRIDES
from battle.kind import LEFT, RIGHT, Blast, Call, Core, Heal, Melee, Rage, Rider, Shot
from battle.looks import LOOKS

WIND_UP = 0.3  # from the start of an attack animation to its shot
CORE_LEAD = 3.5  # from the weak part's appearance to the attack that breaking it stops
MELEE_REACH = 320
ARENA_STAY = 200
BROKEN = 1  # the one window that ties a weak part to its attacks


class Roster:
    """The rows of one monster file. Asking for a code makes its row."""

    def __init__(self, prefix=""):
        self.prefix = prefix
        self.rows = {}
        self.holders = {}

    def code(self, name, level):
        code = f"{self.prefix}{name}_{level}"
        if code not in self.rows:
            self.rows[code] = RowMaker(self, KINDS[name], level).make(code)
        return code


class RowMaker:
    def __init__(self, roster, kind, level):
        self.roster = roster
        self.kind = kind
        self.level = level
        self.look = LOOKS[kind.look]
        self.in_arena = roster.prefix == "pvp_"
        self.row = {}

    def make(self, code):
        self.row = self.statistics()
        for trait in self.kind.does:
            self.TRAITS[type(trait)](self, trait)
        self.animate()
        self.row.update(self.kind.fields)
        if self.in_arena:
            self.row.update(time=ARENA_STAY, gold=0, limitDamage=self.row["damage"])
        self.row.update(OVERRIDES.get(code, {}))
        self.add_holder(f"{code}_h")
        return self.row

    def statistics(self):
        kind = self.kind
        row = {
            "resCode": kind.look,
            "hp": self.toughness(kind.hp),
            "speed": kind.speed,
            "ratio": 1,
            "damage": self.harm(kind.damage),
            "limitDamage": max(1, self.harm(kind.damage * kind.wear)),
            "time": kind.stay,
            "isLife": kind.counts,
            "gold": round(kind.gold * difficulty.purse(self.level)),
            "energy": kind.energy,
            "score": 1000 if kind.is_boss else 10 * kind.energy,
            "dieSound": "monsterdie.wav",
        }
        if kind.backlash:
            row["rebound"] = self.harm(kind.backlash)
        return row

    def toughness(self, amount):
        """An ally's is percent of the hull, a foe's seconds of fire."""
        if self.kind.is_ally:
            return difficulty.ally_hp(amount, self.level, fierce=not self.in_arena)
        return self.fire(amount)

    def fire(self, seconds):
        return difficulty.monster_hp(seconds, self.level)

    def harm(self, percent):
        # Both ships of an arena fight the same monsters, so its rows stay at the plain curve.
        return difficulty.monster_damage(percent, self.level, fierce=not self.in_arena)

    def attack(self, group, entry, breakable=False):
        if breakable:
            entry["cancelIndex"] = BROKEN
        self.row.setdefault("attackModule", {}).setdefault(group, []).append(entry)

    def shoot(self, shot):
        ally = self.kind.is_ally
        power = self.fire(shot.damage) if ally else self.harm(shot.damage)
        # A timer repeats only its last interval, so each volley of a burst has a timer of its own.
        for volley in range(shot.burst):
            for turn in shot.fan:
                self.attack("shoot", {
                    "attackTime": [round(shot.first + volley * shot.gap, 2), shot.every], "pointDis": self.look.muzzle,
                    "bullet": shot.bullet, "power": power, "angle": (RIGHT if ally else LEFT) + turn,
                }, shot.breakable)

    def heal(self, heal):
        self.attack("shoot", {"attackTime": [heal.first, heal.every], "health": self.fire(heal.seconds),
                              "healRadius": heal.radius})

    def call(self, call):
        width, height = self.look.size
        for path in call.paths:
            self.attack("shoot", {
                "attackTime": [call.first, call.every], "pointDis": [width // 3, height // 2],
                "call": self.roster.code(call.kind, self.level), "callPath": path, "class": 2,
            }, call.breakable)

    def melee(self, melee):
        self.attack("fighting", {
            "attackTime": [melee.first, melee.every], "distance": MELEE_REACH, "damage": self.harm(melee.damage),
            "limitDamage": self.harm(melee.damage * self.kind.wear),
        })

    def ride(self, rider):
        entry = {"moduleCode": self.roster.code(rider.kind, self.level), "born": list(rider.at), "class": 1}
        entry.update({"hpShare": 1, "pathD": rider.loose} if rider.loose else {"hpShare": 2})
        if rider.below < 100:
            entry["hpConditions"] = rider.below
        if rider.renew:
            entry["timingConditions"] = rider.renew
        self.row.setdefault("groupModule", []).append(entry)

    def core(self, core):
        attack = next(trait for trait in self.kind.does if getattr(trait, "breakable", False))
        self.row["cancelModule"] = [{
            "cancelMonster": self.roster.code("core", self.level), "cancelPos": list(core.at), "class": 3,
            "cancelTime": [attack.first - CORE_LEAD, attack.every], "cancelLast": CORE_LEAD + 2,
            "variableIndex": BROKEN,
        }]

    def rage(self, rage):
        corner = [(side - rage.reach) // 2 for side in self.look.size]
        self.row["buffModule"] = [{"frequency": 1, "buffCode": "buff_rage", "born": corner, "redius": rage.reach}]

    def blast(self, blast):
        self.row["deadEffects"] = [blast.radius, self.harm(blast.damage), self.fire(blast.seconds)]

    TRAITS = {Shot: shoot, Heal: heal, Call: call, Melee: melee, Rider: ride, Core: core, Rage: rage, Blast: blast}

    def animate(self):
        """Vortices and hives have no attack clip; everyone else winds up before each attack."""
        if self.kind.look.startswith(("heidong", "dave")):
            return
        for trait in self.kind.does:
            if isinstance(trait, (Shot, Heal, Call, Melee)):
                entry = {"name": "attack", "timeLine": [round(trait.first - WIND_UP, 2), trait.every]}
                if self.kind.is_boss:
                    entry["attackSound"] = "roar.wav" if getattr(trait, "breakable", False) else "cannon.wav"
                self.attack("animation", entry, getattr(trait, "breakable", False))

    def add_holder(self, code):
        if self.kind.is_ally:
            self.row["holder"] = "zh"
        elif self.kind.temperament and self.kind.fields.get("type") != 8:
            self.row["holder"] = code
            self.roster.holders[code] = (elements.arena_holder(self.level) if self.in_arena
                                         else elements.holder(self.kind.temperament, self.row["damage"]))
