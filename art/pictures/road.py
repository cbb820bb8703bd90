"""The ministry's road atlas: the floor, its border and the walls below it, laid out on the columns and rows that the road
mesher gives its rings.

The canvas is 512 square, so a texture coordinate is canvas units / 512, with V 0 on the top row. Columns, by U:

    0     .03125  .09375            .34375  .40625  .4375        1
    | wall | border |      floor       | border | wall |  spare   |
    base   foot     edge               edge     foot   base

Rows, by V: 0 to .066 the face of a road's start below its top 2 m, .066 to .122 that broken top edge, .122 to .452 one
floor tile (the rings run .122, .286, .452 and back, so each half is drawn to be mirrored at both ends). Below .5 and right
of .5 the picture is white, for props that keep their vertex colours.
"""
import random

from kit import *

SIZE = 512
WALL_MINUS, BORDER_MINUS, FLOOR, BORDER_PLUS, WALL_PLUS, SPARE = 0, 16, 48, 176, 208, 224
LANE = (BORDER_PLUS - FLOOR) / 3
CAP, EDGE, TILE, MIDDLE, TILE_END = 0, .066 * SIZE, .122 * SIZE, .286 * SIZE, .452 * SIZE
# Beyond both ends of the tile the picture goes on as the mesh does, mirrored, so that neither the filtering nor the
# smaller mipmap levels bring other colours into the floor where the rings meet.
BLEED = 10
# The clipped quarters of a half tile overlap by this much, so that no seam of their smoothed edges shows.
OVER = .5

MARBLE, VEIN, SLATE_MARBLE = '#F4ECDD', '#C9BBA6', '#7E93B5'
CARPET, CARPET_DARK, TRIM = '#D23A36', '#A52A35', '#F2B21B'
GREEN_MARBLE, STONE, JOINT = '#2F7A62', '#E6D6B8', '#B7A184'


def veins(x, y, width, height, count, colour, seed, opacity=.55):
    """Marble veins: thin tapering strokes that wander across the area."""
    rng = random.Random(seed)
    strokes = ''
    for _ in range(count):
        sx, sy = x + rng.uniform(0, width), y + rng.uniform(0, height)
        points = [(sx, sy)]
        for _ in range(3):
            sx += rng.uniform(-.5, .5) * width * .6
            sy += rng.uniform(.2, .6) * height * .5
            points.append((sx, sy))
        (ax, ay), (bx, by), (cx, cy), (dx, dy) = points
        strokes += f'M{ax:.1f} {ay:.1f}C{bx:.1f} {by:.1f} {cx:.1f} {cy:.1f} {dx:.1f} {dy:.1f}'
    return clip(box(x, y, width, height), brush(strokes, 1.1, colour, opacity))


def mirrored(centre, *parts):
    """The parts reflected across the row V = centre."""
    return f'<g transform="matrix(1 0 0 -1 0 {2 * centre:.3f})">{"".join(parts)}</g>'


