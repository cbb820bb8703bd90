"""The decor of the ministry run: walls, counters, furniture and arches, one model for each decor template of the first level.

A decor item beside the road faces it: its front is the plane Z = 0, its body reaches back towards -Z, and it turns its +Z
to the road. Its origin is the middle of its front's foot. Items on the road's axis (arches, the exit, the bridge, ropes of
paper) face +Z too, towards the coming runner, stand on the road at their origin and span it, 12 wide, with room to spare.
Nothing here can be hit, so nothing has an outline.
"""

import numpy as np

from kit import (Mesh, Node, arc, ball, card, face_normals, farthest, glow, lathe, lighter, merge, model, oval,
                 polygons, rectangle, rounded, skin, slab, star, tube, unit)
from ministry import (BLUE, BRASS, CARDBOARD, CARPET, CARPET_DARK, DARK_WOOD, FOLDER_COLOURS, FORM, GREEN, GREEN_MARBLE, HAZARD,
                      LOCKER_COLOURS, MARBLE, METAL, RED, SLATE, STONE, WOOD, block, cabinet, post, rope, sheet_of_paper,
                      stack_of_paper)
from palette import INK, WHITE, mix, rgba

FOLDER = "ministry"
PLASTER = "#EADFC8"
PLASTER_DARK = "#CBB99A"
WAINSCOT = "#2F7A62"
GLASS = "#9FD8F0"


def decor(name, mesh, from_behind=False, flat=None):
    """A node of decor beside the road, built facing -Z and turned round, without the faces that no view from the
    road meets: those turned straight back, within a metre of its front (the road and the camera stay further off),
    and those that lie on a face of another of its solids. `from_behind` keeps the backs for what may be seen from
    its far side. Bottoms stay: the run's scene raises a facade over the end of the start, where they are seen.

    `flat` draws its flat triangles, one normal at all three corners, in `toon_flat`, which lights each whole at its
    corners: "all" for a model of flat triangles only, "apart" for one whose rounded triangles, in every copy, are
    many enough to be joined on their own, as a node `<name>Round` in plain `toon`. A model whose copies would split
    otherwise stays whole in `toon`, since a copy takes the place of the node of its name, in the full model's look."""
    mesh = (against_faces_dropped(mesh) if from_behind else seen_from_road(mesh)).turn(y=180)
    if flat is None:
        return [Node(name, mesh, "toon")]
    alike = np.all(np.abs(mesh.normals - mesh.normals[:, :1]) < 1e-6, axis=(1, 2))
    if flat == "all":
        assert alike.all(), f"{name} has rounded triangles"
        return [Node(name, mesh, "toon_flat")]
    assert flat == "apart" and alike.any() and not alike.all(), f"{name} has no flat and rounded triangles to part"
    return [Node(name, Mesh(mesh.points[alike], mesh.normals[alike], mesh.colours[alike]), "toon_flat"),
            Node(name + "Round", Mesh(mesh.points[~alike], mesh.normals[~alike], mesh.colours[~alike]), "toon")]


def seen_from_road(mesh):
    normals = unit(face_normals(mesh.points))
    back = (normals[:, 2] > 0.999) & (mesh.points[..., 2].min(axis=1) > -1)
    kept = ~(back | against_a_face(mesh.points, normals) | between_solids(mesh.points, normals))
    return Mesh(mesh.points[kept], mesh.normals[kept], mesh.colours[kept])


def against_faces_dropped(mesh):
    normals = unit(face_normals(mesh.points))
    kept = ~(against_a_face(mesh.points, normals) | between_solids(mesh.points, normals))
    return Mesh(mesh.points[kept], mesh.normals[kept], mesh.colours[kept])


def between_solids(points, normals):
    """Which faces, turned any way, meet a face of another solid of the mesh on the same corners turned the other way, as
    where the stones of an arch's ring meet: each is inside the other's solid. A triangle or a quad (two triangles on
    one plane sharing an edge, whichever their diagonal) is matched whole. A card drawn on both sides has such faces
    too, but none of its edges is shared with a face on another plane, and it is left alone."""
    corners = [tuple(map(tuple, triangle)) for triangle in points.round(4)]
    edges = {}
    for i, triangle in enumerate(corners):
        for k in range(3):
            edges.setdefault(frozenset((triangle[k], triangle[(k + 1) % 3])), []).append(i)
    on_plane = lambda i, j: abs(float(np.dot(normals[i], normals[j]))) > 0.999
    solid = np.array([any(not on_plane(i, j) for k in range(3)
                          for j in edges[frozenset((triangle[k], triangle[(k + 1) % 3]))] if j != i)
                      for i, triangle in enumerate(corners)], bool)
    shapes = {}
    for i, triangle in enumerate(corners):
        shapes.setdefault(frozenset(triangle), []).append((i,))
        for k in range(3):
            for j in edges[frozenset((triangle[k], triangle[(k + 1) % 3]))]:
                if j > i and float(np.dot(normals[i], normals[j])) > 0.999:
                    shapes.setdefault(frozenset(triangle) | frozenset(corners[j]), []).append((i, j))
    hidden = np.zeros(len(points), bool)
    for faces in shapes.values():
        for face in faces:
            if not all(solid[i] for i in face):
                continue
            if any(float(np.dot(normals[face[0]], normals[other[0]])) < -0.999 and all(solid[i] for i in other)
                   for other in faces):
                hidden[list(face)] = True
    return hidden


def against_a_face(points, normals):
    """Which faces turned along X or Y lie on a rectangle of the mesh that faces the other way, as where two bays of a
    row meet or a band sits on another: each is inside the other's solid. (Along Z a card drawn on both sides has two
    such faces, so it is left alone.)"""
    hidden = np.zeros(len(points), bool)
    for axis in (0, 1):
        across = [k for k in range(3) if k != axis]
        low, high = points[..., across].min(axis=1), points[..., across].max(axis=1)
        flat = np.abs(points[..., axis].max(axis=1) - points[..., axis].min(axis=1)) < 1e-6
        level = points[:, 0, axis].round(4)
        corners = points[..., across]
        doubled = np.abs(np.cross(corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0]))
        halves = np.abs(doubled - np.prod(high - low, axis=1)) < 1e-6
        for sign in (1, -1):
            facing, opposite = flat & (normals[:, axis] * sign > 0.999), flat & (normals[:, axis] * sign < -0.999)
            rectangles = {}
            for i in np.where(opposite & halves)[0]:
                key = (level[i], *low[i].round(4), *high[i].round(4))
                rectangles[key] = rectangles.get(key, 0) + 1
            # A rectangle is whole where both its halves are there.
            whole = np.array([key for key, count in rectangles.items() if count >= 2]).reshape(-1, 5)
            for i in np.where(facing)[0]:
                on = whole[np.abs(whole[:, 0] - level[i]) < 1e-4]
                hidden[i] = bool(np.any(np.all(on[:, 1:3] <= low[i] + 1e-4, axis=1) &
                                        np.all(on[:, 3:5] >= high[i] - 1e-4, axis=1)))
    return hidden


def front(mesh):
    """A mesh built facing -Z, as the kit's cards do, turned to face +Z: the kit's shapes face -Z, decor faces +Z."""
    return mesh.turn(y=180)


# Everything below is built with its front towards -Z, on Z = 0, its body towards +Z; `decor` turns it round.


def wall(length, height, depth=1.0, colour=PLASTER, wainscot=WAINSCOT):
    body = block(-length / 2, 0, 0, length / 2, height, depth, colour)
    skirt = block(-length / 2, 0, -0.06, length / 2, min(1.6, height * 0.3), 0.02, wainscot)
    rail = block(-length / 2, min(1.6, height * 0.3), -0.1, length / 2, min(1.6, height * 0.3) + 0.14, 0.02, BRASS)
    cornice = block(-length / 2, height - 0.5, -0.25, length / 2, height - 0.2, 0.02, mix(colour, WHITE, 0.4)) + block(
        -length / 2, height - 0.2, -0.35, length / 2, height, 0.02, mix(colour, WHITE, 0.2))
    return body + skirt + rail + cornice


def cove(length, height, colour=PLASTER):
    """The ceiling's edge over a wall: a vault's foot that leans out over the road from the wall's top, ribbed in brass,
    so that the hall reads as roofed without closing the view."""
    ribs = merge(block(x - 0.12, -0.2, -2.6, x + 0.12, 0, 0, BRASS) for x in np.arange(-length / 2, length / 2 - 0.1, 6))
    return (block(-length / 2, 0, -2.6, length / 2, 0.15, 0, mix(colour, WHITE, 0.5)) + ribs).turn(x=30).move(0, height, 0)


def pilaster(x, height, colour=MARBLE):
    shaft = block(x - 0.4, 0, -0.25, x + 0.4, height, 0.02, colour)
    base = block(x - 0.55, 0, -0.38, x + 0.55, 0.6, 0.02, mix(colour, INK, 0.1))
    capital = block(x - 0.55, height - 0.7, -0.38, x + 0.55, height - 0.4, 0.02, BRASS)
    if lighter():
        return shaft + base + capital
    flutes = merge(
        card(rectangle(x + dx - 0.04, 0.8, x + dx + 0.04, height - 0.9), mix(colour, INK, 0.12), -0.26)
        for dx in (-0.2, 0, 0.2))
    return shaft + base + capital + flutes


def window_shape(width, height, y=0, light=GLASS):
    frame = block(-width / 2 - 0.15, y - 0.15, -0.12, width / 2 + 0.15, y + height + 0.15, 0.02, "#F7EFDA")
    pane = card(
        np.vstack([
            rectangle(-width / 2, y, width / 2, y + height * 0.8)[:2],
            arc(width / 2, height * 0.2, 0, 180, 6, (0, y + height * 0.8))
        ]), light, -0.13)
    bars = card(rectangle(-0.05, y, 0.05, y + height), "#F7EFDA", -0.14) + card(
        rectangle(-width / 2, y + height * 0.45, width / 2, y + height * 0.45 + 0.1), "#F7EFDA", -0.14)
    gleam = card([(-width * 0.35, y + height * 0.2), (-width * 0.2, y + height * 0.2), (-width * 0.05, y + height * 0.7),
                  (-width * 0.2, y + height * 0.7)], WHITE, -0.135)
    sill = block(-width / 2 - 0.3, y - 0.3, -0.3, width / 2 + 0.3, y - 0.1, 0.02, STONE)
    return frame + pane + bars + gleam + sill


def door_shape(width, height, colour=DARK_WOOD):
    frame = block(-width / 2 - 0.3, 0, -0.15, width / 2 + 0.3, height + 0.4, 0.02, MARBLE)
    leaves = merge(block(x0, 0, -0.1, x1, height, 0, colour) for x0, x1 in ((-width / 2, -0.02), (0.02, width / 2)))
    panels = merge(
        card(rectangle(x - width * 0.17, y, x + width * 0.17, y + height * 0.3), mix(colour, WHITE, 0.15), -0.11)
        for x in (-width / 4, width / 4) for y in (height * 0.12, height * 0.55))
    # Far off a knob is a dot of brass a few pixels across, a card in place of a ball.
    knob = card(oval(0.1, sides=4), BRASS, -0.2) if lighter() else ball(0.1, BRASS, 6, 3)
    knobs = merge(knob.move(x, height * 0.48, -0.15) for x in (-0.2, 0.2))
    plate = card(rectangle(-0.5, height + 0.05, 0.5, height + 0.32), BRASS, -0.16)
    return frame + leaves + panels + knobs + plate


def papers(width, height, depth, seed):
    """A pile of forms on a counter or a cabinet: in a lighter copy one block of paper, whose sheets and folders, a
    tenth of a unit thick, are under a pixel and a half there."""
    if lighter():
        return block(-width / 2, 0, -depth / 2, width / 2, height, depth / 2, FORM)
    return stack_of_paper(width, height, depth, seed)


def counter_window(width, height, colour, trim=BRASS):
    """A service window: a booth's front with a glass hatch, a sill, a bell, a queue number and a lamp."""
    booth = block(-width / 2, 0, 0, width / 2, height, 1.5, colour)
    base = block(-width / 2 - 0.05, 0, -0.1, width / 2 + 0.05, 1.3, 0.02, mix(colour, INK, 0.25))
    ledge = block(-width / 2 + 0.3, 1.3, -0.6, width / 2 - 0.3, 1.45, 0.02, WOOD)
    hatch = block(-width / 2 + 0.5, 1.45, -0.08, width / 2 - 0.5, height - 1.0, 0.02, trim)
    glass = card(rectangle(-width / 2 + 0.65, 1.5, width / 2 - 0.65, height - 1.15), GLASS, -0.09)
    opening = card(np.vstack([[(-0.6, 1.46), (0.6, 1.46)], arc(0.6, 0.4, 0, 180, 6, (0, 1.46))]), "#3A3450", -0.1)
    clerk = card(oval(0.35, 0.42, 10, (0.7, 2.3)), "#E0A27E", -0.092) + card(rectangle(0.3, 1.5, 1.1, 2.0), "#8A7F62", -0.092)
    # Read through the glass at the run's distances: hair, two dots of eyes and a bored line of a mouth, which a lighter
    # copy leaves out, as they are a tenth of a unit or less.
    clerk += card(arc(0.36, 0.43, 10, 170, 6, (0.7, 2.3)), "#5A3A28", -0.094)
    if not lighter():
        clerk += (merge(card(oval(0.055, sides=6, at=(x, 2.33)), INK, -0.094) for x in (0.57, 0.83)) +
                  card(rectangle(0.6, 2.13, 0.8, 2.17), INK, -0.094))
    sign = block(-0.9, height - 0.85, -0.2, 0.9, height - 0.2, 0.02, INK) + card(
        rectangle(-0.8, height - 0.78, 0.8, height - 0.27), trim, -0.21)
    number = card(oval(0.2, sides=10, at=(0, height - 0.52)), INK, -0.22)
    # Far off the bell and the lamp are a few pixels each: fewer sides.
    far = lighter()
    bell = lathe([(0.14, 0), (0.1, 0.1), (0, 0.14)], BRASS, 5 if far else 8).move(-width / 2 + 0.7, 1.45, -0.35)
    forms = papers(0.5, 0.25, 0.35, 3).move(width / 2 - 0.8, 1.45, -0.3)
    lamp = ball((0.3, 0.2, 0.3), HAZARD, *((6, 2) if far else (8, 3))).move(0, height + 0.05, -0.3)
    return booth + base + ledge + hatch + glass + opening + clerk + sign + number + bell + forms + lamp


