"""The slingshot, its projectiles and what they break."""

from catalogue import effect
from kit import *


def boing(pitch, seconds):
    return decay(buzz(wobble((pitch * 0.8, pitch * 1.2, pitch * 1.3), seconds, 17, (0.25, 0.03)), seconds, 1.8))


def debris(seconds, count):
    return scatter(seconds, count, lambda at: strike(uniform(350, 1500), 0.08, WOOD) * (1 - 0.85 * at))


def blast(seconds):
    roar = decay(whoosh((1400, 350, 180, 110, 80), seconds, 0.7))
    return drive(mix(thump(170, 42, seconds * 0.7), 1.4 * roar, 0.6 * burst(0.12, 800, 8000)), 3)


@effect(0.35, played_at=2.4, takes=2, voices=1)
def slingshot_drag(take):
    """Rope sticking and slipping on wood."""
    rate = curve((55 + 12 * take, 95, 120), 0.6) * (1 + 0.25 * drift(0.6, 30))
    slips = np.diff(np.floor(phase(rate, 0.6) / (2 * np.pi)), prepend=0)
    body = sum(resonate(slips, (f, f * 1.25), 14) for f in (520, 1130, 2050))
    return shape(body, 0.7, 1, 1, 0.8, 0)


@effect(0.9, played_at=2, takes=3, voices=3)
def slingshot_release(take):
    twang = decay(buzz(wobble(np.array((260, 170, 150, 145)) * (1 + 0.06 * take), 0.28, 32, 0.08), 0.28, 1.3))
    return mix(twang, 0.8 * burst(0.035, 1200, 7000), 0.6 * thump(420, 140, 0.08))


@effect(0.7, played_at=0.7, takes=2, voices=3)
def basic_shot(take):
    return shape(whoosh((900, 2800 + 400 * take, 1500, 700), 0.36, 3.5), 0, 1, 0.5, 0.15, 0)


@effect(0.5, takes=3, voices=4)
def machine_gun_shot(take):
    return drive(mix(thump(480 + 40 * take, 110, 0.13), burst(0.1, 700, 6000), (0.04, 0.2 * strike(2100, 0.06, METAL))), 2)


@effect(0.5)
def slingshot_cowabomba():
    """A mortar's cough, a fizzing fuse and the shell's whistle."""
    whistle = shape(sine((2100, 1750, 1300, 900), 0.9), 0, 0.3, 0.25, 0.15, 0)
    fuse = shape(noise(0.8, 4000, 10000) * np.abs(drift(0.8, 90)), 0.5, 0.3, 0)
    return mix(thump(300, 90, 0.3), 0.6 * decay(whoosh((500, 250), 0.25, 6)), whistle, fuse)


@effect(0.9, takes=2, voices=3)
def explode(take):
    return room(mix(blast(1.3 + 0.2 * take), (0.2, 0.15 * debris(0.8, 14))), 0.9)


@effect(0.5, takes=3, voices=3)
def impact_hay(take):
    straw = decay(noise(0.3, 1800, 8000) * np.abs(drift(0.3, 200)))
    return mix(thump(230 + 25 * take, 95, 0.16), 0.8 * straw, 0.35 * boing(170 + 20 * take, 0.3))


@effect(0.75, takes=2, voices=3)
def impact_break_bonus(take):
    crack = drive(mix(burst(0.12, 600, 7000), strike(210 + 30 * take, 0.2, WOOD)), 2.5)
    gift = series(0.06, [strike(note(n), 0.5, CHIME) for n in (79, 83, 86, 91)])
    return room(mix(crack, 0.45 * debris(0.3, 12), (0.12, 0.4 * gift)))


@effect(0.6, takes=2)
def bonus_score(take):
    """A cash register."""
    drawer = series(0.03, [burst(0.04, 1200, 6000) for _ in range(3)])
    bells = mix(strike(note(91 - take), 0.5, GLASS), (0.08, strike(note(98 - 2 * take), 0.9, GLASS)))
    return room(mix(0.6 * drawer, (0.09, bells), (0.15, 0.2 * sparkle(0.4, 8))))
