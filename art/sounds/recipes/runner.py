"""The ministry run: a citizen's feet on marble, what the corridor throws at them, and the clerks behind."""

from catalogue import effect
from kit import *

from .interface import stamp

# A polished stone tile: stiff and dense, so its partials sit far apart and die fast.
MARBLE = (1, 2.31, 3.93, 5.72)


def hall(x, seconds=0.7, wet=0.16):
    """The corridor: long, high and hard, so even a small sound comes back."""
    return room(x, seconds, wet)


def heel(pitch, bright):
    """A hard sole meeting a tile: a click, the tile's knock and a little weight behind it."""
    click = burst(0.015, 2500, 4000 + 5000 * bright)
    return mix(0.45 * click, 0.5 * strike(pitch, 0.09, MARBLE), 0.8 * thump(190, 80, 0.07))


def scuff(seconds, low, high):
    """Rubber dragged over a polished floor."""
    grain = noise(seconds, low, high) * (0.6 + 0.4 * np.abs(drift(seconds, 90)))
    return shape(grain, 0, 1, 0.7, 0.3, 0)


def squeak(pitch, seconds):
    tone = sine(wobble(pitch, seconds, 38, 0.02), seconds)
    return shape(tremolo(tone, 70, 0.5), 0, 1, 0.8, 0)


def oof(pitch, seconds, vowels, size=0.95):
    """A short breath of effort: a throat, mostly air."""
    return shape(voice(pitch, seconds, vowels, size, 0.35, 0.5), 0.4, 1, 0.7, 0)


@effect(0.2, takes=6, voices=3)
def run_footstep(take):
    """Heel, then toe a moment later; each take its own tile, weight and shoe."""
    pitch = (1650, 1820, 1540, 1930, 1720, 1600)[take]
    gap = (0.032, 0.027, 0.036, 0.03, 0.025, 0.034)[take]
    bright = (0.6, 0.8, 0.4, 1.0, 0.7, 0.5)[take]
    toe = 0.45 * heel(pitch * 1.12, bright) * (0.8 + 0.1 * (take % 3))
    return hall(mix(heel(pitch, bright), (gap, toe), (0.01, 0.15 * scuff(0.05, 1500, 7000))), 0.5, 0.12)


@effect(0.5, takes=2, voices=2)
def run_jump(take):
    """A push off the tiles, a sneaker's chirp and the air rushing past."""
    rise = shape(whoosh((500, 1400 + 300 * take, 2600), 0.34, 2.5), 0, 1, 0.6, 0.2, 0)
    breath = oof((230 + 30 * take, 290 + 30 * take, 250), 0.16, "uo" if take else "ea")
    return hall(mix(heel(1500 + 200 * take, 0.5), (0.01, 0.3 * squeak((2300, 2900), 0.07)), (0.02, 0.6 * rise),
                    (0.03, 0.35 * breath)))


@effect(0.5, takes=2, voices=2)
def run_roll(take):
    """Tucked in and tumbling: clothes swishing round, and the shoulders and back knocking on the floor."""
    swish = tremolo(shape(whoosh((700, 1600, 1100, 600), 0.55, 1.6), 0.3, 1, 1, 0.6, 0), 7 + take, 0.7)
    knocks = [(at, thump(150 - 15 * i, 60, 0.1) * (1 - 0.2 * i)) for i, at in enumerate((0.04, 0.19 + 0.02 * take, 0.36))]
    return hall(mix(0.7 * swish, *knocks, (0.45, 0.5 * heel(1600, 0.5))))


@effect(0.5, takes=2, voices=2)
def run_slide(take):
    """Down on one hip, sliding on polished marble: cloth hiss and a squeal of rubber that slows."""
    seconds = 0.62
    hiss = shape(resonate(noise(seconds, 800, 9000), (4200, 2600 + 400 * take, 1800), 1.4), 0.5, 1, 0.8, 0.5, 0)
    squeal = squeak((1500 + 150 * take, 1350 + 150 * take, 1100), seconds * 0.7)
    return hall(mix(0.5 * thump(170, 70, 0.12), (0.02, hiss), (0.05, 0.35 * squeal)))


