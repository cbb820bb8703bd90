"""The people of the ministry run: the citizen who runs and the clerk who chases, in rigid parts for the animator.

Both stand on Y = 0 and face +Z, the way they run. `Figure` holds the whole of one and turns about the hips, for flips,
rolls and falls; the body's pivot is the hips too, and the head, the arms and the legs turn about the neck, the shoulders
and the hips. A character's left is -X.
"""

import numpy as np

from faces import eye, eyes, grin
from kit import Node, arc, ball, card, cone, lathe, merge, model, oval, rectangle, slab, tube
from ministry import BRASS, CARPET, FORM, METAL, RED, block, sheet_of_paper, turned_round
from palette import INK, NOTE, WHITE, WOOD, mix

HIPS = 1.25
SKIN = "#F2C39B"
SKIN_SHADE = "#E0A27E"
BLUE_PEN = "#3D8BE0"
# The citizen's limbs turn on this many sides; the clerks', five of them and seen only while they close in, on six.
LIMB_SIDES = 8
HAZARD_PENCIL = "#FFD23F"


def leg(x, trousers, shoe, sole=WHITE, sock=WHITE, sides=6):
    """A leg from the hip to a chunky shoe that points to -Z; the model is turned round at the end. The citizen, near
    and large in every frame, turns his limbs on more sides, so that they read round rather than as prisms."""
    thigh = tube([(x, HIPS + 0.08, 0), (x, 0.8, -0.02), (x, 0.32, 0)], [0.21, 0.19, 0.17], trousers, sides)
    ankle = lathe([(0.13, 0.2), (0.13, 0.34)], sock, sides).move(x, 0, 0)
    foot = ball((0.19, 0.15, 0.32), shoe, sides + 1, 3).move(x, 0.17, -0.09)
    toe = ball((0.15, 0.09, 0.14), sole, 5, 2).move(x, 0.13, -0.33)
    # A bevel on a sole 0.06 thick would be a pixel wide, and cost as many triangles as the rest of the foot.
    return thigh + ankle + foot + toe + block(x - 0.18, 0, -0.42, x + 0.18, 0.06, 0.22, sole)


def arm(x, sleeve, cuff=None, hand=SKIN, sides=6):
    side = np.sign(x)
    limb = tube([(x, 2.2, 0), (x + side * 0.08, 1.8, 0.02), (x + side * 0.12, 1.45, 0)], [0.16, 0.14, 0.13], sleeve,
                sides)
    wrist = lathe([(0.14, 1.36), (0.14, 1.46)], cuff or sleeve, sides).move(x + side * 0.12, 0, 0)
    fist = ball((0.15, 0.16, 0.15), hand, sides, 3).move(x + side * 0.13, 1.27, 0)
    shoulder = ball(0.19, sleeve, sides + 1, 3).move(x - side * 0.03, 2.2, 0)
    thumb = ball(0.06, hand, 4, 2).move(x + side * 0.07, 1.32, -0.1)
    return shoulder + limb + wrist + fist + thumb


def figure(parts):
    return turned_round([Node("Figure", pivot=(0, HIPS, 0), children=tuple(parts))])


def face_of(head, y, spacing, size, lid=None, droop=0.35, slant=0, gaze=(0, -0.1)):
    return eyes(eye(size, gaze, 0.5, lid, slant, droop, sides=10), spacing, y, -0.43)