@model(folder=FOLDER, lighter=True)
def bloc_building_small():
    """DE_1_0: a bay of the ministry's wall, 12 long and 8 high, with two windows."""
    shape = wall(12, 8) + pilaster(-5.6, 8) + pilaster(5.6, 8) + window_shape(2.4, 3.4, 3).move(-2.8, 0, 0) + window_shape(
        2.4, 3.4, 3).move(2.8, 0, 0)
    return decor("Building", shape, flat="all")


def end_bays(half, height, colour=PLASTER):
    """A facade's wings: a lower bay 3 long beyond each end, set back 0.3 behind its front and inside the depth of a
    wall, so that in a row of facades it stays within its neighbour, and where the row ends the front steps down to the
    corridor's walls in a finished bay (a window, a coping and a marble pilaster at its outer edge) instead of a bare
    cut. Only the faces that can be seen are made."""
    parts = []
    for s in (-1, 1):
        inner, outer = s * half, s * (half + 3)
        x0, x1 = sorted((inner, outer))

        def faces(x0, x1, y0, y1, z0, colour):
            front = [(x0, y0, z0), (x0, y1, z0), (x1, y1, z0), (x1, y0, z0)]
            top = [(x0, y1, z0), (x0, y1, 0.95), (x1, y1, 0.95), (x1, y1, z0)]
            side = [(outer, y0, z0), (outer, y0, 0.95), (outer, y1, 0.95), (outer, y1, z0)]
            return polygons([(front, colour), (top, colour), (side if s > 0 else side[::-1], mix(colour, INK, 0.08))])

        parts.append(faces(x0, x1, 0, height, 0.3, colour))
        parts.append(faces(x0 - 0.1 * (s < 0), x1 + 0.1 * (s > 0), height, height + 0.35, 0.22, mix(colour, WHITE, 0.4)))
        edge = outer - s * 0.45
        parts.append(faces(*sorted((edge, outer)), 0, height, 0.2, MARBLE))
        middle = (inner + edge) / 2
        parts.append(card(rectangle(middle - 0.75, height * 0.45, middle + 0.75, height * 0.45 + 2.6), "#F7EFDA", 0.29) +
                     card(rectangle(middle - 0.6, height * 0.45 + 0.15, middle + 0.6, height * 0.45 + 2.45), GLASS, 0.28))
    return merge(parts)


@model(folder=FOLDER, lighter=True)
def bloc_building_medium():
    """DE_1_1: a bay 12 long and 12 high: a door under a round window, between pilasters."""
    shape = wall(12, 12) + pilaster(-5.6, 12) + pilaster(5.6, 12) + door_shape(2.6, 4.2) + window_shape(2.4, 2.6, 6.5)
    shape += window_shape(1.8, 3, 3).move(-3.4, 0, 0) + window_shape(1.8, 3, 3).move(3.4, 0, 0)
    shape += emblem(1.2).move(0, 10, -0.4) + end_bays(6, 8.4)
    return decor("Building", shape)


@model(folder=FOLDER, lighter=True)
def bloc_building_big():
    """DE_1_2: a bay 18 long and 18 high: two floors of windows over a colonnade."""
    shape = wall(18, 18)
    shape += merge(pilaster(x, 18) for x in (-8.6, -3, 3, 8.6))
    shape += merge(window_shape(2.2, 3.2, y).move(x, 0, 0) for x in (-5.8, 0, 5.8) for y in (3, 8.5))
    shape += block(-9, 12.5, -0.5, 9, 13, 0.02, STONE) + emblem(1.8).move(0, 15.3, -0.4) + end_bays(9, 12)
    return decor("Building", shape)


def emblem(radius):
    """The ministry's seal: a portico under a star, in a laurel ring. A lighter copy keeps the disc flat, its ring and
    portico, and leaves out the leaves; a seal of a unit across or less also its star, and turns its disc on ten sides.
    A larger one keeps both, as its star is more than a tenth of a unit across and its rim would lie a tenth within the
    round one's."""
    portico = (card(rectangle(-0.45, -0.4, 0.45, -0.3), BRASS, -0.14) +
               merge(card(rectangle(x - 0.06, -0.3, x + 0.06, 0.1), BRASS, -0.14)
                     for x in (-0.3, 0, 0.3)) + card([(-0.52, 0.1), (0.52, 0.1), (0, 0.38)], BRASS, -0.14)).scale(radius)
    star_mark = card(star(0.12 * radius, 0.05 * radius), WHITE, -0.15).move(0, radius * 0.55, 0)
    if lighter():
        large = radius >= 1
        sides = 16 if large else 10
        flat = card(oval(radius, sides=sides), BRASS) + card(oval(radius * 0.8, sides=sides), GREEN_MARBLE, -0.13)
        flat += portico
        return flat + star_mark if large else flat
    disc = lathe([(0, 0), (radius, 0), (radius, 0.12), (0, 0.12)], BRASS, 16).turn(x=-90).move(0, 0, 0)
    inner = card(oval(radius * 0.8, sides=16), GREEN_MARBLE, -0.13)
    leaves = merge(
        card(oval(0.09 * radius, 0.04 * radius, 5), GREEN).turn(
            z=a + 60).move(np.cos(np.radians(a)) * radius * 0.9,
                           np.sin(np.radians(a)) * radius * 0.9, -0.135) for a in range(110, 251, 20))
    laurel = leaves + leaves.scale(-1, 1, 1)
    return disc + inner + portico + laurel.scale(1) + star_mark


@model(folder=FOLDER, lighter=True)
def bloc_casiers():
    """DE_1_3: a wall of lockers, 12 long and 4.4 high."""
    shape = merge(
        cabinet(1.96, 4.4, 1.0, LOCKER_COLOURS[i % 4], rows=1 + (i % 3), columns=1, flat_drawers=True).move(-5 + i * 2, 0, 0.5)
        for i in range(6))
    shape += merge(carton(1.2, 0.7).move(x, 4.4, 0.5) for x in (-4, 1.5)) + papers(1, 0.5, 0.7, 3).move(4, 4.4, 0.5)
    return decor("Lockers", shape, flat="all")


def carton(width, height, colour=CARDBOARD):
    return block(-width / 2, 0, -width * 0.4, width / 2, height, width * 0.4, colour) + block(
        -0.08, height, -width * 0.41, 0.08, height + 0.01, width * 0.41, "#E8D5A0")


@model(folder=FOLDER, lighter=True)
def pipers_arch():
    """DE_1_4: an arch of pipes over the road, 16 wide and 11 high inside, with valves and gauges. The lighter copy
    turns the pipes, valves and gauges on six sides, within 0.05 of the rounder ones, and leaves out the gauges'
    needles."""
    sides = 6 if lighter() else 8
    bends = []
    for i, (radius, colour) in enumerate(((0.35, "#5FA08A"), (0.28, "#D9743A"), (0.3, "#8A9BB0"))):
        offset = (i - 1) * 0.8
        path = [(-8.5 - i * 0.6, -0.5, offset),
                (-8.5 - i * 0.6, 8, offset)] + [(np.cos(a) * (8.5 + i * 0.6), 8 + np.sin(a) * 3, offset)
                                                for a in np.linspace(np.pi, 0, 9)[1:-1]] + [(8.5 + i * 0.6, 8, offset),
                                                                                            (8.5 + i * 0.6, -0.5, offset)]
        bends.append(tube(path, radius, colour, sides))
    valves = merge(lathe([(0.35, 0), (0.35, 0.08)], RED, sides).turn(z=90).move(x, 4, 0.8) for x in (-8.5, 8.5))
    gauges = merge(card(oval(0.3, sides=6 if lighter() else 10), WHITE).move(x, 6, -0.6) for x in (-9.1, 9.1))
    if not lighter():
        needle = card(rectangle(-0.02, 0, 0.02, 0.25), INK, -0.01).turn(z=-40)
        gauges += merge(needle.move(x, 6, -0.6) for x in (-9.1, 9.1))
    return [Node("Arch", merge(bends) + valves + front(gauges), "toon")]


def shubek(colour, trim=BRASS):
    return decor("Window", counter_window(4, 4.6, colour, trim))


@model(folder=FOLDER, lighter=True)
def shubek_blue():
    """DE_1_5: a service window in blue, 4 wide and 4.6 high."""
    return shubek("#3D8BE0")


@model(folder=FOLDER, lighter=True)
def shubek_red():
    """DE_1_6: the service window in red."""
    return shubek("#D23A36")


@model(folder=FOLDER, lighter=True)
def shubek_green():
    """DE_1_7: the service window in green."""
    return shubek("#3E9A5A")


@model(folder=FOLDER, lighter=True)
def shubek_metal():
    """DE_1_8: the service window in steel."""
    return shubek("#8A9BB0", "#E6ECF5")


@model(folder=FOLDER, lighter=True)
def shubek_wood():
    """DE_1_9: the service window in wood."""
    return shubek(WOOD)


@model(folder=FOLDER, lighter=True)
def paper_rope():
    """DE_1_10: forms pegged on two ropes across the road, 16 wide, hanging from 8 down to about 7."""
    ropes, sheets = [], []
    for row, height in enumerate((8.2, 7.2)):
        ropes.append(rope((-8, height, row * 0.6), (8, height, row * 0.6), 0.8, 0.04, INK, 12))
        for i, x in enumerate(np.linspace(-7, 7, 11)):
            sag = 0.8 * 4 * ((x + 8) / 16) * (1 - (x + 8) / 16)
            sheet = sheet_of_paper(0.6, 0.8, FORM if (i + row) % 3 else FOLDER_COLOURS[i % 5]).turn(z=(i * 7) % 12 - 6)
            sheets.append(sheet.move(x, height - sag - 0.45, row * 0.6))
            if not lighter():
                sheets.append(
                    block(x - 0.04, height - sag - 0.1, row * 0.6 - 0.03, x + 0.04, height - sag + 0.05, row * 0.6 + 0.03,
                          WOOD))
    poles = merge(post(9, 0.12, BRASS).move(x, 0, 0.3) for x in (-8, 8))
    return [Node("Rope", merge(ropes) + merge(sheets) + poles, "toon")]


@model(folder=FOLDER, lighter=True)
def ministry_exit():
    """DE_1_11: the ministry's way out, a portico over the road: 19 wide and 14.3 high under an arch with the seal, its
    doorway 13 wide and 9 high under a lit sign, its doors open on a sunny street. The hall's end wall, 60 wide and 18
    high, stands behind it, so that the outside is seen only through the doorway and never over the building."""
    columns = merge(
        lathe([(0.9, 0), (0.9, 0.6), (0.65, 0.8), (0.6,
                                                   8.2), (0.85,
                                                          8.5), (0.85,
                                                                 9)], [STONE, STONE, MARBLE, BRASS, BRASS], 8).move(x, 0, 0)
        for x in (-8, 8))
    lintel = block(-9.5, 9, -1, 9.5, 10.4, 1, MARBLE) + block(-9.7, 10.4, -1.2, 9.7, 10.7, 1.2, BRASS)
    # An arch over the doorway, its ring of stones picked out in brass, and the ministry's seal in its middle: the goal
    # reads from the far end of the hall.
    arch = slab(arc(9.5, 3.6, 0, 180, 12, (0, 10.7)), 2, STONE)
    stones = enumerate(zip(range(0, 180, 15), range(15, 181, 15)))
    ring = merge(
        card(np.vstack([arc(9.5, 3.6, a, b, 2, (0, 10.7)), arc(8.6, 2.9, b, a, 2, (0, 10.7))]),
             BRASS if i % 2 else mix(STONE, WHITE, 0.4), -1.01) for i, (a, b) in stones)
    seal = emblem(1.5).move(0, 12.0, -1.02)
    # The sign is lit: it takes neither light nor fog, and a glow spreads round it. It hangs a metre under the lintel
    # from two brass rods, so that the arrival's shot in a wide window, which closes in, holds it clear of the frame's
    # top edge, where under the lintel it touched it.
    sign = block(-2.6, 6.4, -1.2, 2.6, 7.9, -0.9, EXIT_GREEN) + front_mark_exit().scale(0.75).move(0, 7.15, -1.22)
    hangers = merge(block(x - 0.06, 7.9, -1.11, x + 0.06, 9.0, -0.99, BRASS) for x in (-1.9, 1.9))
    end_wall = merge(block(x0, y0, 1.1, x1, 18, 1.6, PLASTER) for x0, y0, x1 in ((-30, 0, -7.2), (7.2, 0, 30), (-7.2, 9, 7.2)))
    shape = columns + lintel + arch + ring + seal + end_wall + exit_doors() + hangers
    glow_of_sign = glow(1, "#9BF0B0", 0.55, 20).scale(4.2, 1.6, 1).move(0, 7.15, -1.25)
    light = merge(card([(x - 0.6, 0), (x + 0.6, 0), (x * 1.2 + 0.4, 8.9), (x * 1.2 - 0.4, 8.9)], "#6A5A2A", 0.9)
                  for x in (-4, 0, 4)) + glow_of_sign
    return [Node("Exit", shape.turn(y=180), "toon"), Node("Sign", sign.turn(y=180), "unlit"),
            Node("Outside", outside().turn(y=180), "unlit"), Node("Light", light.turn(y=180).move(0, 0, -0.01), "additive")]


