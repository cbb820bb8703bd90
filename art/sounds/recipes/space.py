"""The trip to space, and its black holes."""

from catalogue import effect
from kit import *


def rumble(seconds):
    return drive(noise(seconds, 35, 260) * (1.4 + drift(seconds, 13)), 2)


def rocket(seconds, sweep):
    crackle = noise(seconds, 1500, 6000) * drift(seconds, 160) ** 4
    return whoosh(sweep, seconds, 1) + 0.6 * rumble(seconds) + 0.4 * crackle


def vortex(pitch, seconds):
    swirl = wobble(pitch, seconds, 8, 0.12)
    return buzz(swirl, seconds, 2) + 0.6 * sine(swirl * 1.41, seconds) + whoosh(swirl * 4, seconds, 6)


@effect(0.65, loop=True, voices=1)
def earthquake():
    rattle = scatter(4, 45, lambda at: strike(uniform(250, 1100), 0.08, WOOD) * uniform(0.05, 0.25))
    return loop(rumble(4.4), 0.4) + wrap(rattle, 4)


@effect(0.8, voices=1)
def takeoff_slingshot():
    climb = rocket(2.6, (250, 700, 1600, 2600)) + 0.15 * buzz((110, 260, 620, 1100), 2.6, 1.5)
    return room(mix(drive(thump(180, 45, 0.8), 3), shape(climb, 0.6, 1, 0.9, 0.5, 0)), 0.9)


@effect(0.45, loop=True, voices=1)
def slingshot_flying_sound():
    return loop(tremolo(rocket(4.4, 1000 + 350 * drift(4.4, 2)), 15, 0.25), 0.4)


@effect(0.85, voices=1)
def earth_landing():
    thud = drive(mix(thump(170, 45, 0.7), burst(0.5, 90, 1200)), 3)
    spring = decay(buzz(wobble((130, 165), 0.8, 13, (0.2, 0.03)), 0.8, 1.6))
    clods = scatter(0.6, 12, lambda at: burst(0.06, 300, 2200) * (1 - 0.8 * at))
    return room(mix(thud, (0.1, 0.4 * spring), (0.12, 0.3 * clods)), 0.6)


@effect(0.6, voices=1)
def arrival_space():
    brake = shape(whoosh((4200, 1200, 400, 200), 1.1), 0.2, 1, 0.4, 0)
    chord = series(0.1, [strike(note(n), 1.8, CHIME) for n in (74, 81, 85, 88, 92)])
    return room(mix(brake, (0.35, 0.35 * chord), (0.6, 0.08 * sparkle(1, 12))), 1.6, 0.5)


@effect(0.4, takes=2, voices=3)
def black_hole_swallow(take):
    gulp = decay(sine((140, 480 + 80 * take), 0.14), 0.005)
    return room(mix(0.5 * shape(vortex((700, 300, 110), 0.3), 0, 1, 0.6), (0.27, gulp)))


@effect(0.45)
def black_holes_appear():
    return room(shape(vortex((70, 130, 290, 330), 1), 0, 0.7, 1, 0.6, 0), 1, 0.4)


@effect(0.45)
def black_holes_disappear():
    return room(mix(shape(vortex((360, 240, 110, 60), 0.7), 0.2, 1, 0.7, 0.2), (0.66, thump(900, 220, 0.1))), 0.9, 0.4)
