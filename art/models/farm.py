"""The farm by morning and, burning, at dusk: one set of shapes under two lights."""

from dataclasses import dataclass

import numpy as np

from kit import (Mesh, Node, arc, ball, box, card, glow, lathe, merge, model, oval, rectangle, rim, rounded, sheet, skin, slab, star,
                 unit, within)
from palette import GRASS, HORIZON, MEDAL, NOTE, PAPER, SKY, STEEL, WHITE, faded, mix, ramp, rgba
from space import ATMOSPHERE
from stage import BACKDROP_Z, SIDES, picture_unit, puffs, spot, stage

# Of the paddock, in world units: a phone sees 6.4 of it to each side, the widest window 18.
REACH = 18
# How far the hub's camera stands aside in a wide window, which sees that much further on one side.
ASIDE = 7
# A pixel of the 540 that the picture is wide, in picture units.
PIXEL = 16 / 540
GROUND = 0.35
STRAW = "#F7CB4D"


@dataclass
class Light:
    sky: tuple  # Gradient stops by picture height.
    sun: tuple  # Picture x, y and radius.
    sun_colour: str
    tint: str
    haze: str
    mist: float
    cloud: tuple  # Shadow and light.
    window: str
    # A warm disc for the sun in a golden ring, over its glow, so that a low sun over a pale horizon reads as a sun
    # rather than as a blur.
    sun_rim: str = None
    sun_disc: str = None

    def grade(self, mesh, distance=0):
        """Tints a mesh and pales it by its distance, from 0 to 1."""
        return mesh.shade(lambda p, n, colour: mix(colour * rgba(self.tint), self.haze, distance * self.mist))

    def glare(self, point):
        return 0.55 * np.exp(-(np.hypot(point[0] - self.sun[0], point[1] - self.sun[1]) / 3)**2)

    def sky_colour(self, point):
        return mix(ramp(point[1], *self.sky), self.sun_colour, self.glare(point))


MORNING = Light(((4.5, "#F4F9E6"), (6, HORIZON), (9, "#A5DDF7"), (13, SKY), (16, "#3F9CE8"), (18.2, ATMOSPHERE)),
                (-3.3, 6.5, 0.62), "#FFF8CF", WHITE, "#C9EBF0", 1, ("#D3EAF9", WHITE), "#5A3A44", "#FFB43C", "#FFC83A")
DUSK = Light(((4.5, "#FFD27A"), (6.2, "#FFA56B"), (8.5, "#EE8585"), (12, "#A067A8"), (16, "#54448F"), (18.2, ATMOSPHERE)),
             (0.7, 5.1, 1.15), "#FFEBA8", "#D6A3C2", "#9C5596", 1.55, ("#FFB592", "#D9809C"), NOTE)


def sunlit(mesh):
    """Bakes the light into a solid, so that the scenery can be drawn unlit."""
    sun = unit(np.array([-0.5, 0.7, -0.55]))
    return mesh.shade(lambda p, normal, colour: colour * ramp(normal @ sun, (-0.25, "#A59FCB"), (0.45, WHITE)))


def sky(light):
    """For the sky shader, which takes the sunshine from what the alpha lacks."""

    def colour(point, disc=0):
        return faded(ramp(point[1], *light.sky), (1 - light.glare(point)) * (1 - disc))

    backdrop = sheet(np.linspace(-SIDES, SIDES, 33), [-1, *np.linspace(3.5, 16, 15), 17, 18.2, 18.6], colour)
    x, y, radius = light.sun
    corona = merge(
        card(oval(radius * size, sides=32, at=(x, y)), WHITE, -depth).paint(lambda p, share=share: colour(p, share))
        for size, share, depth in ((1, 1, 0.03), (1.3, 0.45, 0.02), (1.7, 0.18, 0.01)))
    if light.sun_rim:
        # Both take a share of the sun's own light, which the tint leaves bright. The disc, of nine tenths sunshine,
        # is the sky shader's golden disc in any tint, so that it stays a filled sun under the mothership's shade and
        # a dimming card, where of the pale sunlight of its glow it read as the sky between the ring.
        # The golden ring fades out into the glow round it over a seventh of the radius, where a flat band ended on a
        # hard edge.
        ring = [[(px, py, -0.025) for px, py in oval(radius * size, sides=32, at=(x, y))] for size in (1.24, 1.09, 0.98)]
        corona += skin(ring, WHITE).paint(
            lambda p: faded(light.sun_rim, 0.5) if np.hypot(p[0] - x, p[1] - y) < radius * 1.15 else colour(p, 0.45))
        corona += card(oval(radius, sides=32, at=(x, y)), faded(light.sun_disc, 0.1), -0.035)
    return stage(corona + backdrop, BACKDROP_Z)


