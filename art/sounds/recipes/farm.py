"""Cows, birds and weather."""

from catalogue import effect
from kit import *


def moo(pitch, seconds, vowels, rasp):
    call = voice(pitch, seconds, vowels, 1.15, rasp)
    return room(fade(shape(drive(call, 1.6), 0.35, 0.6, 1, 1, 0.9, 0.7, 0.3), 0.06, 0.15), 0.4, 0.12)


def cowbell():
    return mix(strike(545, 0.4, METAL), 0.7 * strike(815, 0.3, WOOD))


def breeze(seconds):
    gusts = drift(seconds, 0.7)
    return (whoosh(520 + 240 * gusts, seconds, 3) + 0.2 * whoosh(1250 + 450 * gusts, seconds, 14)) * (1.5 + gusts)


@effect(0.7, takes=2, voices=3)
def cow_normal(take):
    return moo(np.array((88, 108, 124, 126, 120, 108, 84)) * (1 + 0.12 * take), 1.35, "mmuoouum", 0.25)


@effect(0.7, takes=2, voices=2)
def cow_scared(take):
    pitch = wobble(np.array((125, 150, 205, 250, 275, 215)) * (1 + 0.1 * take), 0.95, 9, (0, 0.05))
    return mix(moo(pitch, 0.95, "muooou", 0.3), 0.2 * cowbell())


@effect(0.7, takes=2, voices=2)
def cow_aggression(take):
    """Two indignant bellows, with the bell shaken about."""
    first = moo(np.array((110, 185, 205, 190, 140)) * (1 + 0.08 * take), 0.8, "moaao", 0.6)
    second = moo(wobble((130, 210, 245, 235, 200, 120), 1.6, 7, 0.04), 1.6, "muoaaoum", 0.65)
    return mix(first, (0.85, second), 0.18 * scatter(2, 8, lambda at: cowbell()))


@effect(0.2, loop=True, voices=1)
def farm_sounds_1():
    """Songbirds."""

    def song(at):
        pitch, gap = uniform(2300, 4000), uniform(0.08, 0.16)
        contour = np.array([uniform(0.75, 1.3) for _ in range(3)])
        calls = [shape(sine(pitch * contour * 0.98**i, gap * 0.7), 0, 1, 0) for i in range(int(uniform(2, 8)))]
        return series(gap, calls) * uniform(0.25, 1)

    return wrap(room(scatter(17, 18, song), 0.9, 0.35), 17)


@effect(0.22, loop=True, voices=1)
def farm_sounds_2():
    """Hens in the yard and the herd further off."""

    def cluck(pitch, seconds):
        return shape(voice((pitch * 0.8, pitch * 1.15, pitch), seconds, "oao", 0.65, 0.6), 1, 0.8, 0)

    def hen():
        pitch = uniform(300, 380)
        return 0.5 * mix(series(0.19, [cluck(pitch, 0.07) for _ in range(4)]), (0.8, cluck(pitch * 1.6, 0.3)))

    hens = [(at, hen()) for at in (1, 8.5, 10.2, 18)]
    bells = [(at, 0.2 * cowbell()) for at in (3.2, 3.55, 12.6, 20.5, 20.8)]
    return wrap(room(mix(*hens, *bells, (4.8, 0.6 * cow_normal(0)), (14.5, 0.4 * cow_normal(1))), 1, 0.4), 23)


@effect(0.16, loop=True, voices=1)
def wind():
    return loop(breeze(12), 1)


@effect(0.5, loop=True, voices=1)
def intro_step_2_ambient():
    """Crickets, and a saucer's warble above them."""
    chirp = shape(tremolo(sine(4300, 0.14), 36, 1), 0.5, 1, 0.5)
    saucer = sine(wobble((440, 520, 466, 392, 440), 6.3, 6, 0.025), 6.3) + buzz(73.33, 6.3, 1.6)
    return loop(0.3 * saucer + 0.15 * breeze(6.3)) + 0.2 * wrap(series(0.4, [chirp] * 15), 6)
