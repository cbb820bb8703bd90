"""The colours that several models share. A colour is sRGB "#RRGGBB" or an RGBA array."""

import numpy as np

INK = "#2B2233"
WHITE = "#FFFFFF"
PAPER = "#F7EFDA"
NOTE = "#FFD84D"
OLIVE = "#5C6B35"
STAMP = "#D6402F"
MEDAL = "#F2A900"
SKY = "#58B7F0"
HORIZON = "#DDF3F5"
GRASS = "#7CC242"
ALIEN = "#9BE52E"
BEAM = "#7DF9FF"
SPACE = "#17123A"

STEEL = "#C9D3E6"
GUNMETAL = "#565A7A"
WOOD = "#B9763A"
PINK = "#FF6FAE"
MOUTH = "#5A1630"


def rgba(colour):
    if isinstance(colour, str):
        return np.array([int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)] + [1.0])
    return np.asarray(colour, float)


def mix(first, second, share):
    return rgba(first) + (rgba(second) - rgba(first)) * min(max(share, 0), 1)


def faded(colour, alpha):
    return rgba(colour) * (1, 1, 1, alpha)


def ramp(value, *stops):
    """The colour at `value` of a gradient given as rising (value, colour) stops."""
    channels = np.array([rgba(colour) for _, colour in stops]).T
    return np.array([np.interp(value, [at for at, _ in stops], channel) for channel in channels])
