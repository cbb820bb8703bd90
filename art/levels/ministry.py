#!/usr/bin/env python3
"""The ministry's segment database: both level-1 files of the endless run, written from the tables below.

    art/levels/ministry.py            rewrites assets/runner/0_DB/1/TEST_SEGMENTS_LEVEL_1.kesg and ..._CHALLENGE_1.kesg
    art/levels/ministry.py --check    only checks the records, and tells how often each is reached

Distances are metres from a segment's start; lanes are L (-4), C (0) and R (+4). A record is its length in tiles of
12, its rows of traps, its rewards and a decor style. The script refuses to write a file that breaks the fairness
rules (see check()); content_tests checks the written files through the game's own loader.
"""

import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
DB_FOLDER = ROOT / "assets" / "runner" / "0_DB" / "1"
TILE = 12.0

# Runner figures the rules are measured against.
SLOWEST_SPEED = 10.0  # m/s
FASTEST_SPEED = 20.0  # m/s
JUMP_TIME = 0.77  # s
GAP_MARGIN = 1.0  # m left over when the slowest jump clears the gap
REACTION_TIME = 0.6  # s between two rows of traps
LANE_CHANGE_TIME = 0.2  # s for one lane
SECOND_SWIPE_TIME = 0.2  # s between two swipes, when a move takes two lanes
ROW_DEPTH = 4.5  # m of road that a row of traps takes up
ROLL_LEAD_TIME = 0.22  # s before a row that a roll begins
ROLL_TIME = 0.8  # s that a roll keeps the citizen to its lane
END_CLEARANCE = REACTION_TIME * FASTEST_SPEED / 2  # no row nearer a segment's end: rows of two segments stay apart
GAP_CLEARANCE = REACTION_TIME * FASTEST_SPEED  # no row this near a gap, before or after it
CAMERA_TURN_TIME = 1.0  # s for the camera to come back behind the runner from the side view
SIDE_VIEW_CLEARANCE = (CAMERA_TURN_TIME + REACTION_TIME) * FASTEST_SPEED  # no row this near the side view's end

# Enumerations, as the files store them.
NORMAL, ROAD_INIT, CHALLENGE_ARRIVAL, COIN_REWARD, SPEED_REWARD, PLATFORM_2D, GAP_3D, GAP_2D = 0, 1, 2, 3, 4, 5, 6, 7
LANES = {"L": 1, "C": 2, "R": 3}
COINS = {"coin": 1, "double_up": 2, "double": 3, "arc": 4, "triple": 5}
SPEEDERS = {"tiny": 1, "medium": 2, "high": 3}
JUMPABLE, GLIDABLE, BOTH, BLOCKER = 1, 2, 3, 4
GAMEOVER, SPEEDDOWN = 1, 2
# A designed record's subdivisions belong to no path: the placement then lays out each fragment's decor, its traps on
# every lane, and its coins and speeders lane by lane. Paths are the procedural content's.
NO_PATH = 0

# Traps by what they show: (type, collision, lanes it spans, model). Their full ids are rows of the level-1 trap table.
TRAPS = {
    "low_cabinet": (JUMPABLE, GAMEOVER, 1, 0),
    "cartons": (JUMPABLE, GAMEOVER, 1, 1),
    "floor_chunks": (JUMPABLE, GAMEOVER, 1, 2),
    "mail_sacks": (JUMPABLE, SPEEDDOWN, 1, 0),
    "mop": (JUMPABLE, SPEEDDOWN, 1, 1),
    "paper_stack": (JUMPABLE, SPEEDDOWN, 1, 2),
    "sign_arrow": (JUMPABLE, SPEEDDOWN, 1, 3),
    "signs": (GLIDABLE, GAMEOVER, 1, 0),
    "fans": (GLIDABLE, SPEEDDOWN, 1, 0),
    "lockers": (BLOCKER, GAMEOVER, 1, 0),
    "junk_pile": (BLOCKER, GAMEOVER, 1, 1),
    "shelves": (BLOCKER, GAMEOVER, 1, 2),
    "open_cabinet": (BLOCKER, GAMEOVER, 1, 3),
    "drawer_cabinet": (BLOCKER, GAMEOVER, 1, 4),
    "paper_mountain": (BLOCKER, SPEEDDOWN, 1, 0),
    "cartons_wide": (JUMPABLE, GAMEOVER, 2, 0),
    "mail_sacks_wide": (JUMPABLE, SPEEDDOWN, 2, 0),
    "messy_table": (GLIDABLE, GAMEOVER, 2, 0),
    "fans_wide": (GLIDABLE, SPEEDDOWN, 2, 0),
    "partition": (BLOCKER, GAMEOVER, 2, 0),
    "mango_stall": (BLOCKER, SPEEDDOWN, 2, 0),
    "paper_stacks_wide": (JUMPABLE, SPEEDDOWN, 3, 0),
    "carpets_hung": (GLIDABLE, SPEEDDOWN, 3, 0),
    "leaking_pipe": (BOTH, SPEEDDOWN, 3, 0),
    "plastic_barrier": (BOTH, SPEEDDOWN, 3, 1),
}

# Decor: model number of DE_1_<n> by the table's label.
DECOR = {
    "bloc_building_small": 0, "bloc_building_medium": 1, "bloc_building_big": 2, "bloc_casiers": 3,
    "pipers_arch": 4, "shubek_blue": 5, "shubek_red": 6, "shubek_green": 7, "shubek_metal": 8, "shubek_wood": 9,
    "paper_rope": 10, "ministry_exit": 11, "wall_seda": 12, "wall_simple_pattern": 13, "door": 14, "window": 15,
    "carpets": 16, "poster01": 17, "pipe_horizontal": 18, "pipe_vertical": 19, "takif": 20, "golden_pillar": 21,
    "road_element_chunk_0": 22, "road_element_chunk_1": 23, "road_element_chunk_2": 24,
    "panneaux_information": 25, "road_portion": 26, "bloc_horizontal": 27, "wall_drawers_shubek": 28,
    "papers_on_ground": 29, "carpet_hole": 30, "building_modules_1": 31, "building_modules_2": 32,
    "building_modules_3": 33, "building_modules_4": 34, "building_bundle": 35, "wall_column_stone": 36,
    "wall_arc_column_stone": 37, "road_bridge": 38, "casier": 39, "logo_ministry": 40,
}
SERVICE_WINDOWS = ["shubek_blue", "shubek_red", "shubek_green", "shubek_metal", "shubek_wood"]
WALL = 7.0  # walls stand back from the road's edge at 6
BESIDE = 6.6  # posts and pillars, just off the road


