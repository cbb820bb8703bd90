"""The drawing kit: palette, outlines, inked and cel-shaded shapes, and the register of pictures.

Coordinates are canvas units with y down. Outline functions return SVG path data; painting functions return SVG
markup, which is combined with `+`. The light always comes from the top left.
"""
import colorsys
import hashlib
import math
import random
import re
from dataclasses import dataclass

INK, PAPER, NOTE, OLIVE = '#2B2233', '#F7EFDA', '#FFD84D', '#5C6B35'
STAMP, MEDAL, SKY, HORIZON = '#D6402F', '#F2A900', '#58B7F0', '#DDF3F5'
GRASS, ALIEN, BEAM, SPACE = '#7CC242', '#9BE52E', '#7DF9FF', '#17123A'
WHITE, CREAM, KRAFT, WOOD = '#FFFFFF', '#FFFBF0', '#DDB679', '#B9773C'
STEEL, SLATE, KHAKI, GOLD = '#C3CEDD', '#59607A', '#7F9147', '#FFC629'
RED, ORANGE, PINK, PURPLE, BLUE = '#EE4B3A', '#FF8A2B', '#FFA3B5', '#9658DC', '#3D8BE0'
ROSE = '#FF6FAE'


# The register

@dataclass(frozen=True)
class Picture:
    name: str
    width: int
    height: int
    purpose: str
    body: str
    borders: tuple = None  # Nine-slice: left, bottom, right, top.


PICTURES = []


def picture(name, width, height, purpose, *parts, borders=None):
    PICTURES.append(Picture(name, width, height, purpose, ''.join(parts), borders))


_definitions = {}


def _define(tag, attributes, content):
    key = 'd' + hashlib.sha1((tag + attributes + content).encode()).hexdigest()[:12]
    _definitions[key] = f'<{tag} id="{key}" {attributes}>{content}</{tag}>'
    return f'url(#{key})'


def document(width, height, body):
    used = ''.join(_definitions[key] for key in sorted(set(re.findall(r'url\(#(\w+)\)', body))))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}" '
            f'stroke-linejoin="round" stroke-linecap="round"><defs>{used}</defs>{body}</svg>')


# Colours

def _rgb(colour):
    return [int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]


def _hex(rgb):
    return '#' + ''.join(f'{round(255 * min(1, max(0, channel))):02X}' for channel in rgb)


def mix(first, second, amount):
    return _hex(a + (b - a) * amount for a, b in zip(_rgb(first), _rgb(second)))


def dark(colour):
    """The colour in shadow: deeper, and turned towards violet, which keeps yellows from going muddy."""
    hue, saturation, value = colorsys.rgb_to_hsv(*_rgb(colour))
    if saturation < .1:
        return mix(colour, '#6A62A8', .28)
    turn = (.72 - hue + .5) % 1 - .5
    return _hex(colorsys.hsv_to_rgb((hue + math.copysign(.025, turn)) % 1, min(1, saturation + .1), value * .82))


def light(colour):
    return mix(colour, '#FFFDE8', .5)


def _stops(stops):
    """A stop is a colour, spread evenly, or (offset, colour, opacity)."""
    full = [(i / (len(stops) - 1), stop, 1) if isinstance(stop, str) else stop for i, stop in enumerate(stops)]
    return ''.join(f'<stop offset="{offset}" stop-color="{colour}" stop-opacity="{alpha}"/>' for offset, colour, alpha in full)


def linear(*stops, across=False):
    return _define('linearGradient', 'x2="1" y2="0"' if across else 'x2="0" y2="1"', _stops(stops))


def radial(*stops):
    return _define('radialGradient', '', _stops(stops))


# Outlines

