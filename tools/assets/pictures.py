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

MAX_RASTER_SIDE = 8192
# Raised when an entry holds something new, so that an index made before it is made again.
INDEX_FORMAT = 7
# Pictures with fewer raster pixels gain too little from being drawn in bands.
SMALLEST_PARTED = 256 * 256
BAND_PIXELS = 64
MOST_BANDS = 32
# The fewest opaque rows at the bottom of a band worth drawing apart, unblended.
SMALLEST_SOLID = 8
# Pictures drawn round their pieces: from small effects drawn large to what is quick to search for pieces.
SMALLEST_PIECED, LARGEST_PIECED = 128 * 128, 512 * 512
# More pieces, or more corners to a piece, cost more triangles than they spare.
MOST_PIECES = 24
MOST_CORNERS = 12
# The share of a piece's outline that may be added to it to spare corners.
CORNER_SLACK = 0.1
# A round picture is drawn as an octagon whose sides touch its circle, with a square one's share of its square.
OCTAGON_SHARE, INNER_OCTAGON_SHARE = 0.828, 0.707
# Of the whole, what drawing in parts must spare to be worth its triangles.
LEAST_SPARED = 0.15
# How near, in steps of 255, the straight changes between a shaded picture's colours must come to its raster, and
# its pixels, which smoothing spreads a little, to the colours at their distance from the middle.
SHADE_TOLERANCE = 6
SHADE_PIXEL_TOLERANCE = 12
# Beyond as many colours, shading costs more triangles than it spares.
MOST_SHADES = 16
# The width of the rings, in raster pixels, over which a radial picture's pixels are averaged.
RING_WIDTH = 0.5
# Bilinear filtering, and the picture's halvings, blend a few pixels beyond the last that shows.
FRINGE = 4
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


def coverage_of(raster, entry):
    """What the raster tells of where the picture shows and how, as the entry's fields that apply."""
    width, height = entry["raster"]
    rgba = pixels_of(raster, "rgba")
    if len(rgba) != width * height * 4:
        raise PictureError(f"{raster.name} is not {width} x {height}")
    alpha = rgba[3::4]
    if min(alpha) == 255:
        shades = banded_of(rgba, width, height) if worth_shading(entry) else None
        return {"opaque": True, **({"banded": shades} if shades else {})}
    if worth_shading(entry):
        if shades := banded_of(rgba, width, height):
            return {"banded": shades}
        if shades := radial_of(rgba, width, height):
            return {"radial": shades}
    return shown_of(alpha, entry) if worth_shading(entry) else {}


def premultiplied(rgba, pixel):
    red, green, blue, alpha = rgba[pixel * 4 : pixel * 4 + 4]
    return (red * alpha / 255, green * alpha / 255, blue * alpha / 255, alpha)


def differ(one, other):
    return max(abs(a - b) for a, b in zip(one, other))


def between(one, other, share):
    return tuple(a + (b - a) * share for a, b in zip(one, other))


def evenly_between(colors, places):
    """The fewest of the colours, as indices, between which straight changes come near all the others."""
    kept, last = [0], 0
    while last < len(colors) - 1:
        reach = last + 1
        while reach + 1 < len(colors) and all(
            differ(between(colors[last], colors[reach + 1], (places[k] - places[last]) / (places[reach + 1] - places[last])), colors[k])
            <= SHADE_TOLERANCE
            for k in range(last + 1, reach + 1)
        ):
            reach += 1
        kept.append(reach)
        last = reach
        if len(kept) > MOST_SHADES:
            return None
    return kept


def shades_of(colors, places, length):
    """The entry's shades: each place a share of the length, each colour straight, from 0 to 1."""
    kept = evenly_between(colors, places)
    if kept is None:
        return None

    def straight(color):
        *channels, alpha = color
        return [min(1, channel / alpha) for channel in channels] + [alpha / 255] if alpha else [1, 1, 1, 0]

    return [[round(places[k] / length, 4), *(round(c, 4) for c in straight(colors[k]))] for k in kept]


def banded_of(rgba, width, height):
    """The shades from the bottom up, if every row is of one colour."""
    rows = []
    for y in range(height):
        row = [premultiplied(rgba, y * width + x) for x in range(width)]
        if any(differ(pixel, row[0]) > SHADE_TOLERANCE for pixel in row):
            return None
        rows.append(row[0])
    # Filtering holds the end rows' colours out to the edges.
    rows = [rows[-1], *reversed(rows), rows[0]]
    return shades_of(rows, [0, *(y + 0.5 for y in range(height)), height], height)