# Decor styles: each gives (distance, label, x, y) for a stretch of road. Sides: -1 left, +1 right.

def arches(length):
    """What spans a corridor: a stone arch over the road at each joint of its bays, 12 m apart, so that the top of the
    view is a vault's ribs going on into the haze and not an open sky over a stage set. It clears 12 over the road's
    axis and 11.5 over a side lane, where the chase camera rides 10 up at most."""
    return [(d, "wall_arc_column_stone", 0, 0) for d in frange(0, length, TILE)]


def service_hall(length, side=-1):
    """A queue of service windows along one wall, papered bays and posters along the other."""
    items = []
    for i, d in enumerate(frange(2, length, 4)):
        items.append((d, SERVICE_WINDOWS[i % len(SERVICE_WINDOWS)], side * WALL, 0))
    for k, d in enumerate(frange(6, length, TILE)):
        # The wall that the windows are set in, behind them and above them.
        items.append((d, "wall_simple_pattern", side * (WALL + 2.0), 0))
        items.append((d, "wall_simple_pattern", -side * WALL, 0))
        items.append((d, "poster01", -side * (WALL - 0.1), 0))
        if k % 2 == 1:
            items.append((d, "panneaux_information", -side * BESIDE, 0))
    return items + arches(length)


def locker_room(length):
    """Walls of lockers both sides, single lockers and gilded pillars between the bays."""
    items = []
    for k, d in enumerate(frange(6, length, TILE)):
        items.append((d, "bloc_casiers" if k % 2 == 0 else "wall_drawers_shubek", -WALL, 0))
        items.append((d, "wall_drawers_shubek" if k % 2 == 0 else "bloc_casiers", WALL, 0))
    for d in frange(0, length, TILE):
        items.append((d, "golden_pillar", -BESIDE, 0))
        items.append((d, "golden_pillar", BESIDE, 0))
    for d in frange(3, length, TILE):
        items.append((d, "casier", BESIDE, 0))
    return items + arches(length)


def archive(length):
    """Drawers and counters heaped with files, forms pegged on ropes over the road, papers on the floor."""
    items = []
    for k, d in enumerate(frange(6, length, TILE)):
        if k % 2 == 0:
            items += [(d - 3, "building_modules_4", -WALL, 0), (d + 3, "building_modules_4", -WALL, 0)]
        else:
            items.append((d, "wall_drawers_shubek", -WALL, 0))
        items.append((d, "wall_simple_pattern", WALL + 0.5, 0))
        items.append((d, "bloc_horizontal", WALL, 0))
        items.append((d, "pipe_horizontal", WALL, 0))
        if k % 2 == 0:
            items.append((d, "paper_rope", 0, 0))
        else:
            items.append((d, "papers_on_ground", 0, 0))
    return items + arches(length)


def waiting_hall(length):
    """The great hall: stone columns and arches, the clock, hung carpets, the seal over the road."""
    items = []
    for k, d in enumerate(frange(6, length, TILE)):
        items.append((d, "wall_seda", -WALL, 0))
        items.append((d, "bloc_building_medium" if k % 2 == 0 else "bloc_building_small", WALL, 0))
        items.append((d, "carpets", -(WALL - 0.1), 0))
    for d in frange(0, length, TILE):
        items.append((d, "wall_column_stone", -BESIDE, 0))
        items.append((d, "wall_column_stone", BESIDE, 0))
    items += arches(length)
    items.append((length / 2, "takif", WALL - 0.1, 0))
    # The seal hangs on the draped wall, in front of the drapes: over the road it stood behind the score.
    items.append((length / 2, "logo_ministry", -(WALL - 1.0), 5.5))
    return items


def plumbing(length):
    """The service corridor: pipes up and along the walls, arches of pipes, doors to the offices."""
    items = []
    for k, d in enumerate(frange(3, length, TILE / 2)):
        items.append((d, "building_modules_3" if k % 2 == 0 else "building_modules_1", -WALL, 0))
        items.append((d, "building_modules_2", WALL, 0))
    for d in frange(6, length, TILE):
        items.append((d, "pipe_horizontal", -(WALL - 0.2), 0))
        items.append((d, "door", WALL - 0.1, 0))
    for k, d in enumerate(frange(0, length, TILE)):
        items.append((d, "pipe_vertical", -BESIDE, 0))
        items.append((d, "pipers_arch" if k % 2 == 0 else "wall_arc_column_stone", 0, 0))
    return items


def facade(length, bridge=True):
    """The front of the building: great bays, tall windows, the gallery over the road, and the arches but where the
    gallery crosses. The way out has neither: at the exit the arrival's shot raises the camera as it draws back."""
    items = []
    for k, d in enumerate(frange(9, length, 18)):
        items.append((d, "bloc_building_big" if k % 2 == 0 else "building_bundle", -WALL, 0))
        items.append((d, "building_bundle" if k % 2 == 0 else "bloc_building_big", WALL, 0))
    for d in frange(3, length, TILE):
        items.append((d, "window", -(WALL - 0.2), 0))
        items.append((d, "window", WALL - 0.2, 0))
    if bridge:
        items.append((length / 2, "road_bridge", 0, 0))
        return items + [a for a in arches(length) if a[0] != length / 2]
    return items


