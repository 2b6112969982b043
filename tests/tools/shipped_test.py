"""The list of the shipped files, made by the command that the build runs. Usage: shipped_test.py NINJA BUILD_FOLDER"""

import json
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

NINJA, BUILD = sys.argv.pop(1), sys.argv.pop(1)


def listing_command():
    """The build's own command that writes the list, as words, less its folders and where it writes."""
    commands = subprocess.run([NINJA, "-C", BUILD, "-t", "commands", "shipped"], capture_output=True, text=True,
                              check=True).stdout.splitlines()
    command = next(line for line in commands if "shipped.py" in line).split("&&")[-1]
    # The shell that the build runs it with reads its quotes.
    words = subprocess.run(["sh", "-c", f"printf '%s\\0' {command}"], capture_output=True, text=True,
                           check=True).stdout.split("\0")[:-1]
    folders = [word for word in words if Path(word).is_dir()]
    out = words.index("--out")
    return [word for word in words[:out] + words[out + 2:] if word not in folders]


class ShippedList(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.assets, self.built = Path(scratch.name) / "assets", Path(scratch.name) / "built"
        self.list = self.built / "shipped.json"
        self.write(self.assets / "DataTable/Fighter.json", '{"hp": 1550}')
        self.write(self.assets / "Sound/Theme.abc", "X:1")
        self.write(self.built / "Art/Gold.png", "12345")

    def write(self, file, text):
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text)

    def listed(self):
        subprocess.run([*listing_command(), "--out", self.list, self.assets, self.built], check=True)
        return json.loads(self.list.read_text())

    def test_text_is_listed_with_its_fingerprint_and_a_change_of_one_digit_is_listed_again(self):
        self.assertEqual(self.listed(), {"DataTable/Fighter.json": {"size": 12, "crc32": "fa644d7f"},
                                         "Art/Gold.png": {"size": 5}})
        self.write(self.assets / "DataTable/Fighter.json", '{"hp": 1551}')
        self.assertEqual(self.listed()["DataTable/Fighter.json"], {"size": 12, "crc32": "e37f7c3e"})

    def test_a_build_with_nothing_changed_leaves_the_list_as_it_was(self):
        self.listed()
        os.utime(self.list, ns=(0, 0))
        self.listed()
        self.assertEqual(self.list.stat().st_mtime_ns, 0)


if __name__ == "__main__":
    unittest.main()