def radial_of(rgba, width, height):
    """The shades from the middle out, if the colour of every pixel is that at its distance from the middle."""
    if width != height or width < 16 or not looks_round(rgba, width):
        return None
    middle, rim = (width - 1) / 2, width / 2
    rings = int(rim / RING_WIDTH) + 2
    sums, counts = [[0.0] * 4 for _ in range(rings)], [0] * rings
    distances = [math.hypot(x - middle, y - middle) for y in range(height) for x in range(width)]
    for pixel, distance in enumerate(distances):
        ring = round(distance / RING_WIDTH)
        color = premultiplied(rgba, pixel)
        if ring >= rings:
            if color[3] > SHADE_TOLERANCE:
                return None
            continue
        sums[ring] = [a + b for a, b in zip(sums[ring], color)]
        counts[ring] += 1
    # A ring that no pixel's middle falls in, as the innermost may not, takes the colour of the nearest one outward.
    colors = [tuple(c / count for c in total) if count else None for total, count in zip(sums, counts)]
    for ring in reversed(range(rings)):
        colors[ring] = colors[ring] or (colors[ring + 1] if ring + 1 < rings else (0, 0, 0, 0))

    def color_at(distance):
        place = distance / RING_WIDTH
        ring = min(int(place), rings - 2)
        return between(colors[ring], colors[ring + 1], place - ring)

    if any(differ(premultiplied(rgba, p), color_at(d)) > SHADE_PIXEL_TOLERANCE for p, d in enumerate(distances)):
        return None
    inside = int(rim / RING_WIDTH)
    return shades_of(colors[:inside] + [color_at(rim)], [k * RING_WIDTH for k in range(inside)] + [rim], rim)


def looks_round(rgba, width):
    """Whether the pixels out along the middle row and column, either way, match: a quick test before the full one."""
    low, high = (width - 1) // 2, width // 2
    for k in range(low + 1):
        ways = [low * width + high + k, low * width + low - k, (high + k) * width + low, (low - k) * width + low]
        if any(differ(premultiplied(rgba, way), premultiplied(rgba, ways[0])) > SHADE_PIXEL_TOLERANCE for way in ways):
            return False
    return True


def worth_shading(entry):
    """Whether a picture may be drawn as shades: it is drawn whole and does not tile."""
    return not (entry["repeat"] or any(entry["border"]))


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


def shown_of(alpha, entry):
    """The convex outlines outside which the picture is clear, as the entry's "shown" and "solid", or nothing if they
    spare too little of what is drawn."""
    width, height = entry["raster"]
    drawn = OCTAGON_SHARE - INNER_OCTAGON_SHARE * entry["hollow"] ** 2 if entry.get("round") else 1
    found = [parts for parts in (bands_of(alpha, width, height), (pieces_of(alpha, width, height), [])) if parts[0]]
    best = min(found, key=lambda parts: sum(map(area_of, parts[0] + parts[1])), default=None)
    if not best or sum(map(area_of, best[0] + best[1])) > drawn * (1 - LEAST_SPARED):
        return {}
    rounded = [[[[round(x, 5), round(y, 5)] for x, y in outline] for outline in outlines] for outlines in best]
    return {"shown": rounded[0], **({"solid": rounded[1]} if rounded[1] else {})}


def bands_of(alpha, width, height):
    """A rectangle round what shows in each band of columns of a large picture, in its own 0 to 1; and apart, the
    rectangle of opaque rows up from the bottom of the band, far enough within that filtering reads nothing clear."""
    if width * height < SMALLEST_PARTED:
        return None, []
    bands = max(1, min(MOST_BANDS, round(width / BAND_PIXELS)))
    edges = [round(width * k / bands) for k in range(bands + 1)]
    shown, solid = [], []
    for left, right in zip(edges, edges[1:]):
        start, end = max(0, left - FRINGE), min(width, right + FRINGE)
        rows = [y for y in range(height) if any(alpha[y * width + start : y * width + end])]
        if not rows:
            continue
        top, bottom = max(0, rows[0] - FRINGE), min(height, rows[-1] + 1 + FRINGE)
        opaque = height
        while opaque > top and min(alpha[(opaque - 1) * width + start : (opaque - 1) * width + end]) == 255:
            opaque -= 1
        if height - opaque >= SMALLEST_SOLID + FRINGE:
            add_band(solid, [left / width, right / width, 0, 1 - (opaque + FRINGE) / height])
            bottom = opaque + FRINGE
        add_band(shown, [left / width, right / width, 1 - bottom / height, 1 - top / height])
    return [[[(x0, y0), (x1, y0), (x1, y1), (x0, y1)] for x0, x1, y0, y1 in spans] for spans in (shown, solid)]


def add_band(rectangles, span):
    """Adds a band's rectangle, left, right, bottom and top, joined to the last if they meet and match."""
    if rectangles and rectangles[-1][2:] == span[2:] and rectangles[-1][1] == span[0]:
        rectangles[-1][1] = span[1]
    else:
        rectangles.append(span)