def exit_doors():
    """Two tall panelled leaves swung into the hall against the jambs, so that the doorway stands wide open."""
    leaf = block(0, 0, -0.08, 3.3, 8.6, 0.08, DARK_WOOD) + merge(
        block(0.35, y0, -0.12, 2.95, y1, -0.08, mix(DARK_WOOD, WOOD, 0.5)) for y0, y1 in ((0.6, 3.8), (4.4, 8.0)))
    leaf += block(2.85, 4.0, -0.2, 3.05, 4.3, -0.12, BRASS)
    frame = merge(block(x0, 0, 0.8, x1, 9, 1.1, DARK_WOOD) for x0, x1 in ((-7.2, -6.8), (6.8, 7.2)))
    return frame + leaf.turn(y=100).move(-6.8, 0, 0.9) + leaf.scale(-1, 1, 1).turn(y=-100).move(6.8, 0, 0.9)


# The street beyond the way out takes no fog and no light of the hall's, so its two tones are painted into its colours:
# a warm sun from the upper left, over the runner's shoulder, and a cool shade on the faces turned from it.
OUTSIDE_SUN = np.array([-0.45, 0.72, -0.53]) / np.linalg.norm([-0.45, 0.72, -0.53])
SUNLIT, SHADED = np.array([1.04, 1.0, 0.93]), np.array([0.72, 0.76, 0.93])


def daylit(mesh):
    """The mesh with the street's sunlight and shade painted into its colours, by the way each face turns."""

    def tone(point, normal, colour):
        lit = np.clip((normal @ OUTSIDE_SUN + 0.1) * 4, 0, 1)
        return np.append(np.clip(colour[:3] * (SHADED + (SUNLIT - SHADED) * lit), 0, 1), colour[3])

    return mesh.shade(tone)


def shell(x0, y0, z0, x1, y1, z1, colour, top=None):
    """A box from two corners seen only from the front, the top and the sides: the street is never seen from behind or
    below, so its blocks leave out those faces."""
    faces = [((x0, y0, z0), (x0, y1, z0), (x1, y1, z0), (x1, y0, z0)), ((x0, y1, z0), (x0, y1, z1), (x1, y1, z1),
                                                                         (x1, y1, z0)),
             ((x0, y0, z1), (x0, y1, z1), (x0, y1, z0), (x0, y0, z0)), ((x1, y0, z0), (x1, y1, z0), (x1, y1, z1),
                                                                         (x1, y0, z1))]
    return polygons((face, top if top is not None and i == 1 else colour) for i, face in enumerate(faces))


STREET_HOUSES = (("#E9A66B", 5.0, 6.0, "#B55A45"), ("#F3D58A", 4.2, 8.2, "#9C4E3E"), ("#D97C62", 5.4, 5.4, "#7E5A48"),
                 ("#F6E6C4", 4.6, 7.4, "#B55A45"), ("#9CC4B2", 5.0, 6.4, "#8A4A3A"), ("#E7B9A0", 4.4, 7.8, "#5E6A7A"))


def town_house(x, width, height, colour, roof, z, floors_from=2.8, gable=True, door=True, chimney=True):
    """A bright town house, its front on z, `width` along the street from x, under a red roof: a gable to the street or
    a ridge along it, a chimney, windows in white frames whose panes darken under their heads, and a door on a step.
    The houses further off leave out the door, the chimney and the cornice."""
    x1 = x + width
    body = shell(x, 0, z, x1, height, z + 4, colour)
    if gable:
        roof_shape = slab([(x - 0.3, height), (x1 + 0.3, height), (x + width / 2, height + 2.0)], 4.5, roof,
                          mix(roof, INK, 0.3)).move(0, 0, z + 2)
    else:
        roof_shape = slab([(-2.3, height), (2.3, height), (0, height + 1.7)], width + 0.4, roof,
                          mix(roof, INK, 0.3)).turn(y=90).move(x + width / 2, 0, z + 2)
    windows = []
    for wx in (x + width * 0.28, x + width * 0.72):
        for wy in np.arange(floors_from, height - 1.5, 2.3):
            windows += [card(rectangle(wx - 0.62, wy - 0.12, wx + 0.62, wy + 1.52), "#FBF6EC", z - 0.02),
                        card(rectangle(wx - 0.48, wy, wx + 0.48, wy + 1.4), WHITE, z - 0.03).gradient(GLASS, "#5F8FB0")]
    shape = body + roof_shape + merge(windows)
    if chimney:
        shape += shell(x1 - 1.3, height + 0.6, z + 2.4, x1 - 0.8, height + 2.4, z + 2.9, mix(colour, INK, 0.25))
    if door:
        middle = x + width / 2
        shape += shell(x - 0.12, height - 0.35, z - 0.15, x1 + 0.12, height, z, mix(colour, WHITE, 0.45))
        shape += (card(rectangle(middle - 0.75, 0.2, middle + 0.75, 2.5), "#FBF6EC", z - 0.02) +
                  card(rectangle(middle - 0.6, 0.2, middle + 0.6, 2.35), mix(colour, INK, 0.5), z - 0.03))
        shape += card(rectangle(middle - 0.9, z - 0.45, middle + 0.9, z), STONE).turn(x=90).move(0, 0.21, 0)
    return shape


def street_tree(x, z, height=3.4, size=1.3, colour="#6DB04E", far=False):
    """A round-headed street tree: a trunk and a crown of leaves, which the sun lights from the upper left, with a
    second, paler tuft on the lit side unless it is far off."""
    trunk = lathe([(0.2, 0), (0.13, height * 0.75)], DARK_WOOD, 4)
    crown = ball(size, colour, 5 if far else 6, 3 if far else 4).move(0, height, 0)
    if not far:
        crown += ball(size * 0.62, mix(colour, "#B9E07A", 0.3), 5, 3).move(-size * 0.5, height + size * 0.45, -size * 0.35)
    return (trunk + crown).move(x, 0.2, z)


def lamp_post(x, z, height=5.2):
    """A cast-iron street lamp: a fluted post on a base, a lantern of four panes under a cap."""
    iron = "#2E3A46"
    shaft = lathe([(0.32, 0), (0.3, 0.5), (0.12, 0.7), (0.12, height - 0.7), (0.18, height - 0.6)], iron, 5)
    lantern = lathe([(0.14, height - 0.6), (0.34, height - 0.1), (0.34, height + 0.5), (0.42, height + 0.55),
                     (0, height + 1.0)], [iron, "#FFF1C2", iron, iron], 4, crease=30)
    return (shaft + lantern).move(x, 0.2, z)


def parked_car(x, z, colour):
    """A small round-roofed car parked along the street, its side to the doorway: a body, a cabin with its windows, two
    wheels on the near side with their hubs, and a lamp at each end."""
    body = shell(x - 1.9, 0.35, z, x + 1.9, 1.15, z + 1.6, colour)
    cabin = slab([(-1.2, 0), (1.2, 0), (0.85, 0.75), (-0.75, 0.75)], 1.4, colour, mix(colour, WHITE, 0.2)).move(x - 0.1, 1.15,
                                                                                                                  z + 0.8)
    windows = merge(card(outline, "#CFEAF5", z + 0.09) for outline in ([(x - 1.15, 1.2), (x - 0.15, 1.2), (x - 0.15, 1.82),
                                                                           (x - 0.8, 1.82)],
                                                                          [(x + 0.0, 1.2), (x + 1.0, 1.2), (x + 0.7, 1.82),
                                                                           (x + 0.0, 1.82)]))
    wheels = merge(card(oval(0.4, sides=8, at=(x + dx, 0.4)), INK, z - 0.02) + card(oval(0.16, sides=6, at=(x + dx, 0.4)),
                                                                                 METAL, z - 0.03) for dx in (-1.2, 1.2))
    lamps = card(rectangle(x + 1.72, 0.85, x + 1.9, 1.0), "#FFF1C2", z - 0.01) + card(rectangle(x - 1.9, 0.85, x - 1.72, 1.0),
                                                                                     RED, z - 0.01)
    return body + cabin + windows + wheels + lamps


def outside():
    """What the open doors show, built to be seen through them from the hall: a deep doorway with steps down to the
    pavement, lamp posts either side, a street with its crossing, a row of bright houses with trees before them, an
    avenue leading away to paler rows, the town's roofs and a dome under a sky with clouds. It takes no fog and no
    light of the hall's: its sunlight and shade are painted in."""
    # The doorway goes on out through the wall's thickness, so that its jambs and head show how deep it is.
    porch = merge(shell(x0, 0, 1.6, x1, 9.6, 3.0, STONE) for x0, x1 in ((-8.6, -7.2), (7.2, 8.6)))
    porch += shell(-8.6, 9.0, 1.6, 8.6, 10.4, 3.0, STONE)
    porch += polygons([(((-7.2, 9.0, 1.6), (7.2, 9.0, 1.6), (7.2, 9.0, 3.0), (-7.2, 9.0, 3.0)), mix(STONE, INK, 0.08))])
    # A landing in the doorway, then steps down to the pavement, each tread shaded where the one above overhangs it,
    # between low walls that step down with them under stone caps.
    treads = [(1.1, 2.6, 0.65), (2.6, 3.4, 0.5), (3.4, 4.2, 0.35)]
    steps = merge(shell(-7.0 + i * 0.3, 0, z0, 7.0 - i * 0.3, top, z1, (MARBLE, STONE, MARBLE)[i])
                  for i, (z0, z1, top) in enumerate(treads))
    steps += merge(
        card(rectangle(-7.0 + i * 0.3, z0, 7.0 - i * 0.3, z0 + 0.3), mix(STONE, INK, 0.3), 0).turn(x=90).move(0, top + 0.01, 0)
        for i, (z0, z1, top) in enumerate(treads[1:] + [(4.2, 5.0, 0.2)], 1))
    cheeks = merge(
        shell(side * 7.1 - 0.5, 0, z0, side * 7.1 + 0.5, top + 0.7, z1 + 0.01, STONE, mix(STONE, WHITE, 0.35))
        for side in (-1, 1) for z0, z1, top in treads)
    lamps = lamp_post(-5.6, 6.4) + lamp_post(5.6, 6.4)

    def ground(x0, z0, x1, z1, colour):
        """A flat patch of the outside, just over the road that runs on under it."""
        return card(rectangle(x0, z0, x1, z1), colour).turn(x=90).move(0, 0.02, 0)

    # Pavements stand a kerb over the street.
    pavement = shell(-26, 0, 3.0, 26, 0.2, 12, "#D8D2C4", "#DCD6C8") + shell(-26, 0, 11.7, 26, 0.22, 12.1, "#B9B1A2")
    street = ground(-26, 12.1, 26, 20, "#7C7A80") + merge(
        ground(x - 0.5, 12.9, x + 0.5, 19.2, "#F4F1EA") for x in np.arange(-6, 6.1, 2))
    street += merge(ground(x - 1.2, 15.95, x + 1.2, 16.15, "#E8D36A") for x in (-20, -14, 14, 20))
    far_pavement = shell(-26, 0, 20, 26, 0.2, 24, "#D8D2C4", "#DCD6C8")
    # The row runs as far as the doorway shows it from where the run ends.
    houses, x = [], -20.5
    for i in range(8):
        colour, width, height, roof = STREET_HOUSES[i % len(STREET_HOUSES)]
        if x < 2.6 and x + width > -2.6:
            # An avenue leads away between the houses facing the door, so that the street has depth beyond it.
            x = 2.6
            continue
        houses.append(town_house(x, width, height, colour, roof, 24 + 0.5 * (i % 2), gable=i % 3 != 1, chimney=i % 2 == 0))
        x += width + 0.25
    avenue = ground(-2.6, 24, 2.6, 44, "#7C7A80") + merge(ground(-0.15, z, 0.15, z + 1.6, "#F4F1EA") for z in range(25, 43, 3))
    avenue += ground(-4, 24, -2.6, 44, "#D8D2C4") + ground(2.6, 24, 4, 44, "#D8D2C4")
    # Further off, the houses along the avenue and a row beyond, paler with the distance, and the town's roofs and a
    # dome against the sky.
    haze = "#D6EEF9"
    far = merge(
        town_house(x0, 4.6, h, mix(colour, haze, 0.3), mix(roof, haze, 0.3), z, 2.6, gable, False, False)
        for x0, h, colour, roof, z, gable in ((-9.2, 6.5, "#F3D58A", "#B55A45", 31, True),
                                              (4.6, 7.2, "#E9A66B", "#9C4E3E", 31, False)))
    far += town_house(-3.6, 7.2, 7.6, mix("#E7B9A0", haze, 0.45), mix("#5E6A7A", haze, 0.45), 44, 2.6, True, False, False)
    skyline = merge(card(rectangle(x0, 0, x1, h), mix("#9FB9CC", haze, 0.35), 47.9)
                    for x0, x1, h in ((-28, -14, 9), (-14, -6, 12), (6, 15, 10.5), (15, 28, 8)))
    skyline += card(arc(3, 3, 0, 180, 8, (0, 12)), "#B8CCD9", 47.9) + card(rectangle(-3.2, 0, 3.2, 12), "#C4D4DE", 47.9)
    skyline += card(rectangle(-0.25, 14.9, 0.25, 16), "#B8CCD9", 47.9)
    trees = merge(street_tree(tx, 22, 3.3, 1.3) for tx in (-12.5, -6, 6, 12.5))
    trees += merge(street_tree(tx, tz, 2.8, 1.0, mix("#6DB04E", haze, 0.25), True) for tx in (-3.4, 3.4) for tz in (29, 35))
    # A bench, a bin and a letter box on the near pavement, to give the street its size.
    bench_seat = shell(-11.2, 0.7, 7.6, -8.8, 0.8, 8.2, WOOD) + shell(-11.2, 0.8, 8.1, -8.8, 1.4, 8.25, WOOD)
    bench_seat += merge(shell(bx - 0.07, 0.2, 7.7, bx + 0.07, 0.7, 8.1, INK) for bx in (-10.9, -9.1))
    letter_box = lathe([(0.3, 0.2), (0.3, 1.5), (0.34, 1.55), (0.2, 1.75)], RED, 6).move(9.2, 0, 7.8)
    letter_box += card(rectangle(8.98, 1.2, 9.42, 1.28), INK, 7.49)
    cars = parked_car(-10.5, 18.2, "#3D8BE0") + parked_car(9.8, 18.2, "#F2B21B")
    ground_parts = pavement + street + far_pavement + avenue + street_shadows(treads)
    solids = daylit(porch + steps + cheeks + lamps + merge(houses) + far + trees + bench_seat + letter_box + cars)
    sky = card(rectangle(-30, 0, 30, 22), "#FFFFFF", 48).gradient("#E4F4FA", "#5FB0E6")
    clouds = merge(card(oval(w, h, 8, at=(cx + dx * w, cy + dy * h)), mix(WHITE, "#DDEFF8", shade), 47.8)
                   for cx, cy, w, h in ((-11, 16, 3.2, 1.1), (9, 17.5, 3.6, 1.2), (-2, 19.5, 2.4, 0.9))
                   for dx, dy, shade in ((-0.5, -0.2, 0.5), (0.5, -0.15, 0.2), (0, 0.35, 0.0)))
    sun = card(oval(1.4, sides=12, at=(-17, 18.5)), "#FFF6C8", 47.85)
    return ground_parts + solids + skyline + sky + clouds + sun