def polar(x, y, radius, degrees):
    """The point at a clock angle: 0 is up, 90 is right."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def poly(points):
    return 'M' + 'L'.join(f'{x:.2f} {y:.2f}' for x, y in points) + 'Z'


def oval(x, y, rx, ry=None):
    ry = ry or rx
    return f'M{x - rx:.2f} {y:.2f}a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0Z'


def box(x, y, width, height, r=0):
    w, h, arc = width - 2 * r, height - 2 * r, f'a{r} {r} 0 0 1'
    return f'M{x + r} {y}h{w}{arc} {r} {r}v{h}{arc} {-r} {r}h{-w}{arc} {-r} {-r}v{-h}{arc} {r} {-r}Z'


def star(x, y, outer, inner=None, points=5, jitter=None):
    """A star; given a random generator as `jitter`, a ragged comic burst."""
    radii = [outer * (jitter.uniform(.78, 1) if jitter else 1) if i % 2 == 0 else inner or outer * .5 for i in range(2 * points)]
    return poly(polar(x, y, radius, i * 180 / points) for i, radius in enumerate(radii))


def twinkle(x, y, r):
    return f'M{x} {y - r}Q{x} {y} {x + r} {y}Q{x} {y} {x} {y + r}Q{x} {y} {x - r} {y}Q{x} {y} {x} {y - r}Z'


def puff(x, y, rx, ry, lobes=9, phase=0):
    """A billowing outline, for smoke, bushes and rosettes."""
    angles = [2 * math.pi * (i + .2 * math.sin(i * 2.4 + phase)) / lobes + phase for i in range(lobes)]
    points = [(x + rx * math.cos(a), y + ry * math.sin(a)) for a in angles]
    d = f'M{points[-1][0]:.2f} {points[-1][1]:.2f}'
    for i, (px, py) in enumerate(points):
        r = math.dist(points[i - 1], (px, py)) * .56
        d += f'A{r:.2f} {r:.2f} 0 0 1 {px:.2f} {py:.2f}'
    return d + 'Z'


def _sample(d):
    """Points along one open path of absolute M, L, Q and C commands."""
    points = []
    for command, numbers in re.findall(r'([MLQC])([^MLQC]+)', d):
        values = [float(v) for v in re.findall(r'-?[\d.]+', numbers)]
        controls = [complex(*pair) for pair in zip(values[::2], values[1::2])]
        if command == 'M':
            points += controls
            continue
        controls.insert(0, points[-1])
        n = len(controls) - 1
        points += [sum(math.comb(n, k) * t ** k * (1 - t) ** (n - k) * p for k, p in enumerate(controls))
                   for t in (i / 14 for i in range(1, 15))]
    return points


# Painting

def flat(d, fill, opacity=1):
    return f'<path d="{d}" fill="{fill}" fill-opacity="{opacity}"/>'


def line(d, width=2, colour=INK, opacity=1, dash=None):
    dashes = f' stroke-dasharray="{dash}"' if dash else ''
    return f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-opacity="{opacity}"{dashes}/>'


def brush(d, width=3, colour=INK, opacity=1):
    """Brush strokes that swell in the middle and taper at both ends, one for each M of the path."""
    outlines = ''
    for stroke in d.split('M')[1:]:
        points = _sample('M' + stroke)
        last = len(points) - 1
        left, right = [], []
        for i, point in enumerate(points):
            along = points[min(i + 1, last)] - points[max(i - 1, 0)]
            side = along * 1j / abs(along) * width / 2 * (.15 + .85 * math.sin(math.pi * i / last))
            left.append(point + side)
            right.insert(0, point - side)
        outlines += poly((p.real, p.imag) for p in left + right)
    return flat(outlines, colour, opacity)


def at(x, y, *parts, s=1, r=0, flip=False, opacity=1):
    """Places parts: mirrored, scaled by `s` (a number or a pair), turned `r` degrees clockwise, then moved."""
    sx, sy = s if isinstance(s, tuple) else (s, s)
    return f'<g transform="translate({x} {y}) rotate({r}) scale({-sx if flip else sx} {sy})" opacity="{opacity}">{"".join(parts)}</g>'


def both(*parts):
    """The parts and their mirror image about x = 0."""
    return at(0, 0, *parts, flip=True) + ''.join(parts)


def clip(d, *parts):
    outline = _define('clipPath', '', f'<path d="{d}"/>')
    return f'<g clip-path="{outline}">{"".join(parts)}</g>'


def _crescent(d, dx, dy, colour):
    return f'<path d="M-3000-3000H3000V3000H-3000Z{d}" fill-rule="evenodd" fill="{colour}" transform="translate({dx} {dy})"/>'


def shape(d, fill, *inside, ink=2.4, shade=4, shine=None, edge=INK):
    """A cel-shaded shape whose outline, `ink` thick, grows heavier on the shadow side. `inside` is clipped to it."""
    shine = shade * .45 if shine is None else shine
    tones = _crescent(d, shine * .6, shine, light(fill)) if shine else ''
    tones += _crescent(d, -shade * .7, -shade, dark(fill)) if shade else ''
    outline = line(d, 2 * ink * .8, edge) + at(ink * .25, ink * .45, line(d, 2 * ink * .8, edge)) if ink else ''
    return outline + flat(d, fill) + (clip(d, tones, *inside) if tones or inside else '')


def tube(d, width, colour, ink=2.4):
    """An inked, shaded stroke: a limb, a rope, a handle."""
    return (at(ink * .12, ink * .22, line(d, width + 2 * ink)) + line(d, width, dark(colour))
            + at(-width * .09, -width * .12, line(d, width * .68, colour)))


def gleam(d, width=3, opacity=.85):
    return brush(d, width, WHITE, opacity)


def glow(x, y, rx, colour, opacity=1, ry=None):
    return flat(oval(x, y, rx, ry), radial((0, colour, 1), (.3, colour, .6), (.65, colour, .16), (1, colour, 0)), opacity)


def _filtered(primitives, parts, margin=40):
    region = f'x="-{margin}%" y="-{margin}%" width="{100 + 2 * margin}%" height="{100 + 2 * margin}%" color-interpolation-filters="sRGB"'
    return f'<g filter="{_define("filter", region, primitives)}">{"".join(parts)}</g>'


def blur(radius, *parts):
    return _filtered(f'<feGaussianBlur stdDeviation="{radius}"/>', parts)


# The column's size in canvas units, which a full-screen painting covers.
SCREEN_WIDTH, SCREEN_HEIGHT = 500, 976


def carry(d, left, right, low, high, seed, step=110):
    """An open path of absolute M and Q commands, carried on from both its ends to x = `left` and x = `right` in rolling
    curves between the heights `low` and `high`: the way a landscape goes on past the edges of the picture it was drawn
    for. Each end is left along its tangent, so that no kink shows where the path used to stop."""
    numbers = [float(n) for n in re.findall(r'-?[\d.]+', d)]
    points = list(zip(numbers[::2], numbers[1::2]))
    rng = random.Random(seed)

    def onward(end, control, limit):
        (x, y), (cx, cy), pieces = end, control, []
        while (limit - x) * (x - cx) > 0:
            dx = math.copysign(step * rng.uniform(.8, 1.25), x - cx)
            t = dx / 2 / (x - cx)
            cy = y + (y - cy) * t if not pieces else min(high, max(low, y + (y - cy) * t))
            cx, x, y = x + (x - cx) * t, x + dx, rng.uniform(low, high)
            pieces.append(f'{cx:.1f} {cy:.1f} {x:.1f} {y:.1f}')
        return pieces

    start, rest = re.match(r'(M[^Q]+)(.*)', d).groups()
    before = onward(points[0], points[1], left)
    if before:
        # Drawn from the far end inwards: each piece's control stays, and its ends swap.
        ends = [piece.split()[2:] for piece in before]
        ends = [' '.join(map(str, points[0]))] + [' '.join(end) for end in ends]
        start = f'M{ends[-1]}' + ''.join(f'Q{" ".join(before[i].split()[:2])} {ends[i]}' for i in reversed(range(len(before))))
    after = onward(points[-1], points[-2], right)
    return start + rest + ''.join(f'Q{piece}' for piece in after)


# How wide a window's canvas may be: a panorama reaches that far.
PANORAMA_WIDTH = 2000
# The span of a scene painted for a panorama, in the painting's units.
WIDE = (-(PANORAMA_WIDTH - SCREEN_WIDTH) // 2, (PANORAMA_WIDTH + SCREEN_WIDTH) // 2)


def panorama(name, subject, *scene):
    """A full-screen painting's scene where it goes on beyond the painting's sides, for a window wider than the column:
    the part on the left and then the part on the right, side by side, without the characters, which the painting holds.
    A shade that deepens away from the column keeps the eye on it."""
    side = (PANORAMA_WIDTH - SCREEN_WIDTH) // 2
    shade = linear((0, INK, .5), (.6, INK, .14), (1, INK, 0), across=True)
    left = at(side, 0, *scene, flat(box(-side, 0, side, SCREEN_HEIGHT), shade))
    right = at(-SCREEN_WIDTH, 0, *scene, at(SCREEN_WIDTH + side, 0, flat(box(0, 0, side, SCREEN_HEIGHT), shade), flip=True))
    window = box(0, 0, side, SCREEN_HEIGHT)
    picture(name, 2 * side, SCREEN_HEIGHT, f'{subject}: its scene to the left and to the right of it, side by side, for a wide window.',
            clip(window, left), at(side, 0, clip(window, right)))


def shadow(d, radius=3, drop=4, opacity=.4):
    return at(drop * .3, drop, blur(radius, flat(d, INK, opacity)))


def contour(width, colour, *parts):
    """The parts with one line around their whole silhouette: a heavier ink, or a sticker's white edge."""
    return _filtered(f'<feGaussianBlur in="SourceAlpha" stdDeviation="{width * .62}"/>'
                     '<feComponentTransfer result="grown"><feFuncA type="linear" slope="22" intercept="-.9"/></feComponentTransfer>'
                     f'<feFlood flood-color="{colour}"/><feComposite in2="grown" operator="in"/><feComposite in="SourceGraphic"/>', parts, 25)


