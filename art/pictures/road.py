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
    return clip(box(x, y, width, height), brush(strokes, 1.3, colour, opacity))


def tiles(left, top, width, height, rows, columns, colours, seed):
    """A chequer of marble slabs with dark joints, each slab shaded from its top left."""
    out = ''
    step_x, step_y = width / columns, height / rows
    for row in range(rows):
        for column in range(columns):
            x, y = left + column * step_x, top + row * step_y
            colour = colours[(row + column) % 2]
            slab = box(x + .4, y + .4, step_x - .8, step_y - .8)
            out += flat(slab, colour) + flat(box(x + .4, y + step_y - 2.2, step_x - .8, 1.8), dark(colour), .45)
            out += flat(box(x + .4, y + .4, step_x - .8, 1.2), light(colour), .7)
            out += veins(x, y, step_x, step_y, 2, dark(colour), seed + row * 31 + column, .35)
    return flat(box(left, top, width, height), JOINT) + out


def carpet(left, top, width, height):
    """The red runner of the centre lane: gold borders and a row of lozenges, symmetric about both ends of each half."""
    out = flat(box(left, top, width, height), CARPET)
    out += flat(box(left + 3, top, 3, height), TRIM) + flat(box(left + width - 6, top, 3, height), TRIM)
    out += flat(box(left + 7.5, top, 1, height), CARPET_DARK) + flat(box(left + width - 8.5, top, 1, height), CARPET_DARK)
    mid = left + width / 2
    for half_top, half_height in ((TILE, MIDDLE - TILE), (MIDDLE, TILE_END - MIDDLE)):
        for i in range(2):
            cy = half_top + half_height * (i + .5) / 2
            ry, rx = half_height / 4 - 2, width / 2 - 6
            out += flat(poly([(mid, cy - ry), (mid + rx, cy), (mid, cy + ry), (mid - rx, cy)]), CARPET_DARK)
            out += line(poly([(mid, cy - ry + 4), (mid + rx - 5, cy), (mid, cy + ry - 4), (mid - rx + 5, cy)]), 1.4, TRIM)
            out += flat(oval(mid, cy, 3.2), TRIM)
    # A little pile, so that the carpet reads as cloth.
    pile = ''.join(f'M{left + 9 + (i * 7.3) % (width - 18):.1f} {top + i * 3.1:.1f}l1.5 1.8' for i in range(int(height / 3.1)))
    return out + line(pile, .8, '#FF7A6A', .5)


def floor():
    side_lanes = (tiles(FLOOR, TILE, LANE, MIDDLE - TILE, 4, 2, (MARBLE, SLATE_MARBLE), 1) +
                  tiles(FLOOR, MIDDLE, LANE, TILE_END - MIDDLE, 4, 2, (SLATE_MARBLE, MARBLE), 2) +
                  tiles(FLOOR + 2 * LANE, TILE, LANE, MIDDLE - TILE, 4, 2, (SLATE_MARBLE, MARBLE), 3) +
                  tiles(FLOOR + 2 * LANE, MIDDLE, LANE, TILE_END - MIDDLE, 4, 2, (MARBLE, SLATE_MARBLE), 4))
    centre = flat(box(FLOOR + LANE, TILE, LANE, TILE_END - TILE), MARBLE) + veins(FLOOR + LANE, TILE, LANE, TILE_END - TILE, 6, VEIN, 9)
    centre += carpet(FLOOR + LANE + 2.5, TILE, LANE - 5, TILE_END - TILE)
    # A frieze of green marble along both edges, with a brass line on its inner side.
    frieze = ''
    for x, inner in ((FLOOR, FLOOR + 5), (BORDER_PLUS - 5, BORDER_PLUS - 5.6)):
        frieze += flat(box(x, TILE, 5, TILE_END - TILE), GREEN_MARBLE) + veins(x, TILE, 5, TILE_END - TILE, 3, '#7FC2A8', 12, .6)
        frieze += flat(box(inner, TILE, .6, TILE_END - TILE), TRIM)
    # Brass strips between the lanes, and a joint across the floor where each half starts.
    strips = ''.join(flat(box(FLOOR + LANE * i - .6, TILE, 1.2, TILE_END - TILE), TRIM) for i in (1, 2))
    seams = ''.join(flat(box(FLOOR, y - .5, BORDER_PLUS - FLOOR, 1), JOINT, .8) for y in (TILE, MIDDLE, TILE_END))
    return side_lanes + centre + frieze + strips + seams


def border(foot, top):
    """The half metre between the floor's edge and the wall: a brass lip, then a skirting of dark green marble. The foot
    and the top are the columns of the border foot and the floor edge."""
    sign = 1 if top > foot else -1
    left, width = min(foot, top), abs(top - foot)
    out = flat(box(left, TILE, width, TILE_END - TILE), GREEN_MARBLE)
    out += veins(left, TILE, width, TILE_END - TILE, 5, '#7FC2A8', 20 + foot, .5)
    lip = top - sign * 7
    out += flat(box(min(lip, top), TILE, 7, TILE_END - TILE), TRIM)
    out += flat(box(min(lip, top) + (0 if sign > 0 else 5.5), TILE, 1.5, TILE_END - TILE), light(TRIM))
    out += flat(box(min(foot, foot + sign * 3), TILE, 3, TILE_END - TILE), dark(GREEN_MARBLE))
    # Panels: mouldings across the border every quarter of the tile, on the seams and between them.
    for y in (TILE, (TILE + MIDDLE) / 2, MIDDLE, (MIDDLE + TILE_END) / 2, TILE_END):
        out += flat(box(left + (3 if sign > 0 else 7), y - 1.2, width - 10, 2.4), dark(GREEN_MARBLE), .8)
    return out


def wall(base, foot):
    """The wall that sinks from under the border into the fog: stone courses, a pilaster on each seam, darker below."""
    left, width = min(base, foot), abs(foot - base)
    deep = linear(mix(STONE, '#5B5F84', .55), STONE, across=True) if foot > base else linear(STONE, mix(STONE, '#5B5F84', .55), across=True)
    out = flat(box(left, TILE, width, TILE_END - TILE), deep)
    # Courses run along the road, so across V they are lines of constant U.
    out += ''.join(flat(box(left + width * share, TILE, .6, TILE_END - TILE), JOINT, .7) for share in (.25, .5, .75))
    for y in (TILE, MIDDLE, TILE_END):
        out += flat(box(left, y - 5, width, 10), mix(STONE, WHITE, .35)) + flat(box(left, y + 3.5, width, 1.5), JOINT, .8)
        out += flat(box(left, y - 5, width, 1.5), JOINT, .8)
    cornice = foot - (3 if foot > base else 0)
    return out + flat(box(cornice, TILE, 3, TILE_END - TILE), TRIM)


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
    body += wall(WALL_MINUS, BORDER_MINUS) + border(BORDER_MINUS, FLOOR) + floor()
    body += border(WALL_PLUS, BORDER_PLUS) + wall(SPARE, WALL_PLUS)
    body += flat(box(SIZE / 2, SIZE / 2, SIZE / 2, SIZE / 2), WHITE)
    return body


def draw():
    picture('road/ministry', SIZE, SIZE, 'The ministry run\'s road and props atlas: floor, borders and walls on the road\'s '
            'texture columns and rows; white below and right of the middle. See the module\'s notes.', atlas())