def broken_floor(length):
    """The floor gave way: loose slabs of road adrift beside the walkway, torn carpets."""
    items = []
    for k, d in enumerate(frange(6, length, TILE)):
        # Far enough out and down that a wide window's near corner does not take it in whole.
        items.append((d, "road_portion", -19, -6 - k % 2))
        items.append((d, ["road_element_chunk_0", "road_element_chunk_1", "road_element_chunk_2"][k % 3], 11, -2))
        items.append((d, "carpet_hole", 0, 0))
    for d in frange(0, length, TILE):
        items.append((d, "wall_column_stone", -BESIDE, 0))
    return items


STYLES = {"service": service_hall, "service_right": lambda n: service_hall(n, side=1), "lockers": locker_room,
          "archive": archive, "hall": waiting_hall, "plumbing": plumbing, "facade": facade,
          "way_out": lambda n: facade(n, bridge=False), "broken": broken_floor}


def frange(start, stop, step):
    d = start
    while d < stop - 1e-6:
        yield d
        d += step


# Records. rows: (distance, [(trap, lanes)...]); coins: (lane, kind, from, to, step); speeders: (distance, lane, kind).

def record(db_id, tiles, style, difficulty, rows=(), coins=(), speeders=(), next_id="", chance=0,
           content=NORMAL, mirror=True, extra_decor=()):
    return {"id": db_id, "length": tiles * TILE, "style": style, "difficulty": difficulty, "rows": list(rows),
            "coins": list(coins), "speeders": list(speeders), "next": next_id, "chance": chance,
            "content": content, "mirror": mirror, "decor": list(extra_decor), "gap": False}


def gap(db_id, length, next_id, content=GAP_3D):
    """A hole in the floor to jump, with an arc of coins over each lane. Between two side-view platforms it is seen
    from the side too (GAP_2D): any other content turns the camera back behind the runner."""
    return {"id": db_id, "length": length, "style": None, "difficulty": 0, "rows": [],
            "coins": [(lane, "arc", length / 2, length / 2 + 1, 1) for lane in "LCR"], "speeders": [],
            "next": next_id, "chance": 100, "content": content, "mirror": True, "decor": fall_decor(length), "gap": True}


def fall_decor(length):
    """What makes a hole in the floor read as a fall: the storey below seen through it, its floor 7 down and its walls
    rising to the hole's sides behind the corridors' walls, slabs of the broken floor on the way down, and a column
    on each side of each edge, the piers of the span that gave way."""
    items = [(length / 2, "road_portion", 0, -7), (length / 2, "bloc_building_small", -(WALL + 0.6), -8),
             (length / 2, "bloc_building_small", WALL + 0.6, -8),
             (length * 0.3, "road_element_chunk_0", -3.5, -3), (length * 0.7, "road_element_chunk_1", 3, -4.5)]
    items += [(d, "wall_column_stone", side * BESIDE, 0) for d in (0, length) for side in (-1, 1)]
    return items


def line(lane, start, stop, kind="coin", step=3):
    return (lane, kind, start, stop, step)


def arc_over(lane, at):
    """An arc of coins over 12 m of a lane, rising 4 over its middle: the path of a jump over what stands there."""
    return (lane, "arc", at, at + 1, 1)