def tinted(colour, amount, *parts):
    """The parts behind a coloured haze."""
    return _filtered(f'<feFlood flood-color="{colour}" flood-opacity="{amount}"/><feComposite in2="SourceGraphic" operator="atop"/>', parts, 10)


def lit(colour, *parts):
    """The parts in light of a colour: at night, or at dusk."""
    red, green, blue = _rgb(colour)
    return _filtered(f'<feColorMatrix values="{red} 0 0 0 .02 0 {green} 0 0 0 0 .1 {blue} 0 .08 0 0 0 1 0"/>', parts, 10)


def _noise(frequency, alpha, operator):
    return (f'<feTurbulence type="fractalNoise" baseFrequency="{frequency}" numOctaves="3" seed="7"/>'
            f'<feColorMatrix values="0 0 0 0 .45 0 0 0 0 .3 0 0 0 0 .15 {alpha}" result="noise"/>{operator}')


def grain(*parts, strength=.22):
    """The parts with the fibres of paper."""
    return _filtered(_noise('.5 .7', f'{strength} 0 0 0 {-strength * .38}', '<feComposite in2="SourceGraphic" operator="atop"/>'), parts, 10)


def worn(*parts):
    """The parts as a rubber stamp prints them, with gaps in the ink."""
    return _filtered(_noise('.22', '-11 0 0 0 7.5', '<feComposite in="SourceGraphic" in2="noise" operator="in"/>'), parts, 10)


