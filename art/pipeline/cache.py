"""Finished files, named by the hash of what made them and shared by all of a user's checkouts."""

import os
import shutil
from contextlib import contextmanager
from pathlib import Path


@contextmanager
def replacing(target):
    """Yields a temporary path that becomes `target` in one step, so nobody ever reads half a file."""
    target.parent.mkdir(parents=True, exist_ok=True)
    temporary = target.with_name(f".{target.name}.{os.getpid()}.tmp")
    try:
        yield temporary
        os.replace(temporary, target)
    finally:
        temporary.unlink(missing_ok=True)


class Cache:
    def __init__(self):
        base = os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache"
        self.folder = Path(base) / "mothership" / "art"

    def has(self, key):
        return (self.folder / key).exists()

    def fill(self, key, job):
        with replacing(self.folder / key) as temporary:
            job.run(temporary)

    def install(self, key, target):
        with replacing(target) as temporary:
            try:
                os.link(self.folder / key, temporary)
            except OSError:
                shutil.copyfile(self.folder / key, temporary)
