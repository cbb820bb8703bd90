"""The traps of the ministry run, one model for each trap template of the first level.

A trap stands on its origin, on the road, and is drawn alike from -Z and +Z, so that it reads from whichever side the runner
comes. One lane is 4 wide and its traps 3.6 at most; two-lane traps are centred on the border between their lanes, three-lane
traps on the road's axis. Jumpable traps stay below 1.4. Glidable traps that the game raises by 2 have their lowest edge at
their origin and reach down to the road (Y = -2) only at the sides of a lane. Blockers stand 3.6 or taller.
"""

import numpy as np

from kit import Mesh, Node, ball, box, card, cone, lathe, lighter, merge, model, oval, rectangle, slab, tube
from ministry import (BLUE, BRASS, CARDBOARD, CARDBOARD_DARK, CARPET, DARK_WOOD, FOLDER_COLOURS, FORM, GREEN, GREEN_MARBLE,
                      HAZARD, LOCKER_COLOURS, MARBLE, METAL, RED, SLATE, STONE, WOOD, block, cabinet, hazard_bar, mix_light,
                      post, rope, stack_of_paper)
from palette import INK, WHITE, mix

FOLDER = "ministry"


# The bevel of a trap's large bodies: rounded edges where the trap is near and large, at no cost in triangles there (a
# bevel of any size costs the same), and none beyond, as its lighter copy leaves out bevels of a tenth or less.
NEAR_BEVEL = 0.1


def two_faced(mesh):
    return mesh + mesh.turn(y=180)


def row_of_binders(row, spines, binders):
    """A shelf's binders side by side along the axis `row` (0 for X, 2 for Z), each a box through the case between two
    corners, (low, high, colour), its spine on both faces along the axis `spines`. A lighter copy leaves out the faces
    that stand on the shelf or against a neighbour 0.02 off, hidden or under a pixel where it is drawn: the spines, the
    tops and the row's two ends stay."""
    parts = []
    for i, (low, high, colour) in enumerate(binders):
        shape = block(*low, *high, colour)
        if lighter():
            normal = shape.normals[:, 0]
            shown = (normal[:, 1] > 0.5) | (np.abs(normal[:, spines]) > 0.5)
            shown |= (normal[:, row] < -0.5) if i == 0 else False
            shown |= (normal[:, row] > 0.5) if i == len(binders) - 1 else False
            shape = Mesh(shape.points[shown], shape.normals[shown], shape.colours[shown])
        parts.append(shape)
    return merge(parts)


def carton(width, height, depth, colour=CARDBOARD, tilt=0, seed=0, bevel=0.03):
    """A taped cardboard box on Y = 0, with a shipping label on both faces."""
    body = block(-width / 2, 0, -depth / 2, width / 2, height, depth / 2, colour, bevel)
    tape = block(-0.09, height - 0.005, -depth / 2 - 0.005, 0.09, height + 0.01, depth / 2 + 0.005, "#E8D5A0")
    tape += block(-0.09, height * 0.55, -depth / 2 - 0.01, 0.09, height, -depth / 2, "#E8D5A0")
    label = card(rectangle(width * 0.12, height * 0.25, width * 0.4, height * 0.5), FORM, -depth / 2 - 0.012)
    arrows = card([(-width * 0.3, height * 0.6), (-width * 0.22, height * 0.8), (-width * 0.14, height * 0.6)], CARDBOARD_DARK,
                  -depth / 2 - 0.012)
    return (body + tape + two_faced(label + arrows).move(0, 0, 0)).turn(y=tilt)


def cartons(width, height, seed):
    """Boxes heaped across a width, up to a height."""
    rng = np.random.default_rng(seed)
    parts, x = [], -width / 2
    while x < width / 2 - 0.5:
        w = min(rng.uniform(0.9, 1.3), width / 2 - x)
        h = rng.uniform(0.6, 0.8)
        parts.append(
            carton(w * 0.94, h, rng.uniform(0.8, 1.1), mix(CARDBOARD, "#F0C27A", rng.uniform(0, 0.6)),
                   rng.uniform(-8, 8), bevel=NEAR_BEVEL).move(x + w / 2, 0, rng.uniform(-0.1, 0.1)))
        if rng.random() < 0.6 and h < height - 0.45:
            top = min(height - h, 0.55)
            parts.append(
                carton(w * 0.7, top, 0.7, mix(CARDBOARD, "#C98A48", rng.uniform(0, 1)),
                       rng.uniform(-20, 20), bevel=NEAR_BEVEL).move(x + w / 2 + rng.uniform(-0.1, 0.1), h, 0))
        x += w
    return merge(parts)


def lying_cabinet(length, colour, rows=3):
    """A cabinet fallen on its side across the road, drawers towards both faces."""
    shape = cabinet(1.2, length, 1.1, colour, rows=1, columns=1, both_sides=True, bevel=NEAR_BEVEL)
    drawers = merge(
        block(-0.5, y, -0.6, 0.5, y + 0.5, -0.54, mix_light(colour), 0.02) +
        block(-0.15, y + 0.2, -0.66, 0.15, y + 0.3, -0.6, BRASS) for y in np.arange(0.3, length - 0.5, 0.8))
    return (shape + two_faced(drawers)).turn(z=90).move(length / 2, 0.6, 0)


