"""Eyes and mouths, shared by all characters."""

import numpy as np

from kit import arc, card, lathe, merge, oval, sides_within
from palette import INK, MOUTH, WHITE

LIT = (-0.2, 0.45, -1)


def eye(radius, gaze=(0, 0), pupil=0.5, lid=None, slant=0, droop=0.35, sides=12, within=None):
    """An ink-rimmed eye that bulges towards -Z. A coloured lid comes down to `droop` radii above its middle. Given
    `within`, the largest gap allowed between a round and its polygon (in the model's units, so half a pixel where it is
    drawn at its largest), the rim, the pupil and its glint each turn on the fewest sides that keep to it."""
    rings = (sides, 10, 5)
    if within is not None:
        rings = [min(most, sides_within(size * radius, within, least))
                 for most, size, least in zip(rings, (1.17, pupil, pupil * 0.36), (6, 5, 4))]
    white = lathe([(1.17, -0.45), (1, 0), (0, 0.3)], [INK, WHITE], rings[0]).turn(x=-90)
    parts = [
        white,
        card(oval(pupil, sides=rings[1], at=gaze), INK, -0.32),
        card(oval(pupil * 0.36, sides=rings[2], at=np.add(gaze, (-pupil * 0.33, pupil * 0.3))), WHITE, -0.36)
    ]
    if lid:
        start = np.degrees(np.arcsin(droop / 1.12))
        brow = [(-1.22, droop - 0.08), (1.22, droop - 0.08), (1.15, droop + 0.2), (-1.15, droop + 0.2)]
        parts.append((card(arc(1.12, 1.12, start, 180 - start, 5), lid, -0.4) + card(brow, INK, -0.44)).turn(z=slant))
    return merge(parts).scale(radius).facing(*LIT)


def eyes(one, x, y, z, splay=18):
    """A pair, from the eye at +X."""
    return one.turn(y=-splay).move(x, y, z).mirrored().facing(*LIT)


def grin(head, y, width, height, teeth=((-0.6, 0.6), )):
    """An open smile on a head; each tooth is its (left, right) share of the half width."""
    mouth = head.decal(arc(width, height, 180, 360, 5, (0, y)), MOUTH)
    for left, right in teeth:
        low = y - height * 0.45
        tooth = [(left * width, y), (left * width * 0.9, low), (right * width * 0.9, low), (right * width, y)]
        mouth += head.decal(np.array(tooth), WHITE, lift=0.01).facing(*LIT)
    return mouth
