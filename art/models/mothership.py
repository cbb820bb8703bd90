"""The mothership and the boss that it carries."""

import numpy as np

from faces import LIT
from kit import Node, arc, ball, card, cone, lathe, lighter, merge, model, oval, sides_within, skin, tube
from palette import ALIEN, BEAM, GUNMETAL, INK, MOUTH, NOTE, PAPER, PINK, STEEL, WHITE

ARMOUR = "#7460D1"
DARK_ARMOUR = "#4A3C94"
BULB = np.array([2.3, -1.2, 0])
HATCH = -1.15
EYE = (0, 0.2, -0.5)
# Half a pixel where the game draws the lighter copy at its largest: where a tenth of a unit is 1.5 pixels, or, for a
# node under 1.3 across such as a bulb, where the whole node is 20 pixels across.
FAR_HALF_PIXEL = 0.1 / 1.5 / 2


def far_half_pixel(across):
    return min(FAR_HALF_PIXEL, across / 20 / 2)


def far_sides(radius, sides, across=2):
    """A round's sides, fewer in the lighter copy: as few as keep its outline within half a pixel there."""
    return min(sides, sides_within(radius, far_half_pixel(across), 4)) if lighter() else sides


def saucer():

    def plating(band, column):
        return [("#A9B3DB", "#D0D8F0"), (BEAM, BEAM), (DARK_ARMOUR, ) * 2, (ARMOUR, ) * 2, (PINK, PINK), (STEEL, "#AEB9D8"),
                (DARK_ARMOUR, ) * 2][band][column // 2 % 2]

    # The lighter copy, drawn while the ship wanders small at the back (a tenth of a unit is then about 1.2 pixels), turns
    # its round parts on fewer sides, whose facets stay within half a pixel of the round wherever that copy is drawn. The
    # disc keeps its 32 for the plating's stripes.
    disc = lathe([(1.2, -0.72), (2.5, -0.45), (2.62, -0.41), (3.25, -0.22), (3.4, 0.1), (3.22, 0.24), (1.9, 0.62), (1.6, 0.76)],
                 plating, 32, crease=35)
    lamp = lathe([(0.15, 0), (0, 0.06)], NOTE, far_sides(0.15, 10)).turn(x=-115).move(0, -0.06, -3.33)
    dome = lathe([(1.7, 0.7), (1.62, 1.15), (1.3, 1.62), (0.72, 1.95), (0, 2.05)], "#3FD6C0", far_sides(1.7, 20))
    window = np.array([(0.14, 1.2), (0.4, 1.02), (0.85, 1.04), (1.08, 1.3), (1.0, 1.62)])
    glare = (dome.decal((window - (0.66, 1.25)) * 1.25 + (0.66, 1.25), INK, lift=0.015) +
             dome.decal(window, NOTE, lift=0.03).facing(*LIT) + dome.decal(oval(0.12, 0.14, 8,
                                                                                (0.55, 1.22)), INK, lift=0.045)).mirrored()
    aerial = tube([(2.0, 0.55, 0), (2.2, 1.0, 0), (2.5, 1.25, 0)], [0.1, 0.05, 0.04], GUNMETAL,
                  4) + ball(0.16, PINK, far_sides(0.16, 8), 3 if lighter() else 4).move(2.5, 1.25)
    return disc + lamp.around(16).facing(*LIT) + (dome + glare).scale(1, 0.8, 1).move(y=0.12) + aerial.mirrored()


def belly():
    bay = lathe([(0, HATCH + 0.04), (1.05, HATCH + 0.04), (1.25, HATCH), (1.6, -0.75), (1.7, -0.1)],
                [ALIEN, INK, ARMOUR, DARK_ARMOUR], 16, 40)
    socket = lathe([(0.2, 0.22), (0.33, 0.24), (0.33, 0.4), (0.2, 0.5), (0.2, 1.0)], [INK, NOTE, GUNMETAL, GUNMETAL],
                   far_sides(0.33, 10), 40)
    return bay + socket.move(*BULB).mirrored()


def door():
    """The half of the hatch at +X."""
    profile = [(0, -0.42), (0.55, -0.36), (0.9, -0.22), (1.12, -0.02), (0, -0.02)]
    rows = [[(x * radius, HATCH + y, z * radius) for x, z in arc(1, 1, -90, 90, 8)] + [(0, HATCH + y, 0)]
            for radius, y in profile]
    return skin(rows, lambda band, column: (NOTE, INK)[column % 2]
                if band == 2 and column < 8 else STEEL).smooth(40).move(x=0.012)


@model(lighter=True, farthest=False)
def mothership():

    def side(name, sign):
        at = tuple(BULB * (sign, 1, 1))
        # A bulb is under 20 pixels across wherever its lighter copy is drawn, and its bands are half its sides.
        sides = far_sides(0.4, 16, 0.8)
        return Node(f"Bulb{name}", ball(0.4, WHITE, sides, (sides + 1) // 2).move(*at), pivot=at)

    hatch = (0, HATCH, 0)
    collar = lathe([(0, HATCH), (0.95, HATCH), (1.1, HATCH - 0.02), (1.12, HATCH + 0.4)], [ALIEN, INK, GUNMETAL], 16, 40)
    doors = (Node("TrapDoorLeft",
                  door().scale(-1, 1, 1), pivot=hatch), Node("TrapDoorRight", door(), pivot=hatch),
             Node("TrapDoorTopLeftLocation", pivot=(-0.75, HATCH, 0)), Node("TrapDoorTopRightLocation", pivot=(0.75, HATCH, 0)))
    # The ship hangs above the camera; the saucer tips forward to show its face and not only its underside.
    return [
        Node("Hull",
             saucer().turn(x=-15).move(y=-0.1) + belly()),
        side("Left", -1),
        side("Right", 1),
        Node("TrapDoorGroup", collar, "toon", hatch, children=doors),
        Node("TrapDoorUpLocation", pivot=(0, HATCH - 0.3, 0)),
        Node("BossLocationInactive", pivot=(0, 0.15, 0)),
        Node("BossLocationActive", pivot=(0, -2.8, 0))
    ]


def boss_body():
    hide, dark = "#E8489A", "#A82A7C"
    body = ball((1.08, 1, 0.95), hide, 22, 12).gradient(dark, "#FF69B0")
    mouth = body.decal(arc(0.66, 0.36, 180, 360, 8, (0, -0.44)), MOUTH, lift=0.01)
    fangs = merge(
        body.decal(np.array([(x - 0.1, -0.44), (x, -0.44 - length), (x + 0.1, -0.44)]), WHITE, lift=0.02)
        for x, length in ((-0.46, 0.2), (-0.23, 0.16), (0, 0.16), (0.23, 0.16), (0.46, 0.2))).facing(*LIT)
    spots = merge(
        body.decal(oval(size, sides=7), "#FFA6D0", side, 0.01)
        for size, side in ((0.13, (10, 62, 0)), (0.09, (-8, 70, 0)), (0.12, (14, -64, 0)), (0.2, (20, 160, 0)), (0.16, (-10, 205,
                                                                                                                        0))))
    horn = tube([(0.5, 0.68, 0), (0.76, 0.84, 0), (0.84, 1.04, 0), (0.7, 1.28, 0)], [0.22, 0.17, 0.11, 0], PAPER, 6)
    tentacle = tube([(0.5, -0.65, 0), (0.68, -0.98, 0), (0.9, -1.05, 0), (1.08, -0.9, 0), (1.08, -0.7, 0)],
                    [0.22, 0.17, 0.13, 0.09, 0], dark, 5)
    stub = tube([(0.2, -0.8, -0.15), (0.26, -1.15, -0.25), (0.42, -1.34, -0.3)], [0.19, 0.14, 0], dark, 5)
    crest = merge(cone(0.13, 0.3, NOTE, 5).move(y=0.93).turn(x=angle) for angle in (0, 30, 60))
    brow = tube([(0, 0.72, -0.92), (0.26, 0.84, -0.8), (0.52, 0.88, -0.55), (0.68, 0.86, -0.35)], [0.06, 0.11, 0.09, 0],
                "#5E1A58", 5)
    return body + brow.mirrored() + mouth + fangs + spots + crest + (horn + tentacle + tentacle.turn(y=-60) + stub).mirrored()


def eyelid(colour):
    """The upper lid, closed: a dome over the eye with a dark lash line."""
    return lathe([(0.58, 0), (0.68, 0), (0.675, 0.07), (0.61, 0.29), (0.39, 0.54), (0, 0.66)], [INK, INK, colour, colour, colour],
                 18, 50)


@model
def boss():
    angles = np.radians([180, 110, 75, 52, 33, 30, 17, 0])
    eyeball = lathe(np.column_stack([np.sin(angles), np.cos(angles)]) * 0.6, [WHITE] * 4 + [INK, ALIEN, INK], 16).turn(x=-90)
    eyeball += card(oval(0.075, sides=8, at=(-0.1, 0.11)), WHITE, -0.59)
    poses = {"UpperEyeOpenRotation": 36, "LowerEyeOpenRotation": -48, "UpperEyeClosedRotation": 0, "LowerEyeClosedRotation": 0}
    parts = [
        Node("EyeBall", eyeball.move(*EYE), "toon", EYE, children=(Node("CaptureLineAnchor", pivot=(0, EYE[1], EYE[2] - 0.6)), )),
        Node("UpperEyelid",
             eyelid("#C93590").move(*EYE), pivot=EYE, turn=(poses["UpperEyeOpenRotation"], 0, 0)),
        Node("LowerEyelid",
             eyelid("#C93590").scale(0.99, -0.99, 0.99).move(*EYE), "toon", EYE, (poses["LowerEyeOpenRotation"], 0, 0))
    ]
    parts += [Node(name, pivot=EYE, turn=(angle, 0, 0)) for name, angle in poses.items()]
    return [Node("Body", boss_body(), children=parts)]
