"""Paperwork, medals, bugles and Officer Brannock."""

from catalogue import effect
from kit import *


def paper(seconds, sweep):
    crinkle = np.abs(drift(seconds, 140)) ** 2 * noise(seconds, 2500, 9000)
    return shape(whoosh(sweep, seconds, 1.3) + 0.7 * crinkle, 0, 0.8, 1, 0.4, 0)


def stamp():
    return mix(thump(210, 75, 0.22), 0.7 * strike(340, 0.1, WOOD), 0.6 * burst(0.05, 500, 4000))


def latch(pitch):
    return mix(burst(0.04, 1500, 8000), 0.6 * strike(pitch, 0.09, METAL), 0.5 * thump(320, 160, 0.05))


def coin(pitch):
    return mix(strike(pitch, 0.35, GLASS), 0.4 * strike(pitch * 1.31, 0.15, METAL))


def bugle(*notes):
    """Plays (MIDI note, seconds) pairs one after the other."""
    return np.concatenate([brass(note(number), seconds) for number, seconds in notes])


@effect(0.55, bus="UI", takes=2)
def open_popup(take):
    sweep = ((700, 3500), (900, 3000, 3800))[take]
    return room(mix(0.7 * paper(0.28, sweep), ((0.24, 0.22)[take], stamp())), 0.25, 0.12)


@effect(0.4, bus="UI")
def close_popup():
    return mix(paper(0.26, (3800, 600)), (0.2, 0.4 * thump(260, 130, 0.08)))


@effect(0.55, bus="UI", takes=3, voices=3)
def tap_button_default(take):
    """A typewriter key."""
    return mix(strike(620 + 45 * take, 0.08, WOOD), 0.5 * latch(1900), (0.045, 0.25 * latch(2500)))


@effect(0.7, bus="UI", voices=1)
def brannock_bubble():
    """He clears his throat and mutters into his moustache."""
    syllables = ((0.1, 120, "mam"), (0.26, 150, "emm"), (0.11, 135, "mua"), (0.1, 165, "mo"), (0.24, 125, "uam"))
    mutter = [fade(voice((p, p * 1.15, p * 0.85), t, v, 1.05, 0.5, 0.15), 0.02, 0.06) for t, p, v in syllables]
    return room(mix(0.6 * decay(sine((250, 900), 0.1)), (0.08, drive(np.concatenate(mutter), 1.8))), 0.3, 0.1)


@effect(0.45, bus="UI", takes=2)
def brannock_button_appear(take):
    return mix(decay(sine((300, 1100 + 100 * take), 0.09)), (0.05, 0.5 * strike(note(91 - 2 * take), 0.45, CHIME)))


@effect(0.75, bus="UI", voices=1, takes=2)
def sir_yes_sir(take):
    """A squad that is almost in step."""
    squad = ((("m1", 55, 0), ("m3", 68, 0.012), ("m2", 42, 0.025), ("m7", 78, 0.018)),
             (("m2", 50, 0.008), ("m4", 62, 0), ("m1", 46, 0.02), ("m3", 74, 0.028)))[take]
    words = ((("Sir!", 0), ("Yes", 0.4), ("sir!", 0.66)), (("Sir!", 0), ("Yes", 0.38), ("sir!", 0.63)))[take]
    shouts = [(at + lag, speech(word, "en-us+" + who, pitch, 200)) for who, pitch, lag in squad for word, at in words]
    return room(mix(drive(band(mix(*shouts), 150, 6000), 2.5), (1.0, 0.5 * stamp())), 0.5, 0.2)


@effect(0.6, bus="UI", takes=2)
def reload(take):
    slide = shape(whoosh((1200, 3000 + 400 * take), 0.1, 4), 0.2, 0.4, 0.1)
    bolt = 950 + 120 * take
    return room(mix(0.7 * latch(1300), (0.03, slide), (0.15, latch(bolt)), (0.17, 0.5 * latch(1700))), 0.2, 0.1)


