#!/usr/bin/python3
"""Draws the baked models roughly as the game does, for judging them without building it.

Usage: preview.py FOLDER [PICTURE...]   where a picture is sheet, day, dusk, boss, space, trip or run.
       preview.py FOLDER ministry [MODEL...]   the ministry run's models (all of them by default), front and back.
"""

import json
import struct
import sys
from pathlib import Path

import numpy as np
from PIL import Image

MODELS = Path(__file__).resolve().parent.parent.parent / "assets" / "models"
SUN = np.array([-0.45, 0.7, -0.55])
INK = np.array([0.024, 0.016, 0.033, 1])
OUTLINE = 0.025
MIRROR = np.array([1, 1, -1])
BOTTOM, PLANE = -1.56, 3.09


def unit(vectors):
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-9)


def spin(vectors, quaternion):
    axis = np.array(quaternion[:3])
    return vectors + 2 * np.cross(axis, np.cross(axis, vectors) + quaternion[3] * vectors)


def yawed(degrees):
    return 0, np.sin(np.radians(degrees) / 2), 0, np.cos(np.radians(degrees) / 2)


def load(name, at=(0, 0, 0), yaw=0, hide=(), poses=None):
    """A model's (material, points, normals, colours, triangles) in game space. A pose is (offset, quaternion)."""
    data = (MODELS / f"{name}.glb").read_bytes()
    length = struct.unpack_from("<I", data, 12)[0]
    gltf, blob = json.loads(data[20:20 + length]), data[28 + length:]

    def read(index):
        accessor = gltf["accessors"][index]
        kind = {5121: np.uint8, 5123: np.uint16, 5125: np.uint32, 5126: np.float32}[accessor["componentType"]]
        width = {"SCALAR": 1, "VEC3": 3, "VEC4": 4}[accessor["type"]]
        values = np.frombuffer(blob, kind, accessor["count"] * width, gltf["bufferViews"][accessor["bufferView"]]["byteOffset"])
        return values.reshape(-1, width) / (np.iinfo(kind).max if accessor.get("normalized") else 1)

    def visit(index, chain):
        node = gltf["nodes"][index]
        if node["name"] in hide:
            return
        offset, turn = (poses or {}).get(node["name"], (0, np.array(node.get("rotation", (0, 0, 0, 1))) * (-1, -1, 1, 1)))
        chain = [(node.get("translation", (0, 0, 0)) * MIRROR + offset, turn)] + chain
        if "mesh" in node:
            primitive = gltf["meshes"][node["mesh"]]["primitives"][0]
            points, normals, colours = (read(primitive["attributes"][key]) for key in ("POSITION", "NORMAL", "COLOR_0"))
            points, normals = points * MIRROR, normals * MIRROR
            for offset, turn in chain:
                points, normals = spin(points, turn) + offset, spin(normals, turn)
            triangles = read(primitive["indices"]).astype(int).reshape(-1, 3)[:, ::-1]
            yield gltf["materials"][primitive["material"]]["name"], points, normals, colours, triangles
        for child in node.get("children", ()):
            yield from visit(child, chain)

    return [part for root in gltf["scenes"][0]["nodes"] for part in visit(root, [(np.array(at), yawed(yaw))])]


def ink_hull(points, normals, colours, triangles):
    _, place = np.unique(points.round(4), axis=0, return_inverse=True)
    corners = points[triangles]
    smooth = np.zeros_like(points)
    np.add.at(smooth, place[triangles], unit(np.cross(corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0]))[:, None])
    return "unlit", points + unit(smooth[place]) * OUTLINE, normals, np.broadcast_to(INK, colours.shape), triangles[:, ::-1]


def toon(colours, normals):
    normals = unit(normals)
    lit = np.clip((normals @ SUN - 0.1) * 12, 0, 1)[:, None]
    rim = np.clip((normals[:, 2] + 0.3) * 6, 0, 1)[:, None] * lit
    return colours * ((0.5, 0.5, 0.7) + lit * (0.52, 0.5, 0.25)) + rim * 0.08