def cloud(light, x, y, size, distance):
    """A flat-bottomed heap that melts into the sky by its distance. A negative size mirrors it. It is drawn blended, with
    a rim a pixel wide that fades into the sky, so that its edge is smooth though it drifts: a solid one would have the
    squares that it crosses smoothed again in every frame. Its top keeps only the points that hold it within a quarter
    pixel of its lobes, so the rim is as few strips as that allows."""

    def heap(lobes, floor, error):
        xs = np.concatenate([arc(r, r, 0, 180, 9, (cx, 0))[:, 0] for cx, _, r in lobes])
        xs = np.unique(xs.round(2))
        tops = [max(cy + np.sqrt(max(r * r - (at - cx)**2, 0)) for cx, cy, r in lobes if abs(at - cx) <= r + 0.006) for at in xs]
        (left, _, small), (right, _, last) = lobes[0], lobes[-1]
        return np.vstack([
            arc(small, small - floor, 200, 270, 3, (left, small)),
            arc(last, last - floor, 270, 340, 3, (right, last)),
            within(np.column_stack([xs, tops])[::-1], error)
        ])

    lobes = [(-1.0, 0.26, 0.26), (-0.55, 0.42, 0.38), (0.05, 0.56, 0.52), (0.66, 0.36, 0.35), (1.08, 0.21, 0.21)]
    shadow, lit = light.cloud
    outline = heap(lobes, 0, PIXEL / abs(size) / 4)

    def colour_at(point):
        return ramp(point[1], (0, shadow), (0.5, lit))

    shape = card(outline, WHITE).paint(colour_at) + rim(outline, colour_at, PIXEL / abs(size))
    return shape.scale(size, abs(size), 1).move(x, y).shade(
        lambda p, n, colour: np.append(mix(colour, light.sky_colour(p), distance)[:3], colour[3]))


def hill(crest, floor, low, high, rim=None):
    xs = np.linspace(-SIDES, SIDES, 129)
    body = skin([[(x, floor, 0) for x in xs], [(x, crest(x), 0) for x in xs]], WHITE, closed=False)
    body = body.paint(lambda p: low if p[1] == floor else high)
    if rim:
        body += skin([[(x, crest(x) - drop, -0.01) for x in xs] for drop in (0.06, 0)], rim, closed=False)
    return body


def tree(x, y, size, fruit=False):
    trunk = card([(-0.09, 0), (0.09, 0), (0.05, 0.5), (-0.05, 0.5)], "#8A5A3A", 0.01)
    crown = puffs([(-0.25, 0.58, 0.27), (0.25, 0.58, 0.28), (0, 0.84, 0.34)], "#3C9147", "#5DB54A", 12)
    shape = crown + trunk + card(oval(0.38, 0.07, 8, (0.08, 0)), "#62AB45", 0.02)
    if fruit:
        shape += merge(
            card(oval(0.045, sides=6, at=at), "#F0503C", -0.04)
            for at in ((-0.28, 0.6), (0.05, 0.98), (0.25, 0.62), (-0.06, 0.72)))
    return shape.scale(size).move(x, y, -0.08)


def poplar(x, y, size):
    shape = rounded([(-0.22, 0), (0.22, 0), (0.16, 0.55), (0, 1.15), (-0.16, 0.55)], 1)
    return card(shape, WHITE).gradient("#35894F", "#5FB45A").scale(size).move(x, y, -0.03)