# The painted sun's shadows fall to the right and away from the doorway: for each metre of height, this far across and
# this far on along the ground.
SHADOW_STEP = OUTSIDE_SUN[[0, 2]] / -OUTSIDE_SUN[1]


def street_shadows(treads):
    """The shade that the street's things cast away from the painted sun, each a patch of its ground in the shaded tone,
    just over it: the doorway's left jamb darkens a wedge of the steps and the pavement, widening away from the door,
    and the lamp posts, the bench, the letter box, the cars and the trees lay theirs beside them. Without them the
    street, lit by no light of the hall's, read as a flat backcloth."""
    across, along = SHADOW_STEP

    def shade(outline, colour, height):
        # A little deeper than the shaded faces' tone, as a shadow on the ground is.
        tone = np.append(np.clip(rgba(colour)[:3] * SHADED * 0.9, 0, 1), 1.0)
        return card(outline, tone).turn(x=90).move(0, height + 0.01, 0)

    def left_of_jamb(x0, z0, x1, z1):
        """The part of a patch that the jamb's edge, at x -7.2 on the doorway's inner side, leaves in shade."""
        edge = lambda z: -7.2 + (z - 1.6) * across / along
        inside = lambda point: point[0] <= edge(point[1])
        corners, kept = [(x0, z0), (x1, z0), (x1, z1), (x0, z1)], []
        for here, there in zip(corners, corners[1:] + corners[:1]):
            if inside(here):
                kept.append(here)
            if inside(here) != inside(there):
                # Where the side of the patch crosses the edge's shadow.
                if here[1] == there[1]:
                    kept.append((edge(here[1]), here[1]))
                else:
                    z = 1.6 + (here[0] + 7.2) * along / across
                    kept.append((here[0], z))
        return kept

    patches = [left_of_jamb(-7.0 + i * 0.3, max(z0, 1.6), 7.0 - i * 0.3, z1) + [top] for i, (z0, z1, top) in
               enumerate(treads)]
    shadows = merge(shade(outline[:-1], (MARBLE, STONE, MARBLE)[i], outline[-1]) for i, outline in enumerate(patches)
                    if len(outline) > 3)
    shadows += shade(left_of_jamb(-26, 3.0, 26, 11.7), "#DCD6C8", 0.2)

    def cast(x, z, width, height, colour, ground_height):
        """The long shadow of an upright thing of that width and height standing at (x, z)."""
        tip = (x + across * height, z + along * height)
        return shade([(x - width / 2, z), (x + width / 2, z), (tip[0] + width / 2, tip[1]), (tip[0] - width / 2, tip[1])],
                     colour, ground_height)

    shadows += merge(cast(x, 6.4, 0.3, 6.2, "#DCD6C8", 0.2) for x in (-5.6, 5.6))
    shadows += merge(shade(oval(0.45, 0.35, 8, at=(x + across * 5.8, 6.4 + along * 5.8)), "#DCD6C8", 0.2)
                     for x in (-5.6, 5.6))
    shadows += shade(rectangle(-11.0, 7.9, -8.0, 9.0), "#DCD6C8", 0.2) + cast(9.2, 7.8, 0.6, 1.75, "#DCD6C8", 0.2)
    shadows += merge(shade(rectangle(x - 1.5, 18.5, x + 2.9, 20.0), "#7C7A80", 0.02) for x in (-10.5, 9.8))
    shadows += merge(shade(oval(1.2, 0.8, 10, at=(x + 1.0, 22.9)), "#DCD6C8", 0.2) for x in (-12.5, -6, 6, 12.5))
    return shadows


EXIT_GREEN = "#2F8A4C"


def stroke(a, b, width, colour, z=0.0):
    """A straight limb from a to b, `width` thick, as a flat card."""
    (ax, ay), (bx, by) = a, b
    nx, ny = by - ay, ax - bx
    n = (nx * nx + ny * ny) ** 0.5 or 1
    nx, ny = nx / n * width / 2, ny / n * width / 2
    return card([(ax - nx, ay - ny), (bx - nx, by - ny), (bx + nx, by + ny), (ax + nx, ay + ny)], colour, z)


def front_mark_exit():
    """The way-out pictogram, 6 by 1.8 and centred: a heavy arrow towards a doorway, a figure running out through it.
    Its strokes are thick, so that it still reads from the far end of the hall."""
    door = card(rectangle(0.5, -0.8, 2.9, 0.8), WHITE) + card(rectangle(0.72, -0.8, 2.68, 0.6), "#16502B", -0.005)
    light = card(rectangle(2.3, -0.8, 2.68, 0.6), "#CFE8B8", -0.007)
    ink = -0.01
    figure = card(oval(0.2, sides=10, at=(1.95, 0.38)), WHITE, ink)
    figure += stroke((1.7, 0.12), (1.45, -0.3), 0.3, WHITE, ink)
    figure += stroke((1.7, 0.08), (2.1, -0.05), 0.13, WHITE, ink) + stroke((2.1, -0.05), (2.35, 0.2), 0.13, WHITE, ink)
    figure += stroke((1.62, 0.1), (1.3, 0.0), 0.13, WHITE, ink) + stroke((1.3, 0.0), (1.1, -0.25), 0.13, WHITE, ink)
    figure += stroke((1.48, -0.3), (1.85, -0.5), 0.15, WHITE, ink) + stroke((1.85, -0.5), (1.9, -0.78), 0.15, WHITE, ink)
    figure += stroke((1.45, -0.32), (1.2, -0.55), 0.15, WHITE, ink) + stroke((1.2, -0.55), (0.85, -0.62), 0.15, WHITE, ink)
    arrow = card([(-2.9, -0.16), (-1.3, -0.16), (-1.3, -0.55), (-0.2, 0), (-1.3, 0.55), (-1.3, 0.16), (-2.9, 0.16)], WHITE)
    return door + light + figure + arrow


@model(folder=FOLDER, lighter=True)
def wall_seda():
    """DE_1_12: a wall hung with velvet drapes, 12 long and 8 high. The lighter copy turns the drapes' folds on five
    sides, which the folds before them hide but at the drapes' edges, and the rods' knobs on four. The farthest copy
    turns the folds and the ties on three sides, smoothed as round, and leaves out the knobs."""
    far = lighter()
    sides, crease = (3, 125) if farthest() else (5, 100) if far else (6, 100)
    shape = wall(12, 8, colour="#C9A27A") + cove(12, 8)
    for x in (-3, 3):
        folds = merge(
            tube([(x + dx, 7.6, -0.3), (x + dx * 1.1, 4, -0.35 - 0.1 *
                                        (i % 2)), (x + dx * 0.6, 0.4, -0.3)], 0.32, CARPET_DARK if i % 2 else CARPET,
                 sides, crease) for i, dx in enumerate(np.linspace(-1.8, 1.8, 7)))
        tie = tube([(x - 1.6, 3.2, -0.7), (x, 2.9, -0.8), (x + 1.6, 3.2, -0.7)], 0.08, BRASS, min(sides, 4), crease)
        shape += folds + tie + block(x - 2.3, 7.5, -0.5, x + 2.3, 7.8, 0.02, BRASS)
        if not farthest():
            shape += merge(
                ball(0.12, BRASS, *((4, 2) if far else (6, 3))).move(x + s * 2.35, 7.65, -0.4) for s in (-1, 1))
    return decor("Wall", shape, flat="apart")


@model(folder=FOLDER, lighter=True)
def wall_simple_pattern():
    """DE_1_13: a plain wall, 12 long and 8 high, papered in stripes above green wainscot."""
    shape = wall(12, 8)
    stripe = mix(PLASTER, GREEN, 0.15)
    if farthest():
        # Along the wall, 62 m or more away, the stripes are under a pixel apart: one card of their mean colour.
        shape += card(rectangle(-5.8, 1.8, 5.75, 7.4), mix(PLASTER, stripe, 0.35 / 0.8), -0.01)
    else:
        shape += merge(card(rectangle(x, 1.8, x + 0.35, 7.4), stripe, -0.01) for x in np.arange(-5.8, 5.8, 0.8))
    # Pilasters at its ends and two framed panels, clear of a poster in its middle, so that a wall seen at a slant does
    # not read as a box.
    shape += pilaster(-5.6, 7.5) + pilaster(5.6, 7.5) + cove(12, 8)
    for x in (-3.4, 3.4):
        shape += block(x - 1.0, 3.2, -0.12, x + 1.0, 6.0, 0.02, BRASS)
        shape += card(rectangle(x - 0.8, 3.4, x + 0.8, 5.8), GREEN_MARBLE, -0.13)
        shape += card(star(0.5, 0.2, 4), BRASS, -0.14).move(x, 4.6, 0)
    if lighter():
        return decor("Wall", shape, flat="all")
    # The paper's small stars are a dozen pixels across at most: diamonds, of two triangles, read as the same.
    shape += merge(
        card(oval(0.07, 0.12, 4), BRASS, -0.02).move(x + 0.4, y, 0) for x in np.arange(-5.8, 5.6, 0.8) for y in (3, 5))
    return decor("Wall", shape, flat="all")


@model(folder=FOLDER, lighter=True)
def door():
    """DE_1_14: a double door in a marble frame, 3.2 wide and 4.6 high, on a short bit of wall."""
    return decor("Door", wall(5, 6) + door_shape(2.6, 4.2))


@model(folder=FOLDER)
def window():
    """DE_1_15: a tall arched window, 2.4 wide, on a short bit of wall."""
    return decor("Window", wall(4, 7) + window_shape(2.2, 3.6, 2.2), flat="all")


@model(folder=FOLDER)
def carpets():
    """DE_1_16: two carpets hung on a rail along the wall, 6 long and 3.5 high, from 1 above the floor."""
    rail = block(-3.4, 4.5, -0.3, 3.4, 4.65, 0.02, BRASS)
    rugs = merge((slab(rectangle(-1.4, 1, 1.4, 4.4), 0.08, colour, trim).move(0, 0, -0.2) +
                  card([(0, 1.5), (1, 2.7), (0, 3.9), (-1, 2.7)], trim, -0.25) +
                  card(oval(0.3, sides=8, at=(0, 2.7)), colour, -0.26)).move(x, 0, 0)
                 for x, colour, trim in ((-1.6, CARPET, BRASS), (1.6, "#3D8BE0", WHITE)))
    return decor("Carpets", rail + rugs, flat="all")