def pieces_of(alpha, width, height):
    """A convex outline round each separate piece of the picture, in its own 0 to 1, if it has few."""
    if not SMALLEST_PIECED <= width * height <= LARGEST_PIECED:
        return None
    outlines, seen = [], bytearray(width * height)
    for start in range(width * height):
        if alpha[start] and not seen[start]:
            outlines.append(outline_of(piece_rows(alpha, width, height, start, seen)))
            if len(outlines) > MOST_PIECES * 4:
                return None
    outlines = merged(outlines)
    if len(outlines) > MOST_PIECES:
        return None
    box = [(0, 0), (width, 0), (width, height), (0, height)]
    return [[(x / width, 1 - y / height) for x, y in reversed(clipped(outline, box))] for outline in outlines]


def piece_rows(alpha, width, height, start, seen):
    """The leftmost and rightmost pixel of each row of the piece that holds this pixel, which it marks seen."""
    rows, stack = {}, [start]
    seen[start] = 1
    while stack:
        pixel = stack.pop()
        x, y = pixel % width, pixel // width
        row = rows.setdefault(y, [x, x])
        row[0], row[1] = min(row[0], x), max(row[1], x)
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            if 0 <= x + dx < width and 0 <= y + dy < height:
                other = pixel + dx + dy * width
                if alpha[other] and not seen[other]:
                    seen[other] = 1
                    stack.append(other)
    return rows


def outline_of(rows):
    """The convex outline of the rows' pixels and the fringe round them, in raster pixels, top row first."""
    points = [
        (x, y)
        for row, (left, right) in rows.items()
        for x in (left - FRINGE, right + 1 + FRINGE)
        for y in (row - FRINGE, row + 1 + FRINGE)
    ]
    return fewer_corners(hull(points))


def hull(points):
    """The convex hull, with the corners turning one way round."""
    points = sorted(set(points))
    if len(points) < 3:
        return points

    def half(ordered):
        kept = []
        for point in ordered:
            while len(kept) >= 2 and cross(kept[-2], kept[-1], point) <= 0:
                kept.pop()
            kept.append(point)
        return kept[:-1]

    return half(points) + half(reversed(points))


def cross(o, a, b):
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])


def fewer_corners(outline):
    """The outline with corners taken away while that adds little area, and always down to MOST_CORNERS: two corners
    become one where the sides either side of them meet when drawn on."""
    outline, spare = list(outline), area_of(outline) * CORNER_SLACK
    while len(outline) > 3:
        added, at, meeting = min(joins(outline), default=(math.inf, 0, None))
        if meeting is None or (added > spare and len(outline) <= MOST_CORNERS):
            break
        spare -= added
        if at == len(outline) - 1:
            outline[at:] = [meeting]
            del outline[0]
        else:
            outline[at : at + 2] = [meeting]
    return outline


def joins(outline):
    """For each two corners that can become one: the area that adds, the first of them, and where the one would be."""
    count = len(outline)
    for k in range(count):
        a, b, c, d = (outline[(k + i) % count] for i in (-1, 0, 1, 2))
        along, onward = (b[0] - a[0], b[1] - a[1]), (d[0] - c[0], d[1] - c[1])
        turn = along[0] * onward[1] - along[1] * onward[0]
        if turn <= 1e-9:
            continue
        reach = ((c[0] - b[0]) * onward[1] - (c[1] - b[1]) * onward[0]) / turn
        meeting = (b[0] + along[0] * reach, b[1] + along[1] * reach)
        yield abs(cross(b, meeting, c)) / 2, k, meeting


def merged(outlines):
    """The outlines, with any two that overlap replaced by one round both, so that no pixel is drawn twice."""
    outlines = list(outlines)
    joined = True
    while joined:
        joined = False
        for i in range(len(outlines)):
            for j in range(i + 1, len(outlines)):
                if overlap(outlines[i], outlines[j]):
                    outlines[i] = fewer_corners(hull(outlines[i] + outlines.pop(j)))
                    joined = True
                    break
            if joined:
                break
    return outlines


def overlap(one, other):
    """Whether two convex outlines share any area: no side of either parts them."""
    for outline in (one, other):
        for a, b in zip(outline, outline[1:] + outline[:1]):
            normal = (a[1] - b[1], b[0] - a[0])
            ones = [p[0] * normal[0] + p[1] * normal[1] for p in one]
            others = [p[0] * normal[0] + p[1] * normal[1] for p in other]
            if max(ones) <= min(others) or max(others) <= min(ones):
                return False
    return True


def clipped(outline, box):
    """The part of a convex outline within a convex box whose corners turn the same way."""
    for a, b in zip(box, box[1:] + box[:1]):
        inside = [cross(a, b, p) >= 0 for p in outline]
        kept = []
        for k, point in enumerate(outline):
            following = outline[(k + 1) % len(outline)]
            if inside[k]:
                kept.append(point)
            if inside[k] != inside[(k + 1) % len(outline)]:
                here, there = cross(a, b, point), cross(a, b, following)
                share = here / (here - there)
                kept.append((point[0] + (following[0] - point[0]) * share, point[1] + (following[1] - point[1]) * share))
        outline = kept
    return outline


def area_of(outline):
    return abs(sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(outline, outline[1:] + outline[:1]))) / 2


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
                entry.update(coverage_of(cached, entry))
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
