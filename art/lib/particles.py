"""The recipe for a particle effect. docs/resources.md explains the settings."""

from dataclasses import dataclass

from pipeline.jobs import ArtError, Plan, WriteText

SETTINGS = {"maxParticles", "emissionRate", "duration", "lifespan", "angle", "speed", "offsetX", "offsetY", "gravityX",
            "gravityY", "startSize", "endSize", "rotation", "spin", "startColor", "endColor", "fadeIn", "additive",
            "free", "prewarm"}


def _entry(name, value):
    if isinstance(value, tuple):
        return _entry(name, value[0]) + _entry(name + "Variance", value[1])
    if isinstance(value, bool):
        markup = "<true/>" if value else "<false/>"
    elif isinstance(value, str):
        opaque = name.endswith("Color") and len(value) == len("#rrggbb")
        markup = f"<string>{value}{'ff' if opaque else ''}</string>"
    else:
        markup = f"<real>{value:g}</real>"
    return f"  <key>{name}</key>{markup}\n"


@dataclass(frozen=True)
class Particles:
    settings: dict

    def plan(self, path):
        entries = "".join(_entry(name, value) for name, value in self.settings.items())
        text = f'<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0"><dict>\n{entries}</dict></plist>\n'
        return Plan({path: WriteText(text)}, "files", needs=(self.settings["texture"],))


def particles(texture, **settings):
    """`texture` is the path of a picture. A pair is a value and its variance: `speed=(200, 50)`. y points up."""
    if unknown := settings.keys() - SETTINGS:
        raise ArtError(f"unknown particle settings: {', '.join(sorted(unknown))}")
    return Particles({"texture": texture, **settings})