def barn(light):
    red = "#DE4A38"
    gable = [(-0.75, 0), (0.75, 0), (0.75, 0.8), (0.48, 1.28), (0, 1.52), (-0.48, 1.28), (-0.75, 0.8)]
    eaves = np.array([(0.86, 0.68), *gable[3:6], (-0.86, 0.68)])
    roof = slab(np.vstack([(eaves - (0, 0.6)) * 1.1 + (0, 0.62), eaves[::-1]]), 1.5, PAPER, "#6A6F95")
    boards = merge(
        card(rectangle(x - 0.008, 0, x + 0.008, 1.42 - abs(x) * 0.8), "#C23B30", -0.655) for x in np.linspace(-0.6, 0.6, 7))
    braces = merge(card(rectangle(-0.44, -0.028, 0.44, 0.028), PAPER, -0.68).turn(z=angle).move(y=0.33) for angle in (41, -41))
    door = card(rectangle(-0.4, 0, 0.4, 0.68), PAPER, -0.66) + card(rectangle(-0.34, 0, 0.34, 0.62), "#A82F2C", -0.67) + braces
    loft = card(oval(0.19, at=(0, 1.03)), PAPER, -0.66) + card(oval(0.135, at=(0, 1.03)), light.window, -0.67)
    windows = merge(
        card(rectangle(x - 0.14, 0.32, x + 0.14, 0.58), PAPER, -0.755) +
        card(rectangle(x - 0.1, 0.36, x + 0.1, 0.54), light.window, -0.76) for x in (-0.3, 0.3)).turn(y=-90)
    silo = lathe([(0.36, 0), (0.36, 0.5), (0.36, 0.56), (0.36, 1.05), (0.36, 1.11), (0.36, 1.6), (0.41, 1.6), (0.33, 1.85),
                  (0.17, 1.99), (0, 2.03)], [STEEL, "#9AA6C6", STEEL, "#9AA6C6", STEEL, red, red, red, red], 12, 50)
    return sunlit((slab(gable, 1.3, red) + roof + boards + door + loft + windows).turn(y=16) + silo.move(-1.1, 0, 0.3))


def windmill(light):
    tower = lathe([(0.5, 0), (0.48, 0.18), (0.31, 1.35), (0.4, 1.33), (0.27, 1.62), (0, 1.85)],
                  ["#B9B0A8", PAPER, "#A82F2C", "#DE4A38", "#DE4A38"], 10, 45)
    door = card(np.vstack([[(-0.12, 0), (0.12, 0)], arc(0.12, 0.12, 0, 180, 4, (0, 0.27))]), "#8A5A3A", -0.52)
    return sunlit(tower) + door + card(oval(0.075, 0.1, 8, (0, 0.75)), light.window, -0.43)


def sails():
    cloth = card(rectangle(0.02, 0.25, 0.29, 1.05), WHITE) + card(rectangle(-0.025, 0, 0.025, 1.1), "#8A5A3A", -0.02)
    slats = merge(card(rectangle(0.02, y, 0.29, y + 0.022), "#C9A27A", -0.01) for y in np.linspace(0.25, 1.03, 5))
    return (cloth + slats).around(4, "z", 25) + card(oval(0.09, sides=8), "#A82F2C", -0.03)


def field():

    def crest(x):
        return 2.75 + 0.17 * np.sin(x * 0.62 + 2.4)

    def furrow(left):
        """A strip that bends and widens as it runs down from the crest."""
        edges = (left, left + 0.3)
        return skin([[(x * 1.5 - 0.5, 1, -0.005)
                      for x in edges], [(x * 1.22 - 0.15, crest(x * 1.22 - 0.15) - 0.6, -0.005)
                                        for x in edges], [(x + 0.4, crest(x + 0.4) - 0.06, -0.005) for x in edges]], WHITE,
                    closed=False)

    furrows = merge(furrow(x) for x in np.arange(-6 - 0.6 * 25, SIDES, 0.6)).gradient("#D9A63C", "#EBC755")
    return furrows + hill(crest, -1, "#DDB040", "#F7DC6F", "#FFEE9C")


