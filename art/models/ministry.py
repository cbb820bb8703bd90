"""What the ministry run's models share: its colours and a few shapes of furniture.

The run is in metres. The road is 12 wide, with lanes at X = -4, 0 and +4, and runs towards +Z, away from the camera.
"""

import numpy as np

from kit import Mesh, Node, box, card, farthest, lathe, lighter, merge, polygons, rectangle, slab, tube
from palette import INK, WHITE, mix, rgba

MARBLE = "#F4ECDD"
SLATE = "#7E93B5"
GREEN_MARBLE = "#2F7A62"
BRASS = "#F2B21B"
CARPET = "#D23A36"
CARPET_DARK = "#A52A35"
WOOD = "#B9763A"
DARK_WOOD = "#7A4A2E"
CARDBOARD = "#D9A45B"
CARDBOARD_DARK = "#B07A3A"
FORM = "#FFFBF0"
STONE = "#E6D6B8"
LOCKER_COLOURS = ("#4FA3A5", "#6F86A8", "#8A9B6E", "#E0A030")
METAL = "#B8C2D4"
HAZARD = "#FFD23F"
RED = "#E0473A"
BLUE = "#3D8BE0"
GREEN = "#5DB04A"
FOLDER_COLOURS = ("#E0473A", "#3D8BE0", "#F2B21B", "#5DB04A", "#9658DC")


