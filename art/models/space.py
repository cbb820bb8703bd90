"""Deep space and what floats in it."""

import numpy as np

from kit import Node, arc, card, geode, glow, halo, lathe, merge, model, oval, rounded, sheet, skin, star, unit
from palette import BEAM, GUNMETAL, INK, NOTE, PINK, SPACE, WHITE, faded, mix, ramp
from stage import BACKDROP_Z, SIDES, picture_unit, stage

# Where the top of the farm's sky meets the bottom of space.
ATMOSPHERE = "#2F5FBF"


def void(point):
    x, y = point[:2]
    colour = ramp(y, (-0.3, ATMOSPHERE), (2.5, "#243585"), (6, "#1D1850"), (12, SPACE), (17, "#100C2B"))
    lane = y - 9.5 - 0.8 * x + 0.7 * np.sin(x * 1.1)
    clumps = 0.75 + 0.25 * np.sin(x * 1.7 + y) * np.cos(y * 1.3)
    colour = mix(colour, "#6B2F96", 0.6 * clumps * np.exp(-(lane / 1.9)**2))
    return mix(colour, "#1F7F9E", 0.3 * clumps * np.exp(-((lane + 2.6) / 1.1)**2) * min(max(y - 1, 0) / 3, 1))


def globe(radius, shadow, light):
    return card(oval(radius, sides=28), shadow) + card(oval(radius * 0.87, sides=28, at=(-radius * 0.09, radius * 0.08)), light,
                                                       -0.01)


def planets():

    def ring(start, z):
        return skin([[(x, y, z) for x, y in arc(size, size * 0.26, start, start + 180, 14)] for size in (1.35, 1.15, 1.0)],
                    ["#F2C99A", "#C98FA8"], closed=False)

    ringed = (ring(180, -0.03) + globe(0.7, "#B0558A", "#F0907F") + ring(0, 0.02)).turn(z=18).move(2.9, 12.9)
    craters = merge(
        card(oval(r, sides=10, at=(x, y)), "#9A9CCB", -0.02)
        for x, y, r in ((-0.18, 0.14, 0.11), (0.1, -0.1, 0.08), (0.08, 0.24, 0.05)))
    moon = (globe(0.48, "#7678B0", "#C4C6E8") + craters).scale(0.75).move(-3.1, 5.2)
    # Seen only beside a phone's view, in a widescreen window.
    far = (globe(0.55, "#3F6FB0", "#8FC4E8").move(-10.6, 11.2) + globe(0.3, "#B06A3F", "#F0B07F").move(12.4, 6.4) +
           (ring(180, -0.03) + globe(0.45, "#4F8F7A", "#9FE0B0") + ring(0, 0.02)).scale(0.6).turn(z=-12).move(16.8, 13.6) +
           globe(0.22, "#7678B0", "#C4C6E8").move(-17.2, 4.1))
    # The ringed planet's moon, close beside it so that it reads as that planet's, not as a stray by the score.
    companion = globe(0.24, "#1F7F9E", "#5FD0C9").move(1.3, 11.9)
    return (ringed + moon + far + companion).shade(lambda p, n, colour: mix(colour, void(p), 0.52))


@model
def space():
    rng = np.random.default_rng(7)

    def scatter(count, outline, sizes, brightness, reach=(-5.6, 5.6), keep=lambda at: True):

        def one():
            at = (rng.uniform(*reach), rng.uniform(0.8, 16.6), -0.03)
            colour = mix(void(at), rng.choice([WHITE, WHITE, BEAM, NOTE]), rng.uniform(*brightness))
            return at, card(outline * rng.uniform(*sizes), colour).move(*at)

        return merge(shape for at, shape in [one() for _ in range(count)] if keep(at))

    # The large four-pointed ones keep out from behind the readings along the view's top, and the batch strip along a
    # phone's foot, where one peeked from under a plate's edge or shone through it as it turned see-through, and read as
    # drawn over it.
    def clear_of_readings(at):
        return 1.6 < at[1] < 13.6

    stars = (scatter(190, oval(1, sides=5), (0.016, 0.036), (0.35, 0.9)) +
             scatter(20, star(1, 0.25, 4), (0.08, 0.16), (0.75, 1), keep=clear_of_readings))
    # As thick beside a phone's view, for a widescreen window.
    for reach in ((-SIDES, -5.6), (5.6, SIDES)):
        stars += scatter(250, oval(1, sides=5), (0.016, 0.036), (0.35, 0.9), reach)
        stars += scatter(26, star(1, 0.25, 4), (0.08, 0.16), (0.75, 1), reach)
    backdrop = sheet(np.linspace(-SIDES, SIDES, 55), np.linspace(-0.3, 17.5, 25), void)
    return [Node("Backdrop", stage(planets().move(z=-0.1) + stars + backdrop, BACKDROP_Z - 0.1), "unlit")]


