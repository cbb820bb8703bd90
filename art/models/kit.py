"""The modelling kit: coloured triangle meshes, the shapes they start from, and the nodes of a model.

Everything is in the game's axes (X right, Y up, Z away from the camera) and angles are in degrees.
Characters face -Z. Meshes are values: every operation returns a new one, and `+` merges two.
"""

from collections import defaultdict
from dataclasses import dataclass

import bmesh
import numpy as np
from mathutils.geometry import tessellate_polygon

from palette import faded, mix, rgba

MODELS = {}
FOLDERS = {}
# The models that also get lighter copies, in the folders `far` and `farthest` beside them, which the game draws in
# their place far away.
LIGHTER = set()
FARTHEST = set()
# 0 while the model itself is built, 1 for its lighter copy, 2 for its farthest.
_level = 0
# The farthest copy may leave out details of about this size: under two pixels where it is drawn.
FARTHEST_DETAIL = 0.3


def model(build=None, *, folder="", lighter=False, farthest=True):
    """Registers a function that returns a model's top nodes; the file takes the function's name, in `folder` if given.
    With `lighter`, it is built again while `lighter()` is true, and, unless `farthest` is false, once more while
    `farthest()` is too, with the same nodes."""
    if build is None:
        return lambda function: model(function, folder=folder, lighter=lighter, farthest=farthest)
    MODELS[build.__name__] = build
    FOLDERS[build.__name__] = folder
    if lighter:
        LIGHTER.add(build.__name__)
    if lighter and farthest:
        FARTHEST.add(build.__name__)
    return build


def lighter():
    """True while a lighter copy is built, the farthest too: shapes then leave out details of about 0.1 or less, which
    are under a pixel or two where the game draws that copy."""
    return _level >= 1


def farthest():
    """True while the farthest copy is built: shapes may then leave out details of about 0.3 or less (FARTHEST_DETAIL),
    which are under two pixels where the game draws it, and under the fog."""
    return _level >= 2


def build_nodes(name, level=0):
    global _level
    _level = level
    try:
        return MODELS[name]()
    finally:
        _level = 0


def unit(vectors):
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def rotation(x=0, y=0, z=0):
    """The matrix of the game's Euler angles: about Z, then X, then Y."""
    (cx, cy, cz), (sx, sy, sz) = np.cos(np.radians([x, y, z])), np.sin(np.radians([x, y, z]))
    return (np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]]) @ np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]]) @ np.array(
        [[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]]))


def face_normals(points):
    return np.cross(points[:, 1] - points[:, 0], points[:, 2] - points[:, 0])