def block(x0, y0, z0, x1, y1, z1, colour, bevel=0):
    """A box from two corners."""
    return box(x1 - x0, y1 - y0, z1 - z0, colour, bevel).move((x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2)


def turned_round(nodes):
    """The nodes half a turn about Y: for models built facing -Z, as the farm's are, that must face +Z."""
    return [
        Node(n.name,
             n.mesh.turn(y=180) if n.mesh else None, n.material, (-n.pivot[0], n.pivot[1], -n.pivot[2]), n.turn,
             tuple(turned_round(n.children))) for n in nodes
    ]


def sheet_of_paper(width, height, colour=FORM, lines=3, z=0):
    """A form seen from -Z: the sheet, a few ink lines and a red stamp, both sides drawn."""
    face = card(rectangle(-width / 2, -height / 2, width / 2, height / 2), colour, z)
    ink = merge(
        card(rectangle(-width * 0.36, y, width * (0.36 - 0.2 * (i % 2)), y + height * 0.04), "#8C8CA8", z - 0.004)
        for i, y in enumerate(np.linspace(height * 0.25, -height * 0.2, lines)))
    stamp = card(rectangle(width * 0.05, -height * 0.42, width * 0.4, -height * 0.27), RED, z - 0.005)
    # Far away the ink lines are under a pixel thick.
    front = face + stamp if lighter() else face + ink + stamp
    return front + front.turn(y=180)


def drawer_front(width, height, colour, z, handle=BRASS):
    """A raised drawer's face at depth z, seen from -Z: a panel, a handle and a label, boxes whose edges an outline
    inks. Drawers beside the road are flat, as `cabinet(..., flat_drawers=True)` draws them."""
    inner = (-width / 2 + 0.03, -height / 2 + 0.03, width / 2 - 0.03, height / 2 - 0.03)
    panel = block(inner[0], inner[1], z - 0.03, inner[2], inner[3], z, colour)
    pull = block(-width * 0.18, -0.035, z - 0.08, width * 0.18, 0.035, z - 0.03, handle)
    label = card(rectangle(-width * 0.15, height * 0.12, width * 0.15, height * 0.3), FORM, z - 0.032)
    if lighter():
        # A raised drawer's cabinet stands in a lane, seen face on, where the handle is still a dash of brass across
        # the drawer: a card of two triangles keeps it where the box of twelve was.
        return panel + card(rectangle(-width * 0.18, -0.035, width * 0.18, 0.035), handle, z - 0.08) + label
    return panel + pull + label


def cabinet(width, height, depth, colour, rows=3, columns=1, both_sides=False, flat_drawers=False, bevel=0.04):
    """A filing cabinet standing on Y = 0, centred, with its drawers towards -Z (and +Z too when both sides show)."""
    body = block(-width / 2, 0.05, -depth / 2, width / 2, height, depth / 2, colour, bevel)
    plinth = block(-width / 2 + 0.05, 0, -depth / 2 + 0.05, width / 2 - 0.05, 0.1, depth / 2 - 0.05, INK)
    cell_w, cell_h = (width - 0.1) / columns, (height - 0.2) / rows
    if flat_drawers:
        return body + plinth + flat_drawer_fronts(width, depth, colour, rows, columns, cell_w, cell_h)
    drawers = []
    for row in range(rows):
        for column in range(columns):
            x = -width / 2 + 0.05 + cell_w * (column + 0.5)
            y = 0.15 + cell_h * (row + 0.5)
            drawers.append(drawer_front(cell_w, cell_h, mix_light(colour), -depth / 2).move(x, y))
    front = merge(drawers)
    shape = body + plinth + front
    return shape + front.turn(y=180) if both_sides else shape


def flat_drawer_fronts(width, depth, colour, rows, columns, cell_w, cell_h):
    """The flat drawers of a cabinet beside the road, cards on its front: one of the drawers' colour over them all, the
    gaps between them as bands of the body's colour just before it (a card for each drawer took twice the triangles for
    the same picture), and on each drawer a label and a handle, a bar's front and top: the camera looks down on them
    all, and the bar's ends are under a pixel. A lighter copy leaves out the handles, lines under a pixel thick seen at
    a slant. The farthest copy leaves out the labels too, and gives the drawers' card their share of the labels' colour:
    along a wall beside the road, 62 m or more away, a label is under a pixel across and the rows of them a haze."""
    z = -depth / 2
    left, bottom = -width / 2 + 0.05, 0.15
    right, top = left + cell_w * columns, bottom + cell_h * rows
    drawers = mix(mix_light(colour), FORM, 0.3 * 0.18) if farthest() else mix_light(colour)
    parts = [card(rectangle(left + 0.03, bottom + 0.03, right - 0.03, top - 0.03), drawers, z - 0.03)]
    parts += [card(rectangle(left + cell_w * k - 0.03, bottom + 0.03, left + cell_w * k + 0.03, top - 0.03), colour,
                   z - 0.035) for k in range(1, columns)]
    parts += [card(rectangle(left + 0.03, bottom + cell_h * k - 0.03, right - 0.03, bottom + cell_h * k + 0.03), colour,
                   z - 0.035) for k in range(1, rows)]
    for row in range(rows):
        for column in range(columns):
            x, y = left + cell_w * (column + 0.5), bottom + cell_h * (row + 0.5)
            label = rectangle(x - cell_w * 0.15, y + cell_h * 0.12, x + cell_w * 0.15, y + cell_h * 0.3)
            if not farthest():
                parts.append(card(label, FORM, z - 0.032))
            if not lighter():
                x0, x1 = x - cell_w * 0.18, x + cell_w * 0.18
                parts.append(card(rectangle(x0, y - 0.035, x1, y + 0.035), BRASS, z - 0.08))
                upper, front, back = y + 0.035, z - 0.08, z - 0.03
                bar_top = [(x0, upper, front), (x0, upper, back), (x1, upper, back), (x1, upper, front)]
                parts.append(polygons([(bar_top, BRASS)]))
    return merge(parts)


def mix_light(colour, share=0.25):
    return mix(colour, WHITE, share)


def hazard_bar(length, height, depth, stripes=None):
    """A bar along X, striped yellow and ink at 45 degrees, centred."""
    count = stripes or max(2, int(length / 0.5))
    step = length / count
    parts = []
    for i in range(count):
        colour = HAZARD if i % 2 == 0 else INK
        x = -length / 2 + step * i
        parts.append(
            slab([(x, -height / 2), (x + step, -height / 2), (x + step + height * 0.6, height / 2),
                  (x + height * 0.6, height / 2)], depth, colour))
    bar = merge(parts)
    # The slanted stripes overhang the ends: trim them with caps.
    return bar.warp(lambda p: (min(max(p[0], -length / 2), length / 2), p[1], p[2]))


def post(height, radius, colour, foot=INK):
    return lathe([(radius * 1.6, 0), (radius * 1.6, 0.06), (radius, 0.1), (radius, height - 0.05), (radius * 1.2, height)],
                 [foot, foot, colour, colour], 8)


def stack_of_paper(width, height, depth, seed=0, colour=FORM, joined_far=False):
    """A tidy but uneven pile of sheets, with a few coloured folders in it, standing on Y = 0. With `joined_far`, a
    lighter copy joins each run of sheets of one colour into one block at their mean place and turn: their uneven
    edges are some 0.05 apart, under a pixel where the copy is drawn, and every folder keeps its colour."""
    rng = np.random.default_rng(seed)
    layers, y = [], 0
    while y < height:
        layer = rng.uniform(0.08, 0.16)
        tint = FOLDER_COLOURS[rng.integers(len(FOLDER_COLOURS))] if rng.random() < 0.3 else colour
        dx, dz = rng.uniform(-0.05, 0.05, 2) * (width, depth)
        layers.append((y, y + layer, tint, dx, dz, rng.uniform(-6, 6)))
        y += layer
    if joined_far and lighter():
        runs = []
        for layer in layers:
            if runs and np.array_equal(rgba(runs[-1][-1][2]), rgba(layer[2])):
                runs[-1].append(layer)
            else:
                runs.append([layer])
        layers = [(run[0][0], run[-1][1], run[0][2], *np.mean([layer[3:] for layer in run], axis=0)) for run in runs]
    return merge(
        block(-width / 2 + dx, bottom, -depth / 2 + dz, width / 2 + dx, top, depth / 2 + dz, tint).turn(y=turn)
        for bottom, top, tint, dx, dz, turn in layers)


def rope(start, end, sag, radius, colour, steps=8):
    """A line that hangs between two points."""
    start, end = np.array(start, float), np.array(end, float)
    path = [start + (end - start) * t - (0, sag * 4 * t * (1 - t), 0) for t in np.linspace(0, 1, steps)]
    return tube(path, radius, colour, 4)
