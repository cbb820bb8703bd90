"""Beams, shields and other things that come and go."""

import numpy as np

from kit import Node, arc, card, glow, halo, lathe, merge, model, sheet, skin, star, tube
from palette import BEAM, NOTE, PINK, WHITE, faded, ramp
from stage import SIDES, stage


@model
def abduction_ray():
    """Hangs from its origin."""

    def width(y):
        return 0.34 - y * 0.38

    def light(p):
        edge = abs(p[0]) / width(p[1])
        return faded(ramp(edge, (0, BEAM), (0.85, "#22D3FF"), (1, WHITE)), np.interp(p[1], (-1.35, -1.05, -0.15, 0), (0, 0.8, 0.95, 0)) * (0.18 + 0.82 * edge**3))

    beam = skin([[(x * width(y), y, -0.05) for x in (-1, -0.85, -0.55, 0, 0.55, 0.85, 1)] for y in (-1.35, -1.05, -0.15, 0)], WHITE, closed=False)
    rings = merge(
        lathe([(width(y) + 0.02, y - 0.022), (width(y), y + 0.022)], faded(WHITE, 0.45), 20) for y in (-0.3, -0.6, -0.9))
    return [Node("Ray", beam.paint(light) + rings, "transparent")]


@model
def force_field():
    bubble = halo([(0, faded(BEAM, 0.08)), (0.65, faded(BEAM, 0.16)), (0.88, faded(BEAM, 0.6)), (0.92, faded(WHITE, 0.95)),
                   (0.97, faded(BEAM, 0))], 28)
    shine = card(np.vstack([arc(0.8, 0.8, 105, 155, 5), arc(0.71, 0.71, 148, 112, 4)]), faded(WHITE, 0.85), -0.01)
    return [Node("Bubble", bubble + shine, "transparent")]


@model
def twinkle():
    """The star that marks where a beaten alien vanished."""
    return [
        Node("Star",
             glow(0.5, NOTE, 0.7).move(z=0.02) + card(star(0.5, 0.13, 4), NOTE) + card(star(0.3, 0.08, 4), WHITE, -0.01),
             "transparent")
    ]


@model
def bouncy_floor():
    """A trampoline for the cows to stand on; its mat is at Y = 0."""
    xs = np.linspace(-5.5, 5.5, 23)
    cushion = tube([(x, 0.03, 0) for x in xs], 0.12, [PINK, WHITE] * 11, 6)
    mat = sheet(xs[::22], (-0.55, 0.2, 1.0), lambda p: ramp(p[1], (-0.55, "#6A4BD8"), (0.2, "#9A7BFF"),
                                                            (1, "#6A4BD8"))).turn(x=90)
    return [Node("Floor", mat + cushion.move(z=-0.55) + cushion.move(z=1.0))]


@model
def boss_ambient():
    """A white veil in front of the scenery, densest at the top and the sides, for the game to tint."""
    # Beside a phone's view, in a widescreen window, it stays as dense as at that view's edge.
    veil = sheet(np.linspace(-SIDES, SIDES, 21), np.linspace(-1, 17, 7),
                 lambda p: faded(WHITE, min(1, 0.35 + p[1] / 36 + min(p[0]**2, 36) / 90)))
    return [Node("Veil", stage(veil, 8.5), "transparent")]