@model(folder="ministry")
def citizen():
    sweater, stripe, trousers, shoe, hair, bag = NOTE, CARPET, "#3D5BA8", RED, "#5A3A2A", "#4FA36A"
    torso = lathe([(0, 1.05), (0.38, 1.08), (0.45, 1.35), (0.47, 1.8), (0.45, 2.12), (0.33, 2.34), (0, 2.42)],
                  [trousers, trousers, sweater, stripe, sweater, sweater], 12).scale(1, 1, 0.8)
    belt = lathe([(0.455, 1.3), (0.465, 1.38)], INK, 12).scale(1, 1, 0.8) + block(-0.08, 1.29, -0.4, 0.08, 1.39, -0.36, BRASS)
    collar = merge(
        slab([(0, 0), (0.2, 0.02), (0.1, -0.16)], 0.03, WHITE).turn(x=-30, y=s * 25).move(s * 0.06, 2.3, -0.27)
        for s in (-1, 1))
    # The pack, the largest shape that the chase camera sees of him, is rounded at its edges.
    pack = block(-0.33, 1.45, 0.3, 0.33, 2.15, 0.62, bag, 0.14)
    flap = block(-0.3, 1.85, 0.58, 0.3, 2.17, 0.66, "#3A8A55", 0.04) + block(-0.06, 1.78, 0.64, 0.06, 1.92, 0.68, BRASS, 0.01)
    # A manila folder and a blank form stand out of its top: boxes with edges that the outline inks, in two colours of
    # paper, where two sheets' faces of ink lines, seen from behind over the sweater, read as a blotch on his back.
    papers = (block(-0.22, -0.21, -0.025, 0.22, 0.21, 0.025, "#E3B866").turn(z=6).move(-0.06, 2.2, 0.5)
              + block(-0.14, -0.23, -0.01, 0.14, 0.23, 0.01, FORM).turn(z=-10).move(0.1, 2.28, 0.43))
    straps = merge(
        tube([(s * 0.22, 2.05, 0.32), (s * 0.26, 2.32, 0.1), (s * 0.3, 2.2, -0.3), (s * 0.3, 1.6, -0.36)], 0.045, "#3A8A55", 4)
        for s in (-1, 1))
    body = (torso + belt + collar + pack + flap + papers + straps).move(0, 0, 0)

    head_shape = ball((0.5, 0.5, 0.46), SKIN, 14, 8).move(0, 2.9, 0)
    hair_cap = lathe(arc(1, 1, 38, 90, 4), hair, 14, 60).scale(0.54, 0.56, 0.51).move(0, 2.9, 0.02)
    hair_cap += ball((0.52, 0.5, 0.36), hair, 12, 6).move(0, 2.98, 0.14)
    fringe = merge(
        cone(0.12, 0.3, hair, 5).turn(x=-70 - 10 * (i % 2), z=a).move(0.07 * (i - 2), 3.3, -0.32)
        for i, a in enumerate((30, 15, 0, -15, -30)))
    tuft = cone(0.1, 0.3, hair, 5).turn(x=30, z=-20).move(0.05, 3.38, 0.15)
    neck = lathe([(0.16, 2.3), (0.16, 2.5)], SKIN_SHADE, 8)
    nose = ball((0.09, 0.08, 0.08), SKIN_SHADE, 6, 3).move(0, 2.8, -0.47)
    ears = ball((0.08, 0.12, 0.06), SKIN_SHADE, 6, 3).move(0.5, 2.88, 0).mirrored()
    cheeks = card(oval(0.07, 0.045, 8), "#F59A8A").move(0.27, 2.7, -0.43).turn(y=0).mirrored()
    head = (neck + head_shape + hair_cap + fringe + tuft + nose + ears + cheeks + face_of(head_shape, 2.97, 0.18, 0.13) +
            grin(head_shape, 2.66, 0.15, 0.1))

    # Held by its top edge and turned to face behind him, the form shows its face to the chase camera: edge on, its
    # white and its red stamp read as a blade in his fist.
    form = sheet_of_paper(0.5, 0.66).turn(x=-8, y=18).move(-0.8, 1.06, -0.06)
    return figure([
        Node("Body",
             body,
             pivot=(0, HIPS, 0),
             children=(
                 Node("Head", head, pivot=(0, 2.42, 0)),
                 Node("ArmLeft", arm(0.6, sweater, stripe, sides=LIMB_SIDES), pivot=(0.6, 2.2, 0)),
                 Node("ArmRight", arm(-0.6, sweater, stripe, sides=LIMB_SIDES) + form, pivot=(-0.6, 2.2, 0)),
             )),
        Node("LegLeft", leg(0.24, trousers, shoe, sides=LIMB_SIDES), pivot=(0.24, HIPS, 0)),
        Node("LegRight", leg(-0.24, trousers, shoe, sides=LIMB_SIDES), pivot=(-0.24, HIPS, 0)),
    ])


