"""The ways in which a general can shoot, and the bullet rows that each stands for.

A shot is given a `power`: what it is worth against one target, in normal shots. Kinds that reach many targets pay for
that with a lower `efficiency`, so generals differ in manner rather than in strength.
"""

from dataclasses import dataclass, field, replace
from typing import Callable

REACH = 1500  # further than the screen's diagonal
RADIUS = {"1": 20, "2": 44, "beam": 1, "spark": 26, "zone": 110}
# The middle of a bullet, in its own coordinates, lies about this far from its lower left corner.
MIDDLE = 30


@dataclass(frozen=True)
class Shot:
    kind: str
    text: str
    settings: Callable  # takes `armoury`, `code`, `style` and `power`, and returns the row's own fields
    efficiency: float = 1


@dataclass(frozen=True)
class Style:
    """What all the bullets of one shot have in common."""

    general: str
    kill_id: int
    name: str
    look: str  # "1" is the general's small bullet, "2" his large one
    hit_sound: str
    buff: str = ""
    stun: float = 0


@dataclass
class Armoury:
    """Collects the rows of `Bullets` and `Bullet_Res`."""

    bullets: dict = field(default_factory=dict)
    sprites: dict = field(default_factory=dict)

    def add(self, code, shot, style, power):
        fields = shot.settings(armoury=self, code=code, style=style, power=power * shot.efficiency)
        speed = fields.get("speed", 2000)
        sprite = self.sprite(style.general, fields.pop("look", style.look))
        row = {"type": shot.kind, "name": style.name, "desc": shot.text, "hp": 0, "res": sprite, "speed": speed,
               "effectTime": round(REACH / speed, 2), "quotiety": power * shot.efficiency, "bulletType": 0,
               "hitSound": style.hit_sound, "killId": style.kill_id, "Special": {}} | fields
        row["quotiety"] = round(row["quotiety"], 3)
        if isinstance(row["Special"], dict):
            row["Special"] = {"effect": f"{style.general}_hit.xml"} | row["Special"]
        self.bullets[code] = row | {key: value for key, value in (("buff", style.buff), ("stun", style.stun)) if value}
        return code

    def child(self, code, shot, style, power):
        """The bullets that "guanyu_b_3_7" releases are "guanyu_b_3_d_7"."""
        stem, number = code.rsplit("_", 1)
        return self.add(f"{stem}_d_{number}", shot, style, power)

    def sprite(self, general, look):
        code = f"res_{general}_{list(RADIUS).index(look) + 1}"
        picture = "beam_spark.png" if look == "spark" else f"{general}_{look}.xml"
        self.sprites[code] = circle(picture, RADIUS[look])
        return code


def circle(picture, radius, **more):
    return {"res": picture, "collisionType": 0, "radius": radius, "width": 10, "height": 10, "offsetx": 0,
            "offsety": 0, "layeKind": 1} | more


def blast(side, effect):
    corner = MIDDLE - side // 2
    return {"boomRes": effect, "range": [side], "centerPoint": [corner, corner]}


def _boom(side, style):
    return blast(side, f"{style.general}_boom.xml")


def _simple(text, efficiency, kind, speed, special, **more):
    """A shot of one row; `special` makes its settings from the style."""
    return Shot(kind, text, lambda style, **_: {"speed": speed, "Special": special(style)} | more, efficiency)


def straight(speed=2000, **more):
    return _simple("直射弹", 1, "jichu", speed, lambda _: {}, **more)


def shell(side=160):
    return _simple("命中即炸的爆破弹", 0.9, "baozha", 1500, lambda style: {"box": _boom(side, style)})


def mortar(side=220):
    return _simple("越过前排、在准星处炸开的曲射弹", 0.95, "baozha", 1500,
                   lambda style: {"box": _boom(side, style), "isDesignatedlocations": 1}, effectTime=0.45)


def homing(side=110):
    return _simple("自行寻敌的追踪弹", 0.85, "zhuizong", 1000, lambda style: {"box": _boom(side, style)})


