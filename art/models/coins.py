"""What the runner catches: the ministry's gold tokens, one model for each coin pattern, the coffees that speed
him up and the hourglass that slows him down.

Every coin is a node of its own, `Coin0` and on, pivoted at its centre so that it spins about Y and flies to the runner
alone. The pattern's origin is where the game lifts it to (the first coin's centre).
"""

import numpy as np

from kit import Node, card, farthest, lathe, lighter, merge, model, oval, rectangle, slab, star, tube
from ministry import RED
from palette import WHITE, mix

FOLDER = "ministry"
GOLD, GOLD_DARK, GOLD_LIGHT = "#FFC629", "#E08E0B", "#FFF0A0"
RADIUS = 0.5


def token():
    """A thick gold token standing up, facing -Z and +Z, with the ministry's seal: a portico under a star."""
    # Twelve sides and a rounded edge of two bands keep it round at the size it is seen, and the seal's field lies on
    # the face's own dark gold.
    # Far away, where the whole coin is some 20 pixels across or less, eight sides and a square edge: an octagon's
    # corners stand out of the circle by under 0.8 of a pixel there, and the dark ring and the bright rounded edge
    # around the seal, two pixels and one, blur into a ring of their mean colour. The portico
    # keeps its base and pediment, some 7 pixels wide, so that the stamp does not vanish as the coin comes near, and its
    # columns, a pixel wide, blur into one band of their mean colour; the gleam stays, and the star, two pixels, goes.
    # That is 58 triangles in place of 130.
    if farthest():
        return far_token()
    sides = 8 if lighter() else 12
    if lighter():
        face_ring = mix(GOLD_DARK, GOLD, 0.4)
        rim = lathe([(0, -0.09), (0.94, -0.09), (0.94, 0.09), (0, 0.09)], [face_ring, GOLD, face_ring], sides, 40)
    else:
        rim = lathe([(0, -0.09), (0.88, -0.09), (1, 0), (0.88, 0.09), (0, 0.09)], [GOLD_DARK, GOLD, GOLD, GOLD_DARK],
                    sides, 40)
    seal = card(oval(0.64, sides=sides), GOLD, -0.094)
    if lighter():
        columns = card(rectangle(-0.29, -0.26, 0.29, 0.08), mix(GOLD, GOLD_DARK, 0.52), -0.097)
    else:
        columns = merge(card(rectangle(x - 0.05, -0.26, x + 0.05, 0.08), GOLD_DARK, -0.097) for x in (-0.24, 0, 0.24))
    portico = (card(rectangle(-0.36, -0.34, 0.36, -0.26), GOLD_DARK, -0.097) + columns +
               card([(-0.42, 0.08), (0.42, 0.08), (0, 0.3)], GOLD_DARK, -0.097))
    face = seal + portico
    if not lighter():
        face += card(star(0.14, 0.06), GOLD_LIGHT, -0.099).move(0, 0.45)
    face += card([(-0.5, 0.3), (-0.38, 0.48), (-0.2, 0.58), (-0.3, 0.4)], GOLD_LIGHT, -0.098)
    return (rim.turn(x=90) + face + face.turn(y=180)).scale(RADIUS)


def far_token():
    """The token where it is some ten pixels across or less: a hexagon's corners stand out of the circle by under half a
    pixel there. Each face is one hexagon of the mean colour of the lighter copy's ring, seal and gleam, with the stamp
    as one band of its own mean colour, so that the coin keeps its gold and its darker middle: 24 triangles."""
    edge = lathe([(0.94, -0.09), (0.94, 0.09)], GOLD, 6, 40)
    face = card(oval(0.94, sides=6, tilt=90), mix(mix(GOLD_DARK, GOLD, 0.4), GOLD, 0.37), -0.09)
    face += card(rectangle(-0.36, -0.34, 0.36, 0.3), mix(GOLD_DARK, GOLD, 0.46), -0.097)
    return (edge.turn(x=90) + face + face.turn(y=180)).scale(RADIUS)


def coins(*places):
    return [Node(f"Coin{i}", token().move(*place), pivot=place) for i, place in enumerate(places)]


@model(folder=FOLDER, lighter=True)
def coin_single():
    """SIMPLE_COIN."""
    return coins((0, 0, 0))


@model(folder=FOLDER, lighter=True)
def coin_double_vertical():
    """DOUBLE_COIN_VERTICAL: two coins, one 1.3 above the other."""
    return coins((0, 0, 0), (0, 1.3, 0))


@model(folder=FOLDER, lighter=True)
def coin_double_horizontal():
    """DOUBLE_COIN_HORIZONTAL: two coins 2 apart along the lane."""
    return coins((0, 0, -1), (0, 0, 1))


@model(folder=FOLDER, lighter=True)
def coin_triple_horizontal():
    """TRIPLE_COIN_HORIZONTAL: three coins 2 apart along the lane."""
    return coins((0, 0, -2), (0, 0, 0), (0, 0, 2))


