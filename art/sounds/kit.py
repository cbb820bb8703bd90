"""Building blocks of the sound recipes.

A signal is a mono numpy array at RATE. Times are seconds and frequencies hertz. A "curve" is a
number, a sequence of values spread evenly over the signal, or an array with one value per sample.
"""

import subprocess
import tempfile
import zlib

import numpy as np
from scipy import signal
from scipy.io import wavfile

RATE = 44100

_random = np.random.RandomState(0)


def seed(name):
    """Gives each clip its own stream, so that editing one recipe leaves the others as they are."""
    _random.seed(zlib.crc32(name.encode()))


def uniform(low, high):
    return _random.uniform(low, high)


def samples(seconds):
    return int(round(seconds * RATE))


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def curve(values, seconds):
    values = np.atleast_1d(np.asarray(values, float))
    return np.interp(np.linspace(0, 1, samples(seconds)), np.linspace(0, 1, len(values)), values)


def decibels(gain):
    return 20 * np.log10(gain + 1e-12)


def gain(level):
    return 10 ** (level / 20)


def unit(x):
    return x / np.abs(x).max()


# Sources


def phase(pitch, seconds):
    return 2 * np.pi * np.cumsum(curve(pitch, seconds)) / RATE


def sine(pitch, seconds):
    return np.sin(phase(pitch, seconds))


def buzz(pitch, seconds, slope=1.0, step=1):
    """Harmonics free of aliasing: a sawtooth by default, a square with step 2."""
    angle = phase(pitch, seconds)
    count = min(int(12000 / np.max(pitch)), 90)
    return unit(sum(np.sin(k * angle) / k**slope for k in range(1, count + 1, step)))


def noise(seconds, low=20, high=16000):
    return unit(band(_random.standard_normal(samples(seconds)), low, high))


def wobble(pitch, seconds, rate, depth):
    """The curve with a vibrato; depth is a fraction of its value."""
    return curve(pitch, seconds) * (1 + curve(depth, seconds) * sine(rate, seconds))


def drift(seconds, rate):
    """A random curve within -1..1 that turns about `rate` times a second."""
    return curve(_random.uniform(-1, 1, int(seconds * rate) + 2), seconds)


def speech(text, voice, pitch, speed):
    with tempfile.NamedTemporaryFile(suffix=".wav") as wave:
        subprocess.run(["espeak-ng", "-w", wave.name, "-v", voice, "-p", str(pitch), "-s", str(speed), text], check=True)
        rate, data = wavfile.read(wave.name)
    return unit(signal.resample_poly(np.trim_zeros(data).astype(float), RATE, rate))


# Shaping


def band(x, low, high):
    return signal.sosfilt(signal.butter(2, (low, high), "band", fs=RATE, output="sos"), x)


def highpass(x, cutoff=20):
    """Takes out the offset and the rumble under hearing that saturation and some instruments leave."""
    return signal.sosfilt(signal.butter(2, cutoff, "high", fs=RATE, output="sos"), x, axis=0)


def k_weighted(x, rate=RATE):
    """The weighting of the loudness standard: a shelf that lifts the treble 4 dB, and a cut under 38 Hz."""
    k = np.tan(np.pi * 1681.974450955533 / rate)
    q, high, low = 0.7071752369554196, gain(3.999843853973347), gain(3.999843853973347) ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = ((high + low * k / q + k * k) / a0, 2 * (k * k - high) / a0, (high - low * k / q + k * k) / a0)
    x = signal.lfilter(shelf, (1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0), x, axis=0)
    k, q = np.tan(np.pi * 38.13547087602444 / rate), 0.5003270373238773
    a0 = 1 + k / q + k * k
    return signal.lfilter((1, -2, 1), (1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0), x, axis=0)


def resonate(x, centre, q):
    """A band-pass filter whose centre follows a curve."""
    block = 64
    centres = curve(centre, len(x) / RATE)
    out, state = np.empty_like(x), np.zeros(2)
    for i in range(0, len(x), block):
        omega = 2 * np.pi * centres[i] / RATE
        alpha = np.sin(omega) / (2 * q)
        poles = (1 + alpha, -2 * np.cos(omega), 1 - alpha)
        out[i : i + block], state = signal.lfilter((alpha, 0, -alpha), poles, x[i : i + block], zi=state)
    return out


def fade(x, rise=0.002, fall=0.02):
    t = np.arange(len(x)) / RATE
    return x * np.minimum(t / rise, 1) * np.minimum(t[::-1] / fall, 1)


def shape(x, *levels):
    return fade(x * curve(levels, len(x) / RATE))


def decay(x, rise=0.001):
    """Dies away by 50 dB over the signal's length."""
    return fade(x * gain(np.linspace(0, -50, len(x))), rise, 0.005)