def poster():
    """The ministry's poster, 2 wide and 2.8 high, its foot 1.5 above the floor: a clerk points, a stamp says yes."""
    paper = block(-1, 1.5, -0.04, 1, 4.3, 0, "#FFF3D6")
    band = card(rectangle(-0.9, 3.6, 0.9, 4.2), RED, -0.05)
    figure = card(oval(0.35, 0.4, 10, (-0.3, 2.95)), "#E0A27E", -0.05) + card(rectangle(-0.8, 1.6, 0.2, 2.6), "#8A7F62", -0.05)
    arm = card([(0.1, 2.4), (0.8, 2.7), (0.8, 2.85), (0.1, 2.6)], "#8A7F62", -0.055)
    visor = card(rectangle(-0.7, 3.25, 0.1, 3.38), GREEN, -0.056)
    stamp = card(oval(0.35, sides=12, at=(0.45, 2.0)), RED, -0.06) + card(oval(
        0.27, sides=12, at=(0.45, 2.0)), "#FFF3D6", -0.065) + card([(0.3, 2.0), (0.4, 1.88), (0.62, 2.16), (0.58, 2.2),
                                                                    (0.4, 1.98), (0.34, 2.04)], RED, -0.07)
    tape = merge(
        card(rectangle(-0.2, -0.08, 0.2, 0.08), "#F3DC9C", -0.08).turn(z=t).move(x, y, 0)
        for x, y, t in ((-0.95, 4.25, 30), (0.95, 4.25, -30)))
    return paper + band + figure + arm + visor + stamp + tape


@model(folder=FOLDER)
def poster01():
    """DE_1_17: a poster of the ministry, 2 wide and 2.8 high, its foot 1.5 above the floor: a clerk points, a stamp
    says yes."""
    return decor("Poster", poster(), flat="all")


@model(folder=FOLDER, lighter=True)
def pipe_horizontal():
    """DE_1_18: a run of pipes along the wall, 12 long, at 5 and 5.6 above the floor. The lighter copy turns them on six
    sides and four, whose outlines lie within 0.04 of the rounder ones'."""
    pipes = tube([(-6, 5, -0.4), (6, 5, -0.4)], 0.3, "#5FA08A", 6 if lighter() else 8) + tube(
        [(-6, 5.7, -0.3), (6, 5.7, -0.3)], 0.18, "#D9743A", 4 if lighter() else 6)
    clamps = merge(block(x - 0.1, 4.6, -0.8, x + 0.1, 6, 0.02, INK) for x in (-4, 0, 4))
    valve = lathe([(0.3, 0), (0.3, 0.06)], RED, 8).turn(x=90).move(2, 5, -0.78) + tube([(2, 5, -0.7),
                                                                                        (2, 5, -0.78)], 0.05, INK, 4)
    return decor("Pipes", pipes + clamps + valve)


@model(folder=FOLDER, lighter=True)
def pipe_vertical():
    """DE_1_19: a pipe up the wall from the floor to 10, with a gauge. The lighter copy turns the pipe, its collars and
    the gauge on six sides, within about 0.05 of the rounder ones, and leaves out the needle."""
    far = lighter()
    pipe = tube([(0, 0, -0.4), (0, 10, -0.4)], 0.3, "#8A9BB0", 6 if far else 8) + merge(
        lathe([(0.38, -0.12), (0.38, 0.12)], BRASS, 6 if far else 8).move(0, y, -0.4) for y in (2, 5, 8))
    gauge = lathe([(0, 0), (0.3, 0), (0.3, 0.1), (0, 0.1)], BRASS, 6 if far else 10).turn(x=-90).move(0.5, 3.5, -0.5)
    gauge += card(oval(0.24, sides=6 if far else 10), WHITE, -0.61).move(0.5, 3.5, 0)
    if not far:
        gauge += card(rectangle(-0.02, 0, 0.02, 0.2), RED, -0.62).turn(z=-50).move(0.5, 3.5, 0)
    return decor("Pipe", pipe + gauge + tube([(0.3, 3.5, -0.45), (0.45, 3.5, -0.45)], 0.06, INK, 4))


def clock():
    """A wall clock 2.4 across, centred on its origin: a brass case, a dial of twelve marks and the hands at ten to two.
    A lighter copy turns the case and the dial on twelve sides, within 0.03 of the rounder ones, and leaves out the
    marks, 0.06 wide."""
    sides = 12 if lighter() else 20
    case = lathe([(0, 0), (1.2, 0), (1.2, 0.25), (1.05, 0.3), (0, 0.3)], [BRASS, BRASS, DARK_WOOD, DARK_WOOD],
                 sides).turn(x=-90)
    dial = card(oval(1.0, sides=sides), "#FFFBF0", -0.31)
    marks = merge(card(rectangle(-0.03, 0.78, 0.03, 0.93), INK, -0.32).turn(z=a) for a in range(0, 360, 30))
    hands = card(rectangle(-0.04, -0.05, 0.04, 0.7), INK, -0.33).turn(z=-60) + card(rectangle(-0.05, -0.05, 0.05, 0.5), INK,
                                                                                    -0.34).turn(z=100)
    hands += card(oval(0.08, sides=8), RED, -0.35)
    return case + dial + hands if lighter() else case + dial + marks + hands


@model(folder=FOLDER, lighter=True)
def takif():
    """DE_1_20: the great clock of the waiting hall, 2.4 across, its centre 6 above the floor."""
    bracket = block(-0.15, 1.1, -0.1, 0.15, 2.5, 0.02, BRASS)
    return decor("Clock", (clock() + bracket).move(0, 6, 0))


@model(folder=FOLDER, lighter=True)
def golden_pillar():
    """DE_1_21: a gilded column, 1.8 across and 10 high. The lighter copy turns on eight sides and leaves out the
    flutes, a tenth of a unit wide."""
    shaft = lathe([(0.9, 0), (0.9, 0.5), (0.7, 0.7), (0.62, 1), (0.55, 8.8), (0.75, 9.2), (0.9, 9.5), (0.9, 10)],
                  [STONE, STONE, BRASS, "#FFD84D", BRASS, BRASS, STONE], 8 if lighter() else 10, 40)
    if lighter():
        return decor("Pillar", shaft)
    flutes = merge(card(rectangle(-0.05, 1.2, 0.05, 8.6), "#E09A0B", -0.58).turn(y=a) for a in range(-60, 61, 30))
    return decor("Pillar", shaft + flutes)


def floor_chunk(seed):
    """A broken piece of the floor: marble on top, stone and brick below, about 4 across."""
    rng = np.random.default_rng(seed)
    angles = np.sort(rng.uniform(0, 2 * np.pi, 7))
    outline = np.column_stack([np.cos(angles), np.sin(angles)]) * rng.uniform(1.4, 2.2, (7, 1))
    top = [(x, 0, z) for x, z in outline]
    low = [(x * 0.55, -rng.uniform(1.5, 3), z * 0.55) for x, z in outline]
    sides = skin([low, top], ["#C98B64"]).paint(lambda p: "#E6D6B8" if p[1] > -0.3 else "#C98B64")
    cap = card(outline, MARBLE).turn(x=90)
    tiles = merge(
        card(rectangle(-0.45, -0.45, 0.45, 0.45), SLATE, -0.005).turn(x=90).move(x, 0.01, z) for x in (-1, 0, 1)
        for z in (-1, 0, 1) if (x + z) % 2 and np.hypot(x, z) < 1.3)
    return sides + cap + tiles


@model(folder=FOLDER)
def road_element_chunk_0():
    """DE_1_22: a broken piece of the floor, adrift: its top on its origin."""
    return [Node("Chunk", floor_chunk(1), "toon")]


@model(folder=FOLDER)
def road_element_chunk_1():
    """DE_1_23: another broken piece of the floor."""
    return [Node("Chunk", floor_chunk(2).turn(y=40), "toon")]


@model(folder=FOLDER)
def road_element_chunk_2():
    """DE_1_24: a third, with a carpet's end on it."""
    return [Node("Chunk", floor_chunk(3) + card(rectangle(-0.6, -1.2, 0.6, 1.2), CARPET).turn(x=90).move(0, 0.02, 0), "toon")]


@model(folder=FOLDER, lighter=True)
def panneaux_information():
    """DE_1_25: an information post with four arrows to the offices, 4.5 high."""
    pole = post(4.5, 0.1, INK)
    boards = []
    for i, (colour, side) in enumerate(((BLUE, 1), ("#3E9A5A", -1), (RED, 1), ("#9658DC", -1))):
        y = 3.9 - i * 0.65
        outline = [(0, -0.25), (1.6 * side, -0.25), (1.9 * side, 0), (1.6 * side, 0.25), (0, 0.25)]
        if side < 0:
            outline = outline[::-1]
        board = slab(outline, 0.08, colour, WHITE)
        if lighter():
            # The white lines of lettering, a tenth of a unit high, are left out.
            boards.append(board.move(0, y, 0))
            continue
        marks = merge(card(rectangle(side * x, -0.05, side * (x + 0.25), 0.05), WHITE, -0.05) for x in (0.3, 0.7))
        boards.append((board + marks + marks.turn(y=180)).move(0, y, 0))
    top = ball(0.2, BRASS, 6, 3).move(0, 4.55, 0)
    return decor("Signs", pole + merge(boards) + top, from_behind=True)


@model(folder=FOLDER, lighter=True)
def road_portion():
    """DE_1_26: a loose 12 by 12 piece of the road, 3 thick, marble and carpet like the road: its top on its origin. The
    lighter copy lays the tiles, the carpet and its brass strips as flat cards on their tops, since their sides are
    0.06 high or less."""
    slab_body = block(-6, -3, -6, 6, 0, 6, STONE)

    def layer(x0, y0, z0, x1, y1, z1, colour):
        if lighter():
            return card(rectangle(x0, z0, x1, z1), colour).turn(x=90).move(y=y1)
        return block(x0, y0, z0, x1, y1, z1, colour)

    tiles = merge(
        layer(x, 0, z, x + 2, 0.03, z + 1.5, MARBLE if (int((x + 6) / 2) + int((z + 6) / 1.5)) % 2 else SLATE)
        for x in (-6, -4, 2, 4) for z in np.arange(-6, 6, 1.5))
    runner = layer(-1.9, 0, -6, 1.9, 0.05, 6, CARPET) + merge(
        layer(x - 0.12, 0.01, -6, x + 0.12, 0.06, 6, BRASS) for x in (-1.6, 1.6))
    border = merge(block(s * 6 - 0.25, -0.5, -6, s * 6 + 0.25, 0.08, 6, GREEN_MARBLE) for s in (-1, 1))
    return [Node("Road", slab_body + tiles + runner + border, "toon")]


@model(folder=FOLDER, lighter=True)
def bloc_horizontal():
    """DE_1_27: a long low counter along the wall, 12 long and 1.4 high, with files on it, each one block in the lighter
    copy."""
    body = block(-6, 0, -1.2, 6, 1.2, 0, WOOD) + block(-6.1, 1.2, -1.3, 6.1, 1.4, 0.02, DARK_WOOD)
    panels = merge(card(rectangle(x - 0.8, 0.2, x + 0.8, 1.0), mix(WOOD, WHITE, 0.2), -1.21) for x in np.arange(-5, 5.1, 2))
    files = merge(papers(0.6, 0.3 + 0.1 * (i % 3), 0.5, i).move(x, 1.4, -0.6) for i, x in enumerate((-4.5, -1, 2.5, 5)))
    return decor("Counter", body + panels + files, flat="all")


@model(folder=FOLDER, lighter=True)
def wall_drawers_shubek():
    """DE_1_28: a wall of drawers, 12 long and 5 high, with a service window in its middle."""
    left = cabinet(4, 5, 1.0, "#8A9B6E", rows=6, columns=4, flat_drawers=True).move(-4, 0, 0.5)
    right = cabinet(4, 5, 1.0, "#8A9B6E", rows=6, columns=4, flat_drawers=True).move(4, 0, 0.5)
    middle = counter_window(4, 5, "#6F86A8")
    return decor("Wall", left + right + middle)


@model(folder=FOLDER)
def papers_on_ground():
    """DE_1_29: forms strewn over the floor, about 6 across, flat on the origin, each 5 mm over the one before, which the
    depth buffer still tells apart at the far end of the view."""
    rng = np.random.default_rng(12)
    sheets = merge(
        card(rectangle(-0.3, -0.42, 0.3, 0.42), FORM if i %
             4 else FOLDER_COLOURS[i % 5]).turn(x=90, y=rng.uniform(0, 360)).move(rng.uniform(-3, 3), 0.015 +
                                                                                  i * 0.005, rng.uniform(-3, 3))
        for i in range(22))
    return [Node("Papers", sheets, "toon")]