def chair(colour):
    seat = block(-0.3, 0.55, -0.3, 0.3, 0.65, 0.3, colour, 0.04)
    back = block(-0.28, 0.7, 0.22, 0.28, 1.25, 0.3, colour, 0.05)
    stem = lathe([(0.04, 0.1), (0.04, 0.55)], INK, 5) + block(-0.03, 0.6, 0.22, 0.03, 0.75, 0.27, INK)
    feet = merge(block(0, 0.05, -0.02, 0.32, 0.1, 0.02, INK).turn(y=a) for a in range(0, 360, 72))
    return seat + back + stem + feet


def desk(width, height, depth, top=WOOD, legs=DARK_WOOD):
    board = block(-width / 2, height - 0.12, -depth / 2, width / 2, height, depth / 2, top, 0.05)
    leg = block(-0.07, 0, -0.07, 0.07, height - 0.12, 0.07, legs)
    feet = merge(
        leg.move(x, 0, z) for x in (-width / 2 + 0.15, width / 2 - 0.15) for z in (-depth / 2 + 0.15, depth / 2 - 0.15))
    return board + feet


def sign_panel(width, height, colour, mark, depth=0.08):
    """A sign board centred on its origin, with an ink rim and its pictogram on both faces."""
    board = slab(rectangle(-width / 2, -height / 2, width / 2, height / 2), depth, WHITE, INK)
    field = card(rectangle(-width / 2 + 0.07, -height / 2 + 0.07, width / 2 - 0.07, height / 2 - 0.07), colour,
                 -depth / 2 - 0.005)
    return board + two_faced(field + mark.move(z=-depth / 2 - 0.012))


def pictogram(kind, size):
    """Signs without words: no entry, a queue, silence, stairs down, an arrow, a warning."""
    s = size
    if kind == "no_entry":
        return card(oval(s * 0.42, sides=16), WHITE) + card(rectangle(-s * 0.3, -s * 0.08, s * 0.3, s * 0.08), RED, -0.004)
    if kind == "queue":
        heads = merge(
            card(oval(s * 0.07, sides=8, at=(x, s * 0.12)), WHITE) +
            card(rectangle(x - s * 0.07, -s * 0.3, x + s * 0.07, s * 0.02), WHITE) for x in (-s * 0.3, 0, s * 0.3))
        return heads
    if kind == "silence":
        return (card(oval(s * 0.16, s * 0.22, 10,
                          (0, s * 0.1)), WHITE) + card(rectangle(-s * 0.035, -s * 0.4, s * 0.035, s * 0.1), WHITE) +
                card(oval(s * 0.4, sides=16), RED, 0.003) + card(oval(s * 0.33, sides=16), BLUE, 0.002))
    if kind == "arrow":
        return card([(-s * 0.4, -s * 0.1), (0.05 * s, -s * 0.1), (0.05 * s, -s * 0.28), (s * 0.42, 0), (0.05 * s, s * 0.28),
                     (0.05 * s, s * 0.1), (-s * 0.4, s * 0.1)], WHITE)
    if kind == "warning":
        return (card([(-s * 0.42, -s * 0.32), (s * 0.42, -s * 0.32),
                      (0, s * 0.4)], INK) + card([(-s * 0.3, -s * 0.24), (s * 0.3, -s * 0.24), (0, s * 0.28)], HAZARD, -0.003) +
                card(rectangle(-s * 0.035, -s * 0.08, s * 0.035, s * 0.14), INK, -0.006) +
                card(oval(s * 0.04, sides=6, at=(0, -s * 0.16)), INK, -0.006))
    # A stamp: the ministry's own mark.
    return card(rectangle(-s * 0.3, -s * 0.35, s * 0.3, -s * 0.2), WHITE) + card(oval(s * 0.18, sides=10, at=(0, s * 0.1)),
                                                                                 WHITE)


def gantry(width, top, colour=METAL):
    """Two posts from the road (Y = -2) up to a beam at `top`, at the edges of a lane or more."""
    posts = merge(post(2 + top, 0.07, colour).move(x, -2, 0) for x in (-width / 2, width / 2))
    return posts + block(-width / 2 - 0.1, top - 0.08, -0.07, width / 2 + 0.1, top + 0.08, 0.07, colour)


def fan(radius):
    """A desk fan facing -Z and +Z, its blades apart so that they can spin about Z. A lighter copy turns the cage's ring
    on three sides, leaves out its spokes, 0.04 thick, and rounds the motor more coarsely."""
    cage = tube([(np.cos(a) * radius, np.sin(a) * radius, 0) for a in np.linspace(0, 2 * np.pi, 17)], 0.04, METAL,
                3 if lighter() else 4)
    if not lighter():
        cage += merge(tube([(0, 0, 0), (np.cos(a) * radius, np.sin(a) * radius, 0)], 0.02, METAL, 3)
                      for a in np.arange(4) * np.pi / 2)
    motor = ball((0.22, 0.22, 0.35), "#7FC8E8", *((6, 3) if lighter() else (8, 4))).move(0, 0, 0.25)
    blades = merge(
        slab(oval(radius * 0.42, radius * 0.2, 8, (radius * 0.45, 0)), 0.03, "#BDE8F7").turn(y=12, z=a)
        for a in (0, 120, 240)) + ball(0.1, BLUE, 6, 3)
    return cage + motor, blades


