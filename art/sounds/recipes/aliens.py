"""The raiders: bumps, yelps, giggles and beams."""

from catalogue import effect
from kit import *


def laugh(pitches, gap, vowels, size, rasp=0.1):
    def syllable(pitch, seconds):
        tone = voice((pitch * 0.9, pitch * 1.12, pitch, pitch * 0.82), seconds, vowels, size, rasp, 0.15)
        return mix(0.12 * shape(noise(0.04, 1200, 4500), 0, 1), (0.025, shape(tone, 0.3, 1, 0.8, 0.4, 0)))

    lengths = [gap * 0.75] * (len(pitches) - 1) + [gap * 2.2]
    return room(tremolo(series(gap, map(syllable, pitches, lengths)), 55, 0.3), 0.4, 0.15)


@effect(0.6, takes=3, voices=3)
def impact_alien(take):
    """A bonk on a helmet. It has a clear note, because the game raises it with each hit of a combo.

    One shot that fells several aliens starts as many bonks in a frame; more than three, or any louder, and a long
    game with a good player clipped.
    """
    return drive(mix(strike(392, 0.3, WOOD), 0.8 * thump(400 + 70 * take, 100, 0.16), 0.7 * burst(0.05, 900, 5000)), 2)


@effect(0.55, played_at=2.2, takes=4, voices=3)
def impact_ouch(take):
    vowels = ("aaou", "uoai", "iiau", "ouu")[take]
    pitch = ((480, 640, 560, 360), (400, 520, 700, 620), (650, 760, 520, 400), (560, 500, 340))[take]
    return shape(voice(pitch, 0.27, vowels, 0.62, 0.15), 0.6, 1, 1, 0.7, 0)


@effect(0.45, takes=2, voices=3)
def expulse_alien(take):
    """A slide whistle, off into the distance."""
    pitch = wobble(np.array((520, 950, 1500, 1900)) * (1 + 0.12 * take), 0.65, 13, 0.03)
    return shape(buzz(pitch, 0.65, 3) + 0.5 * whoosh(pitch, 0.65, 5), 0.2, 1, 0.6, 0.25, 0)


@effect(0.45, takes=3, voices=3)
def star_alien(take):
    pitch = note((98, 100, 103)[take])
    return room(mix(0.5 * strike(pitch * 0.75, 0.2, GLASS), (0.05, tremolo(strike(pitch, 0.8, GLASS), 14, 0.4))), 0.6, 0.3)


@effect(0.3, loop=True, voices=4)
def abduction_ray():
    pitch = wobble((440, 540, 600, 520, 440), 2.3, 9, 0.07)
    return loop(sine(pitch, 2.3) + 0.5 * sine(pitch * 1.505, 2.3) + 0.4 * buzz(110, 2.3, 1.5) + 0.5 * whoosh(pitch * 5, 2.3, 9))


@effect(0.6, voices=3)
def impact_alien_abduction_ray():
    fizzle = decay(buzz(wobble((1300, 420, 160, 90), 0.45, 35, 0.2), 0.45, 1.2, 2))
    return room(mix(thump(700, 150, 0.09), 0.6 * fizzle, decay(whoosh((2600, 500), 0.5, 1), 0.02)))


@effect(0.55)
def laugh_1():
    return laugh((190, 215, 200, 180, 160), 0.19, "oaa", 0.9, 0.45)


# The game plays the next two whenever an alien makes off with a cow, so each has two takes: the same throat,
# another tune.
@effect(0.5, takes=2)
def laugh_2(take):
    pitches = ((620, 720, 690, 650, 610, 570, 680), (700, 660, 740, 700, 640, 600))[take]
    return laugh(pitches, (0.105, 0.115)[take], "eii", 0.68)


@effect(0.5, takes=2)
def laugh_3(take):
    pitches = ((370, 340, 440, 410, 380, 330), (330, 400, 380, 420, 360, 300, 350))[take]
    return laugh(pitches, (0.135, 0.125)[take], "iea", 0.75, 0.3)