@effect(0.5, takes=5, voices=4)
def run_coin(take):
    """A token that rings twice, a fifth apart. The takes climb a major pentatonic scale, so a row of coins can step up it."""
    first = note((84, 86, 88, 91, 93)[take])
    ring = mix(strike(first, 0.22, GLASS), 0.4 * strike(first * 1.5, 0.1, METAL))
    top = mix(strike(first * 1.5, 0.4, CHIME), 0.3 * strike(first * 3, 0.2, GLASS))
    return room(mix(0.8 * ring, (0.06, top), (0.06, 0.12 * sparkle(0.25, 5))), 0.5, 0.15)


@effect(0.6, voices=1)
def run_speeder():
    """A gust down the corridor that picks the runner up, with a tone that climbs under it."""
    seconds = 1.1
    gust = shape(whoosh((300, 900, 2800, 4200, 2000), seconds, 2.2), 0.1, 0.6, 1, 0.7, 0)
    tone = shape(buzz(np.geomspace(180, 900, 10), seconds, 2.2), 0, 0.5, 1, 0.3, 0)
    flutter = shape(noise(seconds, 3000, 11000) * np.abs(drift(seconds, 40)) ** 2, 0, 1, 1, 0)
    return hall(mix(gust, 0.25 * tone, 0.3 * flutter), 0.9, 0.2)


@effect(0.65, takes=2, voices=1)
def run_slow_down(take):
    """A trip: two stumbling steps, a body against something soft, an 'oof' and loose papers."""
    steps = mix(heel(1500, 0.4), (0.09, 0.8 * scuff(0.12, 700, 5000)), (0.13 + 0.03 * take, 0.8 * heel(1700, 0.6)))
    thud = drive(mix(thump(160 + 20 * take, 48, 0.35), burst(0.15, 150, 1600)), 2.2)
    grunt = oof((210 + 25 * take, 170 + 20 * take, 130), 0.28, "ou" if take else "ao", 1.0)
    papers = scatter(0.5, 10, lambda at: shape(noise(0.05, 2500, 9000), 0, 1, 0.3, 0) * (1 - 0.7 * at))
    return hall(mix(steps, (0.2, thud), (0.21, 0.5 * grunt), (0.26, 0.3 * papers)), 0.8, 0.2)


@effect(0.7, takes=2, voices=1)
def run_hit(take):
    """Running into something that does not give: a body slamming a steel cabinet, which rings and rattles, a
    cartoon bonk over it, a grunt knocked out, and forms falling from the top."""
    slam = drive(mix(thump(140 + 15 * take, 42, 0.4), burst(0.12, 120, 2500)), 2.6)
    cabinet = mix(strike(196 + 22 * take, 0.9, METAL), 0.5 * strike(311 + 30 * take, 0.6, METAL))
    rattle = scatter(0.35, 7, lambda at: strike(uniform(900, 1800), 0.07, METAL) * (1 - 0.8 * at))
    bonk = decay(sine((880 + 60 * take, 330), 0.28))
    grunt = oof((240 + 20 * take, 150, 110), 0.3, "uo" if take else "ao", 1.0)
    papers = scatter(0.6, 12, lambda at: shape(noise(0.05, 2500, 9000), 0, 1, 0.3, 0) * (1 - 0.7 * at))
    return hall(mix(slam, (0.005, 0.55 * cabinet), (0.03, 0.35 * rattle), (0.01, 0.45 * bonk), (0.06, 0.55 * grunt),
                    (0.2, 0.3 * papers)), 0.9, 0.22)


@effect(0.6, voices=1)
def run_fall():
    """Down a gap: a whistle that sinks, air rushing up past, and a thump far below."""
    seconds = 1.3
    whistle = shape(sine(wobble(np.geomspace(1700, 260, 12), seconds, 7, 0.015), seconds), 0.4, 1, 1, 0.8, 0.3, 0)
    rush = shape(whoosh((2500, 1500, 900, 500), seconds, 1.8), 0.1, 0.6, 1, 0.8, 0)
    below = band(drive(mix(thump(120, 40, 0.5), burst(0.2, 100, 900)), 2), 40, 700)
    return hall(mix(0.6 * whistle, 0.5 * rush, (seconds + 0.05, 0.9 * below)), 1.2, 0.3)


