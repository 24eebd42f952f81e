#!/usr/bin/env python3
"""Plays a journey's inputs on the game in a real window, and takes a picture of the screen every few seconds.

The pictures and the logs of game and server go to one folder.

    build/release/bin/drive --trace road.trace tests/journeys/newcomer.journey
    xvfb-run -s "-screen 0 1280x720x24" tools/scripts/play_window.py road.trace pictures/

The trace holds the game's time of each input, the scenes that the game entered and the server's replies. Each scene
and reply is awaited in the window's log, and the inputs after it keep their spacing from it, so slow loading or a slow
reply delays them but changes no timing inside a scene. Text goes through the clipboard and the game's paste key, once
the game has a text field open. Needs xdotool and xclip, and xwd with ImageMagick for the pictures.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

BIN = Path("build/release/bin")
SCREEN_HEIGHT = 720
SCENE_WAIT_SECONDS = 90
# A reply that the window never gets (one the server sends on a timer, say) holds the road up this long at most.
REPLY_WAIT_SECONDS = 45
# How long the clipboard is held for the game to read it.
PASTE_SECONDS = 0.5
# The server prints this once it takes connections.
LISTENING = re.compile(r"^listening on .*:(\d+)$")
FIRST_FRAME = re.compile(r"^first frame drawn")
TEXT_INPUT = re.compile(r"^text input (on|off)$")


class Game:
    """The game and its server, each a process with its log in a file."""

    def __init__(self, folder: Path, logs: Path):
        self.folder = folder
        self.logs = logs
        self.server_log = logs / "server.log"
        self.server = subprocess.Popen(
            [BIN / "mothership-server", "--port", "0", "--data-dir", folder / "server"],
            stdout=self.server_log.open("w"), stderr=subprocess.STDOUT)
        self.port = wait_for(self.server_log, LISTENING).group(1)
        self.runs = 0
        self.start()

    def start(self):
        self.runs += 1
        self.log = self.logs / f"game{self.runs}.log"
        self.scenes_seen = 0
        self.replies_seen = 0
        self.process = subprocess.Popen(
            [BIN / "mothership", "--port", self.port, "--data-dir", self.folder / "client"],
            stdout=self.log.open("w"), stderr=subprocess.STDOUT, env={**os.environ, "SDL_AUDIODRIVER": "none", "XMODIFIERS": "@im=none"})
        found = run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(self.process.pid)])
        self.window = found.split()[0]
        run(["xdotool", "windowfocus", "--sync", self.window])
        # A window shows before it draws: inputs that come earlier reach nothing.
        wait_for(self.log, FIRST_FRAME)

    def restart(self):
        self.process.kill()
        self.process.wait()
        self.start()

    def lines(self) -> list[str]:
        if self.process.poll() is not None:
            sys.exit(f"the game stopped; see {self.log}")
        return self.log.read_text(errors="replace").splitlines()

    def await_scene(self, name: str):
        """Waits for the next scene line of the log, which must name this scene."""
        deadline = time.monotonic() + SCENE_WAIT_SECONDS
        while time.monotonic() < deadline:
            scenes = [line[6:] for line in self.lines() if line.startswith("scene ")]
            if len(scenes) > self.scenes_seen:
                self.scenes_seen += 1
                if scenes[self.scenes_seen - 1] == name:
                    return
                continue
            time.sleep(0.05)
        sys.exit(f"no {name} within {SCENE_WAIT_SECONDS} s; see {self.log}")

    def await_reply(self, line: str):
        """Waits for this reply after the last one awaited; one that does not come is passed over."""
        deadline = time.monotonic() + REPLY_WAIT_SECONDS
        while time.monotonic() < deadline:
            replies = [each for each in self.lines() if each.startswith("recv ")]
            if line in replies[self.replies_seen:]:
                self.replies_seen += replies[self.replies_seen:].index(line) + 1
                return
            time.sleep(0.05)
        print(f"no {line} within {REPLY_WAIT_SECONDS} s; going on", file=sys.stderr)

    def await_text_field(self):
        """Waits until a text field of the game takes text."""
        deadline = time.monotonic() + SCENE_WAIT_SECONDS
        while time.monotonic() < deadline:
            states = [match.group(1) for line in self.lines() if (match := TEXT_INPUT.match(line))]
            if states and states[-1] == "on":
                return
            time.sleep(0.05)
        sys.exit(f"no text field took text within {SCENE_WAIT_SECONDS} s; see {self.log}")

    def stop(self):
        for process in (self.process, self.server):
            process.kill()
            process.wait()


def run(command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def wait_for(file: Path, pattern: re.Pattern):
    for _ in range(600):
        for line in file.read_text(errors="replace").splitlines():
            if match := pattern.match(line):
                return match
        time.sleep(0.1)
    sys.exit(f"nothing like {pattern.pattern} in {file}")


def give(game: Game, kind: str, rest: str):
    if kind in ("down", "move", "up"):
        x, y = rest.split()
        run(["xdotool", "mousemove", "--window", game.window, x, str(SCREEN_HEIGHT - int(y))])
        if kind != "move":
            run(["xdotool", "mousedown" if kind == "down" else "mouseup", "1"])
    elif kind == "type":
        game.await_text_field()
        paste(rest)
    elif kind == "key":
        keys = {"back": "Escape", "enter": "Return", "backspace": "BackSpace"}
        run(["xdotool", "key", keys[rest]])


def paste(text: str):
    """Gives the text to the game through the clipboard: typing a character that no key has borrows a spare key,
    which the game reads back after it is returned, so only a Latin text would land that way."""
    clipboard = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-target", "UTF8_STRING"],
                                 stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    clipboard.stdin.write(text.encode())
    clipboard.stdin.close()
    time.sleep(PASTE_SECONDS)
    run(["xdotool", "key", "--clearmodifiers", "ctrl+v"])
    time.sleep(PASTE_SECONDS)
    clipboard.kill()
    clipboard.wait()


def read_trace(text: str) -> list[tuple[float, str, str]]:
    """The trace's lines as (game time, kind, the rest)."""
    steps = []
    for line in text.splitlines():
        stamp, kind, *rest = line.split(" ", 2)
        steps.append((float(stamp), kind, rest[0] if rest else ""))
    return steps


