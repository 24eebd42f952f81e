"""Evaluates keys the way the engine does, for merging tracks and for posing skeletons on contact sheets."""

NEUTRAL = {"x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1, "alpha": 1}

EASINGS = {
    "linear": lambda t: t,
    "smooth": lambda t: t * t * (3 - 2 * t),
    "in": lambda t: t * t,
    "out": lambda t: t * (2 - t),
    "hold": lambda t: 0,
}


def pose_of(key):
    return {name: float(key.get(name, neutral)) for name, neutral in NEUTRAL.items()}


def sample(keys, time):
    """The pose of a track at `time`. A key is a mapping with "t", and optionally "ease" and pose values."""
    before = keys[0]
    for after in keys:
        start, end = float(before["t"]), float(after["t"])
        if start <= time < end:
            share = EASINGS[before.get("ease", "linear")]((time - start) / (end - start))
            first, second = pose_of(before), pose_of(after)
            return {name: first[name] + (second[name] - first[name]) * share for name in NEUTRAL}
        if time < end:
            break
        before = after
    return pose_of(before)


def combine(first, second):
    """Offsets and rotations add; scales and alpha multiply."""
    return {name: first[name] * second[name] if neutral else first[name] + second[name]
            for name, neutral in NEUTRAL.items()}