def sack(width, height, colour="#C9BC9A"):
    """A fat mail sack, tied at the top, with a red band and letters tucked under it."""
    body = lathe([(0, 0), (width * 0.42, 0.04), (width * 0.5, height * 0.35), (width * 0.42, height * 0.75),
                  (width * 0.12, height * 0.9), (0, height * 0.92)], [colour, colour, colour, colour, colour],
                 9).scale(1, 1, 0.75)
    band = lathe([(width * 0.505, height * 0.3), (width * 0.49, height * 0.45)], RED, 9).scale(1, 1, 0.75)
    neck = lathe([(width * 0.1, height * 0.88), (width * 0.16, height * 1.05), (0, height * 1.02)], mix(colour, INK, 0.25), 6)
    letters = merge(
        card(rectangle(-0.14, -0.09, 0.14, 0.09), FORM, -width * 0.39).turn(z=t).move(x, height * 0.55)
        for x, t in ((-0.12, 10), (0.14, -15)))
    return body + band + neck + two_faced(letters)


# The first level's traps, by their template's full id. Each docstring gives what the run's templates need.


@model(folder=FOLDER, lighter=True)
def trap_cabinet_low():
    """JUMPABLE_GAMEOVER_1_1_0: three looks of a low chest of drawers, 1.1 high, `Cabinet0` to `Cabinet2`; show one."""
    # Wrapped in striped tape round its top and with a warning plate on both faces, so that it reads as a thing in the
    # way and not as the office's furniture.
    tape = hazard_bar(3.3, 0.24, 1.1, stripes=10).move(0, 0.97, 0)
    plate = two_faced(card([(-0.34, -0.28), (0.34, -0.28), (0, 0.32)], INK, -0.53) +
                      card([(-0.24, -0.21), (0.24, -0.21), (0, 0.21)], HAZARD, -0.54) +
                      card(rectangle(-0.03, -0.08, 0.03, 0.12), INK, -0.55) +
                      card(rectangle(-0.03, -0.17, 0.03, -0.12), INK, -0.55)).move(0, 0.5, 0)
    looks = []
    for i, colour in enumerate(LOCKER_COLOURS[:3]):
        shape = cabinet(3.2, 1.1, 1.0, colour, rows=2, columns=3 + i % 2, both_sides=True, bevel=NEAR_BEVEL)
        looks.append(Node(f"Cabinet{i}", shape + tape + plate))
    return looks


@model(folder=FOLDER, lighter=True)
def trap_cartons():
    """JUMPABLE_GAMEOVER_1_1_1: a heap of cartons, 1.3 high."""
    return [Node("Cartons", cartons(3.4, 1.3, 3))]


@model(folder=FOLDER)
def trap_mail_sacks():
    """JUMPABLE_SPEEDDOWN_1_1_0 (and _1_2_0): mail sacks, `Small` across one lane and `Big` across two."""

    def row(width, seed):
        rng = np.random.default_rng(seed)
        xs = np.linspace(-width / 2 + 0.6, width / 2 - 0.6, int(width / 1.1))
        return merge(
            sack(rng.uniform(1.1, 1.3), rng.uniform(1.0, 1.25), mix("#D9C9A0", "#8FA3C9", rng.uniform(0, 0.6))).turn(
                y=rng.uniform(-30, 30), z=rng.uniform(-10, 10)).move(x, 0, rng.uniform(-0.2, 0.2)) for x in xs)

    return [Node("Small", row(3.4, 1)), Node("Big", row(7.4, 2))]


def mop_bucket():
    """A yellow mop bucket, grey water in it and a blue wringer on its rim, with its lever up."""
    pail = lathe([(0.3, 0.08), (0.36, 0.62), (0.34, 0.62), (0.0, 0.55)], ["#FFD23F", "#FFD23F", "#7FB4C8"], 8).scale(1.25, 1, 1)
    rim = lathe([(0.37, 0.56), (0.38, 0.64)], "#F0B820", 8).scale(1.25, 1, 1)
    wringer = block(0.02, 0.58, -0.22, 0.4, 0.82, 0.22, "#4A6FB0")
    lever = tube([(0.3, 0.8, 0), (0.3, 1.02, -0.08), (0.32, 1.18, -0.3)], 0.035, INK, 4)
    return pail + rim + wringer + lever


def mop_head():
    """A mop's head of loose cotton strands, splayed on the floor round its clamp, with a few strands flopped out."""
    strands = lathe([(0.46, 0), (0.36, 0.14), (0.12, 0.24), (0.0, 0.26)], lambda band, column: ("#F4F0DE", "#DCD4B8")[column % 2],
                    10, crease=40)
    clamp = block(-0.16, 0.2, -0.09, 0.16, 0.34, 0.09, "#8A94A8")
    tips = merge(
        tube([(np.cos(a) * 0.36, 0.06, np.sin(a) * 0.36), (np.cos(a + 0.2) * 0.68, 0.03, np.sin(a + 0.2) * 0.6)], 0.05, "#F4F0DE", 3)
        for a in np.radians((20, 150, 250)))
    return strands + clamp + tips


def puddle_patch(width, depth, seed=0):
    """A spill of soapy water: an uneven patch of bright aqua with a deep rim, two gleams and a few drops beside it, of
    a hue that no tile of the floor has, so that it reads as a spill and not as one more blue tile. Flat on the floor,
    it takes no outline, which would ink it into a blob."""
    rng = np.random.default_rng(seed)
    radii = rng.uniform(0.78, 1.0, 12)
    outline = oval(width / 2, depth / 2, 12) * radii[:, None]
    water = card(outline * 1.08, "#1590B8") + card(outline, "#3FD0EA", -0.01) + card(outline * 0.55, "#7FE6F5", -0.015)
    gleams = merge(card(rectangle(-0.55, -0.06, 0.55, 0.06), WHITE, -0.02).turn(z=t).move(x, y, 0)
                   for x, y, t in ((-0.3, 0.35, 18), (0.35, -0.2, 18), (0.75, 0.3, 18)))
    drops = merge(card(oval(r, r * 0.8, 6, at=at), "#3FD0EA", -0.01)
                  for r, at in ((0.12, (width * 0.48, depth * 0.3)), (0.08, (-width * 0.5, -depth * 0.22)),
                                (0.1, (width * 0.1, -depth * 0.56))))
    return (water + gleams + drops).turn(x=90).move(y=0.02)


