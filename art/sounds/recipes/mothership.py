"""The mothership and the boss that it carries."""

from catalogue import effect
from kit import *


def klaxon(pitch, seconds):
    horn = buzz(pitch, seconds) + buzz(np.asarray(pitch) * 1.012, seconds, 1.2, 2)
    return fade(band(drive(horn, 1.5), 250, 2800), 0.02, 0.06)


def door(motor, seconds, clank):
    servo = fade(band(tremolo(buzz(motor, seconds), 28, 0.4), 150, 3000), 0.05, 0.05)
    stop = mix(strike(clank, 0.6, METAL), thump(190, 70, 0.25))
    return room(mix(0.4 * servo, 0.6 * burst(0.45, 2500, 9000), (seconds - 0.04, 0.7 * stop)), 0.6)


@effect(0.35, loop=True, voices=1)
def motor_sound():
    engines = buzz(55, 4.5, 1.1) + 0.7 * buzz(55.5, 4.5, 1.1) + 0.5 * buzz(82.5, 4.5, 1.4)
    turbine = 0.12 * sine(wobble(440, 4.5, 4, 0.04), 4.5)
    return loop(tremolo(band(engines, 45, 900) + turbine + 0.5 * noise(4.5, 60, 500), 4, 0.45), 0.5)


@effect(0.5, voices=1)
def mothership_alarm():
    return room(series(0.85, [klaxon((170, 290, 370, 400, 400), 0.68) for _ in range(3)]), 1.1, 0.35)


@effect(0.33, loop=True, voices=1)
def mothership_alarm_loop():
    return wrap(room(series(0.4, [klaxon(pitch, 0.36) for pitch in (587, 440) * 2]), 0.7, 0.3), 1.6)


@effect(0.13, loop=True, voices=1)
def mothership_beeps():
    def chatter():
        pitches = [note(79 + 2 * int(uniform(0, 8))) for _ in range(int(uniform(3, 8)))]
        return series(0.085, [fade(buzz(pitch, 0.06, 2, 2)) for pitch in pitches])

    return wrap(room(series(1.25, [chatter() for _ in range(5)]), 0.7, 0.35), 6.25)


@effect(0.55)
def mothership_door_1():
    return door((90, 150, 165), 0.7, 150)


@effect(0.55)
def mothership_door_2():
    return door((210, 300, 320, 280), 0.5, 240)


@effect(0.55, takes=3, voices=3)
def impact_mothership(take):
    return room(mix(strike(255 + 38 * take, 0.8, METAL), 0.6 * burst(0.04, 1500, 8000), 0.5 * thump(220, 90, 0.12)))


@effect(0.7, takes=2, voices=3)
def impact_mothership_bulb(take):
    spark = decay(tremolo(buzz((300, 900 + 150 * take), 0.25), 60, 0.8))
    second = note(93 - 2 * take)
    return room(mix(strike(note(86), 0.8, GLASS), 0.5 * spark, (0.08, 0.7 * strike(second, 0.7, GLASS))))


@effect(0.85, takes=2)
def impact_boss(take):
    """A pebble in a large wet eye."""
    squelch = decay(whoosh(wobble((2400, 600, 1300), 0.35, 30, 0.3), 0.35, 7))
    return drive(mix(thump(240 + 30 * take, 55, 0.4), squelch, 0.5 * burst(0.05, 700, 5000)), 2.5)


@effect(0.75, takes=2)
def impact_boss_2(take):
    pitch = wobble(np.array((105, 150, 135, 100, 62)) * (1 + 0.15 * take), 0.9, 11, 0.05)
    return room(shape(drive(voice(pitch, 0.9, "oaaou", 1.3, 0.85, 0.3), 3), 0.6, 1, 1, 0.6, 0), 0.8, 0.25)


@effect(0.35)
def boss_breath():
    inhale = shape(voice(60, 0.4, "uo", 1.0, 0.8, 6), 0, 0.6, 0.1)
    exhale = shape(voice((62, 46), 0.6, "aou", 1.4, 0.9, 1.5), 0.2, 1, 0.5, 0)
    return room(mix(inhale, (0.4, exhale)), 0.5)


@effect(0.6, voices=1)
def boss_chargeup():
    pitch = np.geomspace(90, 1100, 20)
    charge = buzz(pitch, 1.8, 1.3) + 0.6 * sine(pitch * 1.5, 1.8) + whoosh(pitch * 5, 1.8, 5)
    return room(shape(tremolo(charge, (5, 30), 0.7), 0.3, 0.5, 0.8, 1, 1, 0.2), 0.7, 0.3)


@effect(0.45, loop=True, played_at=0.5, voices=1)
def boss_ray():
    hum = resonate(buzz(98, 3.3) + buzz(139, 3.3), wobble(900, 3.3, 3, 0.55), 3)
    return loop(unit(hum) + 0.4 * noise(3.3, 2000, 6000) * drift(3.3, 70) ** 4 + 0.3 * sine(98, 3.3))


@effect(0.65)
def boss_warp():
    pitch = wobble((160, 240, 520, 1700), 0.6, (12, 34), 0.22)
    pull = shape(buzz(pitch, 0.6, 1.7) + whoosh(pitch * 3, 0.6, 4), 0.3, 0.8, 1, 0.6)
    echoes = series(0.13, [thump(1900, 200, 0.22) * 0.55**i for i in range(4)])
    return room(mix(pull, (0.58, echoes)), 0.9, 0.3)