@model(folder=FOLDER)
def carpet_hole():
    """DE_1_30: a torn carpet, 4 wide and 6 long, flat on the floor, with the hole showing the stone under it. Its layers lie
    a centimetre or more apart, which the depth buffer still tells apart at the far end of the view."""
    rug = card(rectangle(-2, -3, 2, 3), CARPET).turn(x=90).move(y=0.02)
    trim = merge(
        card(rectangle(x0, -3, x1, 3), BRASS, -0.003).turn(x=90).move(y=0.04) for x0, x1 in ((-1.8, -1.6), (1.6, 1.8)))
    hole = card(oval(1.1, 0.8, 9, (0.3, 0.5)), "#3A3450", -0.006).turn(x=90).move(y=0.05)
    torn = card(oval(1.3, 1.0, 9, (0.3, 0.5)), CARPET_DARK, -0.004).turn(x=90).move(y=0.03)
    curl = slab([(0, 0), (0.8, 0.1), (0.4, 0.5)], 0.05, CARPET_DARK).turn(x=80).move(0.9, 0.04, -0.5)
    return [Node("Carpet", rug + trim + torn + hole + curl, "toon")]


def module(kind, length=6, height=10):
    shape = wall(length, height) + pilaster(-length / 2 + 0.4, height) + pilaster(length / 2 - 0.4, height)
    if kind == 1:
        shape += emblem(1.0).move(0, 6.5, -0.1) + merge(
            card(rectangle(-1.8, y, 1.8, y + 0.1), PLASTER_DARK, -0.01) for y in (3, 4, 5))
    elif kind == 2:
        shape += window_shape(2.4, 4, 3)
    elif kind == 3:
        shape += door_shape(2.4, 4) + window_shape(1.6, 2, 6.2)
    else:
        shape += cabinet(4.2, 3.8, 0.8, "#6F86A8", rows=4, columns=3, flat_drawers=True).move(0, 0, -0.4) + merge(
            papers(0.6, 0.4, 0.5, i).move(x, 3.8, -0.4) for i, x in enumerate((-1.4, 0.2, 1.5)))
    return shape


@model(folder=FOLDER, lighter=True)
def building_modules_1():
    """DE_1_31: a bay of wall 6 long and 10 high, with the seal."""
    return decor("Module", module(1))


@model(folder=FOLDER, lighter=True)
def building_modules_2():
    """DE_1_32: a bay with a tall window."""
    return decor("Module", module(2), flat="all")


@model(folder=FOLDER, lighter=True)
def building_modules_3():
    """DE_1_33: a bay with a door."""
    return decor("Module", module(3))


@model(folder=FOLDER, lighter=True)
def building_modules_4():
    """DE_1_34: a bay with a cabinet of drawers."""
    return decor("Module", module(4), flat="all")


@model(folder=FOLDER, lighter=True)
def building_bundle():
    """DE_1_35: three bays in a row under one cornice, 18 long and 11 high."""
    shape = module(2).move(-6, 0, 0) + module(3) + module(4).move(6, 0, 0)
    shape += block(-9.2, 10, -0.6, 9.2, 11, 0.02, STONE) + emblem(0.8).move(0, 10.5, -0.6) + end_bays(9, 8.4)
    return decor("Bundle", shape)


@model(folder=FOLDER, lighter=True)
def wall_column_stone():
    """DE_1_36: a stone column against the wall, 2 across and 10 high. The lighter copy turns on eight sides and leaves
    out the joints between its blocks."""
    column = lathe([(1, 0), (1, 0.6), (0.8, 0.8), (0.75, 9.0), (1, 9.3), (1, 10)],
                   [STONE, STONE, mix(STONE, WHITE, 0.3), STONE, STONE], 8 if lighter() else 12, 40)
    if lighter():
        return decor("Column", column.move(0, 0, 0.3))
    # The joints ring the shaft just proud of it, so that seen at a slant along the corridor they stay on it: flat
    # strips across its front stood off its sides and broke into floating dashes some way off.
    def proud(y):
        return 0.8 - 0.05 * (y - 0.8) / 8.2 + 0.015

    blocks = merge(lathe([(proud(y), y), (proud(y), y + 0.12)], PLASTER_DARK, 12, 40) for y in np.arange(1.5, 9, 1.5))
    return decor("Column", column.move(0, 0, 0.3) + blocks.move(0, 0, 0.3))


@model(folder=FOLDER, lighter=True)
def wall_arc_column_stone():
    """DE_1_37: a stone arch over the road on two columns: 16 wide inside, 8 to the spring of the arch, 12.5 at its top.
    The corridors' transverse arch, at their bays' joints. Its columns stand behind the walls, which hide all but their
    tops at most, so they are plain six-sided shafts, and the lighter copy leaves out their bases and lays the ring in
    fewer stones."""
    if lighter():
        profile, colours, stones = [(0.8, 0), (0.8, 8)], [STONE], 7
    else:
        profile, colours, stones = [(1.1, 0), (1.1, 0.9), (0.8, 0.9), (0.8, 8)], [STONE, mix(STONE, WHITE, 0.3), STONE], 11
    columns = merge(lathe(profile, colours, 6, 40).move(x, 0, 0) for x in (-9, 9))
    voussoirs = []
    for i, a in enumerate(np.linspace(np.pi, 0, stones + 1)[:-1]):
        b = a - np.pi / stones
        inner = [(np.cos(t) * 8.8, 8 + np.sin(t) * 4) for t in (a, b)]
        outer = [(np.cos(t) * 10.2, 8 + np.sin(t) * 5.2) for t in (b, a)]
        # Green marble between pale stones: in stone alone the ring faded into the fog of the room's colour.
        voussoirs.append(slab([inner[1], inner[0], outer[1], outer[0]], 1.6, GREEN_MARBLE if i % 2 else MARBLE))
    keystone = slab([(-0.6, 11.8), (0.6, 11.8), (0.8, 13.4), (-0.8, 13.4)], 1.8, BRASS)
    arch = against_faces_dropped(columns + merge(voussoirs) + keystone)
    assert np.all(np.abs(arch.normals - arch.normals[:, :1]) < 1e-6), "the arch has rounded triangles"
    return [Node("Arch", arch, "toon_flat")]


@model(folder=FOLDER, lighter=True)
def road_bridge():
    """DE_1_38: a gallery that crosses the road at 14, 16 long and 3 wide, on two piers beside the road. It is high enough
    to stay behind the top of the view's HUD from 33 m away, where a road's start puts it, until it passes overhead."""
    h = 14
    deck = block(-8, h, -1.5, 8, h + 0.8, 1.5, STONE) + block(-8, h - 0.4, -1.6, 8, h, 1.6, MARBLE)
    railing = merge(block(-8, h + 0.8, z - 0.08, 8, h + 1.9, z + 0.08, BRASS) for z in (-1.4, 1.4))
    balusters = merge(
        block(x - 0.1, h + 0.8, z - 0.12, x + 0.1, h + 1.8, z + 0.12, MARBLE) for x in np.arange(-7.5, 7.6, 1)
        for z in (-1.4, 1.4))
    piers = merge(
        block(x - 1, -1, -1.5, x + 1, h - 0.4, 1.5, STONE) + block(x - 1.2, -1, -1.7, x + 1.2, 1, 1.7, PLASTER_DARK)
        for x in (-8.5, 8.5))
    # The ministry's banner under the gallery: gilt borders, the seal, and a fringe of tassels.
    banner = slab(rectangle(-3, h - 1.9, 3, h - 0.4), 0.05, CARPET, BRASS).move(0, 0, -1.7)
    banner += merge(card(rectangle(-2.85, y, 2.85, y + 0.1), BRASS, -1.76) for y in (h - 1.75, h - 0.65))
    banner += merge(card(rectangle(x - 0.05, h - 1.65, x + 0.05, h - 0.65), CARPET_DARK, -1.76) for x in (-1.3, 1.3))
    banner += merge(card(rectangle(x - 0.07, h - 2.2, x + 0.07, h - 1.9), BRASS, -1.76) for x in np.arange(-2.8, 2.9, 0.4))
    banner += emblem(0.55).move(0, h - 1.15, -1.78) + merge(
        card(star(0.18, 0.08, 5), BRASS, -1.77).move(x, h - 1.15, 0) for x in (-2.2, 2.2))
    banner += banner.turn(y=180)
    clerk = merge(
        lathe([(0.3, 0), (0.35, 1.2), (0, 1.3)], "#8A7F62", 6).move(x, h + 0.8, 0) + ball(0.3, "#F2C39B", 6, 3).move(x, h + 2.4, 0)
        for x in (-4, 2.5))
    return [Node("Bridge", deck + railing + balusters + piers + banner + clerk, "toon")]


@model(folder=FOLDER, lighter=True)
def casier():
    """DE_1_39: one locker, 1 wide and 2.6 high."""
    return decor(
        "Locker",
        cabinet(1, 2.6, 0.7, LOCKER_COLOURS[0], rows=1, flat_drawers=True).move(0, 0, 0.35) +
        merge(card(rectangle(-0.3, y, 0.3, y + 0.04), INK, -0.01) for y in (2.1, 2.2, 2.3)),
        flat="all")


@model(folder=FOLDER, lighter=True)
def logo_ministry():
    """DE_1_40: the ministry's seal, 4 across, its centre on its origin, to hang on a wall or over the road. Its back is
    the brass disc alone: on a wall it is not seen, and over the road only once the runner has passed under it."""
    return decor("Logo", emblem(2.0), from_behind=True)


# The road's own start, before its first record: two segments, each a length of 12 flat and then 12 that falls into the
# ministry, that no record dresses. The hall is placed once, in the run's scene, in the road's frame: the road leaves
# the origin along +Z. A fall is the road's curved hill of 12 with a hill height of 10: one piece of its curve, whose
# control points stand 5 above and 5 below the fall's top a length before and after it, so that the floor leaves the
# top at a slope of 5 in 12, comes level at the foot, and falls a third of the hill height.
START_FALLS = ((12, 24), (36, 48))
FALL_HILL = 10


def fall_depth(t):
    """How far the floor is below a fall's top at a share t of its length: the curve's piece at t."""
    u = 1 - t
    return -(FALL_HILL / 2) * (u**3 - (-3 * t**3 + 3 * t**2 + 3 * t + 1)) / 6


def start_floor(z):
    """The floor's height at z along the road's start."""
    height = 0.0
    for top, foot in START_FALLS:
        height += fall_depth(min(max((z - top) / (foot - top), 0.0), 1.0))
    return -height


def along(z0, z1, step=2.0):
    """Points from z0 to z1, `step` apart or closer, on which a shape follows the curved floor of a fall."""
    return np.linspace(z0, z1, max(2, int(np.ceil(abs(z1 - z0) / step)) + 1))


def floor_band(x0, x1, z0, z1, low, high, colour):
    """A band along a wall of the start, from `low` to `high` over the floor, sloping as the floor does."""
    level = start_floor(z0) == start_floor(z1) and start_floor((z0 + z1) / 2) == start_floor(z0)
    zs = [z0, z1] if level else along(z0, z1)
    outline = [(z, start_floor(z) + low) for z in zs] + [(z, start_floor(z) + high) for z in zs[::-1]]
    return slab(outline, abs(x1 - x0), colour).turn(y=-90).move((x0 + x1) / 2, 0, 0)


# The entrance hall's furniture, built facing -Z with its back on Z = 0 as the decor is, and set against a wall of the
# start by `on_wall`.


def on_wall(mesh, side, z):
    """A piece built facing -Z, its back on Z = 0, turned to face the road from the wall on `side` (-1 left, 1 right) at
    z, on the floor there."""
    return mesh.turn(y=90 * side).move(side * 7, start_floor(z), z)


def bench(length=3.2):
    """A slatted wooden bench on iron legs, its seat at 0.9, its back up to 1.8."""
    seat = merge(block(-length / 2, 0.84, z0, length / 2, 0.94, z0 + 0.2, WOOD) for z0 in (-0.8, -0.55, -0.3))
    back = merge(block(-length / 2, y, -0.14, length / 2, y + 0.22, -0.06, WOOD) for y in (1.2, 1.52))
    legs = merge(
        block(x - 0.07, 0, -0.78, x + 0.07, 0.84, -0.64, INK) + block(x - 0.07, 0, -0.2, x + 0.07, 1.8, -0.06, INK)
        for x in (-length / 2 + 0.3, length / 2 - 0.3))
    return seat + back + legs


def potted_plant(height=2.6, seed=0):
    """A bay tree in a terracotta pot: three balls of leaves of two greens on a trunk, chunky as the rest."""
    rng = np.random.default_rng(seed)
    pot = lathe([(0.32, 0), (0.45, 0.75), (0.52, 0.8), (0.52, 0.95), (0.4, 0.95)], ["#C8683A", "#C8683A", "#E08A4E",
                                                                                 "#8A4A2E"], 8).move(0, 0, -0.6)
    trunk = tube([(0, 0.9, -0.6), (0.05, height * 0.6, -0.6)], 0.07, DARK_WOOD, 5)
    leaves = merge(
        ball(r, colour, 6, 3).move(dx, height * y, -0.6 + dz)
        for (r, y, colour), (dx, dz) in zip(((0.62, 0.78, GREEN), (0.45, 0.62, "#3E8A3A"), (0.4, 0.93, "#7CC242")),
                                           rng.uniform(-0.25, 0.25, (3, 2))))
    return pot + trunk + leaves


