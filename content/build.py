#!/usr/bin/env python3
"""Expands the sources in this folder into the JSON tables that the game loads.

Every module in tables/ has a function `tables()` that returns {name: value}. A plain name becomes db/NAME.json, and
a name with an extension is a path under the output folder. Several modules may add rows to one keyed table.
See docs/content.md.
"""

import argparse
import hashlib
import importlib
import json
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent
MANIFEST = ".content-manifest"


def source_digest():
    digest = hashlib.sha256()
    for path in sorted(SOURCES.rglob("*")):
        if path.is_file() and "__pycache__" not in path.parts:
            digest.update(str(path.relative_to(SOURCES)).encode() + path.read_bytes())
    return digest.hexdigest()


def compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"), allow_nan=False)


def encode(table):
    """One row a line, so that the line of a parse error names its row."""
    if isinstance(table, dict):
        rows = (f"{compact(str(key))}:{compact(row)}" for key, row in table.items())
        return "{\n" + ",\n".join(rows) + "\n}\n"
    return "[\n" + ",\n".join(map(compact, table)) + "\n]\n"


def generate():
    tables = {}
    for module in sorted((SOURCES / "tables").glob("*.py")):
        for name, table in importlib.import_module(f"tables.{module.stem}").tables().items():
            path = name if Path(name).suffix else f"db/{name}.json"
            if path not in tables:
                tables[path] = table
            elif twice := tables[path].keys() & table.keys():
                sys.exit(f"{module.name}: {path} already has {sorted(twice)}")
            else:
                tables[path] = tables[path] | table
    return {path: encode(table).encode() for path, table in tables.items()}


def write_if_changed(path, data):
    if path.exists() and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(path.name + ".tmp")
    temporary.write_bytes(data)
    temporary.replace(path)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the resource folder")
    out = parser.parse_args().out

    manifest = out / MANIFEST
    built_digest, *built = manifest.read_text().splitlines() if manifest.exists() else [None]
    digest = source_digest()
    if digest == built_digest and all((out / path).exists() for path in built):
        return

    files = generate()
    for path, data in files.items():
        write_if_changed(out / path, data)
    for path in set(built) - set(files):
        (out / path).unlink(missing_ok=True)
    write_if_changed(manifest, "\n".join([digest, *files]).encode())


if __name__ == "__main__":
    sys.dont_write_bytecode = True
    main()