def suds(width, depth, seed=0):
    """White soap bubbles heaped along a spill's rim, which stand off the floor and take the outline."""
    rng = np.random.default_rng(seed + 7)
    angles = np.sort(rng.uniform(0, 2 * np.pi, 10))
    return merge(
        ball((r, r * 0.7, r), WHITE if i % 3 else "#DDF6FB", 5, 2).move(np.cos(a) * width * 0.42, r * 0.5,
                                                                       np.sin(a) * depth * 0.42)
        for i, (a, r) in enumerate(zip(angles, rng.uniform(0.1, 0.17, 10))))


@model(folder=FOLDER)
def trap_mop():
    """JUMPABLE_SPEEDDOWN_1_1_1: a mop bucket and its mop across the lane, in a puddle."""
    # The mop's head lies in the puddle and its pole leans on the bucket's lever: from over the runner's shoulder a mop reads by
    # its splayed strands and its slanting pole, where one lying flat was a stick over a blue disc.
    pole_top = (1.3, 1.2, 0.02)
    pole = tube([(-0.55, 0.3, -0.05), pole_top], 0.045, "#4A9FD8", 4) + ball(0.06, RED, 4, 2).move(*pole_top)
    return [
        Node("Mop", mop_bucket().move(1.05, 0, 0.35) + mop_head().move(-0.6, 0.02, -0.05) + pole + suds(3.2, 2.0)),
        Node("WetFloor", two_faced(wet_floor_sign()).move(-1.3, 0, 0.55)),
        Node("Puddle", puddle_patch(3.2, 2.0), "toon"),
    ]


def wet_floor_sign():
    leaf = slab([(-0.3, 0), (0.3, 0), (0.2, 1.0), (-0.2, 1.0)], 0.04, HAZARD, INK).turn(x=-12).move(0, 0, -0.12)
    mark = card([(-0.16, 0.3), (0.16, 0.3), (0, 0.62)], INK, -0.03).turn(x=-12).move(0, 0, -0.12)
    return leaf + mark + leaf.turn(y=180)


@model(folder=FOLDER, lighter=True)
def trap_paper_stacks():
    """JUMPABLE_SPEEDDOWN_1_1_2: paper stacks on `Root` (turn it about Y), with `Extra0` to `Extra2` to show or hide."""
    main = merge(
        stack_of_paper(0.9, 1.1, 0.7, seed, joined_far=True).move(x, 0, 0) for seed, x in ((1, -1.1), (2, 0), (3, 1.1)))
    extras = [
        Node(f"Extra{i}",
             stack_of_paper(0.8, h, 0.6, 10 + i, joined_far=True).turn(y=20 * i).move(x, 0, z))
        for i, (x, z, h) in enumerate(((-0.6, 0.8, 0.7), (0.7, -0.75, 0.5), (1.4, 0.7, 0.9)))
    ]
    return [Node("Root", main, children=tuple(extras))]


@model(folder=FOLDER)
def trap_sign_arrow():
    """JUMPABLE_SPEEDDOWN_1_1_3: a folding sign with an arrow, and a rope of tape across the lane."""
    panel = sign_panel(1.1, 0.8, BLUE, pictogram("arrow", 0.8))
    frame = merge(panel.turn(x=sx).move(0, 0.62, z) for sx, z in ((-14, -0.12), (14, 0.12)))
    legs = merge(block(x - 0.04, 0, z - 0.03, x + 0.04, 1.0, z + 0.03, INK) for x in (-0.5, 0.5) for z in (-0.24, 0.24))
    stand = post(1.0, 0.06, RED)
    tape = rope((-1.7, 0.9, 0), (-0.6, 0.9, 0), 0.05, 0.04, HAZARD) + rope((0.6, 0.9, 0), (1.7, 0.9, 0), 0.05, 0.04, HAZARD)
    return [Node("Sign", frame + legs + tape + stand.move(-1.75, 0, 0) + stand.move(1.75, 0, 0))]


@model(folder=FOLDER)
def trap_signs():
    """GLIDABLE_GAMEOVER_1_1_0: one lane's part, raised by 2: `Bar` (a beam on two posts) and the signs that hang from it,
    `Sign0` to `Sign2`, of which one is shown. The template takes one of these for each lane."""
    bar = gantry(3.7, 1.4)
    kinds = (("no_entry", RED), ("queue", BLUE), ("warning", "#FFFFFF"))
    signs = []
    for i, (kind, colour) in enumerate(kinds):
        panel = sign_panel(3.0, 1.1, colour if kind != "warning" else "#F7EFDA", pictogram(kind, 1.0)).move(0, 0.6, 0)
        hooks = merge(tube([(x, 1.15, 0), (x, 1.4, 0)], 0.025, INK, 3) for x in (-1.2, 1.2))
        signs.append(Node(f"Sign{i}", panel + hooks))
    return [Node("Bar", bar), *signs]


