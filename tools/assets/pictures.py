#!/usr/bin/env python3
"""Makes a PNG of every SVG under the given folders, and the index pictures.json that the engine reads.

An SVG's root element describes the picture:
    width, height   its nominal size
    data-pivot      "x y" as fractions, y up (default: the centre)
    data-border     "left bottom right top" of a nine-slice, in nominal pixels
    data-ppu        nominal pixels a world unit (default 1)
    data-raster     raster pixels a nominal pixel (default 2)
    data-repeat     "1" if it tiles or scrolls
    data-round      "1" if nothing shows outside the circle inscribed in it; "1 H" if, as in a ring, nothing shows
                    either within that share H of the circle's radius

A picture that is opaque all over is marked "opaque", and drawn without blending when it is painted opaque.
A picture whose colour changes only outward from its middle is given "radial", and one whose colour changes only
from its bottom to its top "banded": the colours, each [at, red, green, blue, alpha] with at a share of the radius
or the height, between which it changes evenly, so that it can be drawn as shaded rings or bands with no texture.
A picture that is clear over much of what would be drawn of it is also given "shown": convex outlines, each a list
of corners anticlockwise in its own 0 to 1 from the bottom left, outside which it is clear. For a large picture they
are rectangles, one a band of its columns; for one of separate pieces, as a burst of rays, one round each piece. The
renderer draws those in its place. The opaque rows at the bottom of a large picture's bands, as in a skyline, are
rectangles apart, "solid", which the renderer draws without blending.

Rasters are kept in a cache by the hash of what they were made from, so only a changed picture is drawn again,
whichever checkout or build folder asks. The cache is pictures/ in $INKFIST_CACHE, else in inkfist/ of the
user's cache folder, else .picture-cache/ in the output folder when neither can be written.
"""

import argparse
import hashlib
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from xml.etree import ElementTree

from coverage import coverage_of

MAX_RASTER_SIDE = 8192
# Raised when an entry holds something new, so that an index made before it is made again.
INDEX_FORMAT = 7
DEFAULTS = {
    "data-pivot": "0.5 0.5",
    "data-border": "0 0 0 0",
    "data-ppu": "1",
    "data-raster": "2",
    "data-repeat": "0",
    "data-round": "0",
}
LINKED_FILE = re.compile(rb'href="(?!data:)([^"#]+)')


class PictureError(Exception):
    pass


def numbers(root, name, count=1):
    text = root.get(name, DEFAULTS.get(name))
    if text is None:
        raise PictureError(f'the root element has no "{name}"')
    try:
        values = [float(word.removesuffix("px")) for word in text.split()]
    except ValueError:
        values = []
    if len(values) != count or not all(map(math.isfinite, values)):
        raise PictureError(f'{name}="{text}" must be {count} number(s)')
    return [int(value) if value.is_integer() else value for value in values]


def describe(source):
    """The picture's entry in the index."""
    try:
        root = ElementTree.parse(source).getroot()
    except ElementTree.ParseError as error:
        raise PictureError(error) from None
    for name in root.attrib:
        if name.startswith("data-") and name not in DEFAULTS:
            raise PictureError(f'unknown attribute "{name}"')
    size = numbers(root, "width") + numbers(root, "height")
    [scale], [ppu] = numbers(root, "data-raster"), numbers(root, "data-ppu")
    if min(*size, scale, ppu) <= 0:
        raise PictureError("width, height, data-raster and data-ppu must be above 0")
    raster = [max(1, round(side * scale)) for side in size]
    if max(raster) > MAX_RASTER_SIDE:
        raise PictureError(f"a raster of {raster[0]} x {raster[1]} is too large; lower data-raster")
    rounded, hollow = round_of(root)
    return {
        "size": size,
        "raster": raster,
        "pivot": numbers(root, "data-pivot", 2),
        "border": numbers(root, "data-border", 4),
        "ppu": ppu,
        "repeat": numbers(root, "data-repeat") != [0],
        # Only where they apply, so that an index from before them still holds.
        **({"round": True, "hollow": hollow} if rounded else {}),
    }


def round_of(root):
    """Whether nothing shows outside the inscribed circle, and the clear share of its radius within."""
    text = root.get("data-round", DEFAULTS["data-round"])
    count = len(text.split())
    given = numbers(root, "data-round", count) if count in (1, 2) else []
    if given[:1] == [0] and count == 1:
        return False, 0
    if given[:1] != [1] or not 0 <= (given[1:] or [0])[0] < 1:
        raise PictureError(f'data-round="{text}" must be "0", "1" or "1 H" with H from 0 to below 1')
    return True, (given[1:] or [0])[0]


