"""The slingshot, its pouch and what it fires."""

import numpy as np

from faces import LIT
from kit import Node, ball, card, glow, lathe, merge, model, oval, skin, slab, star, tube
from palette import GUNMETAL, INK, MEDAL, NOTE, OLIVE, PAPER, PINK, STAMP, STEEL, WHITE, WOOD, faded, ramp


def pumpkin(radius, ribs=8):

    def in_groove(point):
        return round(np.arctan2(point[0], -point[2]) / (np.pi / ribs)) % 2

    # The grooves are mostly paint: deep ones break up the light and the outline at this size.
    profile = [(0, -0.8), (0.52, -0.82), (0.92, -0.48), (1.06, 0), (0.92, 0.48), (0.52, 0.8), (0, 0.7)]
    flesh = lathe(profile, WHITE, 2 * ribs, crease=100).warp(lambda p: p * (0.97 if in_groove(p) else 1.02))
    flesh = flesh.paint(lambda p: "#F07612" if in_groove(p) else "#FFAB2E")
    # The stem curls over to a rounded tip: cut off at its end, it read as a flat stub once stretched in flight.
    stem = tube([(0, 0.6, 0), (0.03, 1.15, 0), (0.3, 1.45, 0), (0.44, 1.46, 0), (0.47, 1.45, 0)], [0.3, 0.22, 0.12, 0.06, 0],
                "#5DB53A", 4)
    return (flesh + stem).scale(radius)


def bomb(radius):
    shell = ball(1, "#55517D", 12, 7)
    emblem = card(star(0.42, 0.2), NOTE, -1.02).facing(*LIT).around(2)
    neck = lathe([(0.3, 0.9), (0.3, 1.18), (0, 1.18)], STEEL, 6)
    fuse = tube([(0, 1.1, 0), (0.1, 1.5, 0), (0.45, 1.7, 0)], 0.08, PAPER, 4)
    spark = slab(star(0.32, 0.15), 0.08, NOTE, STAMP).move(0.5, 1.72)
    return (shell + emblem + neck + fuse + spark).scale(radius)