def landscape(light):

    def meadow(x):
        return 3.62 + 0.3 * np.cos(x * 0.95 - 2.9)

    def downs(x):
        return 4.3 + 0.28 * np.sin(x * 0.85 + 2.2) + 0.08 * np.sin(x * 2.1)

    def mountains(x):
        return 4.85 + 0.55 * abs(np.sin(x * 0.55 - 0.4))**1.5 + 0.16 * np.sin(x * 2.3 + 1)

    orchard = merge([
        tree(-0.95, 3.05, 0.72, True),
        tree(1.35, 3.2, 0.62),
        tree(4.25, 3.15, 1.0, True),
        tree(-4.9, 3.0, 1.05),
        tree(5.4, 3.0, 0.8)
    ])
    shadows = card(oval(1.5, 0.2, at=(-2.5, 2.98)), "#62AB45", -0.02) + card(oval(0.7, 0.13, at=(2.95, 3.3)), "#62AB45", -0.02)
    stands = [(-4.6, 0.6), (-4.3, 0.48), (-1.2, 0.5), (-0.9, 0.62), (-0.62, 0.44), (1.4, 0.45), (1.65, 0.55), (4.5, 0.6)]
    # Beyond the phone's view, groves and lone trees on the meadow, and poplars on the downs.
    rng = np.random.default_rng(11)
    for side in (-1, 1):
        for x in np.arange(6.6, SIDES, 2.6):
            at = side * (x + rng.uniform(-0.5, 0.5))
            orchard += tree(at, meadow(at) - 0.55 - rng.uniform(0, 0.25), rng.uniform(0.65, 1.05), rng.uniform() < 0.4)
        for x in np.arange(7.4, SIDES, 3.1):
            at = side * (x + rng.uniform(-0.6, 0.6))
            stands += [(at + step * 0.3, rng.uniform(0.42, 0.62)) for step in range(rng.integers(1, 4))]
    poplars = merge(poplar(x, downs(x) - 0.22, size) for x, size in stands)
    return merge([
        light.grade(stage(field(), 10), 0.05),
        light.grade(barn(light).scale(picture_unit(12.5) * 0.92).move(*spot(-2.35, 3.08, 12.5)), 0.1),
        light.grade(windmill(light).scale(picture_unit(13.5)).move(*spot(2.8, 3.35, 13.5)), 0.1),
        light.grade(stage(orchard + shadows + hill(meadow, 1.5, "#63B140", "#93D152", "#B4E56C"), 15), 0.12),
        light.grade(stage(poplars + hill(downs, 2.4, "#55AE62", "#7CC868", "#9BD97C"), 17), 0.38),
        light.grade(stage(hill(mountains, 3.2, "#B5E0DC", "#5FA3CF"), 18), 0.52)
    ])


def farm(light):
    hub = spot(2.72, 4.72, 12.6)
    distant = [(-6.5, 7.2, 0.7), (-1.6, 5.6, -0.6), (1.4, 7.4, 0.55), (4.2, 5.9, 0.8), (-2.6, 13.6, -0.6), (7, 8.6, -0.6)]
    distant += [(-10.8, 6.4, 0.6), (11.2, 7.8, -0.7), (-14.6, 10.2, -0.55), (15.4, 5.7, 0.65), (-18.8, 7.9, 0.7),
                (19.2, 11.6, -0.6), (-12.4, 14.1, 0.5), (13.8, 13.2, 0.55)]
    near = [(-3.2, 9.2, 1.05), (3.4, 11.6, -1.2), (-7.5, 12.4, 1.0), (8.5, 9.4, 0.9), (-12.5, 9.0, -1.1), (13.2, 12.6, 1.0),
            (-16.8, 12.9, 0.95), (17.6, 8.8, -1.05)]

    def clouds(name, places, z, distance, reach):
        """The clouds of a layer, those past `reach` of the picture to either side in a node of their own, which drift
        with it: however far the layer drifts, a phone's view never takes them in, and leaves them out by their bounds."""
        part = lambda keep: stage(merge(cloud(light, *at, distance) for at in places if keep(at[0])), z)
        return Node(name, part(lambda x: abs(x) <= reach), "transparent",
                    children=(Node(f"{name}Left", part(lambda x: x < -reach), "transparent"),
                              Node(f"{name}Right", part(lambda x: x > reach), "transparent")))

    left, right, middle = beside(landscape(light), LANDSCAPE_BESIDE)
    sky_left, sky_right, sky_middle = beside(sky(light), 5.4 * picture_unit(BACKDROP_Z))
    return [
        Node("Landscape", middle, "unlit"),
        Node("LandscapeLeft", left, "unlit"),
        Node("LandscapeRight", right, "unlit"),
        Node("Sails", light.grade(sails().scale(picture_unit(12.6)).move(*hub), 0.1), "unlit", hub),
        clouds("CloudsFront", near, 18.6, 0.2, 10),
        clouds("CloudsBack", distant, 19.4, 0.45, 9),
        Node("FarPlane", sky_middle, "sky"),
        Node("FarPlaneLeft", sky_left, "sky"),
        Node("FarPlaneRight", sky_right, "sky")
    ]