# What the clerks mutter and shout as they come down the corridor.
GRUMBLES = ("form", "next", "stamp it", "in triplicate", "take a number", "wrong window", "queue", "signature here",
            "closed", "the other desk", "fill it in", "paperwork", "not today", "come back tomorrow", "regulations")
CLERKS = ("en-gb+m1", "en-gb+m3", "en-us+m2", "en-gb+m4", "en-us+m7", "en-gb+f2", "en-us+m5", "en-gb+m6")


@effect(0.24, loop=True, voices=1)
def run_crowd_loop():
    """The crowd a few steps behind: grumbling clerks, no word quite clear, shoes shuffling on the marble."""
    seconds = 16  # long enough that the same grumble does not come round too often

    def grumble(at):
        who = CLERKS[int(uniform(0, len(CLERKS)))]
        text = GRUMBLES[int(uniform(0, len(GRUMBLES)))]
        words = speech(text, who, int(uniform(15, 55)), int(uniform(150, 210)))
        return band(words, 180, 2400) * uniform(0.35, 1)

    def throat(at):
        pitch = uniform(95, 150)
        length = uniform(0.5, 1.2)
        return 0.5 * shape(voice((pitch, pitch * 1.1, pitch * 0.9), length, "mamuo", 1.05, 0.5, 0.2), 0, 1, 0.8, 0)

    def shoe(at):
        return heel(uniform(1300, 2000), uniform(0.2, 0.7)) * uniform(0.1, 0.3)

    voices = wrap(hall(mix(scatter(seconds, 38, grumble), scatter(seconds, 20, throat)), 0.9, 0.3), seconds)
    feet = wrap(scatter(seconds, 116, shoe), seconds)
    bed = loop(noise(seconds + 1, 200, 1200) * (1 + 0.3 * drift(seconds + 1, 3)), 1)
    return unit(voices) + 0.5 * unit(feet) + 0.08 * bed


@effect(0.5, takes=3, voices=1)
def run_crowd_shout(take):
    """A few clerks at once, indignant, not quite together."""
    text = ("Your form!", "Take a number!", "Wait in line!")[take]
    crowd = ((("en-gb+m1", 58, 0), ("en-us+m3", 70, 0.02), ("en-gb+m4", 45, 0.035), ("en-us+m7", 80, 0.015)),
             (("en-gb+m2", 52, 0.01), ("en-us+m6", 64, 0), ("en-gb+m5", 40, 0.03)),
             (("en-us+m1", 60, 0), ("en-gb+m3", 74, 0.025), ("en-us+m2", 48, 0.012), ("en-gb+m7", 66, 0.03)))[take]
    shout = mix(*((lag, speech(text, who, pitch, 175 + pitch // 2)) for who, pitch, lag in crowd))
    # Cut the chest and lift the consonants, or a crowd at this pitch is all vowel.
    shouted = drive(band(shout, 320, 6500), 2.4)
    return hall(shouted + 0.8 * band(shouted, 1500, 4500), 0.9, 0.25)


@effect(0.7, bus="UI", voices=1)
def run_game_over():
    """A rubber stamp says no, a tuba agrees, and a desk bell closes the window."""
    sigh = [brass(note(n), seconds) for n, seconds in ((53, 0.32), (52, 0.32), (51, 0.32))]
    droop = brass(wobble((note(50), note(50), note(49), note(45)), 1.1, 5, (0, 0.035)), 1.1)
    tuba = band(np.concatenate([*sigh, droop]), 60, 3000)
    bell = mix(strike(note(88), 1.1, CHIME), 0.5 * strike(note(95), 0.6, GLASS))
    return hall(mix(stamp(), (0.35, 0.8 * tuba), (2.5, 0.45 * bell)), 1.0, 0.22)
