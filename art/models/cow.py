"""The cow. She faces -Z, with her origin in the middle of her body and her hooves at Y = -0.45."""

from faces import eye, eyes
from kit import Node, arc, ball, lathe, merge, model, oval, tube
from palette import MEDAL, MOUTH, NOTE, STAMP
from stage import HALF_PIXEL

HIDE = "#FFFDF6"
PATCH = "#3D3244"
MUZZLE = "#FFB0B4"
NECK = (0, 0.16, -0.38)
RUMP = (0, 0.16, 0.53)


def body():
    barrel = lathe([(0, -0.46), (0.22, -0.4), (0.32, -0.2), (0.34, 0.2), (0.26, 0.46), (0, 0.56)], HIDE, 10).turn(x=90)
    spots = [(oval(0.17, 0.14, 7, (0.22, 0.02), 30), (20, -90, 0)), (oval(0.11, 0.1, 6, (-0.15, -0.07)), (10, -90, 0)),
             (oval(0.17, 0.14, 7, (-0.2, 0.03), -30), (20, 90, 0)), (oval(0.11, 0.1, 6, (0.14, -0.07)), (10, 90, 0)),
             (oval(0.13, 0.11, 6, (0, -0.05)), (90, 0, 0))]
    leg = lathe([(0.1, -0.45), (0.085, -0.36), (0.1, -0.15)], [PATCH, HIDE], 6)
    udder = ball((0.15, 0.12, 0.15), MUZZLE, 6, 3).move(0, -0.29, 0.12)
    bell = lathe([(0, -0.08), (0.085, -0.08), (0.05, 0.04), (0, 0.06)], [MEDAL, NOTE, NOTE], 6).move(0, -0.2, -0.5)
    collar = lathe([(0.27, -0.04), (0.2, 0.06)], STAMP, 8).turn(x=-75).move(0, 0.03, -0.41)
    return (barrel + merge(barrel.decal(outline, PATCH, side) for outline, side in spots) + udder + bell + collar +
            merge(leg.move(0.18, 0, z).mirrored() for z in (-0.22, 0.33)))


def head():
    skull = ball((0.26, 0.27, 0.23), HIDE, 10, 6).move(y=0.1)
    muzzle = ball((0.28, 0.165, 0.2), MUZZLE, 10, 5).move(0, -0.1, -0.13)
    nostrils = muzzle.decal(oval(0.032, 0.042, 5, (0.1, -0.055)), MOUTH).mirrored()
    smile = muzzle.decal(arc(0.1, 0.05, 180, 360, 3, (0, -0.155)), MOUTH)
    ear = ball((0.14, 0.07, 0.045), PATCH, 6, 3).turn(z=-15).move(0.35, 0.17)
    horn = tube([(0.12, 0.29, 0), (0.21, 0.37, 0), (0.2, 0.51, 0)], [0.06, 0.05, 0], "#F5CE7A", 4)
    patch = skull.decal(oval(0.14, 0.16, 6, (0.15, 0.22)), PATCH)
    face = eyes(eye(0.092, (-0.15, -0.05), 0.52, sides=10, within=HALF_PIXEL), 0.105, 0.16, -0.225)
    # The skull and the muzzle leave out what each buries of the other.
    return (skull.outside(muzzle) + patch + muzzle.outside(skull) + nostrils + smile + face +
            (ear + horn).mirrored()).turn(x=14).move(0, 0.2, -0.52)


@model
def cow():
    tail = tube([(0, 0, 0), (0, 0.02, 0.1), (0, -0.16, 0.17), (0, -0.27, 0.19), (0, -0.4, 0.2)], [0.03, 0.028, 0.025, 0.07, 0],
                [HIDE, HIDE, PATCH, PATCH], 4)
    return [Node("Body", body()), Node("Head", head(), pivot=NECK), Node("Tail", tail.move(*RUMP), pivot=RUMP)]