def official(suit, suit_dark, tie, hair, woman=False, visor="#3FAF6A", folder_colour="#3D8BE0"):
    """A clerk of the ministry: a man with combed hair under a peaked cap, a rubber stamp and a clipboard, or a woman with a
    bun and a rolled form. Their ties are blown back over the shoulder by the chase, so that the crowd shows them from
    behind, where the camera sees it."""
    shirt = WHITE
    torso = lathe([(0, 1.02), (0.42, 1.05), (0.55, 1.4), (0.57, 1.75), (0.5, 2.1), (0.36, 2.3), (0, 2.38)],
                  [suit_dark, suit_dark, suit, suit, suit, suit], 10).scale(1, 1, 0.85)
    shirt_front = torso.decal([(0, 1.58), (0.2, 2.32), (-0.2, 2.32)], shirt)
    tie_shape = torso.decal([(0, 1.64), (0.08, 1.74), (0.05, 2.2), (-0.05, 2.2), (-0.08, 1.74)], tie, lift=0.012)
    knot = ball((0.07, 0.06, 0.05), tie, 5, 2).move(0, 2.24, -0.4)
    buttons = ball(0.035, BRASS, 4, 2).move(0.13, 1.45, -0.46)
    pocket = torso.decal(rectangle(0.2, 1.82, 0.38, 1.9), WHITE) + merge(
        cone(0.025, 0.16, c, 4).move(x, 1.84, -0.41) for x, c in ((0.25, BLUE_PEN), (0.31, RED)))
    vent = torso.decal(rectangle(-0.015, 1.1, 0.015, 1.5), suit_dark, side=(0, 180, 0))
    # The tie's end flaps back over the left shoulder and streams out behind, rising and off to that side, as the wind
    # of the chase holds it: lying down the back, it read from behind as a tie worn on the back, and streaming level
    # straight behind, it lay over the back in the view from above the crowd.
    def strip(a, b, tip=False):
        dx, dy, dz = np.subtract(b, a)
        length = np.sqrt(dx * dx + dy * dy + dz * dz)
        outline = [(-0.075, 0), (0.075, 0), (0.09, length * 0.75), (0, length), (-0.09, length * 0.75)] if tip else [
            (-0.075, 0), (0.075, 0), (0.075, length), (-0.075, length)]
        return slab(outline, 0.03, tie, mix(tie, INK, 0.35)).turn(
            x=np.degrees(np.arctan2(dz, dy)), z=-np.degrees(np.arcsin(dx / length))).move(*a)

    path = [(0.18, 2.2, -0.42), (0.18, 2.45, -0.02), (0.34, 2.42, 0.44), (0.64, 2.66, 0.82)]
    flung = merge(strip(a, b, i == len(path) - 2) for i, (a, b) in enumerate(zip(path, path[1:])))
    body = torso + shirt_front + tie_shape + knot + buttons + pocket + vent + flung

    head_shape = ball((0.47, 0.5, 0.45), SKIN, 10, 6).move(0, 2.82, 0)
    collar = lathe([(0.3, 2.28), (0.24, 2.4)], shirt, 8).scale(1, 1, 0.9)
    if woman:
        cap = lathe(arc(1, 1, 20, 90, 3), hair, 12, 60).scale(0.5, 0.54, 0.48).move(0, 2.84, 0.02)
        cap += ball((0.49, 0.45, 0.36), hair, 8, 4).move(0, 2.86, 0.12)
        bun = ball(0.24, hair, 8, 4).move(0, 3.3, 0.28) + lathe([(0.12, 0),
                                                                 (0.14, 0.06)], RED, 8).turn(x=-40).move(0, 3.12, 0.2)
        pencil = tube([(-0.2, 3.2, 0.3), (0.25, 3.45, 0.25)], 0.025, HAZARD_PENCIL, 4)
        lips = card(oval(0.09, 0.035, 8), RED).move(0, 2.6, -0.445)
        earrings = ball(0.05, BRASS, 5, 2).move(0.47, 2.66, 0).mirrored()
        hairdo = cap + bun + pencil + lips + earrings
    else:
        # Combed hair over the crown and the back of the head, parted on the left, with a wave over the part.
        combed = mix(hair, INK, 0.25)
        # Tipped back, so that it comes down to the nape behind and stops under the visor in front.
        sides = lathe(arc(1, 1, 0, 90, 3), lambda band, column: (hair, combed)[column % 2], 10,
                      60).scale(0.495, 0.54, 0.475).turn(x=22).move(0, 2.84, 0.02)
        # A clerk's cap over it: a crown of the visor's colour on a darker band, with a button on top, so that from
        # behind, where the camera sees the crowd, it reads as a cap and not as a ring round the hair.
        band_colour = mix(visor, INK, 0.35)
        crown = lathe([(0.515, 2.98), (0.53, 3.08), (0.53, 3.12), (0.5, 3.27), (0.4, 3.4), (0.2, 3.48), (0, 3.5)],
                      [band_colour, band_colour, visor, visor, visor, visor], 10).scale(1, 1, 0.96)
        crown += ball((0.07, 0.04, 0.07), band_colour, 5, 2).move(0, 3.5, 0)
        lip = np.vstack([arc(0.52, 0.74, 200, 340, 5), arc(0.47, 0.44, 340, 200, 5)])
        brim = slab(lip, 0.04, visor).turn(x=90).warp(lambda p: (p[0], p[1] + max(0, -p[2] - 0.4) * 0.3, p[2])).move(0, 3.06, 0)
        moustache = ball((0.24, 0.08, 0.1), hair, 6, 3).move(0, 2.64, -0.43)
        hairdo = sides + crown + brim + moustache
    nose = ball((0.11, 0.13, 0.1), SKIN_SHADE, 6, 3).move(0, 2.76, -0.47)
    ears = ball((0.08, 0.12, 0.06), SKIN_SHADE, 5, 2).move(0.47, 2.82, 0).mirrored()
    glasses = merge(
        tube([(x + 0.12 * np.cos(a), 2.92 + 0.1 * np.sin(a), -0.5) for a in np.linspace(0, 2 * np.pi, 7)], 0.018, INK, 3)
        for x in (-0.18, 0.18))
    glasses += tube([(-0.06, 2.93, -0.51), (0.06, 2.93, -0.51)], 0.018, INK, 3)
    neck = lathe([(0.17, 2.25), (0.17, 2.45)], SKIN_SHADE, 6)
    head = (neck + collar + head_shape + hairdo + nose + ears + glasses +
            face_of(head_shape, 2.92, 0.18, 0.1, SKIN_SHADE, 0.05, -12) + grin(head_shape, 2.54, 0.1, 0.06, ()))

    handle = lathe([(0, 0), (0.06, 0.02), (0.05, 0.2), (0.1, 0.3), (0.08, 0.38), (0, 0.4)], WOOD, 6)
    stamp_base = block(-0.17, -0.1, -0.12, 0.17, 0.02, 0.12, INK) + block(-0.15, -0.14, -0.1, 0.15, -0.1, 0.1, RED)
    stamp = (handle + stamp_base).move(-0.74, 1.12, -0.05)
    if woman:
        stamp = tube([(-0.74, 0.85, -0.1),
                      (-0.74, 1.65, 0.0)], 0.1, FORM, 6) + lathe([(0.105, 1.2), (0.105, 1.3)], RED, 6).move(-0.74, 0, -0.05)
    if woman:
        folder = block(0.66, 1.0, -0.22, 0.72, 1.55, 0.3, folder_colour) + block(0.67, 1.05, -0.2, 0.73, 1.5, 0.28, FORM)
    else:
        # A clipboard: a brown board, a form under a steel clip, and a coloured tab that tells the clerks apart.
        folder = block(0.66, 0.95, -0.24, 0.71, 1.62, 0.3, "#9A6A3A") + block(0.69, 1.5, -0.08, 0.75, 1.6, 0.14, METAL)
        sheet = card(rectangle(-0.19, 1.0, 0.25, 1.46), FORM) + card(rectangle(0.2, 1.02, 0.34, 1.22), folder_colour, -0.001)
        folder += sheet.turn(y=90).move(0.72, 0, 0) + sheet.turn(y=-90).move(0.65, 0, 0)
    return figure([
        Node("Body",
             body,
             pivot=(0, HIPS, 0),
             children=(
                 Node("Head", head, pivot=(0, 2.38, 0)),
                 Node("ArmLeft", arm(0.64, suit, shirt) + folder, pivot=(0.64, 2.2, 0)),
                 Node("ArmRight", arm(-0.64, suit, shirt) + stamp, pivot=(-0.64, 2.2, 0)),
             )),
        Node("LegLeft", leg(0.25, suit_dark, "#4A3A2E", INK, "#4A4A5A"), pivot=(0.25, HIPS, 0)),
        Node("LegRight", leg(-0.25, suit_dark, "#4A3A2E", INK, "#4A4A5A"), pivot=(-0.25, HIPS, 0)),
    ])


@model(folder="ministry")
def clerk():
    return official("#8A7F62", "#6B6249", RED, "#5A463A")


@model(folder="ministry")
def clerk_registrar():
    return official("#3F8F8A", "#2E6B68", BRASS, "#5A3A2A", woman=True)


@model(folder="ministry")
def clerk_archivist():
    """A third look for the crowd: a clerk in a navy suit with a red visor, a gold tie and a green folder."""
    return official("#4A5C8C", "#37466C", "#F2B21B", "#3A2E28", visor="#D6402F", folder_colour="#3FAF6A")


@model(folder="ministry")
def clerk_typist():
    """A fourth: a clerk in a plum suit with a fair bun, a cream tie and a red folder."""
    return official("#8E4A66", "#6A344C", "#F7EFDA", "#D9A441", woman=True, folder_colour="#D6402F")