def notice_board(width=3.4, height=2.2, seed=0):
    """A cork board in a wooden frame, its foot 2 over the floor, with forms and notes pinned on it."""
    rng = np.random.default_rng(seed)
    frame = block(-width / 2, 2, -0.12, width / 2, 2 + height, 0.02, DARK_WOOD)
    cork = card(rectangle(-width / 2 + 0.12, 2.12, width / 2 - 0.12, 1.88 + height), "#C98B64", -0.13)
    notes = []
    for i, x in enumerate(np.linspace(-width / 2 + 0.5, width / 2 - 0.5, 4)):
        y = 2.2 + height * (0.5 + 0.16 * (i % 2 * 2 - 1))
        colour = (FORM, "#FFD84D", FORM, "#9FD8F0")[i]
        sheet = card(rectangle(-0.3, -0.4, 0.3, 0.4), colour, -0.14) + merge(
            card(rectangle(-0.22, y0, 0.18 - 0.1 * (k % 2), y0 + 0.04), "#8C8CA8", -0.145)
            for k, y0 in enumerate((0.2, 0.05, -0.1)))
        pin = card(oval(0.05, sides=6, at=(0, 0.32)), (RED, BLUE, GREEN, RED)[i], -0.15)
        notes.append((sheet + pin).turn(z=rng.uniform(-8, 8)).move(x, y, 0))
    return frame + cork + merge(notes)


def queue_rope(length, posts=4):
    """Brass stanchions along the wall, 0.7 out from it, with a red rope sagging between them: the queue's lane."""
    zs = np.linspace(-length / 2, length / 2, posts)
    stands = merge(block(x - 0.2, 0, -0.9, x + 0.2, 0.06, -0.5, INK) + block(x - 0.05, 0, -0.75, x + 0.05, 1.55, -0.65, BRASS) +
                   ball(0.11, BRASS, 5, 2).move(x, 1.6, -0.7) for x in zs)
    ropes = merge(rope((a, 1.5, -0.7), (b, 1.5, -0.7), 0.35, 0.06, CARPET, 6) for a, b in zip(zs, zs[1:]))
    return stands + ropes


def blade_sign(colour, glyph, width=1.6, height=1.1):
    """A sign that stands out of the wall on a brass bracket, its middle 5.4 over the floor, so that it faces whoever
    comes down the hall; `glyph` is drawn on both its faces, centred, in the board's plane."""
    board = slab(rounded(rectangle(-width / 2, -height / 2, width / 2, height / 2), 1), 0.1, colour, WHITE)
    mark = glyph.move(0, 0, -0.06)
    face = (board + mark + mark.turn(y=180)).turn(y=90).move(0, 5.4, -0.3 - width / 2)
    bracket = block(-0.05, 5.4 + height / 2, -0.4 - width, 0.05, 5.4 + height / 2 + 0.1, 0.02, BRASS)
    return face + bracket


def info_glyph():
    """The white "i" of the information desk, in a ring."""
    ring = card(oval(0.45, sides=14), WHITE) + card(oval(0.37, sides=14), BLUE, -0.002)
    return ring + card(rectangle(-0.06, -0.28, 0.06, 0.1), WHITE, -0.004) + card(oval(0.07, sides=8, at=(0, 0.2)), WHITE,
                                                                                 -0.004)


# Seen from the run, a figure is a few pixels high: bars a seventh of it thick that meet at the corners keep every
# segment a pixel or two wide there, where thinner ones with gaps between them dropped out and "042" read as other
# figures.
DIGIT_BARS = {
    "a": (-0.28, 0.38, 0.28, 0.52), "b": (0.14, 0, 0.28, 0.52), "c": (0.14, -0.52, 0.28, 0),
    "d": (-0.28, -0.52, 0.28, -0.38), "e": (-0.28, -0.52, -0.14, 0), "f": (-0.28, 0, -0.14, 0.52),
    "g": (-0.28, -0.07, 0.28, 0.07)}
DIGITS = ("abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg")


def ticket_glyph(text, colour=HAZARD):
    """The queue's number in lit segments, as the hall's display shows it."""
    return merge(
        card(rectangle(*DIGIT_BARS[s]), colour).move((i - (len(text) - 1) / 2) * 0.7, 0, 0) for i, digit in enumerate(text)
        for s in DIGITS[int(digit)])


LED = "#FF6B3D"
SCREEN = "#1C1824"
HOUSING = "#4A5166"


def ticket_mark(colour=WHITE):
    """A ticket with a notch bitten out of each end and a tear line: what the machine under the display hands out."""
    body = card([(-0.3, -0.18), (0.3, -0.18), (0.3, -0.06), (0.24, 0), (0.3, 0.06), (0.3, 0.18), (-0.3, 0.18), (-0.3, 0.06),
                 (-0.24, 0), (-0.3, -0.06)], colour)
    return body + merge(card(rectangle(0.12, y, 0.15, y + 0.06), SCREEN, -0.002) for y in (-0.14, -0.03, 0.08))


def arrow_mark(colour=WHITE):
    return card([(-0.3, -0.07), (0.05, -0.07), (0.05, -0.2), (0.3, 0), (0.05, 0.2), (0.05, 0.07), (-0.3, 0.07)], colour)


def number_display(marks, width, height=0.95):
    """A ticket-number display standing out of the wall, its middle 5.4 over the floor, so that it faces whoever comes
    down the hall: a housing with a steel bezel, hung by two rods from a bracket fixed to a plate on the wall. `marks`
    (lit figures, centred) show on the dark screen of the face towards the coming runner: the run never looks back, and
    the displays are the busiest frames' (the run's first), so the face away from him is the housing's. Returns the
    housing and the lit screen apart, since the screen takes no light."""
    depth = 0.34
    housing = block(-width / 2, -height / 2, -depth / 2, width / 2, height / 2, depth / 2, HOUSING)
    bezel = card(rounded(rectangle(-width / 2 + 0.05, -height / 2 + 0.05, width / 2 - 0.05, height / 2 - 0.05), 1), METAL,
                 -depth / 2 - 0.004)
    screens = card(rectangle(-width / 2 + 0.14, -height / 2 + 0.14, width / 2 - 0.14, height / 2 - 0.14), SCREEN,
                   -depth / 2 - 0.008) + marks.move(0, 0, -depth / 2 - 0.012)

    def hung(mesh):
        return mesh.turn(y=90).move(0, 5.4, -0.35 - width / 2)

    top = 5.4 + height / 2
    arm = block(-0.05, top + 0.32, -0.45 - width, 0.05, top + 0.42, 0.0, INK)
    plate = block(-0.2, top - 0.05, -0.06, 0.2, top + 0.55, 0.0, METAL)
    rods = merge(block(-0.025, top, z - 0.025, 0.025, top + 0.33, z + 0.025, INK)
                 for z in (-0.35 - width * 0.15, -0.35 - width * 0.85))
    # Hung on the right wall, the face built towards +Z is the one towards the coming runner.
    return hung(housing + bezel.turn(y=180)) + arm + plate + rods, hung(screens.turn(y=180))


def ticket_dispenser():
    """The red machine at the head of the queue that hands out the numbers: a post on a foot, a head with a slot, and
    a ticket half out of it."""
    stand = lathe([(0.3, 0), (0.3, 0.06), (0.07, 0.1), (0.07, 1.15)], [INK, INK, METAL], 6).move(0, 0, -0.7)
    head = block(-0.24, 1.15, -0.92, 0.24, 1.75, -0.5, RED, 0.05)
    slot = card(rectangle(-0.14, 1.36, 0.14, 1.4), INK, -0.93)
    ticket = card(rectangle(-0.1, -0.2, 0.1, 0), FORM).turn(x=-25).move(0, 1.38, -0.935)
    button = lathe([(0.07, 0), (0.06, 0.04)], HAZARD, 6).turn(x=-90).move(0, 1.56, -0.92)
    return stand + head + slot + ticket + button


def facade_dressing():
    """The ministry's front at the end of the hall, as the scene raises it, its face on Z = 60.6 and its foot FRONT_LIFT
    over the road's origin: its great clock over the middle window, and a short red banner with the seal on each of the
    pilasters beside it, hung low enough that the view of the run's start shows it whole under the HUD on a phone, and
    high enough that a wide window's shorter view leaves it out over the top edge: 0.6 lower, its foot showed behind
    the distance's plate there."""
    lift = FRONT_LIFT - 3
    face = clock().scale(1.6).move(0, 10.8 + lift, -0.5)
    # From the run's first metres the hall's beam and the mouth's portal leave the front in sight from about 9.3 to 11.9
    # over the road's origin: the banners hang between, from 11.8 to their points at 9.4.
    for x in (-4.05, 4.05):
        cloth = slab(rectangle(-1, 10.1, 1, 11.6), 0.06, CARPET, BRASS) + slab([(-1, 10.12), (0, 9.4), (1, 10.12)], 0.06,
                                                                                CARPET, BRASS)
        bands = merge(card(rectangle(-0.88, y, 0.88, y + 0.08), BRASS, -0.04) for y in (10.15, 11.42))
        rod = block(-1.25, 11.6, -0.12, 1.25, 11.78, 0.06, BRASS)
        face += (cloth + bands + emblem(0.5).move(0, 10.85, -0.1) + rod).move(x, 0, -0.5)
    return face.move(0, 0, 60.6)


# How high the scene raises the ministry's front at the end of the hall (`StartFacade` in the run's scene): its foot
# stands 12.2 over the floor before it, clear of the chase camera, which rides 10 over the road while the clerks are in.
FRONT_LIFT = 5.5


# The start's three parts, in the road's frame: the entrance on the first landing, the great hall down the first fall
# and over the second landing, and the corridor's mouth down the second fall to the front. A portal stands at the top
# of each fall, where one part gives onto the next, so that the stairwell reads as rooms one after another.
START_PARTS = (("Entrance", -12, 12), ("Hall", 12, 36), ("Mouth", 36, 60))
ASHLAR = "#E2D3B6"
HALL_WALL = "#F1DDB0"


def entrance_furniture(part):
    """What makes the start's stairwell the ministry's entrance hall: an information desk and a service window with its
    queue and number, benches, bay trees and notice boards along its two landings, and signs over them, all clear of
    the wall's panels and of the falls, whose walls the camera passes close by. Past the front the road's first record
    stands with walls of its own."""
    pieces = {
        # The entrance: the information desk on the left; a bench, trees and the notices on the right.
        "Entrance": [
            (-1, 8, counter_window(4, 4.6, "#3D8BE0").move(0, 0, -0.04)),
            (-1, 4.8, blade_sign(BLUE, info_glyph())),
            (1, 3, bench()),
            (1, 5.6, potted_plant(seed=1)),
            (1, 8.4, notice_board(seed=2)),
            (1, 8.4, bench(2.6)),
            (1, 11, potted_plant(seed=3)),
        ],
        # The hall's landing, in sight from the start: the notices and the waiting benches on the left, the queue to a
        # window under its number on the right.
        "Hall": [
            (-1, 28.4, bench()),
            (-1, 31, potted_plant(seed=4)),
            (-1, 33.6, notice_board(seed=5)),
            (-1, 33.6, bench(2.6)),
            (-1, 35.4, potted_plant(seed=6)),
            (1, 33.4, counter_window(4, 4.6, "#3E9A5A").move(0, 0, -0.04)),
            (1, 28.2, queue_rope(5.2)),
            (1, 24.9, ticket_dispenser()),
        ],
        "Mouth": [],
    }[part]
    # High windows light the landings' bays. No poster hangs on the walls: beside the road, low, they filled the near
    # corners of a wide view.
    first, last = next((a, b) for name, a, b in START_PARTS if name == part)
    pieces += [(side, z0 + 8, window_shape(2, 2.6, 5.6)) for z0 in range(first, last, 12) for side in (-1, 1)
               if not any(a <= z0 < b for a, b in START_FALLS)]
    return merge(on_wall(seen_from_road(piece), side, z) for side, z, piece in pieces) if pieces else None


def queue_displays():
    """The great hall's two ticket-number displays on its right wall (they show their screens to the coming runner only
    there): over the ticket machine at the queue's tail, the
    next ticket; over the green window, the number being served and the window it goes to. Returns their housings
    and their lit screens."""
    # Each screen's marks are centred on it with a seventh of a unit to spare at either end: the ticket and "043" span
    # 1.55 on a screen 1.82 wide, the number served, the arrow and the window 1.88 on one 2.22 wide. Off centre on
    # screens 1.62 and 2.02 wide, the ticket, the first figure and the window's touched their frames and read as cut.
    next_ticket = ticket_mark(LED).scale(0.85).move(-0.52, 0, 0) + ticket_glyph("043", LED).scale(0.45).move(0.33, 0, 0)
    serving = (ticket_glyph("042", LED).scale(0.5).move(-0.45, 0, 0) + arrow_mark(WHITE).scale(0.8).move(0.33, 0, 0) +
               ticket_glyph("2", "#7CE08A").scale(0.5).move(0.8, 0, 0))
    shown = [(25.5, number_display(next_ticket, 2.1)), (33.4, number_display(serving, 2.5))]
    return (merge(on_wall(housing, 1, z) for z, (housing, _) in shown),
            merge(on_wall(lit, 1, z) for z, (_, lit) in shown))


def start_surface(z):
    """The road's surface at z along its start. The road meshes a tile's length of its curve as one straight piece, so
    down a fall its surface runs straight from the top to the foot, up to 0.64 over the floor's curve."""
    for top, foot in START_FALLS:
        if top < z < foot:
            share = (z - top) / (foot - top)
            return start_floor(top) + share * (start_floor(foot) - start_floor(top))
    return start_floor(z)


