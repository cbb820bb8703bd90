#!/usr/bin/python3
"""Draws records of the ministry's segment files from the run's camera, for judging a stretch without the game.

Usage: preview.py FOLDER RECORD...   the records one after the other, from the start of the first, into
                                     FOLDER/<first record>.png

It reads the tables of ministry.py (not the written files) and the baked models, and places them as the game does,
roughly: decor at its offsets, facing the road; traps on their lanes, the glidable ones raised by 2; coins at 1 and
speeders at 1.5. Templates that show one of several looks show the first. Needs numpy and PIL, as art/models/preview.py.
"""

import importlib.util
import sys
from pathlib import Path

import numpy as np

HERE = Path(__file__).resolve().parent


def module(name, path):
    spec = importlib.util.spec_from_file_location(name, path)
    loaded = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(loaded)
    return loaded


models = module("model_preview", HERE.parent / "models" / "preview.py")
db = module("ministry_segments", HERE / "ministry.py")

M = "ministry/"
LANE_X = {1: -4, 2: 0, 3: 4}
# A trap's model, the nodes of the looks it does not show, and where it stands beside its lanes' middle.
TRAP_MODELS = {
    "low_cabinet": ("trap_cabinet_low", {"Cabinet1", "Cabinet2"}),
    "cartons": ("trap_cartons", set()),
    "floor_chunks": ("trap_floor_chunks", set()),
    "mail_sacks": ("trap_mail_sacks", {"Big"}),
    "mop": ("trap_mop", set()),
    "paper_stack": ("trap_paper_stacks", set()),
    "sign_arrow": ("trap_sign_arrow", set()),
    "signs": ("trap_signs", {"Sign1", "Sign2"}),
    "fans": ("trap_fans", {"Size2", "BladesB0", "BladesB1", "BladesB2", "BladesB3"}),
    "lockers": ("trap_lockers", {"Locker1", "Locker2", "Locker3"}),
    "junk_pile": ("trap_junk_pile", set()),
    "shelves": ("trap_shelves", {"Shelf1"}),
    "open_cabinet": ("trap_open_cabinet", set()),
    "drawer_cabinet": ("trap_drawer_cabinet", set()),
    "paper_mountain": ("trap_paper_mountain", set()),
    "cartons_wide": ("trap_cartons_wide", set()),
    "mail_sacks_wide": ("trap_mail_sacks", {"Small"}),
    "messy_table": ("trap_messy_table", set()),
    "fans_wide": ("trap_fans", {"Size1", "BladesA0", "BladesA1"}),
    "partition": ("trap_wall", set()),
    "mango_stall": ("trap_mango_stall", set()),
    "paper_stacks_wide": ("trap_paper_stacks_wide", set()),
    "carpets_hung": ("trap_carpets", set()),
    "leaking_pipe": ("trap_leaking_pipe", set()),
    "plastic_barrier": ("trap_barrier_plastic", set()),
}
RAISED = {"signs", "fans", "fans_wide", "carpets_hung"}
COIN_MODELS = {"coin": "coin_single", "double": "coin_double_horizontal", "double_up": "coin_double_vertical",
               "arc": "coin_arc", "triple": "coin_triple_horizontal"}


def trap(name, lanes, z):
    model, hide = TRAP_MODELS[name]
    x = sum(LANE_X[lane] for lane in lanes) / len(lanes)
    y, yaw = (2 if name in RAISED else 0), 0
    if name == "partition":  # from the road's outer edge inwards
        x, yaw = (-6, 0) if 1 in lanes else (6, 180)
    elif name == "leaking_pipe":  # from the right wall across the road, its origin 1 up
        x, y = 10, 1
    elif name == "shelves":  # turned to span its lane
        yaw = 90
    return models.load(M + model, (x, y, z), yaw, hide)


def record_parts(rec, z0):
    parts = []
    if not rec["gap"]:
        for z in np.arange(0, rec["length"], db.TILE):
            parts += models.load(M + "road_portion", (0, 0, z0 + z + db.TILE / 2))
    decor = (db.STYLES[rec["style"]](rec["length"]) if rec["style"] else []) + rec["decor"]
    for d, label, x, y in decor:
        parts += models.load(M + label, (x, y, z0 + d), 90 if x < 0 else (-90 if x > 0 else 0))
    for d, traps in rec["rows"]:
        for name, lanes in traps:
            parts += trap(name, db.lanes_of(lanes), z0 + d)
    for lane, kind, start, stop, step in rec["coins"]:
        for d in db.frange(start, stop, step):
            parts += models.load(M + COIN_MODELS[kind], (LANE_X[db.LANES[lane]], 1, z0 + d))
    for d, lane, kind in rec["speeders"]:
        parts += models.load(M + f"speeder_{kind}", (LANE_X[db.LANES[lane]], 1.5, z0 + d))
    return parts


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    by_id = {r["id"]: r for r in db.NORMAL_RECORDS + db.CHALLENGE_RECORDS}
    unknown = [name for name in sys.argv[2:] if name not in by_id]
    if unknown:
        raise SystemExit(f"no such record: {', '.join(unknown)}")
    parts, z = models.load(M + "citizen", (0, 0, 2)), 0.0
    for name in sys.argv[2:]:
        parts += record_parts(by_id[name], z)
        z += by_id[name]["length"]
    # The run's camera: 6 up and 9 behind the citizen, pitched down 20 degrees.
    eye, turn = np.array([0, 6, -9.0]), np.radians(20)
    pitch = np.array([[1, 0, 0], [0, np.cos(turn), np.sin(turn)], [0, -np.sin(turn), np.cos(turn)]])
    parts = [(material, (points - eye) @ pitch.T + eye, normals @ pitch.T, colours, triangles)
             for material, points, normals, colours, triangles in parts]
    picture, summary = models.render(parts, (960, 540), (0, 6, -9), 0.714)
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    picture.save(folder / f"{sys.argv[2]}.png")
    print(f"{sys.argv[2]}: {summary}")


if __name__ == "__main__":
    main()