def render(parts, size, eye=(0, 6, -10), focal=0.866, centre=(0.5, 0.5)):
    width, height = size[0] * 2, size[1] * 2
    image, nearness = np.full((height, width, 3), (0.35, 0.62, 0.85)), np.zeros((height, width))
    parts = parts + [ink_hull(*part[1:]) for part in parts if part[0] == "toon_outlined"]
    blended = ("transparent", "additive")
    for material, points, normals, colours, triangles in sorted(parts, key=lambda p: (p[0] in blended, -p[1][:, 2].mean())):
        view = points - eye
        inverse = 1 / view[:, 2]
        screen = view[:, :2] * inverse[:, None] * (focal * height, -focal * height) + np.multiply(centre, (width, height))
        for triangle in triangles:
            (ax, ay), (bx, by), (cx, cy) = screen[triangle].tolist()
            area = (bx - ax) * (cy - ay) - (cx - ax) * (by - ay)
            left, right = max(int(min(ax, bx, cx)), 0), min(int(max(ax, bx, cx)) + 1, width)
            top, bottom = max(int(min(ay, by, cy)), 0), min(int(max(ay, by, cy)) + 1, height)
            if area == 0 or (area < 0 and material not in blended) or left >= right or top >= bottom:
                continue
            x, y = np.arange(left, right) + 0.5013 - ax, np.arange(top, bottom)[:, None] + 0.5007 - ay
            b, c = (x * (cy - ay) - y * (cx - ax)) / area, (y * (bx - ax) - x * (by - ay)) / area
            weights = np.stack([1 - b - c, b, c], 2) * inverse[triangle]
            near, pixels = weights.sum(2), image[top:bottom, left:right]
            mask = (weights.min(2) >= 0) & (near > nearness[top:bottom, left:right])
            weights = weights[mask] / near[mask][:, None]
            colour = weights @ colours[triangle]
            rgb, alpha = colour[:, :3], colour[:, 3:]
            if material in blended:
                pixels[mask] = pixels[mask] * (1 - alpha * (material == "transparent")) + rgb * alpha
            else:
                pixels[mask] = toon(rgb, weights @ normals[triangle]) if material.startswith("toon") else rgb
                nearness[top:bottom, left:right][mask] = near[mask]
    picture = Image.fromarray((np.clip(image, 0, 1)**(1 / 2.2) * 255).astype(np.uint8)).resize(size, Image.LANCZOS)
    return picture, f"{sum(len(part[4]) for part in parts)} triangles in {len(parts)} draw calls"


LOADS = ["ProjectileNormal", "ProjectileBomb", "ProjectileMachineGun", "ProjectileStacksX3", "ProjectileBouncy"]
ALIENS = ["alien_abductor", "alien_commando", "alien_enforcer", "alien_administrator", "alien_scout", "alien_trap"]
SHUT = {lid: (0, (0, 0, 0, 1)) for lid in ("UpperEyelid", "LowerEyelid")}