class Mesh:
    """Separate triangles: `points`, `normals` and `colours` hold one row per triangle and corner."""

    def __init__(self, points, normals, colours):
        self.points, self.normals, self.colours = points, normals, colours

    def __add__(self, other):
        return merge([self, other])

    def move(self, x=0, y=0, z=0):
        return Mesh(self.points + (x, y, z), self.normals, self.colours)

    def turn(self, x=0, y=0, z=0):
        return self._transform(rotation(x, y, z))

    def scale(self, x, y=None, z=None):
        return self._transform(np.diag([x, x, x] if y is None else [x, y, 1 if z is None else z]))

    def _transform(self, matrix):
        order = slice(None, None, 1 if np.linalg.det(matrix) > 0 else -1)
        return Mesh((self.points @ matrix.T)[:, order],
                    unit(self.normals @ np.linalg.inv(matrix))[:, order], self.colours[:, order])

    def mirrored(self):
        """The mesh and its twin on the other side of X = 0."""
        return self + self.scale(-1, 1, 1)

    def around(self, count, axis="y", start=0):
        return merge(self.turn(**{axis: start + 360 * i / count}) for i in range(count))

    def warp(self, function):
        """Moves each corner to function(point), keeping its normal."""
        return Mesh(np.apply_along_axis(lambda p: np.array(function(p), float), 2, self.points), self.normals, self.colours)

    def shade(self, function):
        """Gives each corner the colour function(point, normal, colour)."""
        corners = zip(self.points.reshape(-1, 3), self.normals.reshape(-1, 3), self.colours.reshape(-1, 4))
        return Mesh(self.points, self.normals, np.array([rgba(function(*c)) for c in corners]).reshape(-1, 3, 4))

    def paint(self, function):
        """Gives each corner the colour function(point)."""
        return self.shade(lambda point, normal, colour: function(point))

    def gradient(self, bottom, top):
        low, high = self.points[..., 1].min(), self.points[..., 1].max()
        return self.paint(lambda p: mix(bottom, top, (p[1] - low) / (high - low)))

    def smooth(self, crease=65):
        """Averages the normals of triangles that meet at less than the crease angle."""
        flat = unit(face_normals(self.points))
        ahead, behind = (unit(np.roll(self.points, step, 1) - self.points) for step in (-1, 1))
        angles = np.arccos(np.clip((ahead * behind).sum(2), -1, 1))
        meeting = defaultdict(list)
        for index, point in enumerate(self.points.reshape(-1, 3).round(5)):
            meeting[tuple(point)].append(divmod(index, 3))
        normals = np.empty_like(self.points)
        for group in meeting.values():
            faces, corners = np.array(group).T
            joined = flat[faces] @ flat[faces].T > np.cos(np.radians(crease))
            normals[faces, corners] = unit((joined * angles[faces, corners]) @ flat[faces])
        return Mesh(self.points, normals, self.colours)

    def facing(self, x, y, z):
        """Points every normal one way, so that the light is even all over."""
        return Mesh(self.points, np.broadcast_to(unit(np.array([x, y, z], float)), self.points.shape), self.colours)

    def outside(self, solid, margin=0.025):
        """Leaves out the triangles buried in a convex closed solid, at least `margin` under its surface at every corner, so
        that an outline as wide as the margin does not bring them out either."""
        planes = unit(face_normals(solid.points))
        depths = np.einsum("fk,tck->tcf", planes, self.points) - np.einsum("fk,fk->f", planes, solid.points[:, 0])
        buried = (depths.max(2) < -margin).all(1)
        return Mesh(*(rows[~buried] for rows in (self.points, self.normals, self.colours)))

    def decal(self, outline, colour, side=(0, 0, 0), lift=0.005):
        """A patch that hugs the mesh: a convex anticlockwise outline projected on its front, turned by `side`."""
        view = rotation(*side)
        seen = self._transform(view.T)
        pieces = []
        for points, normals in zip(*(rows[face_normals(seen.points)[:, 2] < 0] for rows in (seen.points, seen.normals))):
            piece = _clip(list(np.hstack([points, normals])), outline)
            pieces += [(piece[0], piece[i], piece[i + 1]) for i in range(1, len(piece) - 1)]
        corners = np.array(pieces)
        normals = unit(corners[..., 3:])
        colours = np.broadcast_to(rgba(colour), (len(corners), 3, 4))
        return Mesh(corners[..., :3] + normals * lift, normals, colours)._transform(view)


def _clip(corners, outline):
    for start, end in zip(outline, np.roll(outline, -1, 0)):
        inward = np.array([start[1] - end[1], end[0] - start[0]])
        depths = [(corner[:2] - start) @ inward for corner in corners]
        kept = []
        for i, corner in enumerate(corners):
            if (depths[i - 1] < 0) != (depths[i] < 0):
                kept.append(corners[i - 1] + (corner - corners[i - 1]) * depths[i - 1] / (depths[i - 1] - depths[i]))
            if depths[i] >= 0:
                kept.append(corner)
        corners = kept
    return corners


@dataclass
class Node:
    """A scene object. Mesh and pivot are in the model's space; `turn` is a rest rotation about the pivot."""

    name: str
    mesh: Mesh = None
    material: str = "toon_outlined"
    pivot: tuple = (0, 0, 0)
    turn: tuple = (0, 0, 0)
    children: tuple = ()


def merge(meshes):
    meshes = list(meshes)
    return Mesh(*(np.concatenate([getattr(mesh, rows) for mesh in meshes]) for rows in ("points", "normals", "colours")))


def polygons(faces):
    """A flat-shaded mesh from (convex polygon, colour) pairs; triangles without area are dropped."""
    fans = [((face[0], face[i], face[i + 1]), rgba(colour)) for face, colour in faces for i in range(1, len(face) - 1)]
    points, colours = (np.array(column, float) for column in zip(*fans))
    normals = face_normals(points)
    solid = np.linalg.norm(normals, axis=1) > 1e-9
    return Mesh(points[solid], unit(normals[solid])[:, None].repeat(3, 1), colours[solid][:, None].repeat(3, 1))