NORMAL_RECORDS = [
    # Road starts: one is drawn at random when the road is made. No traps: the run begins.
    record("start_entrance", 4, "hall", 0, coins=[line("C", 18, 44)], content=ROAD_INIT,
           extra_decor=[(40, "panneaux_information", BESIDE, 0)]),
    record("start_queue", 4, "service", 0, coins=[line("L", 20, 44, "double")], content=ROAD_INIT),
    record("start_lockers", 4, "lockers", 0, coins=[line("R", 20, 44)], content=ROAD_INIT),

    # The hall that the road comes back to whenever a chain breaks: the only record near the road's difficulty.
    record("hall_of_forms", 4, "service", 10,
           rows=[(12, [("low_cabinet", "C")]), (30, [("mop", "R")])],
           coins=[arc_over("C", 12), line("R", 18, 25), line("C", 27, 34), line("R", 36, 46)],
           next_id="service_queue", chance=92),

    # The first minute: one trap a row, a lane always in view, coins on the safe side or over what is jumped.
    record("service_queue", 6, "service", 14,
           rows=[(12, [("cartons", "L")]), (28, [("lockers", "C")]), (44, [("paper_stack", "R")]),
                 (60, [("signs", "C")])],
           coins=[line("R", 4, 37), arc_over("R", 44), line("L", 57, 70)], next_id="locker_alley", chance=95),
    record("locker_alley", 6, "lockers", 18,
           rows=[(12, [("drawer_cabinet", "R")]), (26, [("open_cabinet", "L")]), (42, [("mail_sacks", "C")]),
                 (56, [("fans", "R")])],
           coins=[line("C", 14, 32), arc_over("C", 42), line("L", 50, 66)], speeders=[(34, "C", "tiny")],
           next_id="stairwell_gap", chance=100),
    gap("stairwell_gap", 6.0, "stamp_office"),
    record("stamp_office", 6, "archive", 20,
           rows=[(14, [("floor_chunks", "C")]), (30, [("paper_mountain", "L")]), (46, [("signs", "R")]),
                 (60, [("low_cabinet", "L")])],
           coins=[arc_over("C", 14), line("C", 20, 58)], next_id="coin_corridor", chance=75),
    record("coin_corridor", 4, "service_right", 12, content=COIN_REWARD,
           coins=[line("L", 4, 44, "triple", 6), line("C", 7, 44, "coin", 6), line("R", 4, 44, "triple", 6)],
           next_id="waiting_hall", chance=100),
    record("waiting_hall", 8, "hall", 24,
           rows=[(12, [("mop", "L"), ("sign_arrow", "R")]), (30, [("lockers", "C")]),
                 (48, [("cartons_wide", "LC")]), (66, [("fans", "C"), ("paper_stack", "R")]),
                 (84, [("junk_pile", "L")])],
           coins=[line("C", 2, 17), line("R", 21, 61), arc_over("R", 66), line("C", 72, 92, "double_up")],
           next_id="archive_stacks", chance=95),
    record("archive_stacks", 6, "archive", 28,
           rows=[(12, [("shelves", "L"), ("shelves", "R")]), (26, [("paper_stacks_wide", "LCR")]),
                 (42, [("messy_table", "CR")]), (58, [("paper_mountain", "C")])],
           coins=[line("C", 2, 16), arc_over("C", 26), line("L", 36, 57)], next_id="floor_adrift_a", chance=100),

    # The floor of the archive gave way: three platforms between two holes.
    record("floor_adrift_a", 2, "broken", 20, content=PLATFORM_2D,
           coins=[line("C", 14, 22)], next_id="floor_gap_1", chance=100),
    gap("floor_gap_1", 6.0, "floor_adrift_b", GAP_2D),
    record("floor_adrift_b", 2, "broken", 24, content=PLATFORM_2D,
           coins=[line("L", 3, 22, "coin", 4)], next_id="floor_gap_2", chance=100),
    gap("floor_gap_2", 6.5, "floor_adrift_c", GAP_2D),
    record("floor_adrift_c", 2, "broken", 24, content=PLATFORM_2D,
           coins=[line("R", 3, 22, "coin", 4)], next_id="registry", chance=100),

    # The camera takes a second to turn back from the side view: the first row waits for it.
    record("registry", 6, "lockers", 32,
           rows=[(34, [("partition", "LC")]), (48, [("cartons", "R"), ("fans", "C")]),
                 (62, [("drawer_cabinet", "L"), ("open_cabinet", "R")])],
           coins=[line("R", 6, 31), arc_over("R", 48), line("C", 54, 67)], next_id="typing_pool", chance=95),
    record("typing_pool", 6, "service", 36,
           rows=[(12, [("messy_table", "LC")]), (26, [("sign_arrow", "L"), ("junk_pile", "R")]),
                 (40, [("signs", "C"), ("low_cabinet", "R")]), (56, [("mango_stall", "CR")])],
           coins=[line("R", 2, 10), line("C", 16, 25), line("L", 30, 53)], next_id="courtyard_gap", chance=100),
    gap("courtyard_gap", 6.5, "complaints_desk"),
    # A roll under the carpets lasts until 40 m at 20 m/s: the boxes after them leave the room for a jump or a move to
    # the free lane once it is over. At 42 m they left none, and every good run of the bot ended on them.
    record("complaints_desk", 8, "service_right", 40,
           rows=[(14, [("lockers", "R"), ("mop", "L")]), (28, [("carpets_hung", "LCR")]),
                 (52, [("cartons_wide", "CR")]), (64, [("shelves", "L"), ("signs", "R")]),
                 (76, [("floor_chunks", "R")]), (88, [("partition", "CR")])],
           coins=[line("C", 2, 9), line("L", 17, 26), line("L", 38, 50), line("C", 56, 74), line("L", 78, 91)],
           speeders=[(34, "L", "medium")],
           next_id="coffee_break", chance=80),
    # Its boosts wear off before the next record's first row: the strong coffee's three seconds carried the citizen
    # into the filing maze at 28 m/s, faster than any row is laid out for.
    record("coffee_break", 4, "plumbing", 15, content=SPEED_REWARD,
           coins=[line("L", 6, 44, "coin", 4), line("R", 6, 44, "coin", 4)],
           speeders=[(8, "C", "medium"), (20, "C", "tiny"), (32, "C", "tiny")],
           next_id="filing_maze", chance=100),
    record("filing_maze", 8, "lockers", 45,
           rows=[(12, [("open_cabinet", "C"), ("cartons", "R")]), (24, [("drawer_cabinet", "L"), ("signs", "R")]),
                 (38, [("partition", "LC")]), (50, [("messy_table", "LC")]),
                 (64, [("lockers", "L"), ("lockers", "R")]), (78, [("junk_pile", "C"), ("paper_stack", "R")])],
           coins=[line("L", 2, 8), line("R", 40, 48), line("C", 82, 92)], next_id="pipe_gallery", chance=95),
    record("pipe_gallery", 6, "plumbing", 50,
           rows=[(12, [("leaking_pipe", "LCR")]), (24, [("fans", "L"), ("lockers", "R")]),
                 (38, [("leaking_pipe", "LCR")]), (50, [("junk_pile", "R"), ("low_cabinet", "C")]),
                 (62, [("plastic_barrier", "LCR")])],
           coins=[arc_over("C", 12), line("C", 18, 32), arc_over("L", 38), line("L", 44, 57), arc_over("L", 62)],
           speeders=[(30, "L", "tiny")], next_id="permits_counter", chance=95),
    record("permits_counter", 8, "service", 55,
           rows=[(12, [("cartons_wide", "LC"), ("fans", "R")]), (24, [("shelves", "C")]),
                 (36, [("signs", "L"), ("drawer_cabinet", "R")]), (48, [("mango_stall", "LC")]),
                 (60, [("floor_chunks", "L"), ("open_cabinet", "C")]), (72, [("messy_table", "LC")]),
                 (84, [("mail_sacks", "C")])],
           coins=[line("C", 28, 34), line("R", 64, 70)], next_id="broken_floor_gap_lead", chance=100),
    record("broken_floor_gap_lead", 4, "broken", 50,
           rows=[(12, [("paper_mountain", "C")]), (26, [("floor_chunks", "L"), ("floor_chunks", "R")])],
           coins=[line("L", 2, 8), line("C", 28, 32)], next_id="broken_floor_gap", chance=100),
    gap("broken_floor_gap", 6.5, "night_shift"),
    record("night_shift", 8, "archive", 60,
           rows=[(14, [("junk_pile", "L"), ("cartons", "C")]), (26, [("partition", "LC")]),
                 (38, [("lockers", "L"), ("low_cabinet", "C"), ("fans", "R")]), (50, [("messy_table", "LC")]),
                 (62, [("shelves", "L"), ("drawer_cabinet", "R")]), (74, [("paper_stacks_wide", "LCR")]),
                 (86, [("floor_chunks", "L"), ("cartons", "R")])],
           coins=[line("R", 2, 10), line("C", 64, 70), line("C", 78, 90)], next_id="audit_wing", chance=95),
    record("audit_wing", 8, "facade", 65,
           rows=[(12, [("open_cabinet", "L"), ("signs", "C")]), (24, [("partition", "LC")]),
                 (36, [("fans", "R"), ("floor_chunks", "L")]), (48, [("lockers", "C"), ("cartons", "L")]),
                 (60, [("leaking_pipe", "LCR")]), (72, [("low_cabinet", "C"), ("junk_pile", "L")]),
                 (84, [("messy_table", "LC")])],
           coins=[line("R", 26, 32), line("R", 62, 68)], speeders=[(52, "L", "medium")],
           next_id="coin_vault", chance=85),
    record("coin_vault", 4, "hall", 20, content=COIN_REWARD,
           coins=[line("L", 4, 44, "double", 4), line("C", 4, 44, "triple", 4), line("R", 4, 44, "double", 4)],
           next_id="minister_corridor", chance=100),
    record("minister_corridor", 8, "hall", 70,
           rows=[(12, [("lockers", "L"), ("lockers", "R")]), (24, [("carpets_hung", "LCR")]),
                 (36, [("signs", "L"), ("drawer_cabinet", "R")]), (48, [("partition", "CR")]),
                 (60, [("fans", "L"), ("junk_pile", "C"), ("cartons", "R")]), (72, [("mango_stall", "CR")]),
                 (84, [("shelves", "C"), ("floor_chunks", "R")])],
           coins=[line("C", 26, 34), line("L", 50, 56)], next_id="red_tape", chance=92),
    record("red_tape", 8, "archive", 75,
           rows=[(12, [("messy_table", "CR"), ("mail_sacks", "L")]), (24, [("open_cabinet", "R"), ("fans", "L")]),
                 (36, [("partition", "CR")]), (48, [("fans", "L"), ("cartons", "C"), ("lockers", "R")]),
                 (60, [("plastic_barrier", "LCR")]), (72, [("drawer_cabinet", "C"), ("low_cabinet", "R")]),
                 (84, [("cartons_wide", "CR")])],
           coins=[line("L", 38, 44), line("L", 62, 68)], speeders=[(64, "L", "tiny")],
           next_id="stamp_storm", chance=92),
    record("stamp_storm", 8, "service", 80,
           rows=[(12, [("shelves", "C"), ("floor_chunks", "R")]), (24, [("messy_table", "CR")]),
                 (36, [("drawer_cabinet", "L"), ("junk_pile", "R")]), (48, [("fans", "R"), ("lockers", "L")]),
                 (60, [("partition", "LC")]), (72, [("signs", "L"), ("open_cabinet", "C"), ("sign_arrow", "R")]),
                 (84, [("leaking_pipe", "LCR")])],
           coins=[line("L", 2, 8), line("R", 62, 68)], next_id="final_notice", chance=95),
    record("final_notice", 8, "facade", 85,
           rows=[(12, [("lockers", "L"), ("paper_stack", "C"), ("lockers", "R")]), (24, [("mango_stall", "CR")]),
                 (36, [("mop", "L"), ("messy_table", "CR")]), (48, [("drawer_cabinet", "C")]),
                 (60, [("junk_pile", "L"), ("shelves", "R")]), (72, [("partition", "CR")]),
                 (84, [("floor_chunks", "L"), ("fans", "R")])],
           coins=[line("R", 38, 46), line("L", 62, 70)], next_id="waiting_hall", chance=90),
]