@model(folder=FOLDER, lighter=True)
def trap_fans():
    """GLIDABLE_SPEEDDOWN_1_1_0 (and _1_2_0): desk fans on a beam, raised by 2. `Size1` spans one lane, `Size2` two; every
    fan's `Blades` turn about Z."""

    def rig(width, count, tag):
        body = gantry(width, 1.3)
        fans = []
        for i, x in enumerate(np.linspace(-width / 2 + width / count / 2, width / 2 - width / count / 2, count)):
            housing, blades = fan(0.55)
            body += housing.move(x, 0.6, 0) + block(x - 0.05, 0.95, -0.05, x + 0.05, 1.3, 0.05, INK)
            fans.append(Node(f"Blades{tag}{i}", blades.move(x, 0.6, -0.06), pivot=(x, 0.6, 0)))
        return body, fans

    one, one_blades = rig(3.7, 2, "A")
    two, two_blades = rig(7.7, 4, "B")
    return [Node("Size1", one, children=tuple(one_blades)), Node("Size2", two, children=tuple(two_blades))]


@model(folder=FOLDER, lighter=True)
def trap_lockers():
    """BLOCKER_GAMEOVER_1_1_0: four tall lockers, `Locker0` to `Locker3`; show one."""
    looks = []
    for i, colour in enumerate(LOCKER_COLOURS):
        doors = cabinet(3.4, 4.0, 1.2, colour, rows=1 + i % 2 * 4, columns=3 - i % 2, both_sides=True, bevel=NEAR_BEVEL)
        shape = doors + stack_of_paper(0.8, 0.4, 0.6, i, joined_far=True).move(-0.8, 4.0, 0) + carton(
            0.9, 0.6, 0.8, CARDBOARD, 10).move(0.7, 4.0, 0)
        if i % 2 == 0:
            shape += two_faced(
                merge(
                    card(rectangle(x - 0.3, y, x + 0.3, y + 0.04), INK, -0.64) for x in (-1.1, 0, 1.1)
                    for y in (3.3, 3.42, 3.54)))
        looks.append(Node(f"Locker{i}", shape))
    return looks


@model(folder=FOLDER, lighter=True)
def trap_cartons_wide():
    """JUMPABLE_GAMEOVER_1_2_0: cartons across two lanes, 1.3 high."""
    return [Node("Cartons", cartons(7.5, 1.3, 7))]


@model(folder=FOLDER, lighter=True)
def trap_messy_table():
    """GLIDABLE_GAMEOVER_1_2_0: a long office table across two lanes, its top at 2, heaped with files; slide under it."""
    table = desk(7.6, 2.1, 1.6)
    rng = np.random.default_rng(4)
    heap = merge(
        stack_of_paper(rng.uniform(0.5, 0.8), rng.uniform(0.3, 0.9), 0.5, i, joined_far=True).turn(
            y=rng.uniform(-30, 30)).move(x, 2.1, rng.uniform(-0.4, 0.4)) for i, x in enumerate(np.linspace(-3.4, 3.4, 8)))
    lamp = lathe([(0.2, 0), (0.05, 0.05), (0.04, 0.5), (0.25, 0.55), (0.1, 0.8)], ["#2F7A62"] * 4, 8).move(1.7, 2.1, 0.3)
    mug = lathe([(0.09, 0), (0.1, 0.2), (0, 0.18)], [RED, "#5A3020"], 8).move(-1.4, 2.1, -0.5)
    cloth = block(-3.85, 1.78, -0.82, 3.85, 1.99, 0.82, mix(WOOD, INK, 0.2)).move(0, 0, 0)
    return [Node("Table", table + heap + lamp + mug + cloth)]


@model(folder=FOLDER, lighter=True)
def trap_wall():
    """BLOCKER_GAMEOVER_1_2_0: a partition wall 8 long, 4.2 high and 1.45 deep, from its origin at the road's outer edge
    towards +X, and from Z = 0 to 1.45. A trap faces the runner, so the template turns it half round under its anchor,
    which its component turns back for the right side."""
    wall = block(0, 0, 0, 8, 4.2, 1.45, "#EADFC8", NEAR_BEVEL)
    skirting = block(-0.02, 0, -0.03, 8.02, 0.35, 1.48, GREEN_MARBLE, 0.02)
    cornice = block(-0.05, 4.0, -0.06, 8.05, 4.25, 1.51, BRASS, 0.03)
    panels = merge(block(x + 0.25, 0.7, -0.04, x + 1.75, 3.5, 0, "#F7EFDA", 0.03) for x in np.arange(0, 8, 2))
    panels += panels.move(0, 0, 1.49)
    poster = card(rectangle(2.3, 1.6, 3.7, 3.2), RED, -0.05) + card(rectangle(2.45, 1.75, 3.55, 3.05), FORM, -0.055)
    poster += card(oval(0.35, sides=10, at=(3.0, 2.6)), RED, -0.06) + card(rectangle(2.6, 1.9, 3.4, 2.1), INK, -0.06)
    jagged = slab([(0, 0), (0.6, 0), (0.3, 1.5), (0.7, 2.5), (0.2, 4.2), (0, 4.2)], 1.5, STONE).move(8, 0, 0.72)
    return [Node("Wall", wall + skirting + cornice + panels + poster + jagged)]