def photographer(folder: Path, every: float, stop: threading.Event):
    shot = 0
    while not stop.wait(every):
        shot += 1
        xwd = subprocess.run(["xwd", "-root", "-silent"], capture_output=True).stdout
        subprocess.run(["convert", "xwd:-", str(folder / f"{shot:03d}.png")], input=xwd)


def main():
    flags = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    flags.add_argument("trace", type=Path)
    flags.add_argument("pictures", type=Path)
    flags.add_argument("--every", type=float, default=3, help="seconds between pictures")
    args = flags.parse_args()
    args.pictures.mkdir(parents=True, exist_ok=True)

    with tempfile.TemporaryDirectory() as folder:
        game = Game(Path(folder), args.pictures)
        stop = threading.Event()
        camera = threading.Thread(target=photographer, args=(args.pictures, args.every, stop))
        camera.start()
        try:
            base_real, base_game = time.monotonic(), 0.0
            for stamp, kind, rest in read_trace(args.trace.read_text()):
                if kind == "restart":
                    game.restart()
                    base_real, base_game = time.monotonic(), 0.0
                    continue
                if kind == "scene":
                    game.await_scene(rest)
                    base_real, base_game = time.monotonic(), stamp
                    continue
                if kind == "recv":
                    # A late reply delays what follows; an early one moves nothing.
                    game.await_reply(f"recv {rest}")
                    base_real, base_game = max(base_real + stamp - base_game, time.monotonic()), stamp
                    continue
                delay = base_real + stamp - base_game - time.monotonic()
                if delay > 0:
                    time.sleep(delay)
                give(game, kind, rest)
            time.sleep(args.every * 2)
            errors = [line for line in game.log.read_text(errors="replace").splitlines() if "ERROR" in line]
            print("\n".join(errors) or "no errors in the game's log")
        finally:
            stop.set()
            camera.join()
            game.stop()


if __name__ == "__main__":
    main()