CHALLENGE_RECORDS = [
    # The gate's seal hangs on the front's wall, as the hall's does: over the road the chase camera, which rides 10 over
    # it while the clerks are in, went through it at 10, and at 14 it floated alone right under the distance.
    record("challenge_gate", 4, "facade", 0, coins=[line("C", 18, 44)], content=ROAD_INIT,
           extra_decor=[(44, "logo_ministry", -(WALL - 1.0), 5.5)]),
    # The road's one pick by difficulty lands here when a challenge has no queue of its own.
    record("challenge_forms", 6, "service", 10,
           rows=[(12, [("low_cabinet", "C")]), (30, [("mop", "R")]), (48, [("cartons", "L")])],
           coins=[arc_over("C", 12), line("C", 18, 40), arc_over("L", 48), line("L", 54, 66)],
           next_id="challenge_lockers", chance=100),
    record("challenge_lockers", 6, "lockers", 20,
           rows=[(12, [("drawer_cabinet", "L")]), (26, [("signs", "C")]), (40, [("open_cabinet", "R")]),
                 (56, [("paper_stack", "L")])],
           coins=[line("C", 2, 11), line("R", 16, 27), line("C", 32, 48), arc_over("L", 56)],
           next_id="challenge_gap_1", chance=100),
    # Alternatives for a challenge's slots: each leads where the record it stands in for leads.
    record("challenge_lockers_b", 6, "service_right", 22,
           rows=[(12, [("cartons", "R")]), (28, [("lockers", "L"), ("mop", "C")]), (44, [("fans", "R")]),
                 (58, [("low_cabinet", "C")])],
           coins=[line("L", 4, 10), line("C", 30, 40)], next_id="challenge_gap_1", chance=100),
    gap("challenge_gap_1", 6.0, "challenge_archive"),
    record("challenge_archive", 6, "archive", 30,
           rows=[(14, [("shelves", "L")]), (28, [("messy_table", "LC")]), (42, [("paper_stacks_wide", "LCR")]),
                 (58, [("junk_pile", "R")])],
           coins=[line("C", 2, 11), line("R", 17, 35), arc_over("R", 42), line("C", 48, 64)],
           next_id="challenge_coins", chance=100),
    record("challenge_coins", 4, "hall", 15, content=COIN_REWARD,
           coins=[line("L", 4, 44, "triple", 6), line("C", 4, 44, "double", 4), line("R", 4, 44, "triple", 6)],
           next_id="challenge_hall", chance=100),
    record("challenge_hall", 8, "hall", 40,
           rows=[(12, [("lockers", "R"), ("sign_arrow", "L")]), (26, [("partition", "CR")]),
                 (40, [("cartons", "C"), ("signs", "R")]), (54, [("carpets_hung", "LCR")]),
                 (68, [("junk_pile", "L")]), (84, [("cartons_wide", "LC")])],
           coins=[line("C", 2, 8), line("L", 16, 26), line("R", 70, 88)], next_id="challenge_gap_2", chance=100),
    record("challenge_hall_b", 8, "lockers", 42,
           rows=[(12, [("drawer_cabinet", "L")]), (26, [("messy_table", "LC"), ("mop", "R")]),
                 (40, [("partition", "LC")]), (54, [("signs", "L"), ("paper_stack", "R")]),
                 (68, [("shelves", "L"), ("shelves", "R")]), (82, [("fans_wide", "LC")])],
           coins=[line("C", 2, 8), line("R", 14, 22), line("C", 42, 50), line("C", 70, 78)],
           next_id="challenge_gap_2", chance=100),
    gap("challenge_gap_2", 6.5, "challenge_pipes"),
    record("challenge_pipes", 6, "plumbing", 50,
           rows=[(12, [("leaking_pipe", "LCR")]), (24, [("fans", "R"), ("lockers", "L")]),
                 (38, [("plastic_barrier", "LCR")]), (50, [("open_cabinet", "C"), ("low_cabinet", "L")]),
                 (62, [("mail_sacks", "L")])],
           coins=[arc_over("C", 12), line("C", 18, 31), arc_over("R", 38), line("R", 44, 61)],
           next_id="challenge_coffee", chance=100),
    record("challenge_coffee", 4, "plumbing", 20, content=SPEED_REWARD,
           coins=[line("L", 6, 44, "coin", 4), line("R", 6, 44, "coin", 4)],
           speeders=[(10, "C", "tiny"), (26, "C", "medium")], next_id="challenge_counter", chance=100),
    record("challenge_counter", 8, "service_right", 60,
           rows=[(12, [("cartons_wide", "LC"), ("fans", "R")]), (24, [("drawer_cabinet", "C")]),
                 (36, [("signs", "L"), ("shelves", "R")]), (48, [("mango_stall", "LC")]),
                 (60, [("lockers", "L"), ("floor_chunks", "C")]), (72, [("messy_table", "LC")]),
                 (84, [("low_cabinet", "L")])],
           coins=[line("C", 28, 34), line("R", 62, 68)], next_id="challenge_gap_3", chance=100),
    record("challenge_counter_b", 8, "archive", 62,
           rows=[(12, [("junk_pile", "C"), ("signs", "R")]), (24, [("paper_stacks_wide", "LCR")]),
                 (36, [("open_cabinet", "C"), ("cartons", "R")]), (48, [("partition", "CR")]),
                 (60, [("messy_table", "CR"), ("mail_sacks", "L")]), (72, [("lockers", "L"), ("low_cabinet", "R")]),
                 (84, [("floor_chunks", "C")])],
           coins=[line("L", 2, 8), line("L", 38, 44), line("L", 50, 56), line("R", 74, 80)],
           next_id="challenge_gap_3", chance=100),
    gap("challenge_gap_3", 6.5, "challenge_audit"),
    record("challenge_audit", 8, "facade", 70,
           rows=[(14, [("junk_pile", "L"), ("cartons", "C")]), (26, [("partition", "LC")]),
                 (38, [("lockers", "L"), ("low_cabinet", "C"), ("fans", "R")]), (50, [("messy_table", "LC")]),
                 (62, [("shelves", "L"), ("drawer_cabinet", "R")]), (74, [("leaking_pipe", "LCR")]),
                 (86, [("floor_chunks", "L"), ("cartons", "R")])],
           coins=[line("R", 2, 10), line("C", 64, 70), line("C", 78, 90)], next_id="challenge_last_stretch",
           chance=100),
    record("challenge_last_stretch", 8, "hall", 80,
           rows=[(12, [("lockers", "L"), ("paper_stack", "C"), ("lockers", "R")]), (24, [("mango_stall", "CR")]),
                 (36, [("mop", "L"), ("messy_table", "CR")]), (48, [("drawer_cabinet", "C")]),
                 (60, [("junk_pile", "L"), ("shelves", "R")]), (72, [("partition", "CR")])],
           coins=[arc_over("C", 12), line("L", 20, 31), arc_over("L", 36), line("L", 42, 48), line("C", 52, 60),
                  line("L", 64, 82), line("C", 86, 97)], next_id="challenge_way_out", chance=100),
    # The way out: no traps, coins to the door, and the ministry's exit over the road near the arrival's end, where the
    # run ends, so that he cheers as he reaches it and runs out into its light. The camera stops following him as the
    # arrival begins: 14 m on, the exit's sign is whole in a phone's frame from either side lane. The arrival's floor is
    # bare: coins left on it once the run has ended would only lie there, uncaught, under the cheer.
    record("challenge_way_out", 2, "way_out", 0, mirror=False, coins=[line("C", 4, 24, "triple", 6)],
           next_id="challenge_arrival", chance=100),
    record("challenge_arrival", 2, "way_out", 0, content=CHALLENGE_ARRIVAL, mirror=False,
           extra_decor=[(14, "ministry_exit", 0, 0)]),
]


