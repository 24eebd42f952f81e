"""The game's colours. Every ramp is also a gradient lit from above: `fill="url(#jade)"`."""

INK = "#241a2b"
CREAM = "#fff6dc"
PALE_GOLD = "#ffe7a6"
BRASS = "#e9b44c"
BROWN = "#4a2a1c"
SKIN = "#ffd9b3"

RAMPS = {
    "red": ("#e2543f", "#9c2428"),
    "gold": ("#fff0b8", "#e9b44c", "#a8691c"),
    "jade": ("#5fd0a5", "#1c7a63"),
    "blue": ("#6fb2ec", "#2b5aa3"),
    "iron": ("#a3adc2", "#4b526b"),
    "night": ("#3a2c48", "#1c1526"),
    "paper": ("#fbf0d5", "#e6cd9c"),
    "wood": ("#a5683a", "#5a3122"),
    "purple": ("#b783e8", "#5f3399"),
    "orange": ("#ffb347", "#d2601a"),
    "green": ("#8fdc5e", "#3a8a2e"),
    "yellow": ("#ffe36b", "#e0a020"),
    "pink": ("#ffb0c8", "#d2527f"),
    "grey": ("#b4b0b0", "#6a6670"),
    "silver": ("#ffffff", "#aab6cc"),
    "bronze": ("#e0a66a", "#84502a"),
    "ice": ("#e8fbff", "#6cc4ec"),
    "flame": ("#ffe36b", "#ff8a3c", "#d8362a"),
}

# Radial lights that fade to nothing: `fill="url(#fire)"`.
LIGHTS = {"glow": "#ffd98a", "fire": "#ff8a3c", "spirit": "#7fe6ff", "shine": "#ffffff"}


def mix(first, second, share=0.5):
    """The "#rrggbb" colour that lies `share` of the way from `first` to `second`."""
    pairs = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex()


def lighter(color, share=0.3):
    return mix(color, "#ffffff", share)


def darker(color, share=0.3):
    return mix(color, INK, share)