def pierce(distance=420):
    return _simple("命中后继续前进的穿透弹", 0.92, "chuantou", 2400,
                   lambda _: {"dis": distance, "speed": 2000, "ratio": 0.6})


def wave():
    return _simple("横贯战场的冲击波", 0.8, "chuantou", 1400,
                   lambda _: {"isFull": True, "dis": REACH, "speed": 1400, "ratio": 1})


def drill():
    return _simple("钻入敌阵、反复绞杀的旋风", 0.4, "chuantou", 1600,
                   lambda _: {"dis": 220, "speed": 200, "ratio": 0.5, "damTime": 0.2})


def _fading(hits):
    return [round(0.8**hit, 2) for hit in range(hits)]


def bounce(hits=3):
    return _simple(f"可连伤{hits}敌的弹射弹", 0.85, "tanshe", 1600, lambda _: {"radio": _fading(hits), "range": [260]})


def chain(hits=3):
    return _simple(f"在{hits}个敌人间跳跃的闪电", 0.85, "shandian", 2500,
                   lambda _: {"radio": _fading(hits), "range": [280], "lightning": "lightning.xml"})


def boomerang(distance=850):
    return _simple("去而复返的回旋刃", 0.85, "huixuan", 2200, lambda _: {"maxDistance": distance})


def _angles(count, step):
    return [(k - (count - 1) / 2) * step for k in range(count)]


def fan(count, of=straight(), step=5):
    def settings(armoury, code, style, power):
        child = armoury.child(code, of, style, power / count)
        return {"quotiety": 1, "Special": {"angleRange": _angles(count, step), "bullet": child}}

    # The outer bullets often miss.
    return Shot("sanshe", f"{count}道{of.text}", settings, 1.15)


def split(count=3, pierces=False):
    def settings(armoury, code, style, **_):
        # The children's attack is their parent's damage.
        child = armoury.child(code, straight(1600), replace(style, look="1"), 1.2 / count)
        special = {"box": _boom(130, style), "splitAngle": _angles(count, 18), "splitBullet": child}
        through = {"through": {"dis": 180, "speed": 1200, "ratio": 0.6}} if pierces else {}
        return {"speed": 1600, "Special": special | through}

    return Shot("fenlie", f"{'穿透' if pierces else '命中'}后一分为{count}的子母弹", settings, 0.75)


def laser(seconds=1.2):
    interval = 0.1
    count = round(seconds / interval) - 1
    segment = _simple("", 1, "jiguangfushu", 2500, lambda _: {"isPenetrate": 1, "box": {"ratio": 0.7}}, look="spark")

    def settings(armoury, code, style, power):
        special = {"interval": interval, "count": count, "bullet": armoury.child(code, segment, style, power / count)}
        return {"look": "beam", "effectTime": seconds, "Special": special}

    return Shot("jiguang", "随准星横扫的光束", settings, 0.9)


def zone(text, pulses=6, follows=False):
    gap = 0.4

    def settings(power, **_):
        special = {"time": round(gap * pulses + 0.1, 2), "interval": [0.2] + [gap] * (pulses - 1)}
        moving = {"isMove": True, "moveSpeed": 360} if follows else {}
        return {"look": "zone", "quotiety": power / pulses, "Special": special | moving}

    return Shot("xianjing", f"{'跟随准星' if follows else '留在准星处'}的{text}", settings, 0.9)


def summon(text, monster, path=None, shots=1, health=0.3, repair=0):
    """`shots` is how often the unit fires in its life; `health` and `repair` are shares of the general's own."""

    def settings(power, **_):
        unit = {"monsterCode": monster, "pos": [60, 520 if path and path.endswith("2") else 400],
                "HPCoefficient": health, "attackCoefficient": round(power / shots, 3), "repairCoefficient": repair}
        route = {"pathGroup": path} if path else {"fixedXpos": 900}
        return {"quotiety": 1, "effectTime": 0.1, "Special": [unit | route]}

    return Shot("zhaohuan", text, settings)
