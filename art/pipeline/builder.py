"""Brings a resource folder up to date with the tables, doing only the work that a change calls for."""

import fcntl
import functools
import json
import multiprocessing
import os
import time

from pipeline import tables
from pipeline.cache import Cache, replacing
from pipeline.jobs import ArtError

STATE_FILE = ".art-state.json"
INDEX_FILE = "index.json"
PROGRESS_STEP = 250


def _evaluate(project_dir, name):
    return name, *tables.evaluate(name, project_dir)


def _make(item):
    key, (path, job) = item
    try:
        Cache().fill(key, job)
    except ArtError as error:
        raise ArtError(f"{path}: {error}") from None


def _pool(tasks, **options):
    return multiprocessing.get_context("fork").Pool(min(tasks, len(os.sched_getaffinity(0))), **options)


def _resources(records):
    return ((name, resource) for name, record in records.items() for resource in record["resources"])


def _files(records):
    return {file: key for _, resource in _resources(records) for file, key in resource["files"].items()}


def make_index(records):
    """The content of index.json. Refuses a path that is defined twice and a reference that leads nowhere."""
    sections = {"pictures": {}, "skeletons": {}, "files": {}}
    owners = {}
    for name, resource in _resources(records):
        path = resource["path"]
        for claimed in {path, *resource["files"]}:
            if claimed in owners:
                raise ArtError(f"{claimed} is defined twice, by {owners[claimed]} and by {name}")
            owners[claimed] = name
        sections[resource["section"]][path] = resource["entry"]
    for _, resource in _resources(records):
        for needed in resource["needs"]:
            if needed not in sections["pictures"]:
                raise ArtError(f"{resource['path']} needs the picture {needed}, which no table defines")
    return {**sections, "files": sorted(sections["files"])}


class Builder:
    """The state file in the resource folder remembers, per table, the sources it read and the files it made.

    Only files listed there are ever removed, so the folder can be shared with other builders.
    """

    def __init__(self, art_dir, out_dir):
        self.art_dir = art_dir
        self.out_dir = out_dir
        self.cache = Cache()

    def build(self):
        """Returns the index."""
        self.out_dir.mkdir(parents=True, exist_ok=True)
        with open(self.out_dir / ".art-lock", "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            return self._update()

    def _update(self):
        started = time.monotonic()
        previous = self._load_state()
        records, jobs = self._evaluate_changed(previous)
        index = make_index(records)
        if records == previous and (self.out_dir / INDEX_FILE).exists():
            return index
        self._run(jobs)
        installed = self._install(_files(previous), _files(records))
        self._write_json(INDEX_FILE, index)
        self._write_json(STATE_FILE, records)
        print(f"art: {len(jobs)} made, {installed} updated, {time.monotonic() - started:.1f} s")
        return index

    def _load_state(self):
        try:
            return json.loads((self.out_dir / STATE_FILE).read_text(encoding="utf-8"))
        except (OSError, ValueError):
            return {}

    def _is_current(self, record):
        files = (file for resource in record["resources"] for file in resource["files"])
        sources = record["sources"]
        return (str(self.art_dir / "build.py") in sources
                and all(tables.stamp(path) == stamp for path, stamp in sources.items())
                and all(os.path.exists(f"{self.out_dir}/{file}") for file in files))

    def _evaluate_changed(self, previous):
        names = tables.discover(self.art_dir)
        records = {name: previous[name] for name in names if name in previous and self._is_current(previous[name])}
        changed = [name for name in names if name not in records]
        jobs = {}
        if changed:
            with _pool(len(changed), maxtasksperchild=1) as pool:
                evaluate = functools.partial(_evaluate, self.art_dir.parent)
                for name, record, missing in pool.imap_unordered(evaluate, changed):
                    records[name] = record
                    jobs.update(missing)
        return dict(sorted(records.items())), jobs

    def _run(self, jobs):
        if not jobs:
            return
        with _pool(len(jobs)) as pool:
            for done, _ in enumerate(pool.imap_unordered(_make, jobs.items()), 1):
                if done % PROGRESS_STEP == 0:
                    print(f"art: {done}/{len(jobs)}", flush=True)

    def _install(self, old, new):
        for file in old.keys() - new.keys():
            (self.out_dir / file).unlink(missing_ok=True)
        changed = [file for file, key in new.items() if old.get(file) != key or not (self.out_dir / file).exists()]
        for file in changed:
            self.cache.install(new[file], self.out_dir / file)
        return len(changed)

    def _write_json(self, name, value):
        with replacing(self.out_dir / name) as temporary:
            temporary.write_text(json.dumps(value, ensure_ascii=False), encoding="utf-8")
