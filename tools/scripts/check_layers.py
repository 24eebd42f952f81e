"""Fails when a source file includes a layer that its own may not see."""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[2] / "src"

# Lowest first: each may include itself and those before it.
CLIENT = ["engine/base", "engine/net", "engine", "extension", "app/net", "app/db", "app/user", "app/rules",
          "app/common", "app/battle", "app/core", "app/pvp", "app/platform", "app/scenes", "main"]
# These know no node, so the server can share them.
NODELESS = ["engine/base", "engine/net", "app/net", "app/db", "app/user", "app/rules", "server"]


def layer_of(path):
    return max((layer for layer in CLIENT + NODELESS if path.startswith(layer + "/")), key=len, default=None)


def may_include(layer, other):
    order = NODELESS if layer in NODELESS else CLIENT
    return other in order[:order.index(layer) + 1]


SHARED_SCENES = "app/scenes/shared/"


def feature_of_shared(name, included):
    """The screens' shared widgets come before every feature folder, so they may not reach into one."""
    return name.startswith(SHARED_SCENES) and included.startswith("app/scenes/") and \
        not included.startswith(SHARED_SCENES)


SCENES = "app/scenes/"
# The screens read the player record; its changes are the core's named operations and its handlers'.
RECORD_WRITES = [
    (re.compile(r"\beditUser\s*\("), "editUser()"),
    # Across line breaks too: the call may be split over lines.
    (re.compile(r"\brecord\(\)\s*\.\s*user\s*\("), "record().user()"),
    (re.compile(r"(?<!const )\bUser\s*[&*]"), "a mutable User"),
    # A name for the record would let its user() be reached without the text above.
    (re.compile(r"(?<!const )\b(?:auto|PlayerRecord)\s*[&*]\s*\w+\s*=\s*[^;]*\brecord\(\)"), "a name for the record"),
    (re.compile(r"\bconst_cast\b"), "const_cast"),
]


def record_writes(name, text):
    if not name.startswith(SCENES):
        return
    for pattern, what in RECORD_WRITES:
        for found in pattern.finditer(text):
            number = text.count("\n", 0, found.start()) + 1
            yield f"src/{name}:{number} may not use {what}"


def faults():
    for file in sorted(SOURCES.rglob("*.*")):
        name = file.relative_to(SOURCES).as_posix()
        text = file.read_text(encoding="utf-8")
        for included in re.findall(r'^#include "(.+)"', text, re.MULTILINE):
            if not may_include(layer_of(name), layer_of(included)) or feature_of_shared(name, included):
                yield f"src/{name} may not include {included}"
        yield from record_writes(name, text)


if __name__ == "__main__":
    sys.exit("\n".join(faults()) or 0)