def contact_sheet():
    props = ["crate_bonus", "crate_score", "crate_time", "bomb_gift", "asteroid_rock", "asteroid_metal", "hay_bale"]
    cells = [(load(name), 0) for name in ALIENS] + [(load("cow"), 15), (load("cow", yaw=60, poses={"Head": (0, yawed(-45))}), 25)]
    cells += [(load(name, yaw=20), 15) for name in props] + [(load("black_hole"), 0)]
    cells += [(load("pouch", hide=set(LOADS) - {shown}), 12) for shown in LOADS]
    cells += [(load("boss"), -10), (load("boss", poses=SHUT), -10), (load("mothership"), -22)]
    cells += [(load("slingshot") + load("slingshot_rockets"), 15), (load("abduction_ray"), 15), (load("force_field"), 0),
              (load("twinkle"), 0)]
    cell, columns = 270, 7
    sheet = Image.new("RGB", (cell * columns, cell * 4 + 50), "white")
    for i, (parts, pitch) in enumerate(cells):
        points = np.vstack([part[1] for part in parts])
        low, high = points.min(0), points.max(0)
        slope, focal = np.tan(np.radians(pitch)), 10.8 / (high - low)[:2].max()
        picture, _ = render(parts, (cell, cell), (low + high) / 2 + (0, 13 * slope, -13), focal, (0.5, 0.5 - slope * focal))
        sheet.paste(picture, (i % columns * cell, i // columns * cell))
        sheet.paste(picture.resize((44, 44), Image.LANCZOS).convert("L"), (i * 50, cell * 4 + 3))
    return sheet, f"{len(cells)} models"


def ministry_sheet(names=None, yaws=(150, 20)):
    """The ministry run's models, each from the front at the first yaw and from the back at the second."""
    names = names or sorted(path.stem for path in (MODELS / "ministry").glob("*.glb"))
    cells = [(load(f"ministry/{name}", yaw=yaw), 20) for name in names for yaw in yaws]
    cell, columns = (240, 8) if len(cells) > 8 else (480, len(cells))
    rows = -(-len(cells) // columns)
    sheet = Image.new("RGB", (cell * columns, cell * rows), "white")
    for i, (parts, pitch) in enumerate(cells):
        points = np.vstack([part[1] for part in parts])
        low, high = points.min(0), points.max(0)
        slope, focal = np.tan(np.radians(pitch)), 10.8 / max((high - low)[:2].max(), (high - low)[2] * 0.7)
        picture, _ = render(parts, (cell, cell), (low + high) / 2 + (0, 13 * slope, -13), focal, (0.5, 0.5 - slope * focal))
        sheet.paste(picture, (i % columns * cell, i // columns * cell))
    return sheet, f"{len(cells) // len(yaws)} models"


def on_plane(*placements):
    return [part for name, x, y in placements for part in load(name, (x, y, PLANE), yaw=20 * name.startswith("crate"))]


def armed():
    return on_plane(("slingshot", 0, BOTTOM + 3.4)) + load("pouch", (0, BOTTOM + 3.3, PLANE), hide=LOADS[1:])


def farm(time):
    parts = load(f"farm_{time}") + on_plane((f"paddock_{time}", 0, BOTTOM)) + armed()
    for x in (-3.1, -1.4, 1.4, 3.1):
        side = np.sign(x)
        parts += load("cow", (x, BOTTOM + 0.8, PLANE), 55 * side, poses={"Head": (0, yawed(-35 * side))})
    return parts


def raid():
    places = [(-2.6, 11.5), (1, 9.2), (-1.4, 6.5), (2.4, 12), (2.9, 7), (-3, 4.6)]
    return on_plane(*((name, *at) for name, at in zip(ALIENS, places)), ("alien_abductor", 3.1, 0.6),
                    ("abduction_ray", 3.1, 0.22), ("crate_bonus", -0.4, 11), ("bomb_gift", 1.8, 4.6),
                    ("projectile_normal", 0.5, 6.5))


def boss_fight():
    doors = {
        "TrapDoorGroup": ((0, -0.3, 0), yawed(0)),
        "TrapDoorLeft": ((-0.75, 0, 0), yawed(0)),
        "TrapDoorRight": ((0.75, 0, 0), yawed(0))
    }
    swarm = [(ALIENS[i % 3], -3 + i % 4 * 2, 3.2 + i // 4 * 1.5) for i in range(12)]
    return farm("day") + load("mothership", (0, 11.36, PLANE), poses=doors) + on_plane(
        ("boss", 0, 8.56), ("force_field", -1.4, BOTTOM + 0.9), *swarm)


def counter_attack():
    line = [(ALIENS[i], x, 9.5) for i, x in zip((0, 1, 5, 1, 0), np.arange(-2.2, 2.3, 1.1))]
    return load("space") + load("earth",
                                (0, -12.5, 14)) + armed() + on_plane(*line, ("slingshot_rockets", 0, BOTTOM + 3.4),
                                                                     ("black_hole", -3, 7), ("black_hole", 3, 7),
                                                                     ("alien_enforcer", 0, 11.5), ("asteroid_rock", -1.2, 6.4),
                                                                     ("asteroid_metal", 1.2, 6.4), ("crate_time", -2.5, 11.6))


def trip():
    return load("farm_day", (0, -20, 0)) + load("cloud_bank", (0, -20, 0)) + load("space", (0, 20, 0)) + armed()


def run():
    """The ministry run from its camera, 6 up and 9 behind the citizen, pitched down 20 degrees."""
    m = "ministry/"
    parts = [part for z in range(-12, 120, 12) for part in load(m + "road_portion", (0, 0, z))]
    parts += load(m + "citizen", (0, 0, 0)) + load(m + "clerk", (-2.5, 0, -4)) + load(m + "clerk", (2.2, 0, -5.5))
    parts += load(m + "coin_triple_horizontal", (4, 1, 10)) + load(m + "trap_barrier_solid", (0, 0, 24))
    parts += load(m + "trap_lockers", (-4, 0, 40), hide={"Locker1", "Locker2", "Locker3"}) + load(m + "trap_mop", (4, 0, 40))
    parts += load(m + "coin_arc", (0, 1, 40)) + load(m + "trap_signs", (4, 2, 56), hide={"Sign1", "Sign2"})
    parts += load(m + "wall_arc_column_stone", (0, 0, 70)) + load(m + "speeder_medium", (-4, 1.5, 30))
    walls = ((6, "bloc_building_small"), (24, "shubek_blue"), (36, "bloc_casiers"), (52, "shubek_red"), (66, "building_bundle"))
    for z, name in walls:
        parts += load(m + name, (-7.5, 0, z), 90) + load(m + name, (7.5, 0, z + 6), -90)
    eye, turn = np.array([0, 6, -9.0]), np.radians(20)
    pitch = np.array([[1, 0, 0], [0, np.cos(turn), np.sin(turn)], [0, -np.sin(turn), np.cos(turn)]])
    return [(material, (points - eye) @ pitch.T + eye, normals @ pitch.T, colours, triangles)
            for material, points, normals, colours, triangles in parts]


VIEWS = {
    "day": lambda: farm("day") + raid(),
    "dusk": lambda: farm("dusk") + raid(),
    "boss": boss_fight,
    "space": counter_attack,
    "trip": trip,
    "run": run
}


def main():
    if len(sys.argv) >= 3 and sys.argv[2] == "ministry":
        picture, summary = ministry_sheet(sys.argv[3:])
        Path(sys.argv[1]).mkdir(parents=True, exist_ok=True)
        picture.save(Path(sys.argv[1]) / "ministry.png")
        return print(f"ministry: {summary}")
    if len(sys.argv) < 2 or not set(sys.argv[2:]) <= {"sheet", *VIEWS}:
        raise SystemExit(__doc__)
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for name in sys.argv[2:] or ["sheet", *VIEWS]:
        if name == "run":
            picture, summary = render(VIEWS[name](), (960, 540), (0, 6, -9), 0.714)
        else:
            picture, summary = contact_sheet() if name == "sheet" else render(VIEWS[name](), (540, 960))
        picture.save(folder / f"{name}.png")
        print(f"{name}: {summary}")


if __name__ == "__main__":
    main()
