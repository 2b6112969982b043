"""What a picture's raster tells of how to draw it cheaply in software GL: whether it is opaque, whether it changes
evenly between a few colours and can be shaded, and the convex outlines outside which it is clear. The fields it gives
are those of the picture index that pictures.py describes."""

import math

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


def coverage_of(rgba, entry):
    """What a picture's straight RGBA, top row first, tells of where it shows and how, as its entry's fields that
    apply."""
    width, height = entry["raster"]
    alpha = rgba[3::4]
    if min(alpha) == 255:
        shades = banded_of(rgba, width, height) if worth_shading(entry) else None
        return {"opaque": True, **({"banded": shades} if shades else {})}
    if not worth_shading(entry):
        return {}
    if shades := banded_of(rgba, width, height):
        return {"banded": shades}
    if shades := radial_of(rgba, width, height):
        return {"radial": shades}
    return shown_of(alpha, entry)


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
