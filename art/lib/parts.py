"""A drawing that moves by itself, and the loops it can move in, for skeletons that are declared part by part."""

from dataclasses import dataclass
from functools import partial

from lib import motion


@dataclass(frozen=True)
class Part:
    """`idle` maps a bone's name to a looping track. `strike` is the pose, as `key` takes it, when the attack lands."""

    markup: str
    pivot: tuple = (0, 0)
    idle: object = None
    strike: dict = None
    box: tuple = None
    parent: str = "figure"


def swings(degrees, cycles=1, phase=0):
    return partial(motion.flap, degrees=degrees, cycles=cycles, phase=phase)


def throbs(amount, cycles=1, phase=0):
    return partial(motion.pulse, amount=amount, cycles=cycles, phase=phase)


def floats(height, cycles=1, phase=0):
    return partial(motion.bob, height=height, cycles=cycles, phase=phase)


def turns(count=1):
    return partial(motion.spin, turns=count)


def blinks(dimmest=0.3, cycles=2):
    return partial(motion.flicker, dimmest=dimmest, cycles=cycles)
