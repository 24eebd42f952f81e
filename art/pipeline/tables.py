"""Finds the table modules and evaluates them, noting which source files each one read."""

import importlib
import os
import re
import sys
import traceback
from pathlib import PurePosixPath

from pipeline.cache import Cache
from pipeline.jobs import ArtError

TABLE_MARK = re.compile(rb"^def resources\(", re.MULTILINE)


def discover(art_dir):
    """The names of all modules under `art_dir` that define `resources()`."""
    sources = (path for path in sorted(art_dir.rglob("*.py")) if TABLE_MARK.search(path.read_bytes()))
    return [".".join(path.relative_to(art_dir).with_suffix("").parts) for path in sources]


def stamp(path):
    """Changes whenever the file does; None if there is no such file."""
    try:
        status = os.stat(path)
    except OSError:
        return None
    return [status.st_mtime_ns, status.st_size]


def evaluate(name, project_dir):
    """Runs one table. Returns its record for the build state, and the jobs (key -> path, job) the cache lacks.

    Call it in a process of its own: whatever that process has imported or opened counts as the table's source.
    """
    opened = set()

    def note_opened_file(event, arguments):
        if event == "open" and isinstance(arguments[0], (str, os.PathLike)):
            opened.add(os.path.abspath(arguments[0]))

    sys.addaudithook(note_opened_file)
    try:
        resources, jobs = _plan(importlib.import_module(name).resources())
    except Exception:
        raise ArtError(f"table {name} failed:\n{traceback.format_exc()}") from None
    opened.update(getattr(module, "__file__", None) or "" for module in list(sys.modules.values()))
    sources = (path for path in opened if path.startswith(f"{project_dir}/") and "__pycache__" not in path)
    return {"sources": {path: stamp(path) for path in sources}, "resources": resources}, jobs


def _plan(rows):
    cache = Cache()
    resources, jobs = [], {}
    for path, recipe in rows.items() if isinstance(rows, dict) else rows:
        if path.startswith("/") or ".." in PurePosixPath(path).parts:
            raise ArtError(f"{path} is outside the resource folder")
        plan = recipe.plan(path)
        keys = {file: job.key() for file, job in plan.files.items()}
        jobs.update({key: (file, plan.files[file]) for file, key in keys.items() if not cache.has(key)})
        resources.append({"path": path, "section": plan.section, "entry": plan.entry, "needs": plan.needs,
                          "files": keys})
    return resources, jobs
