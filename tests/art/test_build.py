"""Runs a copy of the art build on tiny tables."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from array import array
from pathlib import Path
from xml.etree import ElementTree

ART = Path(__file__).resolve().parents[2] / "art"
IMPORTS = """
from pathlib import Path
from lib.motion import *
from lib.particles import particles
from lib.picture import picture
from lib.skeleton import Skeleton
from lib.svg import circle, load
DOT = circle(4, 4, 4, "gold")
"""


class ArtBuildTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.art, self.out = self.root / "project" / "art", self.root / "res"
        skipped = shutil.ignore_patterns("__pycache__", "music.py", "effects.py")
        for folder in ("lib", "pipeline", "sound"):
            shutil.copytree(ART / folder, self.art / folder, ignore=skipped)
        shutil.copy(ART / "build.py", self.art)

    def table(self, name, *rows, imports=""):
        body = "".join(f"    yield {row}\n" for row in rows)
        (self.art / f"{name}.py").write_text(f"{IMPORTS}{imports}\ndef resources():\n{body}")

    def run_build(self):
        environment = {**os.environ, "XDG_CACHE_HOME": str(self.root / "cache"), "PYTHONDONTWRITEBYTECODE": "1"}
        return subprocess.run([sys.executable, self.art / "build.py", "--out", self.out], env=environment,
                              capture_output=True, text=True)

    def build(self):
        result = self.run_build()
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout

    def index(self):
        return json.loads((self.out / "index.json").read_text())

    def test_redoes_only_what_changed_and_removes_only_its_own_files(self):
        piece = self.art / "piece.svg"
        piece.write_text('<svg><circle r="3"/></svg>')
        self.table("first", '"a.png", picture(8, 8, load(Path(__file__).with_name("piece.svg")))',
                   '"b.png", picture(9, 8, DOT, insets=2)')
        self.table("second", '"c.png", picture(10, 8, DOT)')
        self.assertIn("3 made", self.build())
        self.assertEqual(self.index()["pictures"]["b.png"], {"size": [9, 8], "insets": [2, 2, 2, 2]})
        self.assertEqual(self.build(), "")

        piece.write_text('<svg><circle r="4.5"/></svg>')
        self.assertIn("1 made, 1 updated", self.build())

        (self.out / "b.png").unlink()
        self.build()
        self.assertTrue((self.out / "b.png").exists())

        (self.out / "foreign.json").write_text("{}")
        (self.art / "second.py").unlink()
        self.build()
        self.assertEqual(sorted(self.index()["pictures"]), ["a.png", "b.png"])
        self.assertFalse((self.out / "c.png").exists())
        self.assertTrue((self.out / "foreign.json").exists())

    def test_a_faulty_table_fails_with_the_reason(self):
        self.table("good", '"a.png", picture(8, 8, DOT)')
        faults = {
            '"a.png", picture(9, 9, DOT)': "a.png is defined twice",
            '"../b.png", picture(8, 8, DOT)': "outside the resource folder",
            '"b.png", picture(8, 8, "<g>")': "b.png: rsvg-convert",
            '"b.png", picture(8, 8, circle(0, 0, 4, "url(#nowhere)"))': "nothing defines #nowhere",
            '"b.plist", particles("gone.png")': "needs the picture gone.png",
            '"b", Skeleton().part("dot", DOT, (0, 0, 8, 8)).clip("stand", 1, bob("tail"))': "unknown bone tail",
        }
        for row, reason in faults.items():
            with self.subTest(reason):
                self.table("faulty", row)
                result = self.run_build()
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(reason, result.stderr)

    def test_a_skeleton_is_written_with_y_up_in_seconds_and_with_one_track_a_bone(self):
        self.table("figure", '"actor/bat", Skeleton(2).bone("body", (0, -10))'
                             '.part("wing", DOT, (0, -30, 8, 8), pivot=(2, -24), parent="body")'
                             '.clip("stand", 2, hold("wing", y=3), hold("wing", rotation=5), event(0.25, "fire"))')
        self.build()
        armature = ElementTree.parse(self.out / "actor/bat/skeleton.xml").find("armature[@name='bat']")
        self.assertEqual(armature.find("bone[@name='wing']").attrib,
                         {"name": "wing", "parent": "body", "x": "4", "y": "28"})
        self.assertEqual([armature.find("slot").get(name) for name in ("pivotX", "pivotY")], ["0.25", "0.25"])
        [track] = armature.findall("animation/track")
        self.assertEqual(track[-1].attrib, {"t": "2", "y": "-6", "rotation": "5"})
        self.assertEqual(armature.find("animation/event").get("t"), "0.5")
        self.assertEqual(self.index()["skeletons"]["actor/bat"], {"slots": ["wing"], "animations": {"stand": 2}})

    def test_a_loop_keeps_its_length_and_carries_a_note_over_its_end(self):
        self.table("tune", '"loop.mp3", Sound((note("tone", 100, 1, at=3.5025, decay=0),), -21, 0, loop=4)',
                   imports="from sound.mixer import Sound, note")
        self.build()
        decode = ["sox", "-t", "ogg", self.out / "loop.mp3", "-t", "f32", "-", "remix", "1"]
        samples = array("f", subprocess.run(decode, capture_output=True, check=True).stdout)
        self.assertEqual(len(samples), 4 * 32000)
        self.assertGreater(abs(samples[0]), 0.1)
        self.assertAlmostEqual(samples[0], samples[-1], delta=0.03)


if __name__ == "__main__":
    unittest.main()