@effect(0.7, bus="UI", voices=1)
def go_to_world():
    roll = series(0.04, [snare(0.1) * (0.15 + 0.05 * i) for i in range(6)])
    call = bugle((62, 0.11), (62, 0.11), (67, 0.11), (71, 0.11), (74, 0.5))
    return room(mix(roll, (0.22, call), (0.66, 0.7 * snare()), (0.66, 0.3 * burst(0.9, 4000, 12000))), 0.8)


@effect(0.7, bus="UI", voices=1)
def game_over():
    """The bugler gives up halfway through his call."""
    droop = brass(wobble((note(55), note(55), note(54), note(48)), 1.2, 6, (0, 0.04)), 1.2)
    call = np.concatenate([bugle((67, 0.3), (63, 0.18), (62, 0.3), (60, 0.18), (56, 0.36)), droop])
    return room(mix((0.25, call), (2.75, stamp())), 0.9)


@effect(0.65, bus="UI", voices=1)
def continue_up():
    scale = series(0.085, [coin(note(n)) for n in (79, 81, 83, 86, 88, 91, 93, 95)])
    chord = mix(*(strike(note(n), 1.1, CHIME) for n in (79, 86, 91, 95)))
    return room(mix(scale, (0.72, 0.5 * chord)), 0.7)


@effect(0.35, bus="UI", takes=2, voices=4)
def continue_inc_dec(take):
    return coin(note(93 + 2 * take))


@effect(0.7, voices=1)
def perfect():
    run = series(0.07, [strike(note(n), 0.6, CHIME) for n in (74, 78, 81, 86)])
    chord = mix(*(brass(note(n), 0.6) for n in (62, 69, 74, 78)))
    return room(mix(run, (0.28, 0.4 * chord), (0.3, 0.2 * sparkle(0.7, 14))), 0.9, 0.25)


@effect(0.5, voices=1)
def clap():
    def hands(at):
        pitch = uniform(700, 1700)
        return burst(0.06, pitch, pitch * 2.2) * uniform(0.3, 1) * (1.02 - at**2)

    whistle = shape(sine((1700, 2700, 2800, 2100, 2900, 2500), 0.6), 0, 1, 1, 0.4, 1, 0)
    return room(mix(unit(scatter(1.9, 150, hands)), (0.3, 0.12 * whistle)), 0.6, 0.4)


@effect(0.75, voices=1)
def success_mothership():
    lead = bugle((67, 0.12), (71, 0.12), (74, 0.12), (79, 0.24), (74, 0.12), (79, 0.75))
    second = bugle((59, 0.12), (62, 0.12), (67, 0.12), (71, 0.24), (67, 0.12), (71, 0.75))
    finale = mix(thump(160, 60, 0.5), 0.5 * burst(1.2, 3500, 12000), 0.6 * brass(note(55), 0.75))
    return room(mix(lead, 0.6 * second, 0.6 * snare(), (0.36, 0.6 * snare()), (0.72, finale)), 1.0, 0.25)


@effect(0.65, bus="UI", voices=1)
def comm_room_open():
    """A sliding door, then the wireless tapping out C-O-W."""
    door = mix(latch(500), shape(whoosh((3500, 900), 0.6, 1.5), 1, 0.7, 0.3), (0.58, stamp()))
    units = {".": 1, "-": 3, " ": 2}
    keyed = []
    for sign in "-.-. --- .-- " * 2:
        keyed += [fade(sine(880, 0.05 * units[sign]), 0.004, 0.004) * (sign != " "), np.zeros(samples(0.05))]
    static = fade(0.08 * noise(4, 900, 3200) * (1 + drift(4, 9)) + 0.05 * buzz(100, 4, 2), 0.3, 1)
    return room(mix(door, (0.5, static), (0.8, 0.16 * np.concatenate(keyed))), 0.5)


def notification():
    return room(mix(bugle((67, 0.1), (72, 0.1), (76, 0.3)), (0.2, 0.5 * strike(note(88), 0.8, CHIME))))