@model(folder=FOLDER, lighter=True)
def trap_mango_stall():
    """BLOCKER_SPEEDDOWN_1_2_0: a stall handing out free mangoes across two lanes, 3.8 high: soft, but no way through."""
    counter = block(-3.7, 0, -0.7, 3.7, 1.5, 0.7, "#F0A53A", NEAR_BEVEL) + block(-3.8, 1.5, -0.8, 3.8, 1.62, 0.8, WOOD, 0.03)
    stripes = merge(block(x, 0.15, -0.72, x + 0.45, 1.4, 0.72, "#F7EFDA") for x in np.arange(-3.5, 3.6, 0.9))
    rng = np.random.default_rng(2)
    mangoes = merge(
        ball((0.2, 0.16, 0.16), mix("#FFB52E", "#F0503C", rng.uniform(0, 0.7)), 6, 3).turn(
            z=rng.uniform(-40, 40)).move(x, 1.7 + 0.14 * ((i * 7) % 3), z)
        for i, (x, z) in enumerate((x, z) for x in np.arange(-3.5, 3.6, 0.4) for z in (-0.4, 0, 0.4)))
    leaves = merge(cone(0.08, 0.2, GREEN, 3).turn(z=-60).move(x, 1.95, -0.3) for x in np.arange(-3.3, 3.4, 1.2))
    poles = merge(post(3.6, 0.07, WOOD).move(x, 0, 0) for x in (-3.7, 3.7))
    awning = merge(
        slab([(x, 0), (x, -0.3), (x + 0.37, -0.42), (x + 0.74, -0.3), (x + 0.74, 0)], 1.9, RED if i %
             2 else WHITE).move(0, 3.7, 0) for i, x in enumerate(np.arange(-3.9, 3.8, 0.74)))
    board = sign_panel(2.4, 0.7, "#5DB04A",
                       merge(card(oval(0.16, 0.12, 8, (x, 0)), "#FFB52E") for x in (-0.6, 0, 0.6))).move(0, 3.0, 0)
    return [Node("Stall", counter + stripes + mangoes + leaves + poles + awning + board)]


@model(folder=FOLDER, lighter=True)
def trap_paper_stacks_wide():
    """JUMPABLE_SPEEDDOWN_1_3_0: stacks of forms across the three lanes, 1.2 high at most."""
    return [
        Node(
            "Stacks",
            merge(
                stack_of_paper(0.85, 0.8 + 0.35 * ((i * 5) % 3) / 2, 0.75, 30 + i, joined_far=True).turn(y=(i * 37) % 20 -
                                                                                        10).move(x, 0, ((i * 3) % 3 - 1) * 0.2)
                for i, x in enumerate(np.linspace(-5.4, 5.4, 12))))
    ]


@model(folder=FOLDER, lighter=True)
def trap_cabinet_fallen():
    """JUMPABLE_GAMEOVER_1_3_0: a row of cabinets fallen across the three lanes, 1.2 high."""
    parts = merge(lying_cabinet(3.7, colour).move(x, 0, 0) for x, colour in zip((-3.9, 0, 3.9), LOCKER_COLOURS))
    papers = merge(
        card(rectangle(-0.25, -0.18, 0.25, 0.18), FORM).turn(x=90, y=a).move(x, 0.02, z)
        for a, x, z in ((10, -4.5, -1), (60, -1, -0.9), (-30, 2.2, -1.1), (80, 5, 0.9), (5, 0.5, 1)))
    return [Node("Cabinets", parts + papers)]


@model(folder=FOLDER)
def trap_big_sign():
    """GLIDABLE_GAMEOVER_1_3_0: a big sign board across the road on a gantry, raised by 2."""
    frame = gantry(11.8, 2.6)
    board = sign_panel(11.2, 2.0, "#2F7A62",
                       merge(pictogram(kind, 1.6).move(x, 0, 0)
                             for kind, x in (("queue", -3.6), ("arrow", 0), ("stamp", 3.6)))).move(0, 1.2, 0)
    edge = hazard_bar(11.2, 0.25, 0.14).move(0, 0.1, 0)
    return [Node("Sign", frame + board + edge)]


@model(folder=FOLDER)
def trap_carpets():
    """GLIDABLE_SPEEDDOWN_1_3_0: carpets hung over a line across the road, raised by 2: their lower edge is at the origin."""
    line = gantry(11.8, 2.4, WOOD) + tube([(-5.9, 2.3, 0), (5.9, 2.3, 0)], 0.05, INK, 4)
    rugs = []
    for i, x in enumerate(np.linspace(-4.6, 4.6, 4)):
        colour, trim = ((CARPET, BRASS), ("#3D8BE0", WHITE), ("#5DB04A", HAZARD), ("#9658DC", BRASS))[i]
        rug = slab(rectangle(-1.25, 0, 1.25, 2.3), 0.08, colour, trim)
        pattern = card([(0, 0.4), (0.8, 1.15), (0, 1.9),
                        (-0.8, 1.15)], trim, -0.05) + card(oval(0.25, sides=8, at=(0, 1.15)), colour, -0.055)
        fringe = merge(block(fx - 0.03, -0.15, -0.02, fx + 0.03, 0, 0.02, trim) for fx in np.linspace(-1.15, 1.15, 9))
        rugs.append((rug + two_faced(pattern) + fringe).turn(y=(i % 2) * 6 - 3).move(x, 0, 0))
    return [Node("Carpets", line + merge(rugs))]


@model(folder=FOLDER)
def trap_barrier_solid():
    """BOTH_GAMEOVER_1_3_0: a steel barrier across the road, from 1.5 to 2.3: jump over it or slide under it."""
    bar = hazard_bar(11.8, 0.8, 0.3).move(0, 1.9, 0)
    posts = merge(post(2.4, 0.1, METAL).move(x, 0, 0) for x in (-5.95, -2, 2, 5.95))
    lamps = merge(ball(0.12, "#FF7A1F", 6, 3).move(x, 2.45, 0) for x in (-5.95, 5.95))
    return [Node("Barrier", bar + posts + lamps)]


