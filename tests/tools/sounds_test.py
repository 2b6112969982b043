"""The sound build, run on small recipes. The soundfont's path is the first argument."""

import array
import subprocess
import sys
import tempfile
import unittest
import wave
from pathlib import Path

TOOL = Path(__file__).resolve().parents[2] / "tools/assets/sounds.py"
SOUNDFONT = sys.argv.pop(1)


class SoundBuild(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.folder = Path(scratch.name)

    def build(self, recipes):
        (self.folder / "Set.sounds").write_text(recipes)
        command = [sys.executable, TOOL, "--soundfont", SOUNDFONT, "--out", self.folder / "out", self.folder]
        return subprocess.run(command, capture_output=True, text=True)

    def output(self, name):
        return self.folder / f"out/Set/{name}.wav"

    def samples(self, name):
        with wave.open(str(self.output(name))) as file:
            return array.array("h", file.readframes(file.getnframes()))

    def test_a_broken_recipe_is_reported_with_its_place(self):
        (self.folder / "Bad.abc").write_text("X:1\nM:4/4\nL:1/4\nK:C\nC D E F | C D | C D E F |\n")
        for line, place in [("0 0 missing(1)", "Set.sounds:2"), ("0 loud synth 1 sine 440", "Set.sounds:2"),
                            ("0 0 synth 1 sine 440 wobble", "Set.sounds:2"), ("0 0 synth sine 440", "Set.sounds:2"),
                            ("0 0 score None.abc", "Set.sounds:2"), ("0 0 score Bad.abc", "Bad.abc:5"),
                            ("level 1", "Set.sounds:1")]:
            with self.subTest(line):
                result = self.build(f"sound A\n{line}\n")
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(f"{place}: error", result.stderr)

    def test_only_changed_sounds_are_rendered_and_removed_ones_go(self):
        recipes = "part p(f) synth {} sine {{f}}\nsound A\n0 0 p(440)\nsound B\n0 0 synth 0.1 sine 300\n"
        self.build(recipes.format(0.1) + "sound C\n0 0 p(200)\n")
        untouched = self.output("B").stat().st_mtime_ns
        self.build(recipes.format(0.2))
        self.assertEqual(len(self.samples("A")), 8820)
        self.assertEqual(self.output("B").stat().st_mtime_ns, untouched)
        self.assertFalse(self.output("C").exists())

    def test_sounds_come_out_equally_loud_and_never_clip(self):
        self.build("sound Soft\n0 -30 synth 0.5 sine 440\nsound Loud\n0 0 synth 0.5 sine 440\n"
                   "sound Hot\n0 0 synth 0.5 sine 440\nlevel 30\n")
        self.assertAlmostEqual(max(self.samples("Soft")), max(self.samples("Loud")), delta=50)
        self.assertLess(max(self.samples("Hot")), 30000)

    def test_a_loop_carries_its_tail_over_to_its_beginning(self):
        self.build("sound A\n0.4 0 synth 0.2 sine 440\nloop 0.5\n")
        samples = self.samples("A")
        self.assertEqual(len(samples), 22050)
        self.assertGreater(max(samples[:2000]), 5000)
        self.assertLess(max(samples[9000:15000]), 100)


if __name__ == "__main__":
    unittest.main()