def pixels_of(raster, channels="gray"):
    """The raster's alpha, a byte a pixel, or with "rgba" its four channels, top row first."""
    command = ["convert", raster, *(["-alpha", "extract"] if channels == "gray" else []), "-depth", "8", f"{channels}:-"]
    result = subprocess.run(command, capture_output=True, check=False)
    if result.returncode != 0:
        raise PictureError(result.stderr.decode(errors="replace").strip() or "convert failed")
    return result.stdout


def coverage_from(raster, entry):
    """The index fields that the raster's pixels give."""
    width, height = entry["raster"]
    rgba = pixels_of(raster, "rgba")
    if len(rgba) != width * height * 4:
        raise PictureError(f"{raster.name} is not {width} x {height}")
    return coverage_of(rgba, entry)


def fingerprint(source, seen=()):
    """A hash of the file and of every file it links to."""
    content = source.read_bytes()
    digest = hashlib.sha256(content)
    for link in sorted(set(LINKED_FILE.findall(content))) if source.suffix == ".svg" else []:
        linked = (source.parent / link.decode()).resolve()
        if not linked.is_file():
            raise PictureError(f'links to "{link.decode()}", which does not exist')
        if linked not in seen:
            digest.update(fingerprint(linked, (*seen, linked)).encode())
    return digest.hexdigest()


def rasterise(source, raster, target):
    # Drawn beside the target and renamed, since several builds may share the cache.
    with tempfile.TemporaryDirectory(dir=target.parent) as scratch:
        drawn = Path(scratch, target.name)
        command = ["rsvg-convert", "--width", str(raster[0]), "--height", str(raster[1]), "--output", drawn, source]
        result = subprocess.run(command, capture_output=True, text=True, check=False)
        if result.returncode != 0:
            raise PictureError(result.stderr.strip() or "rsvg-convert failed")
        drawn.replace(target)


def cache_folder(fallback):
    home = Path(os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"))
    shared = Path(os.environ.get("INKFIST_CACHE") or home / "inkfist") / "pictures"
    try:
        shared.mkdir(parents=True, exist_ok=True)
        if os.access(shared, os.W_OK):
            return shared
    except OSError:
        pass
    fallback.mkdir(parents=True, exist_ok=True)
    return fallback


def read_json(file):
    try:
        return json.loads(file.read_text())
    except (OSError, ValueError):
        return {}


def write_json(file, entries):
    """Writes one entry a line, and leaves an unchanged file alone."""
    lines = (f"{json.dumps(key)}: {json.dumps(value)}" for key, value in sorted(entries.items()))
    text = "{\n" + ",\n".join(lines) + "\n}\n"
    if not file.exists() or file.read_text() != text:
        file.write_text(text)


class PictureBuild:
    def __init__(self, out):
        self.out = out
        self.index_file = out / "pictures.json"
        self.hashes_file = out / ".picture-hashes.json"
        self.cache = cache_folder(out / ".picture-cache")
        self.old_index, self.old_hashes = read_json(self.index_file), read_json(self.hashes_file)
        self.index, self.hashes, self.errors = {}, {}, []

    def build(self, path, source):
        target = self.out / f"{path}.png"
        try:
            digest = fingerprint(source)
            entry, known = self.old_index.get(path), f"{digest} {INDEX_FORMAT}"
            if not (entry and self.old_hashes.get(path) == known and target.exists()):
                entry = describe(source)
                cached = self.cache / f"{digest}.png"
                if not cached.exists():
                    rasterise(source, entry["raster"], cached)
                entry.update(coverage_from(cached, entry))
                target.parent.mkdir(parents=True, exist_ok=True)
                shutil.copyfile(cached, target)
            self.index[path], self.hashes[path] = entry, known
        except (PictureError, OSError) as error:
            self.errors.append(f"{source}: error: {error}")

    def run(self, sources):
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            list(pool.map(self.build, sources.keys(), sources.values()))
        for gone in self.old_index.keys() - self.index.keys():
            (self.out / f"{gone}.png").unlink(missing_ok=True)
        write_json(self.index_file, self.index)
        write_json(self.hashes_file, self.hashes)
        return sorted(self.errors)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", type=Path, required=True, help="the folder of built assets")
    parser.add_argument("folders", type=Path, nargs="+", help="folders of SVGs; resource paths are relative to them")
    options = parser.parse_args()
    sources = {
        source.relative_to(folder).with_suffix("").as_posix(): source
        for folder in options.folders
        for source in folder.rglob("*.svg")
    }
    options.out.mkdir(parents=True, exist_ok=True)
    errors = PictureBuild(options.out).run(sources)
    for error in errors:
        print(error, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
