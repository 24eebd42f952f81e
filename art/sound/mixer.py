"""The recipe for a sound: timed notes that are mixed, given a room, levelled and encoded."""

import math
from array import array
from dataclasses import dataclass
from operator import add, mul
from pathlib import Path

from pipeline.jobs import Plan, digest, run_tool
from sound import voices
from sound.voices import RATE

LEFT, CENTRE, RIGHT = range(3)
CEILING = 0.84
HEADROOM = 0.25
ROOM_SECONDS = 3
LOUDNESS_WINDOW = 0.1
SILENCE = 0.001

_SYNTHESISER = digest(*(Path(file).read_text(encoding="utf-8") for file in (__file__, voices.__file__)))


@dataclass(frozen=True)
class Note:
    at: float
    side: int
    voice: str
    pitch: float
    seconds: float
    level: float
    options: tuple


def note(voice, pitch, seconds, at=0, level=1, side=CENTRE, **options):
    """`voice` names a function of sound.voices, which also takes the `options`."""
    return Note(round(at, 4), side, voice, round(pitch, 2), round(seconds, 3), level, tuple(options.items()))


def _raw(channels):
    return ["-t", "f32", "-r", str(RATE), "-c", str(channels), "-"]


def _silence(count):
    return array("f", [0]) * count


def _add_into(bus, start, samples):
    span = slice(start, start + len(samples))
    bus[span] = array("f", map(add, bus[span], samples))


def _power(samples):
    return math.sqrt(sum(map(mul, samples, samples)) / len(samples))


@dataclass(frozen=True)
class Mixdown:
    """The job that makes a sound file."""

    sound: "Sound"
    encoding: str

    def key(self):
        return digest(_SYNTHESISER, repr(self))

    def run(self, target):
        samples = self._levelled(self._in_room(self._mixed()))
        depth = ["-b", "16"] if self.encoding == "wav" else ["-C", "4" if self.encoding == "ogg" else "96"]
        run_tool(["sox", "-R", *_raw(self._channels()), "-t", self.encoding, *depth, str(target)], samples.tobytes())

    def _channels(self):
        return 2 if self.sound.loop else 1

    def _mixed(self):
        """The left, centre and right buses, interleaved."""
        played, placed = {}, []
        for each in self.sound.notes:
            kind = each.voice, each.pitch, each.seconds, each.level, each.options
            if kind not in played:
                samples = getattr(voices, each.voice)(each.pitch, each.seconds, **dict(each.options))
                played[kind] = [sample * each.level * HEADROOM for sample in samples]
            placed.append((each.side, round(each.at * RATE), played[kind]))
        period, room = round(self.sound.loop * RATE), ROOM_SECONDS * RATE
        length = max(period, *(start + len(samples) for _, start, samples in placed))
        buses = [_silence(length) for _ in range(3)]
        for side, start, samples in placed:
            _add_into(buses[side], start, samples)
        if period:
            # What rings past the end belongs at the start, and the room has to hear the end before the start.
            for bus in buses:
                _add_into(bus, 0, bus[period:])
                bus[:] = bus[period - room:period] + bus[:period]
        interleaved = _silence(3 * len(buses[0]))
        for side, bus in enumerate(buses):
            interleaved[side::3] = bus
        return interleaved

    def _in_room(self, buses):
        effects = ["highpass", "35", "reverb", str(self.sound.room), "60", "80", "100", "12", "-4"]
        if self.sound.loop:
            effects = ["remix", "1v0.9,2v0.7,3v0.35", "1v0.35,2v0.7,3v0.9", *effects, "trim", str(ROOM_SECONDS)]
        else:
            effects = ["remix", "1v1,2v1,3v1", *(["pad", "0", "1.5", *effects] if self.sound.room else effects[:2])]
        return array("f", run_tool(["sox", "-R", *_raw(3), *_raw(self._channels()), *effects], buses.tobytes()))

    def _levelled(self, samples):
        """Music is levelled by its whole length, an effect by its loudest moment; peaks are rounded off."""
        window = len(samples) if self.sound.loop else int(LOUDNESS_WINDOW * RATE)
        loudest = max(_power(samples[start:start + window]) for start in range(0, len(samples), window))
        gain = 10 ** (self.sound.loudness / 20) / loudest / CEILING
        samples = array("f", (CEILING * math.tanh(sample * gain) for sample in samples))
        while not self.sound.loop and abs(samples[-1]) < SILENCE:
            samples.pop()
        return samples


@dataclass(frozen=True)
class Sound:
    """`loudness` is in decibels below full scale, `room` is reverberation from 0 to 100, `loop` is in seconds."""

    notes: tuple
    loudness: float
    room: int
    loop: float = 0

    def plan(self, path):
        # MP3 pads both ends with silence, so loops hold Ogg data whatever they are called.
        return Plan({path: Mixdown(self, "ogg" if self.loop else path.rpartition(".")[2])}, "files")


def effect(*notes, loudness=-17, room=0):
    """Takes notes and lists of notes."""
    flat = (each for entry in notes for each in ([entry] if isinstance(entry, Note) else entry))
    return Sound(tuple(flat), loudness, room)