@model(folder=FOLDER)
def trap_leaking_pipe():
    """BOTH_SPEEDDOWN_1_3_0: a pipe from the wall across the road, 2.5 to 17.5 to the origin's left, at 2.15 above the road
    (the origin is 1 above it): jump over or slide under. `Water` (transparent) falls from the pipe's leaks to the road; its
    pivot is at the pipe's bottom, 1 above the origin. The template turns it half round, since a trap faces the runner."""
    pipe = tube([(0.5, 3.2, 0), (0.5, 1.5, 0), (0.45, 1.2, 0), (0.2, 1.15, 0), (-17.5, 1.15, 0)], 0.4, "#D9743A", 8)
    joints = merge(lathe([(0.47, -0.15), (0.47, 0.15)], "#8A9BB0", 8).turn(z=90).move(x, 1.15, 0) for x in (-3, -7, -11, -15))
    patches = merge(block(x - 0.2, 0.85, -0.3, x + 0.2, 1.45, 0.3, "#8A8F9A").turn(z=10) for x in (-4.5, -12.5))
    valve = tube([(0.5, 2.4, -0.25),
                  (0.5, 2.4, -0.5)], 0.05, INK, 4) + lathe([(0.22, 0), (0.22, 0.06)], RED, 8).turn(x=90).move(0.5, 2.4, -0.52)
    water = merge(
        tube([(x, 1.0, 0), (x + 0.05, 0.2, 0), (x + 0.1, -0.95, 0)], [0.16, 0.22, 0.32], (0.55, 0.82, 0.98, 0.7), 6)
        for x in (-4.5, -8.5, -12.5))
    splash = merge(card(oval(1.2, 0.8, 12), (0.55, 0.82, 0.98, 0.6)).turn(x=90).move(x, -0.97, 0) for x in (-4.5, -8.5, -12.5))
    return [Node("Pipe", pipe + joints + patches + valve), Node("Water", water + splash, "transparent", pivot=(-8.5, 1.0, 0))]


@model(folder=FOLDER, lighter=True)
def trap_barrier_plastic():
    """BOTH_SPEEDDOWN_1_3_1: plastic lane barriers from 1.5 to 2.2, one a lane: `PlotLeft`, `Bar` and `PlotRight`, each
    pivoted at its own lane's centre (-4, 0, +4) for the template to place."""

    def barrier(x):
        plank = merge(
            block(x + a, 1.5, -0.1, x + a + 0.45, 2.2, 0.1, RED if i % 2 else WHITE, 0.04)
            for i, a in enumerate(np.arange(-1.8, 1.8, 0.45)))
        legs = merge(
            slab([(-0.5, 0), (0.5, 0), (0.12, 2.25), (-0.12, 2.25)], 0.16, "#FF7A1F").turn(y=90).move(x + dx, 0, 0)
            for dx in (-1.6, 1.6))
        return plank + legs + merge(
            block(x + dx - 0.25, 0, -0.5, x + dx + 0.25, 0.2, 0.5, "#FF7A1F", 0.05) for dx in (-1.6, 1.6))

    return [
        Node("PlotLeft", barrier(-4), pivot=(-4, 0, 0)),
        Node("Bar", barrier(0)),
        Node("PlotRight", barrier(4), pivot=(4, 0, 0))
    ]


@model(folder=FOLDER, lighter=True)
def trap_junk_pile():
    """BLOCKER_GAMEOVER_1_1_1: a pile of desks, chairs and cartons one lane wide and 4 high, on `Root` (turn it about Y)."""
    pile = desk(3.2, 1.2, 1.4) + carton(1.2, 0.9, 1.0, CARDBOARD, 12).move(-0.8, 1.2, 0) + chair("#3D8BE0").turn(y=140).move(
        0.9, 1.2, 0)
    pile += cabinet(1.3, 1.6, 1.0, LOCKER_COLOURS[3], rows=2, both_sides=True).turn(z=8).move(-0.6, 2.1, 0)
    pile += chair(RED).turn(z=180, y=30).move(0.6, 3.9, 0) + carton(1.4, 0.8, 1.1, CARDBOARD_DARK, -15).move(0.9, 2.1, 0.1)
    pile += stack_of_paper(0.8, 0.5, 0.6, 5, joined_far=True).move(-0.6, 3.7, 0) + carton(1.0, 0.8, 0.9, CARDBOARD,
                                                                                         25).move(1.0, 0, 0.1)
    pile += cabinet(1.0, 1.2, 0.9, LOCKER_COLOURS[1], rows=2, both_sides=True).move(-1.2, 0, 0)
    return [Node("Root", pile)]


