"""The hand-drawn pieces in pieces/*.svg: every top-level group is one, named by its id."""

import re
from pathlib import Path
from xml.etree import ElementTree

from lib import svg
from lib.palette import RAMPS

_FILES = "faces", "headgear", "bodies", "weapons"
_NAMESPACE = "{http://www.w3.org/2000/svg}"
_FIXED_PAINTS = {"white": svg.linear("#ffffff", "#cfd6e6"), "steel": svg.linear("#ffffff", "#8f9fbd", across=True)}
_GROUPS = {group.get("id"): group for file in _FILES
           for group in ElementTree.parse(Path(__file__).parent / "pieces" / f"{file}.svg").getroot()}


def _markup(node):
    """With every <use> written out, so that one picture can hold the same piece in several colours."""
    attributes = {name: " ".join(value.split()) for name, value in node.items() if name != "id"}
    if node.tag == _NAMESPACE + "use":
        used = _markup(_GROUPS[attributes.pop("href")[1:]])
        return svg.group(svg.group(used, at=(attributes.pop("x", 0), attributes.pop("y", 0))), **attributes)
    return svg.element(node.tag.removeprefix(_NAMESPACE), *map(_markup, node), **attributes)


def gradient(color):
    """`color` is a ramp's name or "#rrggbb"."""
    return svg.paint(color) if color in RAMPS else svg.lit(color)


def piece(name, **paints):
    """`paints` fill the piece's open colours: `main=url` stands in for url(#main)."""
    paints = {**_FIXED_PAINTS, **paints}
    return re.sub(r"url\(#(\w+)\)", lambda match: paints.get(match[1], match[0]), _markup(_GROUPS[name]))
