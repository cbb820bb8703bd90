"""Runs inside Blender: builds the registered models and writes each as a binary glTF file."""

import importlib
import sys
from pathlib import Path

import bpy
import numpy as np
from mathutils import Matrix

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
sys.dont_write_bytecode = True

from kit import FARTHEST, FOLDERS, LIGHTER, MODELS, build_nodes, rotation  # noqa: E402

SOURCES = ("aliens", "cow", "effects", "farm", "gifts", "mothership", "slingshot", "space", "citizens", "coins", "traps",
           "decor")
OUTPUT = HERE.parent.parent / "assets" / "models"
# The run's models may be merged into meshes that use the road atlas; their texture coordinates point at its white
# square, so that they keep their vertex colours there. Blender's V runs up, the game's down.
ON_WHITE = {"ministry": (0.75, 0.25)}
# Game axes to Blender axes. The swap mirrors space, so triangles are rewound too.
SWAP = [0, 2, 1]


def to_linear(colours):
    rgb = np.clip(colours[:, :3], 0, 1)
    rgb = np.where(rgb <= 0.04045, rgb / 12.92, ((rgb + 0.055) / 1.055)**2.4)
    return np.column_stack([rgb, colours[:, 3]])


def blender_mesh(node, texcoord=None):
    shape = node.mesh.move(*-np.array(node.pivot))
    corners = np.concatenate([shape.points[..., SWAP], shape.normals[..., SWAP], shape.colours], axis=2)[:, ::-1]
    if not node.material.startswith("toon"):
        corners[..., 3:6] = (0, -1, 0)  # Unlit shaders ignore normals; equal ones let more corners merge.
    vertices, indices = np.unique(corners.reshape(-1, 10).round(4), axis=0, return_inverse=True)
    mesh = bpy.data.meshes.new(node.name)
    mesh.from_pydata(vertices[:, :3].tolist(), [], [t for t in indices.reshape(-1, 3).tolist() if len(set(t)) == 3])
    mesh.polygons.foreach_set("use_smooth", [True] * len(mesh.polygons))
    mesh.use_auto_smooth = True
    mesh.normals_split_custom_set_from_vertices(vertices[:, 3:6].tolist())
    colours = mesh.color_attributes.new("Colour", "FLOAT_COLOR", "POINT")
    colours.data.foreach_set("color", to_linear(vertices[:, 6:]).ravel())
    mesh.color_attributes.active_color = colours
    mesh.color_attributes.render_color_index = 0
    if texcoord:
        mesh.uv_layers.new(name="UV").data.foreach_set("uv", np.tile(texcoord, len(mesh.loops)))
    mesh.materials.append(bpy.data.materials.get(node.material) or white_material(node.material))
    return mesh


def white_material(name):
    material = bpy.data.materials.new(name)
    material.diffuse_color = (1, 1, 1, 1)
    material.use_backface_culling = name not in ("transparent", "additive")
    return material


def add_object(node, parent=None, parent_pivot=(0, 0, 0), texcoord=None):
    """Adds the node and its children to the scene and returns their triangle count."""
    assert node.name not in bpy.data.objects, f"two nodes are named {node.name}"
    item = bpy.data.objects.new(node.name, blender_mesh(node, texcoord) if node.mesh else None)
    bpy.context.scene.collection.objects.link(item)
    item.parent = parent
    item.location = np.subtract(node.pivot, parent_pivot)[SWAP]
    item.rotation_euler = Matrix(rotation(*node.turn)[SWAP][:, SWAP].tolist()).to_euler()
    own = len(item.data.polygons) if node.mesh else 0
    return own + sum(add_object(child, item, node.pivot, texcoord) for child in node.children)


# The folder of each level of detail beside the model: the model itself, its lighter copy and its farthest.
LEVELS = ("", "far", "farthest")


def export(name, level=0, lighter_triangles=None):
    """Writes the model at that level of detail and returns its triangle count. A farthest copy no lighter than the
    lighter one is not written, and one written before is removed, since the game would draw the same."""
    bpy.data.batch_remove([*bpy.data.objects, *bpy.data.meshes])
    texcoord = ON_WHITE.get(FOLDERS[name])
    triangles = sum(add_object(node, texcoord=texcoord) for node in build_nodes(name, level))
    path = OUTPUT / FOLDERS[name] / LEVELS[level] / f"{name}.glb"
    if triangles == lighter_triangles:
        path.unlink(missing_ok=True)
        return triangles
    path.parent.mkdir(parents=True, exist_ok=True)
    bpy.ops.export_scene.gltf(filepath=str(path), export_format="GLB", export_texcoords=bool(texcoord),
                              export_animations=False, export_skins=False, export_morph=False)
    print(f"{name}{' ' + LEVELS[level] if level else ''}: {triangles} triangles")
    return triangles


def main():
    for source in SOURCES:
        importlib.import_module(source)
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for name in sys.argv[sys.argv.index("--") + 1:] or MODELS:
        if name not in MODELS:
            raise SystemExit(f"There is no model named {name}. Choose from: {', '.join(MODELS)}")
        export(name)
        if name in LIGHTER:
            triangles = export(name, 1)
            if name in FARTHEST:
                export(name, 2, triangles)


main()