# Fairness, measured as content_tests measures it.

def lanes_of(letters):
    return [LANES[c] for c in letters]


def row_lanes(traps):
    """The lanes of a row that a runner can run straight through: no lethal trap, no blocker."""
    closed = set()
    for name, lanes in traps:
        kind, collision, _, _ = TRAPS[name]
        if collision == GAMEOVER or kind == BLOCKER:
            closed.update(lanes_of(lanes))
    return {1, 2, 3} - closed


def is_across(traps):
    """A row over or under which the whole road passes: the citizen keeps to its lane there."""
    return len({l for _, lanes in traps for l in lanes_of(lanes)}) == 3 and row_lanes(traps) == {1, 2, 3}


def worst_course(before, after, need):
    """What the free lane of a row that is worst placed needs to reach the free lane of a later row that needs the
    least: a free lane is never a dead end, since a player picks one before the rows past it come into view.
    need(moves, rolls, lane) is given the lanes to cross, whether a roll under the first row keeps the citizen to its
    lane before, and the lane reached."""
    rolled = {l for t, lanes in before if TRAPS[t][0] == GLIDABLE for l in lanes_of(lanes)}
    return max((min(need(abs(a - b), a in rolled, b) for b in row_lanes(after)) for a in row_lanes(before)),
               default=0)


