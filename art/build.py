#!/usr/bin/env python3
"""Builds every picture, skeleton, particle effect and sound of the game. See docs/art.md."""

import argparse
import sys
from pathlib import Path

from pipeline import sheet
from pipeline.builder import Builder
from pipeline.jobs import ArtError

ART_DIR = Path(__file__).resolve().parent


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=ART_DIR.parent / "build" / "res", help="the resource folder")
    parser.add_argument("--sheet", nargs=2, metavar=("GLOBS", "PNG"),
                        help="also draw a contact sheet of the resources that match the comma-separated patterns")
    parser.add_argument("--cell", type=int, default=150, help="size of a contact sheet's cells, in pixels")
    parser.add_argument("--clip", help="the clip that a sheet poses skeletons in (default: their first)")
    parser.add_argument("--frames", type=int, default=1, help="how many moments of that clip a sheet shows")
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    try:
        index = Builder(ART_DIR, arguments.out.resolve()).build()
        if arguments.sheet:
            patterns, target = arguments.sheet
            cells = sheet.collect(arguments.out, index, patterns.split(","), arguments.clip, arguments.frames)
            sheet.draw(cells, arguments.cell, Path(target))
    except (ArtError, OSError) as error:
        sys.exit(f"art: {error}")


if __name__ == "__main__":
    main()