@model(folder=FOLDER, lighter=True)
def coin_arc():
    """COIN_ARC: seven coins over 12 m of the lane, rising 4 in the middle: the path of a jump."""
    return coins(*((0, round(4 * (1 - (z / 6)**2), 3), z) for z in np.linspace(-6, 6, 7)))


def cup(height, radius, colour, band):
    """A paper cup of coffee with a lid, standing on Y = 0."""
    body = lathe([(radius * 0.75, 0), (radius, height), (radius * 1.05, height), (radius * 1.05, height + 0.06),
                  (radius * 0.5, height + 0.12), (0, height + 0.12)], [colour, WHITE, "#E8DCC0", "#FFFBF0", "#FFFBF0"], 12)
    body += card(oval(radius * 0.18, radius * 0.1, 6), "#5A3020").turn(x=90).move(radius * 0.25, height + 0.125, 0)
    sleeve = lathe([(radius * 0.82, height * 0.3), (radius * 0.94, height * 0.75)], band, 12)
    bean = card(oval(radius * 0.3, radius * 0.4, 8), "#5A3020").move(0, height * 0.52, -radius * 0.9)
    # A lightning bolt on the other side says what it does; the cup spins, so both are seen.
    bolt = [(0.12, 0.6), (-0.28, -0.03), (-0.03, -0.03), (-0.14, -0.6), (0.3, 0.08), (0.05, 0.08)]
    flash = card([(x * radius, y * radius) for x, y in bolt], "#FFD84D").move(0, height * 0.52, -radius * 0.93)
    edge = card([(x * radius * 1.25, y * radius * 1.2) for x, y in bolt], "#5A3020").move(0, height * 0.52, -radius * 0.92)
    return body + sleeve + bean + (edge + flash).turn(y=180)


def steam(height):
    """Three soft wisps that curl up from the lid and thin out."""
    def wisp(phase, rise):
        ys = np.linspace(0, rise, 9)
        path = [(0.07 * np.sin(phase + y * 7), height + 0.14 + y, 0.03 * np.cos(phase + y * 5)) for y in ys]
        return tube(path, np.linspace(0.055, 0.008, len(ys)), (1, 1, 1, 0.65), 5)
    return wisp(0, 0.7).move(-0.1, 0, 0) + wisp(2.1, 0.85) + wisp(4.2, 0.6).move(0.11, -0.04, 0.02)


def speeder(height, radius, colour, band, wings=0):
    body = cup(height, radius, colour, band)
    if wings:
        feather = slab([(0, 0), (wings, 0.25), (wings * 0.9, 0.45), (wings * 0.55, 0.4), (0, 0.3)], 0.05, WHITE, "#BDE8F7")
        body += feather.move(radius * 0.95, height * 0.5, 0).mirrored()
    lift = -height / 2
    return [Node("Body", body.move(0, lift, 0)), Node("Steam", steam(height).move(0, lift, 0), "transparent")]


@model(folder=FOLDER)
def speeder_tiny():
    """TINY_SPEEDER: an espresso. Centred on its origin; `Body` spins about Y."""
    return speeder(0.6, 0.3, WHITE, RED)


@model(folder=FOLDER)
def speeder_medium():
    """MEDIUM_SPEEDER: a cup of coffee."""
    return speeder(1.0, 0.36, WHITE, "#3D8BE0")


@model(folder=FOLDER)
def speeder_high():
    """HIGH_SPEEDER: the big cup, with wings."""
    return speeder(1.3, 0.42, GOLD, RED, 0.7)


@model(folder=FOLDER)
def speeder_down():
    """SPEEDDOWN: an hourglass of the waiting room, that slows the runner down."""
    glass = lathe([(0.34, 0.12), (0.3, 0.3), (0.08, 0.62), (0.3, 0.94), (0.34, 1.12)], (0.75, 0.9, 1, 0.45), 12)
    sand = lathe([(0, 0.12), (0.3, 0.14), (0.18, 0.3), (0, 0.36)], "#F2B21B", 10) + lathe([(0.22, 0.8), (0.08, 0.62),
                                                                                           (0, 0.6)], "#F2B21B", 10)
    caps = merge(lathe([(0.42, y), (0.42, y + 0.12), (0, y + 0.12)], "#7A4A2E", 10) for y in (0, 1.12))
    rods = merge(
        tube([(0.36 * np.cos(a), 0.1, 0.36 * np.sin(a)), (0.36 * np.cos(a), 1.14, 0.36 * np.sin(a))], 0.035, "#F2B21B", 4)
        for a in np.radians([45, 165, 285]))
    lift = -0.62
    return [Node("Body", (sand + caps + rods).move(0, lift, 0)), Node("Glass", glass.move(0, lift, 0), "transparent")]
