"""Tracks for skeleton clips. Times are shares of the clip (0 to 1); x and y are drawing coordinates, y down."""

import math
from dataclasses import dataclass

STEPS_PER_CYCLE = 8


@dataclass(frozen=True)
class BoneTrack:
    bone: str
    keys: tuple


@dataclass(frozen=True)
class ImageTrack:
    slot: str
    keys: tuple


@dataclass(frozen=True)
class Event:
    t: float
    name: str


def key(t, x=0, y=0, rotation=0, scale=1, alpha=1, ease="smooth"):
    """`scale` is a number or an x, y pair. `ease` leads to the next key: smooth, linear, in, out or hold."""
    scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
    return {"t": t, "x": x, "y": y, "rotation": rotation, "scaleX": scale_x, "scaleY": scale_y, "alpha": alpha,
            "ease": ease}


def track(bone, *keys):
    """Several tracks may move one bone in one clip: they are merged."""
    return BoneTrack(bone, keys)


def swap(slot, *keys):
    """Changes a slot's image at each (time, image name); "" hides it."""
    return ImageTrack(slot, keys)


def flipbook(slot, images, cycles=1):
    frames = list(images) * cycles
    return swap(slot, *((step / len(frames), image) for step, image in enumerate(frames)))


def event(t, name):
    return Event(t, name)


def wave(bone, pose, cycles=1, phase=0):
    """A seamless loop: `pose` maps a sine (-1 to 1) to the arguments of a key. `phase` is in cycles."""
    steps = STEPS_PER_CYCLE * cycles
    sines = (math.sin(math.tau * (step / STEPS_PER_CYCLE + phase)) for step in range(steps + 1))
    return track(bone, *(key(step / steps, ease="linear", **pose(sine)) for step, sine in enumerate(sines)))


def bob(bone, height=3, cycles=1, phase=0):
    return wave(bone, lambda sine: {"y": -height * sine}, cycles, phase)


def drift(bone, width=3, cycles=1, phase=0):
    return wave(bone, lambda sine: {"x": width * sine}, cycles, phase)


def flap(bone, degrees=15, cycles=1, phase=0):
    return wave(bone, lambda sine: {"rotation": degrees * sine}, cycles, phase)


def pulse(bone, amount=0.08, cycles=1, phase=0):
    """`amount` is a number or an x, y pair."""
    across, up = amount if isinstance(amount, tuple) else (amount, amount)
    return wave(bone, lambda sine: {"scale": (1 + across * sine, 1 + up * sine)}, cycles, phase)


def flicker(bone, dimmest=0.5, cycles=1, phase=0):
    return wave(bone, lambda sine: {"alpha": dimmest + (1 - dimmest) * (sine + 1) / 2}, cycles, phase)


def spin(bone, turns=1):
    return track(bone, key(0, ease="linear"), key(1, rotation=360 * turns))


def kick(bone, peak=0.2, **pose):
    """Snaps to a pose and settles back: a recoil, a lunge, a flinch."""
    return track(bone, key(0, ease="out"), key(peak, **pose), key(1))


def burst(bone, start=0, end=1, scale=(0.2, 1.4), x=0, y=0, rotation=0):
    """Appears at `start`, grows from scale[0] to scale[1] while it flies by x, y, and has faded by `end`."""
    first, last = scale
    hidden = [key(0, scale=first, alpha=0, ease="hold")] if start > 0 else []
    return track(bone, *hidden, key(start, scale=first, ease="linear"),
                 key(start + (end - start) * 0.4, x * 0.7, y * 0.7, rotation * 0.7, first + (last - first) * 0.75,
                     ease="out"),
                 key(end, x, y, rotation, last, alpha=0))


def pop(bone, start=0, end=0.4):
    """Springs up from nothing and stays."""
    return track(bone, key(start, scale=0, alpha=0, ease="out"), key(start + (end - start) * 0.65, scale=1.18),
                 key(end))


def fade(bone, start=0, end=1, alpha=(1, 0)):
    return track(bone, key(start, alpha=alpha[0]), key(end, alpha=alpha[1]))


def hold(bone, **pose):
    return track(bone, key(0, **pose))
