"""What equipment of one to five stars is made of. Each grade stands out against its own quality's backing."""

from dataclasses import dataclass

from kit.glyphs import sparkle
from lib.palette import INK
from lib.svg import circle, group, halo, line, linear, path


@dataclass(frozen=True)
class Grade:
    star: int
    metal: str
    trim: str
    haft: str
    gem: str
    aura: str = None

    def pick(self, *choices):
        """The choice for this grade; the last one serves all higher grades."""
        return choices[min(self.star, len(choices)) - 1]

    def since(self, star, *markup):
        """Ornaments that only equipment of that many stars has."""
        return "".join(markup) if self.star >= star else ""

    def jewel(self, x, y, radius=4):
        return circle(x, y, radius, self.gem, stroke_width=1.5) + circle(
            x - radius * 0.3, y - radius * 0.35, radius * 0.3, "#fff", stroke="none")

    def finished(self, markup):
        if not self.aura:
            return markup
        glints = sparkle(-31, -31, 9) + self.since(5, sparkle(35, 27, 7))
        return group(markup, filter=halo(self.aura, 2.2, strength=1.7)) + glints


GRADES = {grade.star: grade for grade in (
    Grade(1, linear("#d5dbe8", "#6f7892"), "iron", "wood", "bronze"),
    Grade(2, linear("#f2c48c", "#a2642f"), "bronze", "wood", "jade"),
    Grade(3, "silver", "gold", "red", "blue"),
    Grade(4, linear("#7f7aa8", "#2c2545"), "gold", "night", "pink", "#ffd0ff"),
    Grade(5, linear("#fffbe0", "#ffd45a", "#dd9426"), "gold", "red", "red", "#fff6c0"),
)}


def gleam(d, width=2, opacity=0.7):
    return line(d, "#fff", width, opacity=opacity)


def taiji(radius):
    dark = path("M0-8a8 8 0 0 1 0 16a4 4 0 0 1 0-8a4 4 0 0 0 0-8z", INK) + circle(0, -4, 1.2, INK)
    return group(circle(0, 0, 8, "#fff", stroke=INK, stroke_width=1.2), dark, circle(0, 4, 1.2, "#fff"), stroke="none",
                 scale=radius / 8)