# Half the width of the road's carpet with its gold borders, and of the floor between the strings.
CARPET_RODS = 2.1
STAIR_FLOOR = 6.2
# Half the width of the carpet's field, inside its gold borders, and its shade on a tread under the step above.
CARPET_FIELD = 1.65
STEP_SHADE_COLOUR = mix(CARPET_DARK, INK, 0.45)
CARPET_TREAD = mix(CARPET, CARPET_DARK, 0.35)
# A marble tread, from the shade of the step above it at its foot to the light at its nose.
TREAD_SHADE = mix(MARBLE, INK, 0.55)
TREAD_LIGHT = mix(MARBLE, INK, 0.06)
# The lit nose of each step, on the carpet and on the marble.
STEP_NOSE = 0.1
STEP_NOSE_COLOUR = mix(CARPET, WHITE, 0.3)
STEP_NOSE_MARBLE = mix(MARBLE, WHITE, 0.6)


def graded(quad, near, far):
    """A quad from (x0, z near), (x0, z far), (x1, z far), (x1, z near), its colour graded from `near` to `far`."""
    corners = np.array(quad, float)
    colours = np.array([rgba(near), rgba(far), rgba(far), rgba(near)])
    points = corners[[[0, 1, 2], [0, 2, 3]]]
    normals = unit(face_normals(points))[:, None].repeat(3, 1)
    return Mesh(points, normals, colours[[[0, 1, 2], [0, 2, 3]]])


def staircase(z0, z1):
    """A fall of the start dressed as a flight of stairs: each step across the floor from string to string, its treads
    of plain marble on either side of the carpet, and a marble string with its steps cut along each edge, balusters and
    a handrail, and a newel with a lamp at both ends."""
    steps = int(round(z1 - z0))
    parts = []
    for k in range(1, steps):
        z = z0 + k
        if start_floor(z - 0.5) - start_floor(z + 0.5) < 0.08:
            break
        if not lighter():
            # Each step across the whole floor, from string to string: its lit nose, and beyond it the tread below,
            # in the shade of the step above at its foot and lighter towards its own nose, which give the flight its
            # depth. The treads hide the floor's tiles and the carpet's pattern within its borders, which ran on
            # through the bands of a nose and a shade alone and made them read as stripes painted on a floor. They lie on the surface, so the runner's feet
            # pass over them, and are drawn from above only. Brass rods across the carpet alone, between its
            # straight gold borders over a flat marble ramp, read as a ladder laid on the carpet.
            def at(x, along):
                return (x, start_surface(along) + 0.02, along)

            def across(near, far, colour):
                return [([at(x0, near), at(x0, far), at(x1, far), at(x1, near)], colour)
                        for x0, x1, colour in ((-STAIR_FLOOR, -CARPET_RODS, colour[0]),
                                               (-CARPET_RODS, CARPET_RODS, colour[1]),
                                               (CARPET_RODS, STAIR_FLOOR, colour[0]))]
            parts.append(polygons(across(z - STEP_NOSE, z, (STEP_NOSE_MARBLE, STEP_NOSE_COLOUR))))
            foot = z + 1 - STEP_NOSE
            parts += [graded([at(x0, z), at(x0, foot), at(x1, foot), at(x1, z)], near, far)
                      for x0, x1, near, far in ((-STAIR_FLOOR, -CARPET_RODS, TREAD_SHADE, TREAD_LIGHT),
                                                (-CARPET_FIELD, CARPET_FIELD, STEP_SHADE_COLOUR, CARPET_TREAD),
                                                (CARPET_RODS, STAIR_FLOOR, TREAD_SHADE, TREAD_LIGHT))]
    treads = [start_surface(z0 + k + 0.5) + 0.3 for k in range(steps)]
    top = [(z0 - 0.6, start_floor(z0) + 0.3)]
    for k, height in enumerate(treads):
        top += [(z0 + k, height), (z0 + k + 1, height)]
    top.append((z1 + 0.6, start_floor(z1) + 0.3))
    # Under the floor the string's foot may run straight: the fall's curve stays above the chord below it.
    bottom = [(z0 - 0.6, start_floor(z0) - 1.5), (z1 + 0.6, start_floor(z1) - 1.5)]
    outline = bottom + top[::-1]
    for side in (-1, 1):
        x = side * 6.45
        string = slab(outline, 0.5, MARBLE, mix(MARBLE, INK, 0.12)).turn(y=-90).move(x, 0, 0)
        balusters = [
            block(x - 0.07, start_surface(z) + 0.3, z - 0.07, x + 0.07, start_surface(z) + 1.15, z + 0.07, MARBLE)
            for z in np.arange(z0 + 1.5, z1, 3) if not lighter()]
        rail = tube([(x, start_surface(z) + 1.2, z) for z in along(z0 - 0.4, z1 + 0.4, 3)], 0.08, BRASS, 4)
        newels = merge(
            block(x - 0.22, start_floor(z) - 0.6, z - 0.22, x + 0.22, start_floor(z) + 1.35, z + 0.22, GREEN_MARBLE) +
            ball(0.24, "#FFF1C2", 5, 2).move(x, start_floor(z) + 1.6, z) for z in (z0 - 0.6, z1 + 0.6))
        parts += [string, rail, newels] + balusters
    return merge(parts)


def portal(z, colour, trim=BRASS):
    """An arch over the road at the top of a fall, between two parts of the start: piers beside the road, a ring that
    springs at 7 over the floor and clears 8.2 over the side lanes, so that the camera passes under it, and the seal on
    its key stone, on the face that the runner comes to."""
    floor = start_floor(z)
    intrados = arc(6.2, 1.7, 0, 180, 10, (0, 7))
    outline = np.vstack([[(-8.3, 7)], intrados[::-1], [(8.3, 7), (8.3, 10.6), (-8.3, 10.6)]])
    face = slab(outline, 1.2, colour, mix(colour, INK, 0.15))
    ring = merge(
        card(np.vstack([arc(6.2, 1.7, a, b, 2, (0, 7)), arc(6.9, 2.3, b, a, 2, (0, 7))]), mix(colour, WHITE, 0.35), -0.61)
        for a, b in zip(range(0, 180, 20), range(20, 181, 20)) if (a // 20) % 2 == 0)
    piers = merge(block(s * 6.2, -23, -0.7, s * 8.3, 7, 0.7, colour) + block(s * 6.1, 0, -0.8, s * 7.2, 0.7, 0.8, trim) +
                  block(s * 6.1, 6.6, -0.8, s * 7.2, 7, 0.8, trim) for s in (-1, 1))
    cornice = block(-8.5, 10.6, -0.85, 8.5, 11.0, 0.85, trim)
    key = slab([(-0.7, 8.6), (0.7, 8.6), (0.95, 10.4), (-0.95, 10.4)], 1.5, trim)
    seal = emblem(0.75).move(0, 9.55, -0.76)
    return (face + ring + piers + cornice + key + seal).move(0, floor, z)


def start_walls(first, last, wall_colour, wainscot, dressing):
    """The side walls of one part of the start, from z = first to last, bay by bay: stepping down with the floor to 9
    above it, their wainscot and its rail sloping down the falls, a cornice, and a marble pilaster between bays."""
    parts = []
    step = 12
    for z0 in range(first, last, step):
        floor = start_floor(z0 + step / 2)
        top = floor + 9
        for side in (-1, 1):
            x0, x1 = sorted((side * 7, side * 8.2))
            parts.append(block(x0, -23, z0, x1, top, z0 + step, wall_colour))
            inner = side * 7
            # The wainscot and its rail follow the floor down its falls, where flat ones stepped and showed seams.
            parts.append(floor_band(inner, inner - side * 0.06, z0, z0 + step, -1, 1.5, wainscot))
            parts.append(floor_band(inner, inner - side * 0.12, z0, z0 + step, 1.5, 1.65, BRASS))
            a, b = sorted((inner, inner - side * 0.3))
            parts.append(block(a, top - 0.6, z0, b, top - 0.2, z0 + step, mix(wall_colour, WHITE, 0.4)))
            if z0 != first:
                a, b = sorted((inner, inner - side * 0.45))
                parts.append(block(a, -23, z0 - 0.4, b, top, z0 + 0.4, MARBLE))
            dressed = dressing(side, inner, z0, z0 + step, floor)
            if dressed is not None:
                parts.append(dressed)
    return merge(parts)


def ashlar(side, inner, z0, z1, floor):
    """The entrance's dressed stone: a joint every course above the wainscot."""
    if lighter():
        return None
    x = inner - side * 0.02
    joints = [[(x, floor + h, z0), (x, floor + h, z1), (x, floor + h + 0.07, z1), (x, floor + h + 0.07, z0)]
              for h in (3.0, 4.4, 5.8, 7.2)]
    return polygons((j if side > 0 else j[::-1], mix(ASHLAR, INK, 0.22)) for j in joints)


def framed_panels(side, inner, z0, z1, floor):
    """The great hall's marble panels in brass frames, two in each bay of its landing."""
    a, b = sorted((inner, inner - side * 0.05))
    panels = []
    if start_floor(z0) != start_floor(z1):
        return None
    x = inner - side * 0.03
    for y in (floor + 3, floor + 5.5):
        for lift, (y0, y1, z0_, z1_), colour in ((0, (y, y + 1.9, z0 + 1.4, z0 + 4.6), BRASS),
                                                 (0.02, (y + 0.15, y + 1.75, z0 + 1.55, z0 + 4.45), GREEN_MARBLE)):
            at = x - side * lift
            face = [(at, y0, z0_), (at, y1, z0_), (at, y1, z1_), (at, y0, z1_)]
            panels.append(polygons([(face if side < 0 else face[::-1], colour)]))
    return merge(panels)


def striped_paper(side, inner, z0, z1, floor):
    """The corridor's striped paper, from the wainscot's rail to the cornice, as the records' walls have it."""
    x = inner - side * 0.02
    stripes = []
    for z in np.arange(z0 + 0.3, z1 - 0.2, 0.8):
        low0, low1 = start_floor(z) + 1.8, start_floor(z + 0.35) + 1.8
        high = floor + 8.2
        outline = [(x, low0, z), (x, low1, z + 0.35), (x, high, z + 0.35), (x, high, z)]
        stripes.append(polygons([(outline if side > 0 else outline[::-1], mix(PLASTER, GREEN, 0.18))]))
    return merge(stripes)


def inside_faces(mesh):
    """The start's mesh without the faces that no view from inside it meets: those of its walls turned straight away
    from the road, 7.5 or more off its axis, and the bottoms of what reaches down past the lowest floor."""
    normals = unit(face_normals(mesh.points))
    x = mesh.points[..., 0]
    outwards = ((normals[:, 0] > 0.999) & (x.min(axis=1) > 7.5)) | ((normals[:, 0] < -0.999) & (x.max(axis=1) < -7.5))
    under = (normals[:, 1] < -0.999) & (mesh.points[..., 1].max(axis=1) < start_floor(60) - 2)
    kept = ~(outwards | under)
    return Mesh(mesh.points[kept], mesh.normals[kept], mesh.colours[kept])


@model(folder=FOLDER, lighter=True)
def start_hall():
    """The stairwell that the run starts in, 72 long and from 23 below the start to 9 above it, in three parts that each
    make a node: the entrance (Z = -12 to 12) in dressed stone, the great hall (12 to 36) down the first fall and over
    the second landing, and the corridor's mouth (36 to 60) down the second fall, papered as the corridors are. Walls
    stand 7 to 8.2 off the axis like the records' walls and step down with the floor; each fall is a flight of stairs;
    a portal stands at the top of each fall and a beam over the road at the other bays, 9 above the floor before them.
    Furnished as the ministry's entrance hall, and with the dressing of the front that closes it, a fourth node. Place
    it at the road's origin."""
    looks = {"Entrance": (ASHLAR, DARK_WOOD, ashlar), "Hall": (HALL_WALL, WAINSCOT, framed_panels),
             "Mouth": (PLASTER, WAINSCOT, striped_paper)}
    nodes = []
    for name, first, last in START_PARTS:
        wall_colour, wainscot, dressing = looks[name]
        parts = [start_walls(first, last, wall_colour, wainscot, dressing)]
        for z0 in range(first, last, 12):
            if any(a == z0 for a, _ in START_FALLS):
                # Over the floor before a fall, so that the camera, which comes down the fall behind the runner, stays
                # under it.
                parts.append(portal(z0, ASHLAR if name == "Hall" else GREEN_MARBLE))
            else:
                beam_top = start_floor(z0 - 12) + 9
                parts.append(block(-7, beam_top - 0.7, z0 - 0.35, 7, beam_top, z0 + 0.35, STONE))
                parts.append(block(-7, beam_top - 0.82, z0 - 0.4, 7, beam_top - 0.7, z0 + 0.4, BRASS))
        parts += [staircase(a, b) for a, b in START_FALLS if first <= a < last]
        furniture = entrance_furniture(name)
        if furniture is not None:
            parts.append(furniture)
        if name == "Hall":
            housings, screens = queue_displays()
            parts.append(housings)
        nodes.append(Node(name, inside_faces(merge(parts)), "toon"))
    # The displays' screens are lit: they take no light, as the exit's sign does.
    nodes.append(Node("Screens", screens, "unlit"))
    # The front's dressing is a node of its own, whose bounds lie at the far end, where its lighter copy is drawn.
    return nodes + [Node("Front", facade_dressing(), "toon")]
