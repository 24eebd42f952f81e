"""What a recipe hands to the builder: jobs that each make one file, and a line for the index."""

import hashlib
import subprocess
from dataclasses import dataclass


class ArtError(Exception):
    """A fault in a table or a tool, reported as a message without a trace."""


def digest(*texts):
    return hashlib.sha256("\0".join(texts).encode()).hexdigest()[:32]


def run_tool(command, data):
    """Feeds `data` to a program and returns what it prints."""
    try:
        result = subprocess.run(command, input=data, capture_output=True)
    except FileNotFoundError:
        raise ArtError(f"{command[0]} is not installed (see packages.txt)") from None
    if result.returncode != 0:
        raise ArtError(f"{command[0]}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


@dataclass(frozen=True)
class WriteText:
    text: str

    def key(self):
        return digest("text", self.text)

    def run(self, target):
        target.write_text(self.text, encoding="utf-8")


@dataclass(frozen=True)
class RenderSvg:
    document: str

    def key(self):
        return digest("svg", self.document)

    def run(self, target):
        run_tool(["rsvg-convert", "--format=png", f"--output={target}"], self.document.encode())


@dataclass
class Plan:
    """One resource: its files (path -> job), its section and entry in index.json, and the pictures it refers to."""

    files: dict
    section: str
    entry: dict = None
    needs: tuple = ()