def rubber_ball(radius):
    return ball(radius, lambda band, column: NOTE if band in (0, 6) else (PINK, WHITE)[column // 2 % 2], 12, 7).turn(-50, 30)


def machine_gun():
    barrel = lathe([(0.055, 0), (0.055, 0.42), (0.07, 0.42), (0.07, 0.52), (0, 0.5)], [STEEL, INK, GUNMETAL, INK], 5, 50)
    drum = lathe([(0, -0.18), (0.19, -0.15), (0.22, -0.02), (0.22, 0.06), (0.19, 0.16), (0, 0.17)],
                 [OLIVE, OLIVE, NOTE, OLIVE, OLIVE], 10)
    return drum + barrel.move(z=0.135).around(3)


@model
def projectile_normal():
    return [Node("Body", pumpkin(0.26))]


@model
def projectile_bomb():
    return [Node("Body", bomb(0.35)), Node("Fuse", pivot=(0.17, 0.6, 0))]


@model
def projectile_bouncy():
    return [Node("Body", rubber_ball(0.22))]


@model
def pouch():
    """The leather cradle and its five loads, of which the game shows one."""
    path = [(x, -0.25 * np.cos(x * 4.3), 0) for x in np.linspace(-0.36, 0.36, 7)]
    leather = tube(path, [0.035, 0.07, 0.105, 0.12, 0.105, 0.07, 0.035], "#8A4526", 6).scale(1, 1, 2.1)
    rivets = ball(0.06, MEDAL, 6, 3).move(0.36, 0).mirrored()
    trio = merge(pumpkin(0.18, 5).move(*at) for at in ((-0.15, -0.02, -0.05), (0.15, -0.02, -0.05), (0, 0.21, 0)))
    return [
        Node("Holder", leather + rivets),
        Node("HolderLeft", pivot=(-0.36, 0, 0)),
        Node("HolderRight", pivot=(0.36, 0, 0)),
        Node("ProjectileNormal",
             pumpkin(0.28).move(y=0.12)),
        Node("ProjectileBomb",
             bomb(0.3).move(y=0.13)),
        Node("ProjectileMachineGun",
             machine_gun().scale(1.8).move(y=0.15, z=-0.05)),
        Node("ProjectileStacksX3", trio),
        Node("ProjectileBouncy",
             rubber_ball(0.22).move(y=0.05))
    ]


@model
def slingshot():
    """The fork, with its origin at the pouch's rest point. It leans back so that the pouch passes in front."""
    trunk = tube([(0, -3.26, 0.55), (0, -3.25, 0.55), (0, -2.9, 0.55), (0.03, -2.2, 0.55), (0, -1.5, 0.55), (0, -1.22, 0.55),
                  (0, -1.18, 0.55)], [0, 0.3, 0.22, 0.19, 0.23, 0.17, 0], WOOD, 10)
    arm = tube([(0, -1.55, 0.55), (0.36, -1.22, 0.52), (0.62, -0.8, 0.4), (0.72, -0.35, 0.22), (0.72, 0.14, 0.06),
                (0.72, 0.2, 0.04), (0.72, 0.21, 0.04)], [0.19, 0.175, 0.155, 0.14, 0.135, 0.1, 0], [WOOD] * 4 + ["#F2CE8F"] * 2,
               8)
    timber = (trunk + arm.mirrored()).shade(lambda p, n, colour: colour * ramp(p[1], (-3.2, "#C9B4B0"), (-0.8, WHITE)))

    def coil(radius, colour):
        return lathe([(radius - 0.04, -0.07), (radius, -0.035), (radius, 0.035), (radius - 0.04, 0.07)], colour, 8)

    bands = merge(coil(0.175, STAMP).turn(x=-18).move(0.72, y, 0.11 - y * 0.33) for y in (-0.09, 0.03)).mirrored()
    grip = merge(
        coil(0.25, colour).turn(z=8).move(0.02, -2.05 - 0.13 * i, 0.55) for i, colour in enumerate([OLIVE, "#7E9148"] * 2))
    badge = (slab(oval(0.21), 0.06, OLIVE, MEDAL) + card(star(0.17, 0.075), WHITE, -0.04)).turn(x=15).move(0, -1.5, 0.28)
    # A sprig on the right arm: a twig out of the bark and a pointed leaf at its end, with a darker rim and midrib, so
    # that it reads as growing from the wood rather than as a flat shard standing off it.
    twig = tube([(0.66, -0.88, 0.46), (0.8, -0.84, 0.5), (0.88, -0.77, 0.52)], [0.035, 0.026, 0.018], WOOD, 6)
    blade = [(0, 0), (0.06, -0.055), (0.15, -0.07), (0.24, -0.045), (0.3, 0), (0.24, 0.045), (0.15, 0.07), (0.06, 0.055)]
    midrib = card([(0.02, -0.008), (0.26, -0.004), (0.26, 0.004), (0.02, 0.008)], "#3F7A22", -0.014)
    leaf = (slab(blade, 0.02, "#6CC23A", "#3F7A22") + midrib).turn(z=48).move(0.87, -0.78, 0.52) + twig
    return [
        Node("Fork", timber + bands + grip + badge + leaf),
        Node("AnchorLeft", pivot=(-0.7, 0, 0)),
        Node("AnchorRight", pivot=(0.7, 0, 0))
    ]


@model
def slingshot_rockets():
    """Strapped to the fork for the trip to space; shares the slingshot's origin."""
    rocket = lathe([(0, -0.42), (0.17, -0.5), (0.11, -0.36), (0.2, -0.3), (0.23, 0), (0.22, 0.14), (0.2, 0.28), (0.12, 0.46),
                    (0, 0.6)], [INK, GUNMETAL, GUNMETAL, PAPER, OLIVE, PAPER, STAMP, STAMP], 10, 50)
    rocket += slab([(0.18, -0.3), (0.42, -0.48), (0.4, -0.2), (0.2, 0.02)], 0.05, STAMP)
    strap = lathe([(0.24, -0.06), (0.24, 0.06)], GUNMETAL, 8).scale(1.8, 1, 1.1).move(0, -2.7, 0.55)
    jet = skin([[(x * width, y, 0) for x in (-1, 0, 1)] for y, width in ((-0.9, 0), (-0.25, 0.2), (0, 0.14))], WHITE,
               closed=False)
    jet = jet.paint(lambda p: ramp(abs(p[0]) * 4 - p[1], (0, WHITE), (0.45, NOTE), (1, faded("#FF6A1F", 0.7))))
    flames = (jet + glow(0.5, "#FF8A2B", 0.6, 10).move(0, -0.2, 0.02)).move(0.46, -3.08, 0.55).mirrored()
    return [
        Node("Rockets",
             rocket.move(0.46, -2.6, 0.55).mirrored() + strap),
        Node("Flames", flames, "additive", (0, -3.08, 0.55))
    ]