def slabs(left, top, width, rows, columns, seed, length):
    """The upper half of a half tile of the side lanes' chequer. A half tile holds a half slab, three slabs and a half
    slab, so that it is the same read either way along the road, and two halves, or a half and its mirror, meet in
    whole slabs with no joint where the rings meet."""
    out = ''
    step_x, step_y = width / columns, length / rows
    for row in range(rows // 2 + 1):
        y = top + (row - .5) * step_y
        for column in range(columns):
            x = left + column * step_x
            colour = (MARBLE, SLATE_MARBLE)[(row + column) % 2]
            out += flat(box(x + .4, y + .4, step_x - .8, step_y - .8), colour)
            # Lit from the left, and shaded alike at both ends, which a mirror swaps.
            out += flat(box(x + .4, y + .4, 1.2, step_y - .8), light(colour), .7)
            out += flat(box(x + step_x - 1.6, y + .4, 1.2, step_y - .8), dark(colour), .35)
            out += ''.join(flat(box(x + .4, end, step_x - .8, 1), dark(colour), .25) for end in (y + .4, y + step_y - 1.4))
            if row:  # the slab across the half's end stays plain, as the rows beyond its end may not match
                out += veins(x + 1, y + 1, step_x - 2, step_y - 2, 2, dark(colour), seed + row * 31 + column, .3)
    return flat(box(left, top - OVER, width, length / 2 + 2 * OVER), JOINT) + out


def carpet(left, top, width, length):
    """The upper half of a half tile of the red runner on the centre lane: gold borders and a lozenge a quarter of the
    way along, so that the half holds two, 3 m apart, and stays plain for 0.3 m about its ends."""
    y0, height = top - OVER, length / 2 + 2 * OVER
    out = flat(box(left, y0, width, height), CARPET)
    # Ribs of pile along the runner, so that it reads as cloth and not as paint.
    out += ''.join(flat(box(left + x, y0, .5, height), CARPET_DARK, .22) for x in (9.5 + 1.6 * i for i in range(int((width - 18.5) / 1.6) + 1)))
    out += flat(box(left + 2.6, y0, 3.4, height), TRIM) + flat(box(left + width - 6, y0, 3.4, height), TRIM)
    out += flat(box(left + 2.6, y0, .8, height), light(TRIM)) + flat(box(left + width - 6, y0, .8, height), light(TRIM))
    out += flat(box(left + 7.3, y0, 1.2, height), CARPET_DARK) + flat(box(left + width - 8.5, y0, 1.2, height), CARPET_DARK)
    mid, cy = left + width / 2, top + length / 4
    ry, rx = length / 4 - 4, width / 2 - 7
    out += flat(poly([(mid, cy - ry), (mid + rx, cy), (mid, cy + ry), (mid - rx, cy)]), CARPET_DARK)
    out += line(poly([(mid, cy - ry + 4), (mid + rx - 5, cy), (mid, cy + ry - 4), (mid - rx + 5, cy)]), 1.6, TRIM)
    out += flat(poly([(mid, cy - 5), (mid + 4, cy), (mid, cy + 5), (mid - 4, cy)]), TRIM)
    return clip(box(left, y0, width, height), out)


def floor_quarter(top, length):
    """The floor over the upper half of the half tile that starts at `top`."""
    y0, span = top - OVER, length / 2 + 2 * OVER
    out = slabs(FLOOR, top, LANE, 4, 2, 1, length) + slabs(FLOOR + 2 * LANE, top, LANE, 4, 2, 3, length)
    centre = flat(box(FLOOR + LANE, y0, LANE, span), MARBLE) + veins(FLOOR + LANE, y0, LANE, length / 2, 3, VEIN, 9, .4)
    out += centre + carpet(FLOOR + LANE + 2.5, top, LANE - 5, length)
    # A frieze of green marble along both edges, with a brass line on its inner side.
    for x, inner in ((FLOOR, FLOOR + 5), (BORDER_PLUS - 5, BORDER_PLUS - 5.6)):
        out += flat(box(x, y0, 5, span), GREEN_MARBLE) + veins(x, y0, 5, length / 2, 2, '#7FC2A8', 12, .6)
        out += flat(box(inner, y0, .6, span), TRIM)
    # Brass strips between the lanes.
    return out + ''.join(flat(box(FLOOR + LANE * i - .6, y0, 1.2, span), TRIM) for i in (1, 2))


def border_quarter(foot, edge, top, length):
    """The half metre between the floor's edge and the wall: a brass lip, then a skirting of dark green marble with a
    moulding a quarter and three quarters of the way along the half tile."""
    y0, span = top - OVER, length / 2 + 2 * OVER
    sign = 1 if edge > foot else -1
    left, width = min(foot, edge), abs(edge - foot)
    out = flat(box(left, y0, width, span), GREEN_MARBLE)
    out += veins(left, y0, width, length / 2, 3, '#7FC2A8', 20 + foot, .5)
    lip = edge - sign * 7
    out += flat(box(min(lip, edge), y0, 7, span), TRIM)
    out += flat(box(min(lip, edge) + (0 if sign > 0 else 5.5), y0, 1.5, span), light(TRIM))
    out += flat(box(min(foot, foot + sign * 3), y0, 3, span), dark(GREEN_MARBLE))
    y = top + length / 4
    out += flat(box(left + (3 if sign > 0 else 7), y - 1.2, width - 10, 2.4), dark(GREEN_MARBLE), .8)
    return out


def wall_quarter(base, foot, top, length):
    """The wall that sinks from under the border into the fog: stone courses, a pilaster in the middle of the half
    tile, darker below."""
    y0, span = top - OVER, length / 2 + 2 * OVER
    left, width = min(base, foot), abs(foot - base)
    deep = linear(mix(STONE, '#5B5F84', .55), STONE, across=True) if foot > base else linear(STONE, mix(STONE, '#5B5F84', .55), across=True)
    out = flat(box(left, y0, width, span), deep)
    # Courses run along the road, so across V they are lines of constant U.
    out += ''.join(flat(box(left + width * share, y0, .6, span), JOINT, .7) for share in (.25, .5, .75))
    middle = top + length / 2
    out += flat(box(left, middle - 5, width, 10), mix(STONE, WHITE, .35)) + flat(box(left, middle - 5, width, 1.5), JOINT, .8)
    cornice = foot - (3 if foot > base else 0)
    return out + flat(box(cornice, y0, 3, span), TRIM)


def half_tile(top, length):
    """One half tile of all the road's columns, 6 m over `length` from V = top, the same read either way along the road."""
    quarter = (wall_quarter(WALL_MINUS, BORDER_MINUS, top, length) + border_quarter(BORDER_MINUS, FLOOR, top, length) + floor_quarter(top, length) +
               border_quarter(WALL_PLUS, BORDER_PLUS, top, length) + wall_quarter(SPARE, WALL_PLUS, top, length))
    quarter = clip(box(0, top - OVER / 2, SPARE, length / 2 + OVER), quarter)
    return quarter + mirrored(top + length / 2, quarter)


def start_face():
    """The face at the start of a road after a gap: rows 0 to .066 run from the bottom up to 2 m below the top, and .066
    to .122 from there to the broken floor's edge."""
    deep = linear(mix(STONE, '#5B5F84', .55), STONE)
    out = flat(box(0, CAP, SPARE, EDGE), deep)
    rows = [CAP + EDGE * share for share in (.3, .55, .75, .9)]
    out += ''.join(flat(box(0, y, SPARE, .8), JOINT, .8) for y in rows)
    rng = random.Random(4)
    for low, high in zip([CAP] + rows, rows + [EDGE]):
        x = rng.uniform(-20, 0)
        while x < SPARE:
            out += flat(box(x, low, .8, high - low), JOINT, .6)
            x += rng.uniform(14, 26)
    # The broken edge: rubble and brick under a lip of marble and carpet.
    out += flat(box(0, EDGE, SPARE, TILE - EDGE), '#C98B64')
    for i in range(70):
        bx, by = rng.uniform(0, SPARE), rng.uniform(EDGE, TILE - 10)
        out += flat(box(bx, by, rng.uniform(5, 10), rng.uniform(2.5, 4), .8), rng.choice(['#B5734F', '#D9A07A', '#A8654A']))
    out += flat(box(0, TILE - 8, SPARE, 8), MARBLE) + flat(box(0, TILE - 2, SPARE, 2), VEIN)
    out += flat(box(FLOOR + LANE + 2.5, TILE - 8, LANE - 5, 8), CARPET)
    cracks = 'M12 60L20 48L16 40M70 61L64 50L74 44L70 36M130 60L138 46M190 61L182 52L188 42'
    return out + line(cracks, 1.2, '#6B4036', .8)


def atlas():
    body = flat(box(0, 0, SIZE, SIZE), WHITE)
    # What the road never reaches takes the wall's colours, so that blurred levels bleed nothing strange.
    body += flat(box(SPARE, 0, SIZE - SPARE, SIZE / 2), STONE) + flat(box(0, TILE_END, SIZE / 2, SIZE / 2 - TILE_END), STONE)
    body += start_face()
    # The two halves are not quite as long as each other in V.
    first, second = MIDDLE - TILE, TILE_END - MIDDLE
    body += half_tile(TILE, first) + half_tile(MIDDLE, second)
    body += clip(box(0, TILE - BLEED, SPARE, BLEED), half_tile(TILE - first, first))
    body += clip(box(0, TILE_END, SPARE, BLEED), half_tile(TILE_END, second))
    body += flat(box(SIZE / 2, SIZE / 2, SIZE / 2, SIZE / 2), WHITE)
    return body


def draw():
    picture('road/ministry', SIZE, SIZE, 'The ministry run\'s road and props atlas: floor, borders and walls on the road\'s '
            'texture columns and rows; white below and right of the middle. See the module\'s notes.', atlas())
