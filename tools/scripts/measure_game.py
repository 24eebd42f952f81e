#!/usr/bin/env python3
"""Measures the real game in a real window: its start, and what it costs while it sits idle in the city.

    xvfb-run -a -s "-screen 0 1280x720x24" tools/scripts/measure_game.py build/release/bin

Drawing is done in software (LIBGL_ALWAYS_SOFTWARE=1), as on a machine without a graphics card. Prints each figure
against its mark, and exits non-zero when one is missed. Needs xdotool.
"""

import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

START_RUNS = 5
START_MARK_SECONDS = 1.0
IDLE_SECONDS = 10
SETTLE_SECONDS = 3
# The main loop steps and draws 30 times a second and sleeps in between; one that spins is awake all the time.
AWAKE_MARK = 0.25
SLEEPS_MARK_PER_SECOND = 25
WAIT_SECONDS = 60
SCREEN_HEIGHT = 720
# Where the login screen's name box and button, and then the server list's tab and first server, stand, in the game's
# coordinates.
NAME_BOX = (340, 92)
ENTER_BUTTON = (640, 92)
SERVER_TAB = (343, 465)
FIRST_SERVER = (599, 522)
LISTENING = re.compile(r"^listening on .*:(\d+)$", re.MULTILINE)
TICKS = os.sysconf("SC_CLK_TCK")
ENVIRONMENT = {**os.environ, "LIBGL_ALWAYS_SOFTWARE": "1", "SDL_AUDIODRIVER": "none", "XMODIFIERS": "@im=none"}

marks = []


def mark(name, figure, limit, unit, at_most=True):
    met = figure <= limit if at_most else figure >= limit
    bound = "at most" if at_most else "at least"
    marks.append(met)
    print(f"{'ok' if met else 'MISSED':6} {name}: {figure:.4g} {unit} ({bound} {limit})", flush=True)


def wait_for(log: Path, pattern: str, process: subprocess.Popen) -> re.Match:
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        if found := re.search(pattern, log.read_text(errors="replace"), re.MULTILINE):
            return found
        if process.poll() is not None:
            break
        time.sleep(0.01)
    tail = "\n".join(log.read_text(errors="replace").splitlines()[-20:])
    sys.exit(f"{tail}\nnothing like {pattern!r} in {log.name} within {WAIT_SECONDS} s")


def stop(process: subprocess.Popen):
    process.kill()
    process.wait()


def start_seconds(bin: Path, folder: Path) -> float:
    """From starting the process to the first frame of the login screen, which the game says as it shows it."""
    began = time.monotonic()
    game = subprocess.Popen([bin / "mothership", "--data-dir", folder], stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, env=ENVIRONMENT, text=True)
    try:
        for line in game.stdout:
            if line.startswith("first frame drawn: "):
                if line.strip() != "first frame drawn: LoginScene":
                    sys.exit(f"the first frame was not the login screen's: {line.strip()}")
                return time.monotonic() - began
        sys.exit("the game ended before it drew a frame")
    finally:
        stop(game)


def measure_start(bin: Path, folder: Path):
    # The first run also warms the disk cache, as a player's second start would be.
    runs = [start_seconds(bin, folder / f"start{run}") for run in range(START_RUNS + 1)][1:]
    print(f"  starts: {', '.join(f'{seconds:.3f}' for seconds in runs)} s")
    mark("from start to the login screen's first frame, median", statistics.median(runs), START_MARK_SECONDS, "s")


class Cpu:
    """What a process and its main thread have used, from /proc."""

    def __init__(self, pid: int):
        self.pid = pid

    def seconds(self, thread: bool = False) -> float:
        path = f"/proc/{self.pid}/task/{self.pid}/stat" if thread else f"/proc/{self.pid}/stat"
        fields = Path(path).read_text().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / TICKS

    def status(self, field: str) -> int:
        return int(re.search(rf"^{field}:\s+(\d+)", Path(f"/proc/{self.pid}/status").read_text(), re.M).group(1))


def click(window: str, at):
    subprocess.run(["xdotool", "mousemove", "--window", window, str(at[0]), str(SCREEN_HEIGHT - at[1]), "click", "1"],
                   check=True)
    time.sleep(0.3)


def log_in(game: subprocess.Popen, account: str, log: Path):
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(game.pid)], check=True,
                            capture_output=True, text=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    click(window, NAME_BOX)
    subprocess.run(["xdotool", "type", account], check=True)
    click(window, ENTER_BUTTON)
    # The server list comes with the answer to the login.
    wait_for(log, "^recv", game)
    time.sleep(1)
    click(window, SERVER_TAB)
    click(window, FIRST_SERVER)


def measure_idle(bin: Path, folder: Path):
    """The game in the city, left alone."""
    server_log, game_log = folder / "server.log", folder / "game.log"
    server = subprocess.Popen([bin / "mothership-server", "--port", "0", "--data-dir", folder / "server", "--admin",
                               "--commands"],
                              stdin=subprocess.PIPE, stdout=server_log.open("w"), stderr=subprocess.STDOUT, text=True)
    game = None
    try:
        port = wait_for(server_log, LISTENING.pattern, server).group(1)
        # Waits for the next account to enter, which then starts past the lessons.
        server.stdin.write("skip-tutorial\n")
        server.stdin.flush()
        game = subprocess.Popen([bin / "mothership", "--port", port, "--data-dir", folder / "client"],
                                stdout=game_log.open("w"), stderr=subprocess.STDOUT, env=ENVIRONMENT)
        wait_for(game_log, "^first frame drawn: ", game)
        log_in(game, "idler", game_log)
        wait_for(game_log, "^scene MainScene$", game)
        time.sleep(SETTLE_SECONDS)

        cpu = Cpu(game.pid)
        before = (time.monotonic(), cpu.seconds(), cpu.seconds(thread=True), cpu.status("voluntary_ctxt_switches"))
        time.sleep(IDLE_SECONDS)
        after = (time.monotonic(), cpu.seconds(), cpu.seconds(thread=True), cpu.status("voluntary_ctxt_switches"))
        wall = after[0] - before[0]
        # The other threads are the software rasteriser's: on a graphics card that work leaves the processor.
        print(f"  idle in the city for {IDLE_SECONDS} s: {(after[1] - before[1]) / wall:.2f} cores in all threads, "
              f"{cpu.status('VmRSS') / 1024:.0f} MB resident")
        mark("the game idle in the city, its main thread awake", (after[2] - before[2]) / wall, AWAKE_MARK,
             "of the time")
        mark("the game idle in the city, its main thread sleeps", (after[3] - before[3]) / wall,
             SLEEPS_MARK_PER_SECOND, "times a second", at_most=False)
    finally:
        if game:
            stop(game)
        stop(server)


def main():
    flags = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    flags.add_argument("bin", type=Path, help="the folder of mothership and mothership-server")
    args = flags.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        measure_start(args.bin.resolve(), Path(folder))
        measure_idle(args.bin.resolve(), Path(folder))
    print(f"measure_game: {sum(marks)} of {len(marks)} marks met")
    sys.exit(0 if all(marks) else 1)


if __name__ == "__main__":
    main()
