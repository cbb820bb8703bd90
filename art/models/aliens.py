"""The raiders. `Hull` spins about Y while `Pilot` keeps facing the player."""

from faces import LIT, eye, eyes, grin
from kit import Node, ball, box, card, cone, halo, lathe, merge, model, oval, rectangle, slab, star, tube
from palette import ALIEN, BEAM, GUNMETAL, INK, MEDAL, MOUTH, NOTE, PAPER, PINK, STAMP, STEEL, WHITE, WOOD, faded
from stage import HALF_PIXEL

# The hull spins under the pilot, and its polygon with it: what the pilot buries in it lies deeper than an outline and
# than the gap between the polygon's corners and its sides.
SPINNING = 0.045


def raider(hull, pilot, underside):
    return [Node("Hull", hull), Node("Pilot", pilot), Node("RayAnchor", pivot=(0, underside, 0))]


def striped(colours, band, stripe):
    """Lathe colours with every other column of one band in a second colour."""
    return lambda row, column: stripe if row == band and column % 2 else colours[row]


def antenna(path, colour, tip):
    return tube(path, 0.018, colour, 3) + ball(0.058, tip, 6, 3).move(*path[-1])


@model
def alien_abductor():
    hull = lathe([(0, -0.42), (0.17, -0.38), (0.48, -0.25), (0.5, -0.17), (0.33, -0.08), (0, -0.08)],
                 striped([BEAM, "#E4EBFA", "#2F7FD6", "#EEF3FB", GUNMETAL], 2, NOTE), 14, crease=45)
    head = ball((0.33, 0.28, 0.27), ALIEN, 14, 8).move(y=0.12)
    pilot = (head.outside(hull, SPINNING) + eyes(eye(0.115, (-0.15, -0.15), within=HALF_PIXEL), 0.13, 0.19, -0.255) + grin(head, 0.04, 0.14, 0.1) +
             antenna([(0.11, 0.35, 0), (0.15, 0.47, 0), (0.24, 0.54, 0)], ALIEN, PINK).mirrored())
    return raider(hull, pilot, -0.38)


@model
def alien_commando():
    red, dark = "#FF4B36", "#A8243A"
    hull = lathe([(0, -0.58), (0.12, -0.42), (0.3, -0.23), (0.32, -0.13), (0, -0.1)],
                 striped([NOTE, red, dark, GUNMETAL], 1, WHITE), 12, crease=40)
    wings = slab([(0.14, -0.38), (0.42, -0.27), (0.54, 0.12), (0.29, -0.12)], 0.08, red, NOTE).mirrored()
    head = ball((0.3, 0.27, 0.26), red, 12, 6).move(y=0.08)
    helmet = lathe([(0, 0), (0.34, -0.02), (0.29, 0.05), (0.2, 0.19), (0, 0.24)], [INK, dark, dark, dark], 10)
    helmet += cone(0.07, 0.22, STEEL, 5).move(y=0.21)
    badge = card(star(0.075, 0.035), NOTE).turn(x=30).move(0, 0.11, -0.28).facing(*LIT)
    pilot = (wings + head.outside(helmet.turn(x=14).move(y=0.23)) + (helmet + badge).turn(x=14).move(y=0.23) + grin(head, -0.01, 0.14, 0.085, ((-0.85, 0.85), )) +
             eyes(eye(0.1, (-0.2, -0.15), 0.42, red, 24, sides=10, within=HALF_PIXEL), 0.12, 0.13, -0.255))
    return raider(hull, pilot, -0.45)


@model
def alien_enforcer():
    purple, armour = "#A866F0", "#5C48A8"
    hull = lathe([(0, -0.68), (0.26, -0.64), (0.56, -0.48), (0.68, -0.35), (0.66, -0.22), (0, -0.18)],
                 striped([BEAM, STEEL, armour, armour, INK], 3, MEDAL), 14, crease=40)
    head = ball((0.54, 0.52, 0.45), purple, 14, 7).move(y=0.06)
    jaw = ball((0.42, 0.17, 0.25), "#B98AF2", 8, 4).move(0, -0.13, -0.3)
    tusks = cone(0.065, 0.2, WHITE, 4).turn(z=-10).move(0.24, -0.06, -0.46).mirrored()
    crown = [(0.45, 0.36), (0.42, 0.45), (0.27, 0.6), (0, 0.66)]
    helmet = lathe(crown, [MEDAL, armour, armour], 10).scale(1, 1, 0.9)
    # The helmet closed at its rim, to find what of the head it covers.
    under_helmet = lathe([(0, 0.36)] + crown, INK, 10).scale(1, 1, 0.9)
    horn = tube([(0.3, 0.5, 0), (0.52, 0.58, 0), (0.58, 0.84, 0)], [0.11, 0.085, 0], PAPER, 5)
    shoulder = (ball((0.22, 0.2, 0.24), armour, 8, 4) + cone(0.08, 0.2, STEEL, 4).move(y=0.16)).turn(z=-55).move(0.56, -0.04)
    pilot = (head.outside(jaw).outside(under_helmet) + jaw.outside(head) + tusks + helmet + (horn + shoulder).mirrored() +
             eyes(eye(0.125, (-0.15, -0.1), 0.4, "#7A3FC4", 16, 0.25, 10, HALF_PIXEL), 0.16, 0.21, -0.43))
    return raider(hull, pilot, -0.62)