@model
def earth():
    """A painted disc, to be seen at Z = 14 with only its top in view."""
    radius = 5.6 * picture_unit(14)

    def patch(outline, colour, z):
        """Wraps an outline over the globe; a distance of 1 from the middle is the limb."""
        points = rounded(outline, 2)
        reach = np.linalg.norm(points, axis=1, keepdims=True)
        return card(unit(points) * np.sin(np.minimum(reach, 1) * np.pi / 2) * 0.995, colour, z)

    lands = [[(-0.7, 0.32), (-0.52, 0.3), (-0.46, 0.2), (-0.3, 0.24), (-0.34, 0.36), (-0.2, 0.33), (-0.12, 0.42), (-0.24, 0.47),
              (-0.2, 0.56), (-0.06, 0.6), (-0.12, 0.76), (-0.3, 0.7), (-0.36, 0.84), (-0.52, 0.66), (-0.44, 0.54), (-0.62, 0.52)],
             [(0.2, 0.2), (0.4, 0.1), (0.56, 0.22), (0.78, 0.2), (0.72, 0.44), (0.52, 0.4), (0.46, 0.5), (0.34, 0.47),
              (0.36, 0.37), (0.18, 0.38)], [(0.16, 0.6), (0.26, 0.55), (0.34, 0.62), (0.46, 0.62), (0.4, 0.78), (0.2, 0.8)],
             [(0.16, 0.46), (0.23, 0.45), (0.23, 0.5), (0.17, 0.51)],
             [(-0.4, -0.5), (-0.1, -0.6), (0.1, -0.2), (-0.1, 0.1), (-0.5, 0)], [(0.3, -0.4), (0.7, -0.3), (0.5, 0), (0.3, -0.1)]]
    surface = halo([(0, "#1F63C9"), (0.85, "#2C86E3"), (1, "#6CCBF7")], 72)
    for outline in map(np.array, lands):
        middle = outline.mean(0)
        surface += patch((outline - middle) * 1.14 + middle, "#55BDF0", -0.002) + patch(outline, "#63BF4A", -0.004)
    wisp = np.array([(-1, 0), (-0.2, -0.25), (1, -0.1), (0.9, 0.2), (0.3, 0.2), (0.1, 0.6), (-0.4, 0.5), (-0.5, 0.2)])
    surface += merge(
        patch(wisp * size + at, WHITE, -0.008) for size, at in ((0.08, (-0.2, 0.62)), (0.07, (-0.5, 0.42)), (0.09, (0.36, 0.53)),
                                                                (0.1, (0.06, 0.78)), (0.12, (0.1, 0.1))))
    air = halo([(0.99, faded(BEAM, 0.75)), (1.025, faded("#4FB0FF", 0.35)), (1.13, faded(ATMOSPHERE, 0))], 72).move(z=0.003)
    surface = surface.shade(lambda p, n, colour: mix(colour, "#1B3A8F", 0.12 + p[0] * 0.4))
    return [Node("Globe", surface.scale(radius), "unlit"), Node("Atmosphere", air.scale(radius), "transparent")]


def boulder(colour, seed):
    """A sphere with slices knocked off it."""
    rng = np.random.default_rng(seed)
    cuts = list(zip(unit(rng.normal(size=(11, 3))), rng.uniform(0.36, 0.48, 11)))

    def chip(point):
        for normal, reach in cuts:
            point = point - normal * max(point @ normal - reach, 0)
        return point * (1.1, 0.95, 1)

    return geode(0.58, colour).warp(chip)


@model
def asteroid_rock():
    rock = boulder("#E0B58A", 3).smooth(50).gradient("#B98468", "#F0CFA2")
    ways = [(0, 0, 0), (25, 50, 0), (-35, -40, 0), (-10, 105, 0), (-15, 175, 0), (25, -140, 0), (5, -90, 0), (75, 0, 0),
            (-75, 90, 0)]
    craters = merge(
        rock.decal(oval(size, sides=7), INK, way) +
        rock.decal(oval(size * 0.74, sides=6, at=(size * 0.08, -size * 0.1)), "#9A6650", way, 0.012)
        for way, size in zip(ways, (0.18, 0.12, 0.13, 0.17, 0.18, 0.12, 0.16, 0.14, 0.15)))
    return [Node("Asteroid", rock + craters)]


@model
def asteroid_metal():
    ore = boulder("#8794B8", 5).smooth(5).shade(lambda p, normal, colour: mix(colour, WHITE, 0.6 * np.sin(normal @ (9, 5, 7))))
    seam = lathe([(0.4, -0.1), (0.56, -0.08), (0.56, 0.08), (0.4, 0.1)], GUNMETAL, 10, 20)
    rivets = lathe([(0.06, 0.52), (0.045, 0.6), (0, 0.61)], NOTE, 5).turn(x=90).around(5)
    return [Node("Asteroid", ore + (seam + rivets).turn(x=15, z=25))]


@model
def black_hole():

    def arm(colour):
        along = np.linspace(0, 1, 10)
        middle, width = 0.25 + 0.62 * along, 0.07 * np.sin(np.pi * along**0.7)
        rows = [[(r * np.cos(angle), r * np.sin(angle), 0.1) for r, angle in zip(edge, along * 3.3)]
                for edge in (middle + width, middle - width)]
        return skin(
            rows, WHITE,
            closed=False).paint(lambda p: ramp(np.hypot(p[0], p[1]), (0.3, WHITE), (0.5, colour), (0.9, faded(colour, 0.5))))

    swirl = glow(1.1, "#A24BFF", 1).move(z=0.15) + arm(PINK).around(3, "z") + arm(BEAM).around(3, "z", 60)
    centre = halo([(0, "#05030F"), (0.26, "#05030F"), (0.3, INK), (0.32, WHITE), (0.4, faded(BEAM, 0))]).move(z=0.05)
    return [Node("Swirl", swirl, "transparent"), Node("Centre", centre, "transparent")]