def lettering(text, size, fill, ink=3):
    """Centred comic lettering with a block shadow, for sound effects and numerals."""
    def run(paint, stroke):
        return (f'<text font-family="Lemonada" font-weight="bold" font-size="{size}" text-anchor="middle" y="{size * .36}" '
                f'fill="{paint}" stroke="{paint}" stroke-width="{stroke}">{text}</text>')
    weight = size * .04
    return at(ink * .4, ink * .9, run(INK, 2 * ink + weight)) + run(INK, 2 * ink + weight) + run(fill, weight)


def rays(x, y, radius, count, fill, opacity=1):
    step = 360 / count
    wedges = (poly([(x, y), polar(x, y, radius, i * step), polar(x, y, radius, (i + .5) * step)]) for i in range(count))
    return flat(''.join(wedges), fill, opacity)


def halftone(x, y, width, height, colour, opacity=.2, pitch=8, upward=False):
    """Printer's dots that grow towards the bottom, or towards the top."""
    rows = int(height / pitch * 2)
    dots = (oval(x + (column + row % 2 / 2) * pitch, y + row * pitch / 2, round(pitch * .36 * ((rows - row) if upward else row + 1) / rows, 2))
            for row in range(rows) for column in range(int(width / pitch) + 1))
    return flat(''.join(dots), colour, opacity)
