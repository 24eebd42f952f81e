"""The recipe for a single picture."""

import math
from dataclasses import dataclass, replace

from lib import svg
from pipeline.jobs import Plan, RenderSvg


@dataclass(frozen=True)
class Picture:
    """SVG markup and its size in pixels. Always written as PNG data, whatever the path's extension."""

    width: int
    height: int
    body: str
    insets: tuple = None

    def plan(self, path):
        entry = {"size": [self.width, self.height]}
        if self.insets:
            entry["insets"] = list(self.insets)
        return Plan({path: RenderSvg(svg.document(self.width, self.height, self.body))}, "pictures", entry)

    def at(self, x=0, y=0, scale=1, rotate=0):
        """Its markup with its centre at x, y: how one picture is used in another."""
        return svg.group(svg.group(self.body, at=(-self.width / 2, -self.height / 2)), at=(x, y), scale=scale,
                         rotate=rotate)

    def over(self, *markup):
        """A copy with more drawn on top; the origin of `markup` is the centre."""
        return replace(self, body=self.body + svg.group(*markup, at=(self.width / 2, self.height / 2)))

    def resized(self, width, height=None):
        """A copy scaled to fit the new size, keeping its shape."""
        height = height or round(width * self.height / self.width)
        return centered(width, height, self.at(scale=min(width / self.width, height / self.height)))

    def filtered(self, url):
        return replace(self, body=svg.group(self.body, filter=url))

    def pressed(self):
        return self.filtered(svg.recolor(brightness=0.75))

    def disabled(self):
        return self.filtered(svg.recolor(saturation=0, brightness=0.9))


def picture(width, height, *markup, view=None, insets=None):
    """The origin is the top left, unless `view` (x, y, width, height) names the area to fit into the picture.

    `insets` (left, top, right, bottom, or one number for all) makes it a nine-slice.
    """
    width, height = math.ceil(width), math.ceil(height)
    body = "".join(markup)
    if view:
        left, top, view_width, view_height = view
        moved = svg.group(body, at=(-left - view_width / 2, -top - view_height / 2))
        body = svg.group(moved, at=(width / 2, height / 2), scale=min(width / view_width, height / view_height))
    return Picture(width, height, body, (insets,) * 4 if isinstance(insets, int) else insets)


def centered(width, height, *markup, scale=1, insets=None):
    """A picture whose origin is its centre."""
    return picture(width, height, svg.group(*markup, at=(width / 2, height / 2), scale=scale), insets=insets)