def skin(rows, colour, closed=True):
    """Joins rows of points. The colour is one colour, a list of one per band, or function(band, column)."""

    def colour_of(band, column):
        return colour(band, column) if callable(colour) else colour[band] if isinstance(colour, list) else colour

    count = len(rows[0])
    return polygons(((low[i], high[i], high[(i + 1) % count], low[(i + 1) % count]), colour_of(band, i))
                    for band, (low, high) in enumerate(zip(rows, rows[1:])) for i in range(count - (not closed)))


# Outlines: anticlockwise 2D points.


def oval(width, height=None, sides=12, at=(0, 0), tilt=0):
    """An ellipse, from its two radii."""
    angles = np.arange(sides) * 2 * np.pi / sides
    points = np.column_stack([np.cos(angles) * width, np.sin(angles) * (height or width)])
    return points @ rotation(z=tilt)[:2, :2].T + at


def arc(width, height, start, end, steps=8, at=(0, 0)):
    angles = np.radians(np.linspace(start, end, steps + 1))
    return np.column_stack([np.cos(angles) * width, np.sin(angles) * height]) + at


def rectangle(left, bottom, right, top):
    return np.array([(left, bottom), (right, bottom), (right, top), (left, top)], float)


def star(outer, inner, tips=5):
    return oval(1, sides=2 * tips, tilt=90) * np.tile([outer, inner], tips)[:, None]


def rounded(points, passes=2):
    """Cuts the corners of an outline; each pass doubles its points."""
    points = np.array(points, float)
    for _ in range(passes):
        step = np.roll(points, -1, 0) - points
        points = np.stack([points + step * 0.25, points + step * 0.75], 1).reshape(-1, 2)
    return points


def within(points, error):
    """The fewest of an open run of points that keep the run within `error` of it, its ends kept."""
    points = np.array(points, float)
    if len(points) < 3:
        return points
    ends = points[-1] - points[0]
    length = np.hypot(*ends)
    away = points - points[0]
    apart = np.abs(away[:, 0] * ends[1] - away[:, 1] * ends[0]) / length if length else np.hypot(away[:, 0], away[:, 1])
    furthest = int(np.argmax(apart))
    if apart[furthest] <= error:
        return points[[0, -1]]
    return np.vstack([within(points[:furthest + 1], error)[:-1], within(points[furthest:], error)])


# Flat shapes, facing the camera.


def card(outline, colour, z=0):
    points = np.array([(x, y, z) for x, y in outline], float)
    triangles = points[np.array(tessellate_polygon([points.tolist()]))]
    return polygons((t if normal[2] < 0 else t[::-1], colour) for t, normal in zip(triangles, face_normals(triangles)))


def rim(outline, colour_at, width, z=0):
    """A band just outside an outline that fades from colour_at(point) to clear: drawn blended, it smooths the edge of a
    card of that outline, and nothing else need smooth it."""
    points = np.array(outline, float)
    ahead = np.roll(points, -1, 0) - points
    # Outwards is to the right of an anticlockwise outline.
    sense = 1 if np.sum(points[:, 0] * np.roll(points[:, 1], -1) - np.roll(points[:, 0], -1) * points[:, 1]) > 0 else -1
    edges = unit(np.column_stack([ahead[:, 1], -ahead[:, 0]])) * sense
    outwards = unit(edges + np.roll(edges, 1, 0))
    grown = points + outwards * width
    corners, colours = [], []
    for i in range(len(points)):
        j = (i + 1) % len(points)
        inner = [rgba(colour_at((*points[k], z))) for k in (i, j)]
        outer = [faded(colour, 0) for colour in inner]
        quad = [(*points[i], z), (*points[j], z), (*grown[j], z), (*grown[i], z)]
        corners += [(quad[0], quad[1], quad[2]), (quad[0], quad[2], quad[3])]
        colours += [(inner[0], inner[1], outer[1]), (inner[0], outer[1], outer[0])]
    corners, colours = np.array(corners, float), np.array(colours, float)
    # Facing the camera, as a card's triangles do.
    turned = face_normals(corners)[:, 2] > 0
    corners[turned], colours[turned] = corners[turned][:, ::-1], colours[turned][:, ::-1]
    normals = np.broadcast_to(np.array([0, 0, -1.0]), corners.shape)
    return Mesh(corners, normals, colours)


