"""The city's icons that no other screen shares."""

from icons import things
from kit import glyphs
from kit.buttons import icon_button, round_button
from lib.svg import group


def _hero_gift():
    """A general's helmet over an open chest: the event that gives a general for recharging."""
    return group(things.chest("red", opened=True), at=(0, 10), scale=0.8) + group(things.helmet("gold"), at=(0, -14),
                                                                                  scale=0.7)


ICONS = {"hero_event": ("名将礼", _hero_gift())}


def resources():
    for name, (words, drawing) in ICONS.items():
        yield f"data/main/icon/{name}_button.png", icon_button(round_button("", "night", 96).over(
            group(drawing, scale=0.78)), words, 96)