def lead_into(traps, lane):
    """Metres before a row's edge where a move into that lane must be over: a jump over what is there begins half a
    jump before its middle, a roll a little before its edge."""
    kinds = {TRAPS[t][0] for t, lanes in traps if lane in lanes_of(lanes)}
    if kinds & {JUMPABLE, BOTH}:
        return FASTEST_SPEED * JUMP_TIME / 2 - ROW_DEPTH / 2
    return FASTEST_SPEED * ROLL_LEAD_TIME if GLIDABLE in kinds else 0


def moving(moves):
    """The time that a move over so many lanes takes."""
    return LANE_CHANGE_TIME * moves + SECOND_SWIPE_TIME * max(0, moves - 1)


def check(rec, by_id):
    problems = []
    name = rec["id"]
    if rec["gap"]:
        reach = JUMP_TIME * SLOWEST_SPEED - GAP_MARGIN
        if not 6 <= rec["length"] <= reach:
            problems.append(f"{name}: a gap of {rec['length']} m, not 6 to {reach:.1f}")
    rows = sorted(rec["rows"])
    for d, traps in rows:
        if not END_CLEARANCE <= d <= rec["length"] - END_CLEARANCE:
            problems.append(f"{name}: a row at {d} m, nearer the segment's end than {END_CLEARANCE} m")
        if not row_lanes(traps):
            problems.append(f"{name}: no free lane at {d} m")
        for trap, lanes in traps:
            if TRAPS[trap][2] != len(lanes) or lanes not in "LCR":
                problems.append(f"{name}: {trap} spans {TRAPS[trap][2]} neighbouring lanes, not {lanes}")
        for i, (t0, l0) in enumerate(traps):
            for t1, l1 in traps[i + 1:]:
                touching = any(abs(a - b) <= (0 if TRAPS[t0][:2] != TRAPS[t1][:2] else 1)
                               for a in lanes_of(l0) for b in lanes_of(l1))
                if touching:
                    problems.append(f"{name}: {t0} and {t1} at {d} m share a lane, or would merge into one trap")
    for i, ((d0, t0), (d1, t1)) in enumerate(zip(rows, rows[1:])):
        def between(moves, rolls, lane):
            # Seen from afar, the rows still leave room between them for the moves at the fastest speed: made once
            # past the first row, or once a roll under it is over, and over before the jump or roll in the lane
            # reached.
            lead = lead_into(t1, lane) if moves else 0
            return max(SLOWEST_SPEED * (REACTION_TIME + LANE_CHANGE_TIME * moves), FASTEST_SPEED * REACTION_TIME,
                       ROW_DEPTH + FASTEST_SPEED * moving(moves) + lead,
                       FASTEST_SPEED * (ROLL_TIME - ROLL_LEAD_TIME + moving(moves)) + lead if rolls and moves else 0)

        # Out of a row across the road the citizen is still in the lane it took before it, which the rule for such
        # rows checks below.
        need = between(0, False, 0) if i > 0 and is_across(t0) else worst_course(t0, t1, between)
        if d1 - d0 < need:
            problems.append(f"{name}: rows at {d0} and {d1} m, closer than {need:.1f} m")
    # Under or over a row across the whole road the citizen keeps to its lane: the move to the next row's free lane is
    # made before it.
    for (d0, t0), (d1, t1), (_, t2) in zip(rows, rows[1:], rows[2:]):
        if is_across(t1):
            need = worst_course(t0, t2, lambda moves, rolls, _: max(
                ROW_DEPTH + FASTEST_SPEED * (moving(moves) + ROLL_LEAD_TIME),
                FASTEST_SPEED * (ROLL_TIME + moving(moves)) if rolls and moves else 0))
            if d1 - d0 < need:
                problems.append(f"{name}: rows at {d0} and {d1} m, too close to move before the row across the road")
    lethal = [(d, l) for d, traps in rows for t, lanes in traps for l in lanes_of(lanes) if TRAPS[t][1] == GAMEOVER]
    trapped = {(d, l) for d, traps in rows for t, lanes in traps for l in lanes_of(lanes)}
    jumped = {(d, l) for d, traps in rows for t, lanes in traps for l in lanes_of(lanes) if TRAPS[t][0] in (JUMPABLE, BOTH)}
    for d, lane, kind in reward_spots(rec):
        # An arc of coins over what is jumped is the jump's own path.
        over = kind == "arc" and (d, lane) in jumped
        if ((d, lane) in trapped and not over) or any(l == lane and d < dt <= d + GAP_CLEARANCE for dt, l in lethal):
            problems.append(f"{name}: a reward at {d} m in lane {lane} leads into a trap")
    nxt = rec["next"]
    if nxt and nxt not in by_id:
        problems.append(f"{name}: the next record {nxt} does not exist")
    if nxt and by_id.get(nxt, {}).get("gap") and rows and rows[-1][0] > rec["length"] - GAP_CLEARANCE:
        problems.append(f"{name}: a row within {GAP_CLEARANCE} m of the gap that follows")
    return problems


def reward_spots(rec):
    spots = [(d, LANES[lane], kind) for lane, kind, start, stop, step in rec["coins"] for d in frange(start, stop, step)]
    return spots + [(d, LANES[lane], None) for d, lane, _ in rec["speeders"]]