def sheet(xs, ys, colour_at):
    """A grid, coloured by colour_at(point)."""
    return skin([[(x, y, 0) for x in xs] for y in ys], "#FFFFFF", closed=False).paint(colour_at)


def halo(stops, sides=20):
    """A disc or ring with a radial gradient, from rising (radius, colour) stops."""
    rows = [[(x, y, 0) for x, y in oval(1, sides=sides) * radius] for radius, _ in reversed(stops)]
    return skin(rows, "#FFFFFF").paint(lambda p: min(stops, key=lambda stop: abs(stop[0] - np.hypot(p[0], p[1])))[1])


def glow(radius, colour, strength=1, sides=16, reach=1):
    """A disc that fades out from its middle, to nothing at `reach` of its radius."""
    return halo([(0, faded(colour, strength)), (radius * 0.45, faded(colour, strength * 0.35)),
                 (radius * reach, faded(colour, 0))], sides)


# Solids.


def sides_within(radius, error, least=3):
    """The fewest sides of a polygon round a circle whose edges stay within `error` of it."""
    return max(least, int(np.ceil(np.pi / np.arccos(max(-1.0, 1 - error / radius)))))


def lathe(profile, colour, sides=12, crease=65):
    """Revolves (radius, height) points, listed from the bottom, about Y."""
    ring = oval(1, sides=sides, tilt=-90)
    return skin([[(x * radius, y, z * radius) for x, z in ring] for radius, y in profile], colour).smooth(crease)


def ball(radius, colour, sides=12, bands=7):
    """A sphere, or an ellipsoid when the radius is a triple."""
    return lathe(arc(1, 1, -90, 90, bands), colour, sides, crease=100).scale(*np.broadcast_to(radius, 3))


def cone(radius, height, colour, sides=6):
    return lathe([(radius, 0), (0, height)], colour, sides, crease=100)


def tube(path, radii, colour, sides=6, crease=100):
    """Sweeps a circle along a path. An end is closed by giving it the radius 0."""
    path = np.array(path, float)
    across = np.array([0.02, 0.01, 1])
    rows = []
    for point, along, radius in zip(path, unit(np.gradient(path, axis=0)), np.broadcast_to(radii, len(path))):
        across = unit(across - along * (across @ along))
        rows.append([point + (np.cross(along, across) * x + across * y) * radius for x, y in oval(1, sides=sides)])
    return skin(rows, colour).smooth(crease)


def slab(outline, depth, colour, edge=None):
    """Extrudes an outline along Z."""
    rim = skin([[(x, y, z) for x, y in outline] for z in (depth / 2, -depth / 2)], colour if edge is None else edge)
    face = card(outline, colour, -depth / 2)
    return face + face.scale(1, 1, -1) + rim


def box(width, height, depth, colour, bevel=0):
    solid = bmesh.new()
    bmesh.ops.create_cube(solid, size=1)
    bmesh.ops.scale(solid, vec=(width, height, depth), verts=solid.verts)
    # A bevel of a tenth or less is a detail that a lighter copy leaves out: under a pixel and a half where it is drawn;
    # the farthest copy leaves out every bevel up to FARTHEST_DETAIL.
    if bevel and not (lighter() and bevel <= 0.1) and not (farthest() and bevel <= FARTHEST_DETAIL):
        bmesh.ops.bevel(solid, geom=solid.edges[:], offset=bevel, segments=1, affect="EDGES")
    return _from_blender(solid, colour)


def geode(radius, colour, subdivisions=2):
    """A sphere of even triangles."""
    solid = bmesh.new()
    bmesh.ops.create_icosphere(solid, subdivisions=subdivisions, radius=radius)
    return _from_blender(solid, colour)


def _from_blender(solid, colour):
    mesh = polygons(([tuple(vertex.co) for vertex in face.verts], colour) for face in solid.faces)
    solid.free()
    return mesh
