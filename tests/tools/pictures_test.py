"""The picture build, run as the build runs it."""

import json
import math
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOL = Path(__file__).parents[2] / "tools/assets/pictures.py"


def area(outline):
    return abs(sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(outline, outline[1:] + outline[:1]))) / 2


def svg(attributes='width="10" height="20"', body=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" {attributes}>{body}</svg>'


class PictureBuild(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = Path(folder.name)
        self.art, self.out = self.root / "assets/Art", self.root / "out"
        self.art.mkdir(parents=True)

    def build(self, **files):
        for name, text in files.items():
            (self.art / f"{name}.svg").write_text(text)
        command = [sys.executable, TOOL, "--out", self.out, self.art.parent]
        environment = {**os.environ, "INKFIST_CACHE": str(self.root / "cache")}
        return subprocess.run(command, env=environment, capture_output=True, text=True, check=False)

    def index(self):
        return json.loads((self.out / "pictures.json").read_text())

    def test_the_index_holds_what_the_root_element_says(self):
        self.build(Bar=svg('width="10" height="20" data-raster="0.5" data-border="1 2 3 4" data-repeat="1"'))
        self.assertEqual(
            self.index()["Art/Bar"],
            {"size": [10, 20], "raster": [5, 10], "pivot": [0.5, 0.5], "border": [1, 2, 3, 4], "ppu": 1, "repeat": True},
        )
        self.build(Ring=svg('width="8" height="8" data-round="1 0.8"'), Dot=svg('width="8" height="8" data-round="1"'))
        self.assertEqual([self.index()["Art/Ring"][key] for key in ("round", "hollow")], [True, 0.8])
        self.assertEqual([self.index()["Art/Dot"][key] for key in ("round", "hollow")], [True, 0])

    def test_a_picture_that_is_mostly_clear_lists_where_it_shows(self):
        corner = '<rect y="128" width="256" height="128" fill="red"/>'
        # Two bars far apart, and a ring of dots so many that outlines round them would cost more than they spare.
        bars = '<rect x="4" y="4" width="8" height="40" fill="red"/><rect x="50" y="30" width="10" height="10"/>'
        dots = "".join(f'<circle cx="{32 + 28 * math.cos(k / 5)}" cy="{32 + 28 * math.sin(k / 5)}" r="1"/>' for k in range(31))
        self.build(
            Corner=svg('width="512" height="256"', corner),
            Full=svg('width="512" height="256"', '<rect width="512" height="250"/>'),
            Small=svg('width="32" height="32"', '<rect width="4" height="4"/>'),
            Bars=svg('width="64" height="64"', bars),
            Dots=svg('width="64" height="64"', dots),
        )
        index = self.index()
        # The left half's bottom and the band of columns just past it that filtering still reaches, of which the
        # bands whose filtering reads only red, up to 4 rows (of 512) short of the red's top, are solid.
        corner = index["Art/Corner"]
        [solid] = corner["solid"]
        self.assertEqual(solid, [[0, 0], [0.4375, 0], [0.4375, 0.49219], [0, 0.49219]])
        every = corner["shown"] + corner["solid"]
        self.assertEqual(max(x for outline in every for x, _ in outline), 0.5625)
        self.assertAlmostEqual(max(y for outline in every for _, y in outline), 0.5 + 4 / 512, places=4)
        for x, y in ((x / 64 + 0.005, y / 64 + 0.005) for x in range(32) for y in range(32)):
            inside = [o for o in every if o[0][0] <= x <= o[2][0] and o[0][1] <= y <= o[2][1]]
            self.assertEqual(len(inside), 1, (x, y))
        self.assertNotIn("shown", index["Art/Full"], "it would spare too little")
        self.assertNotIn("shown", index["Art/Small"])
        self.assertNotIn("shown", index["Art/Dots"])

        outlines = index["Art/Bars"]["shown"]
        self.assertEqual(len(outlines), 2)
        # Each holds its bar and what filtering spreads round it, 4 raster pixels of a 128 raster, and little more.
        for (x0, y0, x1, y1), outline in zip([(4, 20, 12, 60), (50, 24, 60, 34)], sorted(outlines)):
            xs, ys = [x * 64 for x, _ in outline], [y * 64 for _, y in outline]
            self.assertTrue(min(xs) <= x0 - 2 and max(xs) >= x1 + 2 and min(ys) <= y0 - 2 and max(ys) >= y1 + 2, outline)
            self.assertLess(area(outline) * 64 * 64, (x1 - x0 + 4) * (y1 - y0 + 4) * 1.2)
            self.assertGreater(sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(outline, outline[1:] + outline[:1])), 0)

    def test_a_picture_that_changes_evenly_lists_its_shades(self):
        def gradient(kind, stops, **where):
            stops = "".join(f'<stop offset="{at}" stop-color="{color}" stop-opacity="{alpha}"/>' for at, color, alpha in stops)
            return f'<{kind}Gradient id="g" {" ".join(f"{k}={v!r}" for k, v in where.items())}>{stops}</{kind}Gradient>'

        fade = gradient("radial", [(0, "#fff", 1), (1, "#fff", 0)])
        sky = gradient("linear", [(0, "#00f", 1), (0.5, "#f00", 1), (1, "#f00", 1)], x2="0", y2="1")
        across = gradient("linear", [(0, "#00f", 1), (1, "#f00", 1)])
        self.build(
            Glow=svg('width="64" height="64"', f'{fade}<circle cx="32" cy="32" r="32" fill="url(#g)"/>'),
            Sky=svg('width="32" height="64"', f'{sky}<rect width="32" height="64" fill="url(#g)"/>'),
            Aside=svg('width="64" height="64"', f'{fade}<circle cx="30" cy="32" r="30" fill="url(#g)"/>'),
            Across=svg('width="64" height="64"', f'{across}<rect width="64" height="64" fill="url(#g)"/>'),
        )
        index = self.index()
        glow = index["Art/Glow"]["radial"]
        self.assertLessEqual(len(glow), 4, "a straight fade needs few shades")
        self.assertEqual([glow[0][0], glow[-1][0]], [0, 1])
        for at, *color, alpha in glow:
            self.assertEqual(color, [1, 1, 1])
            self.assertAlmostEqual(alpha, 1 - at, delta=0.04)
        bands = index["Art/Sky"]["banded"]
        self.assertEqual([[round(c) for c in shade[1:]] for shade in bands], [[1, 0, 0, 1], [1, 0, 0, 1], [0, 0, 1, 1]])
        self.assertAlmostEqual(bands[1][0], 0.5, delta=0.03)
        self.assertIs(index["Art/Sky"].get("opaque"), True)
        for path in ("Art/Aside", "Art/Across"):
            self.assertFalse({"radial", "banded"} & index[path].keys(), path)

    def test_a_picture_opaque_all_over_says_so(self):
        self.build(
            Wall=svg('width="10" height="20"', '<rect width="10" height="20"/>'),
            Veil=svg('width="10" height="20"', '<rect width="10" height="20" opacity="0.99"/>'),
        )
        self.assertIs(self.index()["Art/Wall"].get("opaque"), True)
        self.assertNotIn("opaque", self.index()["Art/Veil"])

    def test_only_what_changed_or_links_to_a_change_is_redrawn(self):
        def parts(color):
            return svg(body=f'<rect id="a" width="9" height="9" fill="{color}"/>')

        self.build(Parts=parts("red"), User=svg(body='<use href="Parts.svg#a"/>'), Other=svg(), Gone=svg())
        user, other = self.out / "Art/User.png", self.out / "Art/Other.png"
        red, written = user.read_bytes(), other.stat().st_mtime_ns
        (self.art / "Gone.svg").unlink()
        self.build(Parts=parts("blue"))
        self.assertNotEqual(user.read_bytes(), red)
        self.assertEqual(other.stat().st_mtime_ns, written)
        self.assertNotIn("Art/Gone", self.index())
        self.assertFalse((self.out / "Art/Gone.png").exists())

    def test_a_broken_picture_is_named_with_its_fault(self):
        for text, fault in [
            ("<svg>\n<rect></svg>", "line 2"),
            (svg('width="10"'), '"height"'),
            (svg('width="1" height="1" data-pivot="top"'), "data-pivot"),
            (svg('width="1" height="1" data-pivto="0 0"'), "data-pivto"),
            (svg('width="1" height="1" data-round="1 1"'), "data-round"),
            (svg(body='<use href="Lost.svg#a"/>'), "Lost.svg"),
        ]:
            with self.subTest(fault):
                result = self.build(Bad=text)
                self.assertEqual(result.returncode, 1)
                self.assertIn("Bad.svg", result.stderr)
                self.assertIn(fault, result.stderr)


if __name__ == "__main__":
    unittest.main()
