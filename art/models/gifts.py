"""What the player wants to hit: crates and the wrapped bomb. `Body` may spin about Y."""

from kit import Node, ball, box, card, lathe, merge, model, oval, rectangle, star, tube
from palette import INK, MEDAL, NOTE, PAPER, PINK, STAMP, WHITE
from slingshot import bomb


def bow(colour):
    loop = tube([(0, 0, 0), (0.1, 0.13, 0), (0.22, 0.15, 0), (0.24, 0.05, 0), (0, -0.01, 0)], [0.03, 0.055, 0.065, 0.055, 0.03],
                colour, 5)
    return loop.mirrored() + ball(0.065, colour, 6, 3).move(y=0.03)


def crate(panel, frame, ribbon, emblem):
    post = box(0.1, 0.52, 0.1, frame).move(0.275, 0, 0.275)
    rim = box(0.7, 0.11, 0.7, frame, 0.025)
    strap = box(0.13, 0.02, 0.71, ribbon).move(y=0.345)
    body = (box(0.58, 0.58, 0.58, panel) + (post + emblem.move(z=-0.3)).around(4) + rim.move(y=0.29) + rim.move(y=-0.29) + strap +
            strap.turn(y=90) + bow(ribbon).move(y=0.36))
    return [Node("Body", body)]


@model
def crate_bonus():
    bolt = [(-0.08, -0.22), (0.16, 0.05), (0.03, 0.05), (0.09, 0.22), (-0.16, -0.05), (-0.03, -0.05)]
    return crate(STAMP, "#E0A458", NOTE, card(bolt, NOTE))


@model
def crate_score():
    return crate("#7B45D6", NOTE, STAMP, card(star(0.22, 0.105), WHITE))


@model
def crate_time():
    hands = merge(
        card(rectangle(-0.02, -0.02, 0.02, length), INK, -0.012).turn(z=angle) for length, angle in ((0.14, 0), (0.1, -115)))
    return crate("#1E9BE0", PAPER, STAMP, card(oval(0.21), MEDAL) + card(oval(0.17), WHITE, -0.006) + hands)


@model
def bomb_gift():
    ribbon = lathe([(0.29, -0.22), (0.345, -0.11)], NOTE, 12)
    return [Node("Body", bomb(0.35) + ribbon + bow(PINK).scale(1.25).move(0, 0.3, -0.08)), Node("Fuse", pivot=(0.17, 0.6, 0))]