@model
def alien_administrator():
    gold = "#FFC928"
    hull = lathe([(0, -0.68), (0.16, -0.64), (0.24, -0.53), (0.58, -0.44), (0.6, -0.35), (0, -0.28)],
                 striped([BEAM, NOTE, MEDAL, MEDAL, "#FFE98A"], 3, WHITE), 14, crease=40)
    suit = lathe([(0.29, -0.33), (0.26, -0.12), (0.1, 0)], WHITE, 8)
    tie = card([(0, -0.32), (0.07, -0.24), (0.03, -0.05), (-0.03, -0.05), (-0.07, -0.24)], STAMP, -0.3)
    head = lathe([(0, -0.08), (0.2, -0.02), (0.31, 0.2), (0.33, 0.4), (0.22, 0.58), (0, 0.63)], gold, 12).scale(1, 1, 0.85)
    hat = lathe([(0, 0), (0.31, 0), (0.18, 0.05), (0.21, 0.3), (0, 0.31)], [INK, INK, GUNMETAL, GUNMETAL], 8, crease=50)
    hat += lathe([(0.2, 0.04), (0.205, 0.12)], STAMP, 8)
    lines = merge(card(rectangle(-0.09, y, 0.09, y + 0.025), GUNMETAL, -0.036) for y in (-0.12, -0.05, 0.02))
    clipboard = (box(0.34, 0.46, 0.04, WOOD) + card(rectangle(-0.135, -0.19, 0.135, 0.16), WHITE, -0.028) + lines +
                 box(0.14, 0.08, 0.08, STEEL).move(y=0.2) + ball(0.07, gold, 6, 3).move(0.17, -0.1, -0.03))
    pencil = (tube([(0, -0.16, 0), (0, 0.16, 0), (0, 0.27, 0)], [0.035, 0.035, 0], [STAMP, PAPER], 4) + ball(0.075, gold, 6, 3))
    pilot = (suit + tie + head + hat.turn(z=10).move(-0.04, 0.55) + head.decal(rectangle(-0.08, 0.07, 0.1, 0.1), MOUTH) +
             eyes(eye(0.12, (0.25, -0.25), 0.42, MEDAL, -6, 0.15, 10, HALF_PIXEL), 0.14, 0.3, -0.27) +
             clipboard.turn(z=-14).move(0.47, -0.02, -0.25) + pencil.turn(z=20).move(-0.42, -0.1, -0.2))
    return raider(hull, pilot, -0.62)


@model
def alien_scout():
    """The quick one that crosses the sky without stopping: a cyclops under a propeller."""
    blue, orange = "#2FD9C9", "#FF8A2B"
    blade = ball((0.24, 0.035, 0.09), orange, 6, 3).turn(x=25).move(0.26, 0.56)
    hull = blade.around(2) + tube([(0, 0.3, 0), (0, 0.6, 0), (0, 0.66, 0)], [0.025, 0.045, 0], STEEL, 5)
    body = ball((0.32, 0.36, 0.29), blue, 14, 8)
    peak = [(0.27, 0.22), (0.17, 0.36), (0, 0.41)]
    cap = lathe(peak, lambda _, column: (NOTE, STAMP)[column // 2 % 2], 12)
    under_cap = lathe([(0, 0.22)] + peak, INK, 12)
    wing = tube([(0.27, -0.04, 0), (0.42, -0.02, 0), (0.53, 0.12, 0)], [0.06, 0.07, 0], blue, 5)
    boot = tube([(0.12, -0.28, 0), (0.15, -0.45, 0), (0.2, -0.5, -0.03), (0.31, -0.5, -0.06)], [0.04, 0.05, 0.08, 0],
                [blue, orange, orange], 5)
    pilot = (body.outside(under_cap) + cap + (wing + boot).mirrored() +
             eye(0.165, (0.1, -0.1), within=HALF_PIXEL).move(0, 0.07, -0.3) +
             grin(body, -0.15, 0.15, 0.11, ((-0.35, 0.35), )))
    return raider(hull, pilot, -0.4)


@model
def alien_trap():
    # Dark, with red spikes and a red aura, so that it reads apart from the bright aliens that are to be hit.
    danger = "#FF3B2A"
    shell = ball(0.42, "#3B3548", 14, 7)
    spike = lathe([(0.12, 0.36), (0.075, 0.49), (0, 0.64)], [INK, danger], 5, crease=100)
    # The spikes crown the silhouette and stay put, so that they never cross the face.
    spikes = spike.around(8, "z", 22.5).outside(shell, SPINNING)
    cross = merge(card(rectangle(-0.1, -0.026, 0.1, 0.026), INK, -0.02).turn(z=angle) for angle in (45, -45))
    teeth = merge(card(rectangle(x - 0.03, -0.23, x + 0.03, -0.1), WHITE, -0.005) for x in (-0.08, 0, 0.08))
    skull = card(oval(0.235, 0.18, 14, (0, 0.03)), WHITE) + teeth + cross.scale(0.75).move(0.1, 0.035).mirrored()
    hazard = lathe([(0.33, -0.14), (0.29, 0), (0, 0)], [NOTE, INK], 16).turn(x=-90)
    plate = hazard.move(z=0.01) + skull.scale(0.95).move(y=0.01)
    aura = halo([(0.35, faded(danger, 0.8)), (0.55, faded(danger, 0.4)), (0.82, faded(danger, 0))], 14).move(z=0.1)
    return [Node("Hull", shell), Node("Pilot", spikes + plate.move(z=-0.44).facing(*LIT)), Node("Aura", aura, "transparent")]