def check_all(records):
    by_id = {r["id"]: r for r in records}
    problems = [p for r in records for p in check(r, by_id)]
    if len(by_id) != len(records):
        problems.append("two records share an id")
    for r in records:
        if r["gap"] and any(by_id[o]["next"] == r["id"] and by_id[o]["chance"] != 100 for o in by_id):
            problems.append(f"{r['id']}: its record before does not always lead to it")
        nxt = by_id.get(r["next"])
        if r["gap"] and nxt and nxt["rows"] and min(nxt["rows"])[0] < GAP_CLEARANCE:
            problems.append(f"{nxt['id']}: a row within {GAP_CLEARANCE} m of the gap before it")
        if r["content"] == PLATFORM_2D and nxt and nxt["content"] not in (PLATFORM_2D, GAP_2D) and nxt["rows"] and \
                min(nxt["rows"])[0] < SIDE_VIEW_CLEARANCE:
            problems.append(f"{nxt['id']}: a row within {SIDE_VIEW_CLEARANCE} m of the side view before it")
        before = [by_id[o] for o in by_id if by_id[o]["next"] == r["id"]]
        side_view = nxt and nxt["content"] == PLATFORM_2D and any(b["content"] == PLATFORM_2D for b in before)
        if r["gap"] and side_view != (r["content"] == GAP_2D):
            problems.append(f"{r['id']}: a gap {'between' if side_view else 'not between'} side-view platforms "
                            f"that is {'not ' if side_view else ''}seen from the side")
    return problems


# Writing.

def section(length):
    return {"type": 1, "geometry": 1, "topology": 1, "length": length, "curver": 0.0, "hiller": 0.0}


def fragment_records(rec):
    """Fragments in road order: one per distance that holds traps, rewards or decor."""
    at = {}

    def slot(d):
        return at.setdefault(round(d, 3), {"subdivisions": [], "traps": [], "decor": []})

    for d, traps in rec["rows"]:
        for trap, lanes in traps:
            kind, collision, size, model = TRAPS[trap]
            slot(d)["traps"].append({"level": 1, "size": size, "modelId": model, "type": kind,
                                     "collision": collision, "corridors": lanes_of(lanes)})
    for lane, kind, start, stop, step in rec["coins"]:
        for d in frange(start, stop, step):
            slot(d)["subdivisions"].append({"corridor": LANES[lane], "coinType": COINS[kind], "speederType": 0,
                                            "path": NO_PATH})
    for d, lane, kind in rec["speeders"]:
        slot(d)["subdivisions"].append({"corridor": LANES[lane], "coinType": 0, "speederType": SPEEDERS[kind],
                                        "path": NO_PATH})
    decor = (STYLES[rec["style"]](rec["length"]) if rec["style"] else []) + rec["decor"]
    for d, label, x, y in decor:
        slot(d)["decor"].append({"level": 1, "modelId": DECOR[label], "name": label, "xFromAnchor": float(x),
                                 "yFromAnchor": float(y), "xRotFromForward": 0.0, "yRotFromForward": 0.0,
                                 "zRotFromForward": 0.0})
    tiles = max(1, round(rec["length"] / TILE))
    section_length = rec["length"] / tiles
    fragments = []
    for d in sorted(at):
        index = min(int(d // section_length), tiles - 1)
        contents = at[d]
        fragments.append({
            "fragmentIndex": len(fragments),
            "sectionIndex": index,
            "sectionRatio": round((d - index * section_length) / section_length, 6),
            "allowTrapMerge": False,
            "fragmentLength": 4.5,
            "difficulty": 0.0,
            "name": "row" if contents["traps"] else ("rewards" if contents["subdivisions"] else "decor"),
            "subdivisions": contents["subdivisions"] or None,
            "traps": contents["traps"] or None,
            "decor": contents["decor"] or None,
        })
    share = rec["difficulty"] / len(fragments) if fragments else 0.0
    for f in fragments:
        f["difficulty"] = round(share, 3)
    return fragments


def write_record(rec):
    tiles = max(1, round(rec["length"] / TILE))
    sections = [section(rec["length"])] if rec["gap"] else [section(TILE) for _ in range(tiles)]
    return {
        "dbId": rec["id"],
        "nextSegmentDbId": rec["next"],
        "nextSegmentIdProba": rec["chance"],
        "level": 1,
        "difficulty": float(rec["difficulty"]),
        "segment": {"dbId": rec["id"], "nextSegmentDbId": rec["next"], "nextSegmentIdProba": rec["chance"],
                    "segmentType": 1 if rec["gap"] else 0, "sections": sections},
        "fragments": fragment_records(rec),
        "runners": None,
        "isRoadInitSegment": rec["content"] == ROAD_INIT,
        "contentType": rec["content"],
        "canMirror": rec["mirror"],
    }


def chain_reach(records):
    """How often a chain that starts at the record picked by difficulty goes on to each record without breaking."""
    by_id = {r["id"]: r for r in records}
    normal = [r for r in records if r["content"] == NORMAL]
    current = min(normal, key=lambda r: abs(r["difficulty"] - 10))["id"] if normal else ""
    chance, metres, met = 1.0, 0.0, set()
    while current in by_id and current not in met:
        met.add(current)
        rec = by_id[current]
        metres += rec["length"]
        print(f"  {current:24} {chance:4.0%} of chains reach it, {metres:5.0f} m from the start of the chain")
        chance *= rec["chance"] / 100
        current = rec["next"]


def main():
    only_check = "--check" in sys.argv[1:]
    failed = False
    for file, records in (("TEST_SEGMENTS_LEVEL_1.kesg", NORMAL_RECORDS),
                          ("TEST_SEGMENTS_CHALLENGE_1.kesg", CHALLENGE_RECORDS)):
        problems = check_all(records)
        for problem in problems:
            print(f"{file}: {problem}", file=sys.stderr)
        failed |= bool(problems)
        if problems or only_check:
            print(f"{file}: {len(records)} records{', not written' if problems else ''}")
            if only_check:
                chain_reach(records)
            continue
        text = json.dumps({"segmentContents": [write_record(r) for r in records]}, indent=2) + "\n"
        DB_FOLDER.mkdir(parents=True, exist_ok=True)
        (DB_FOLDER / file).write_text(text)
        print(f"{file}: {len(records)} records written")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