@model
def farm_day():
    return farm(MORNING)


# The most that a flame's flicker (templates/world/Flame) scales it by.
FLICKER = 1.14


def flame(size):
    """Three cards of one tongue, each rounded and then kept to the fewest of its points that hold it within a quarter
    pixel where the flame of that size flickers largest: it is drawn anew in every frame, and its squares smoothed
    again, so its cost is its triangles."""
    tongue = rounded([(0, -0.08), (0.42, 0), (0.5, 0.42), (0.36, 0.8), (0.36, 0.8), (0.24, 0.52), (0.16, 0.9), (-0.04, 1.3),
                      (-0.04, 1.3), (-0.08, 0.85), (-0.24, 0.6), (-0.36, 0.88), (-0.36, 0.88), (-0.52, 0.4), (-0.4, 0)], 2)
    loop = np.vstack([tongue, tongue[:1]])
    half = len(tongue) // 2

    def trimmed(scale):
        error = PIXEL / (size * scale * FLICKER) / 4
        return np.vstack([within(loop[:half + 1], error)[:-1], within(loop[half:], error)[:-1]]) * scale

    return (card(trimmed(0.42), "#FFF3A8", -0.04) + card(trimmed(0.72), WHITE, -0.02).gradient(NOTE, "#FFA21F") +
            card(trimmed(1), WHITE).gradient("#FF7A1F", "#F0402A"))


GLOW = "#FF6A1F"


@model
def farm_dusk():
    fires = [(-2.1, 4.2, 11, 0.95), (-3.3, 2.75, 9.6, 0.7), (4.2, 3.85, 14.4, 0.8), (1.7, 2.55, 9.6, 0.6)]
    flames = [
        Node(f"Fire{i}",
             flame(size).scale(size * picture_unit(z)).move(*spot(x, y, z)), "unlit", spot(x, y, z))
        for i, (x, y, z, size) in enumerate(fires)
    ]
    # The faint outer ring fades out by 0.8 of the radius instead of at it: that ring was four fifths of the discs'
    # pixels, all of them blended in every frame, and its last fifth added no more than 16 of 255 to a channel.
    glows = merge(stage(glow(size * 1.7, GLOW, 0.4, reach=0.8).move(x, y + size * 0.4), 9.2) for x, y, _, size in fires)
    billows = [(x + 0.02 * i * i + 0.09 * (-1)**i, y + size * 0.6 + i * 0.3, 0.2 + 0.035 * i) for x, y, _, size in fires[::2]
               for i in range(8)]
    smoke = puffs(billows, "#6E4470", "#8A5680",
                  14).shade(lambda p, n, colour: mix(colour, DUSK.sky_colour(p), (p[1] - 4.8) / 3.2))
    return farm(DUSK) + flames + [Node("Smoke", stage(smoke, 16), "unlit"), Node("FireGlow", glows, "additive")]


def bale():
    straw = box(0.9, 0.5, 0.55, STRAW, 0.09).smooth().gradient("#E3A232", "#FFDC66")
    twine = box(0.045, 0.52, 0.57, "#A8622B", 0.02)
    wisps = merge(
        card([(-0.025, 0), (0.025, 0), (0, 0.2)], STRAW).turn(z=angle).move(x, 0.22, -0.1)
        for x, angle in ((-0.36, 35), (-0.3, 5), (0.1, -20), (0.36, -40)))
    streaks = merge(
        card(rectangle(x, y, x + 0.17, y + 0.018), "#C98A2B", -0.28) for x, y in ((-0.14, 0.07), (-0.04, -0.03), (-0.16, -0.11)))
    return (straw + twine.move(x=0.24).mirrored() + wisps + streaks).move(y=0.25)


@model
def hay_bale():
    return [Node("Hay", bale().move(y=-0.25))]


def tufts(places, low, high):
    blades = merge(
        card([(-0.055, 0), (0.055, 0), (0.04, height * 0.6), (-0.02, height)], WHITE).turn(z=lean).move(x, 0, x * 0.1)
        for x, height, lean in ((-0.07, 0.26, 28), (0, 0.36, 2), (0.07, 0.27, -26))).gradient(low, high)
    return merge(blades.scale(size).move(x, GROUND - 0.02, z) for x, z, size in places)