@model(folder=FOLDER, lighter=True)
def trap_paper_mountain():
    """BLOCKER_SPEEDDOWN_1_1_0: a mountain of paper one lane wide and 3.8 high, on `Root` (turn it about Y)."""
    rng = np.random.default_rng(8)
    stacks = []
    for level, (count, radius, size) in enumerate(((7, 1.1, 1.0), (5, 0.7, 0.9), (3, 0.35, 0.8), (1, 0, 0.7))):
        for i in range(count):
            angle = 2 * np.pi * i / count + level
            stacks.append(
                stack_of_paper(size, 1.0 if level < 3 else 0.8, size * 0.8,
                               40 + level * 10 + i, joined_far=True).turn(y=rng.uniform(0, 90)).move(
                                   np.cos(angle) * radius, level * 0.95,
                                   np.sin(angle) * radius))
    heap = merge(stacks)
    sheets = merge(
        card(rectangle(-0.3, -0.21, 0.3, 0.21), FORM if i % 3 else FOLDER_COLOURS[i % 5]).turn(
            x=90 + rng.uniform(-20, 20), y=rng.uniform(0, 360)).move(rng.uniform(-1.6, 1.6), 0.03, rng.uniform(-1.6, 1.6))
        for i in range(10))
    stamps = ball((0.2, 0.1, 0.15), RED, 6, 3).move(0.1, 3.65, 0)
    return [Node("Root", heap + sheets + stamps)]


@model(folder=FOLDER, lighter=True)
def trap_shelves():
    """BLOCKER_GAMEOVER_1_1_2: two looks of a double bookcase, `Shelf0` and `Shelf1`, 3.4 long along Z and 1.1 wide, with
    binders on both faces (towards -X and +X); show one and turn it a quarter round so that it spans the lane."""
    looks = []
    for i in range(2):
        frame = block(-0.55, 0, -1.7, 0.55, 4.0, 1.7, WOOD if i == 0 else "#8A9BB0", NEAR_BEVEL)
        rng = np.random.default_rng(20 + i)
        binders = []
        for shelf in range(4):
            y = 0.15 + shelf * 0.95
            binders.append(block(-0.6, y - 0.06, -1.65, 0.6, y, 1.65, DARK_WOOD))
            z = -1.6
            row = []
            while z < 1.5:
                w = rng.uniform(0.12, 0.22)
                h = rng.uniform(0.55, 0.8)
                colour = FOLDER_COLOURS[rng.integers(5)]
                # One block through the case shows the binder's spine on both faces.
                row.append(((-0.6, y, z), (0.6, y + h, z + w), colour))
                z += w + 0.015
            binders.append(row_of_binders(2, 0, row))
        looks.append(Node(f"Shelf{i}", frame + merge(binders)))
    return looks


@model(folder=FOLDER, lighter=True)
def trap_floor_chunks():
    """JUMPABLE_GAMEOVER_1_1_2: broken slabs of the marble floor, tipped up across a lane, 1.1 high."""
    rng = np.random.default_rng(6)
    chunks = []
    for i, x in enumerate((-1.2, 0, 1.2)):
        top = MARBLE if i % 2 == 0 else SLATE
        outline = [(-0.6, -0.5), (0.55, -0.6), (0.65, 0.4), (0.1, 0.65), (-0.55, 0.5)]
        chunk = slab(outline, 0.3, top, "#C98B64").turn(x=90 - rng.uniform(25, 45) * (1 if i % 2 else -1),
                                                        z=rng.uniform(-12, 12))
        chunks.append(chunk.move(x, 0.6, rng.uniform(-0.3, 0.3)))
    rubble = merge(
        box(0.3, 0.2, 0.3, "#C98B64", 0.05).turn(y=i * 40).move(x, 0.1, z)
        for i, (x, z) in enumerate(((-1.6, 0.6), (-0.5, -0.7), (0.6, 0.7), (1.5, -0.5), (0.2, 0.2))))
    return [Node("Chunks", merge(chunks) + rubble)]


@model(folder=FOLDER, lighter=True)
def trap_open_cabinet():
    """BLOCKER_GAMEOVER_1_1_3: a tall open cabinet one lane wide, 4.2 high, its shelves full of binders on both faces:
    broad spines of one height with a white label on each, so that they read as binders and not as books of all
    sizes."""
    frame = block(-1.75, 0, -0.6, 1.75, 4.2, 0.6, "#6F86A8", NEAR_BEVEL)
    inner = block(-1.6, 0.2, -0.65, 1.6, 4.05, 0.65, "#4A5F85")
    rng = np.random.default_rng(3)
    rows, labels = [], []
    for shelf in range(4):
        y = 0.25 + shelf * 0.95
        rows.append(block(-1.62, y - 0.06, -0.67, 1.62, y, 0.67, "#8FA3C9"))
        x = -1.55
        row = []
        while x < 1.3:
            w = rng.uniform(0.26, 0.32)
            top = y + rng.uniform(0.74, 0.78)
            row.append(((x, y, -0.68), (x + w, top, 0.68), FOLDER_COLOURS[rng.integers(5)]))
            # The label high on the spine, on both faces (a dark finger hole under it read as a smudge).
            labels.append(block(x + 0.05, top - 0.34, -0.69, x + w - 0.05, top - 0.1, 0.69, FORM))
            x += w + 0.02
        rows.append(row_of_binders(0, 2, row))
    return [Node("Cabinet", frame + inner + merge(rows) + merge(labels))]


@model(folder=FOLDER, lighter=True)
def trap_drawer_cabinet():
    """BLOCKER_GAMEOVER_1_1_4: a tall filing cabinet one lane wide, 4.2 high, drawers on both faces, one pulled out."""
    shape = cabinet(3.5, 4.2, 1.2, "#8A9B6E", rows=5, columns=3, both_sides=True, bevel=NEAR_BEVEL)
    drawer = block(-0.55, 2.5, -1.3, 0.55, 3.15, -0.6, mix_light("#8A9B6E"), 0.03) + stack_of_paper(
        0.9, 0.3, 0.5, 2, joined_far=True).move(0, 3.15, -0.95)
    return [Node("Cabinet", shape + drawer.move(-1.15, -0.02, 0))]