def tremolo(x, rate, depth):
    return x * (1 - depth * (0.5 + 0.5 * sine(rate, len(x) / RATE)))


def drive(x, amount):
    return np.tanh(unit(x) * amount) / np.tanh(amount)


def speed(x, factor, looping=False):
    """Plays the signal faster or slower, like a tape."""
    return signal.resample_poly(x, 100, int(round(100 * factor)), padtype="wrap" if looping else "constant")


def mix(*layers):
    """Sums layers, each a signal or a (start time, signal) pair."""
    placed = [(samples(x[0]), x[1]) if isinstance(x, tuple) else (0, x) for x in layers]
    out = np.zeros(max(start + len(x) for start, x in placed))
    for start, x in placed:
        out[start : start + len(x)] += x
    return out


def series(gap, sounds):
    return mix(*((i * gap, x) for i, x in enumerate(sounds)))


def scatter(seconds, count, make):
    """`count` sounds at random times; `make` is told how far along each one falls, from 0 to 1."""
    places = [uniform(0, 1) for _ in range(count)]
    return mix(*((place * seconds, make(place)) for place in places))


def room(x, seconds=0.5, wet=0.2):
    response = decay(noise(seconds, 150, 5000), 0.015)
    return mix(x, wet * signal.fftconvolve(x, response / np.linalg.norm(response)))


def wrap(x, seconds):
    """Folds whatever rings on past `seconds` back onto the start, which makes a loop."""
    out = np.zeros((samples(seconds),) + x.shape[1:])
    for start in range(0, len(x), len(out)):
        piece = x[start : start + len(out)]
        out[: len(piece)] += piece
    return out


def loop(x, overlap=0.3):
    """Makes a loop of a steady sound by cross-fading its end into its start."""
    t = np.arange(len(x)) / RATE
    window = np.sin(np.pi / 2 * np.minimum(np.minimum(t, t[::-1]) / overlap, 1))
    return wrap(x * window, len(x) / RATE - overlap)


# Instruments


def note(number):
    """The frequency of a MIDI note."""
    return 440 * 2 ** ((number - 69) / 12)


def thump(start, end, seconds):
    return decay(sine(end + (start - end) * np.exp(-8 * clock(seconds) / seconds), seconds))


def burst(seconds, low, high):
    return decay(noise(seconds, low, high))


def whoosh(centre, seconds, q=2.5):
    return unit(resonate(noise(seconds), centre, q))


WOOD = (1, 2.57, 4.2)
METAL = (1, 1.59, 2.14, 2.83, 3.61, 4.97, 6.4)
GLASS = (1, 2.76, 5.4)
CHIME = (1, 2, 3.01, 4.2)


def strike(pitch, seconds, material):
    """A struck object: the higher a partial, the weaker and shorter it is."""
    partials = [ratio for ratio in material if pitch * ratio < 15000]
    return unit(mix(*(decay(sine(pitch * r, seconds / r**0.6)) / r**0.8 for r in partials)))


def sparkle(seconds, count):
    return scatter(seconds, count, lambda at: strike(uniform(2500, 6000), 0.25, GLASS) * (1 - 0.8 * at))


def brass(pitch, seconds):
    tone = buzz(wobble(pitch, seconds, 5.5, (0, 0.012)), seconds)
    blare = resonate(tone, (700, 2000, 1700, 1400, 900), 1.2)
    return fade(unit(blare + 0.3 * band(tone, 60, 900)), 0.02, min(0.15, seconds / 3))


def snare(seconds=0.2):
    return mix(burst(seconds, 1200, 9000), 0.6 * thump(330, 185, seconds * 0.6))


# The first three formants of each vowel; "m" is a closed mouth.
VOWELS = {
    "m": (250, 700, 2200),
    "u": (330, 780, 2300),
    "o": (520, 900, 2450),
    "a": (780, 1220, 2600),
    "e": (520, 1850, 2550),
    "i": (300, 2250, 3000),
}


def voice(pitch, seconds, vowels, size=1.0, rasp=0.0, breath=0.04):
    """A throat gliding through vowels. Size 1 is a man; smaller creatures have higher formants."""
    pitch = curve(pitch, seconds) * (1 + 0.012 * drift(seconds, 45))
    source = tremolo(buzz(pitch, seconds), pitch / 2, rasp) + breath * noise(seconds, 300, 7000)
    formants = np.array([VOWELS[v] for v in vowels]).T / size
    mouth = curve([0.15 if v == "m" else 1 for v in vowels], seconds)
    first, second, third = (resonate(source, f, q) for f, q in zip(formants, (4, 7, 9)))
    return unit(first + mouth * (1.2 * second + 0.8 * third))