def daisy(x, z, colour):
    petals = card(oval(0.042, sides=6, at=(0, 0.06)), colour).around(5, "z") + card(oval(0.04, sides=6), MEDAL, -0.01)
    return (petals.move(y=0.16) + card(rectangle(-0.012, 0, 0.012, 0.15), "#3F8F35", 0.01)).move(x, GROUND, z)


# A phone's view takes in the paddock to about 4.1 either side, at the bushes; past this, a wide window's.
BESIDE = 6.2
# And the landscape, whose layers lie from 10 to 18 deep, to 5 of the picture's units at its farthest layer: a box of
# its triangles on either side lies wholly outside a phone's view only past that, whatever depths it spans.
LANDSCAPE_BESIDE = 5.4 * picture_unit(18)


def beside(mesh, reach=BESIDE):
    """The triangles wholly left of -reach, those wholly right of reach, and the rest in their order, so that a phone's
    view, which cannot see the first two, leaves them out by their bounds."""
    xs = mesh.points[:, :, 0]
    left, right = (xs < -reach).all(axis=1), (xs > reach).all(axis=1)

    def part(keep):
        return Mesh(mesh.points[keep], mesh.normals[keep], mesh.colours[keep])

    return part(left), part(right), part(~(left | right))


def paddock(light):
    """The ground that the cows stand on. Its origin is the bottom of the view on the play plane."""
    rng = np.random.default_rng(4)
    # What lies beyond a phone's view has a generator of its own, so that the middle stays as it was.
    sides = np.random.default_rng(5)
    # And what a hub whose camera stands aside sees past that, one of its own again.
    beyond = np.random.default_rng(6)
    xs = np.concatenate([[-REACH - ASIDE], np.linspace(-REACH, REACH, 45), [REACH + ASIDE]])
    lawn = skin([[(x, y + swell * np.cos(x * 1.3), z) for x in xs]
                 for y, z, swell in ((-1, -1.4, 0), (GROUND, -1.1, 0), (GROUND, 0.4, 0), (GROUND, 2.2, 0),
                                     (GROUND + 0.1, 2.5, 0.06))], WHITE,
                closed=False).paint(lambda p: ramp(p[2], (-1, "#58A836"), (0.4, GRASS), (2.4, "#9AD650")))
    dirt = card(rounded(star(1.05, 0.85, 6), 1), "#D2A660").turn(x=90).scale(1, 1, 0.75).move(0, GROUND + 0.01, 0.55)
    post = slab([(-0.08, 0), (0.08, 0), (0.08, 0.78), (0, 0.88), (-0.08, 0.78)], 0.08, "#C98F55")
    fence = merge(post.turn(z=rng.uniform(-4, 4)).move(x, GROUND, 2) for x in np.arange(-5.85, 6, 0.78))
    fence += merge(
        post.turn(z=sides.uniform(-4, 4)).move(x * side, GROUND, 2) for x in np.arange(6.63, REACH, 0.78) for side in (-1, 1))
    fence += merge(
        post.turn(z=beyond.uniform(-4, 4)).move(x * side, GROUND, 2) for x in np.arange(6.63, REACH + ASIDE, 0.78) if x >= REACH
        for side in (-1, 1))
    fence += merge(box(2 * (REACH + ASIDE), 0.11, 0.04, "#AD7443").move(0, GROUND + y, 2.07) for y in (0.28, 0.6))
    bushes = merge(
        puffs([(x - 0.45, 0.6, 0.36), (x, 0.76, 0.5), (x + 0.5, 0.58, 0.36)], "#35893F", "#4FA945", 12).move(z=2.55)
        for x in (-16.4, -13.2, -10.1, -7.4, -4.7, -1.9, 2.3, 4.9, 7.7, 10.6, 13.5, 16.6, -22.8, -19.7, 19.8, 22.9))
    grass = tufts([(rng.uniform(-5, 5), rng.uniform(0.6, 1.9), rng.uniform(0.5, 0.8)) for _ in range(22)], "#5FAE38", "#7FC944")
    grass += tufts([(side * sides.uniform(5.5, REACH - 1), sides.uniform(-0.9, 1.9), sides.uniform(0.5, 0.9))
                    for _ in range(28) for side in (-1, 1)], "#5FAE38", "#7FC944")
    flowers = merge(
        daisy(x, z, (WHITE, "#FFC2DA")[i % 2])
        for i, (x, z) in enumerate([(-2.25, -0.3), (-2.1, 1.2), (2.25, -0.25), (1.3, 1.5), (-0.7, -0.4), (3.9, -0.3), (0.72,
                                                                                                                       -0.35)]))
    sandbag = ball((0.3, 0.14, 0.2), "#CDBB86", 8, 4)
    sandbags = merge(
        sandbag.turn(y=-angle *
                     0.8).move(np.sin(np.radians(angle)) * reach, GROUND + y, 0.65 - np.cos(np.radians(angle)) * reach * 0.8)
        for angle, reach, y in ((-62, 0.5, 0.1), (0, 0.5, 0.1), (62, 0.5, 0.1), (-36, 0.4, 0.3), (36, 0.4, 0.3)))
    hay = merge([
        bale().turn(y=12).move(-3.95, GROUND, 1.25),
        bale().turn(y=-8).move(-3.0, GROUND, 1.4),
        bale().turn(y=5).move(-3.5, GROUND + 0.5, 1.35),
        bale().turn(y=-15).move(3.75, GROUND, 1.35)
    ])
    front = tufts([(x + rng.uniform(-0.1, 0.1), -0.85 - rng.uniform(0, 0.1), rng.uniform(0.8, 1.1) + 0.035 * x * x)
                   for x in np.arange(-4.6, 4.7, 0.33)], "#2F8233", "#5DB53A")
    front += tufts([(side * (x + sides.uniform(-0.15, 0.15)), -0.85 - sides.uniform(0, 0.1), sides.uniform(1.5, 1.9))
                    for x in np.arange(4.95, REACH - 2, 0.45) for side in (-1, 1)], "#2F8233", "#5DB53A")
    back = tufts([(x + rng.uniform(-0.2, 0.2), 1.85, rng.uniform(0.8, 1.2)) for x in np.arange(-5.5, 5.6, 0.6)], "#5FAE38",
                 "#A5DE58")
    back += tufts([(side * (x + sides.uniform(-0.2, 0.2)), 1.85, sides.uniform(0.8, 1.2)) for x in np.arange(6.1, REACH, 0.6)
                   for side in (-1, 1)], "#5FAE38", "#A5DE58")
    front += tufts([(side * (x + beyond.uniform(-0.15, 0.15)), -0.85 - beyond.uniform(0, 0.1), beyond.uniform(1.5, 1.9))
                    for x in np.arange(REACH - 2, REACH + ASIDE, 0.45) for side in (-1, 1)], "#2F8233", "#5DB53A")
    back += tufts([(side * (x + beyond.uniform(-0.2, 0.2)), 1.85, beyond.uniform(0.8, 1.2))
                   for x in np.arange(REACH + 0.1, REACH + ASIDE, 0.6) for side in (-1, 1)], "#5FAE38", "#A5DE58")
    left, right, ground = beside(light.grade(grass + flowers + dirt + sunlit(fence) + lawn + bushes))
    return [
        Node("Ground", ground, "unlit"),
        Node("GroundLeft", left, "unlit"),
        Node("GroundRight", right, "unlit"),
        Node("Hay", light.grade(hay + sandbags)),
        Node("ForefrontGrass", light.grade(front), "unlit", (0, GROUND, -0.9)),
        Node("ForefrontBackGrass", light.grade(back), "unlit", (0, GROUND, 1.85))
    ]


@model
def paddock_day():
    return paddock(MORNING)


@model
def paddock_dusk():
    return paddock(DUSK)


@model
def cloud_bank():
    """Hides the seam between sky and space during the trip; it lies above the view while the farm is in place."""
    rng = np.random.default_rng(2)
    rows = [
        stage(puffs([(x, y + rng.uniform(-0.25, 0.25), rng.uniform(0.6, 0.9)) for x in np.arange(-21, 21.1, 1.0)], shadow, lit), z)
        for y, z, shadow, lit in ((17.3, 18.5, "#BBD8F5", WHITE), (17.75, 19.2, "#7FA6E3", "#B5D2F5"))
    ]
    return [Node("Clouds", merge(rows), "unlit")]
