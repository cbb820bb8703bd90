"""Scenery is drawn in picture units and then set at a depth in front of the game's camera.

In picture units the view is 16 high, with Y = 0 at its bottom edge, and X reaches 3.7 (tallest screen) to 5 (widest).
A window wider than a phone sees the world go on beside that view: scenery reaches SIDES, as far as a window 2.5 times as wide
as it is high sees.
"""

import numpy as np

from kit import card, merge, oval

CAMERA = np.array([0, 6, -10])
BACKDROP_Z = 20
SIDES = 20.5


def picture_unit(z):
    return 2 * np.tan(np.radians(30)) * (z - CAMERA[2]) / 16


# The play plane's depth on the tallest screen, where the farm's cows, aliens and slingshot stand and are drawn largest
# for their size; what stands on it comes up to 0.7 nearer the camera, as a cow's head or an enforcer's front does.
PLAY_PLANE = 5.08


def pixel(z, height=960):
    """A pixel's size at depth z on a screen of that height, which shows the picture's 16 units."""
    return picture_unit(z) * 16 / height


# Half a pixel of what stands on the play plane, at its nearest, on a 540x960 screen: a round turned on fewer sides
# whose outline stays within it reads the same there.
HALF_PIXEL = pixel(PLAY_PLANE - 0.7) / 2


def spot(x, y, z):
    """The world position at depth z that is seen at (x, y) of the picture."""
    return x * picture_unit(z), CAMERA[1] + (y - 8) * picture_unit(z), z


def stage(mesh, z):
    return mesh.scale(picture_unit(z)).move(*spot(0, 0, z))


def puffs(discs, shadow, light, sides=16):
    """A two-tone cluster of (x, y, radius) discs, lit from the upper left."""
    return merge(
        card(oval(r * 0.87, sides=sides, at=(x - r * 0.05, y + r * 0.11)), light, -0.02) +
        card(oval(r, sides=sides, at=(x, y)), shadow) for x, y, r in discs)
