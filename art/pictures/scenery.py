"""The farm, the sky and space, as backdrops for the comic panels and the posters."""
import random

from icons import pumpkin
from kit import *

DAY = linear('#3F9FEC', '#8FD6F6', HORIZON)
DUSK = linear('#5B3C8F', '#C9638F', '#FF9A62', '#FFD98A')
NIGHT = linear(SPACE, '#33287A', '#7A4FA8')
MOONLIGHT, FIRELIGHT = '#3F559E', '#D07C74'
SOFT_INK = '#5A3A4A'


def cloud(x, y, s=1, colour=WHITE, opacity=1):
    d = 'M-56 16A16 16 0 0 1-46-13A22 22 0 0 1-10-26A26 26 0 0 1 36-12A16 16 0 1 1 50 16Z'
    return at(x, y, shape(d, colour, flat('M-80 8Q0 0 80 8V30H-80Z', mix(colour, SKY, .25)), ink=0, shade=0), s=s, opacity=opacity)


def stars(width, height, count, seed=1):
    rng = random.Random(seed)
    marks = (twinkle(x, y, rng.uniform(4, 8)) if i % 7 == 0 else oval(x, y, rng.uniform(.6, 1.5))
             for i, (x, y) in enumerate((rng.randrange(width), rng.randrange(height)) for _ in range(count)))
    return flat(''.join(marks), '#FFF6D0', .9)


def moon(x, y, r):
    craters = flat(oval(x - r * .3, y - r * .2, r * .2) + oval(x + r * .35, y + r * .25, r * .14) + oval(x - r * .1, y + r * .5, r * .1), '#EAD9A4')
    return glow(x, y, r * 2.6, '#FFF3C4', .55) + shape(oval(x, y, r), '#FFF3C4', craters, ink=0, shade=r * .1, shine=0)


def earth(x, y, r):
    land = 'M-90-50Q-60-104-24-88Q-34-74-14-70Q-8-52-36-50Q-44-30-70-34ZM4-94Q44-104 72-66Q60-52 44-62Q30-48 20-66Q2-74 4-94ZM-10-30Q30-44 44-10Q30 40 6 50Q-20 10-10-30Z'
    return glow(x, y, r * 1.5, BEAM) + at(x, y, shape(oval(0, 0, 100), BLUE, flat(land, GRASS), line(oval(0, 0, 100), 5, BEAM, .7), ink=0, shade=0), s=r / 100)


def _building(d, fill, *inside):
    return shape(d, fill, *inside, ink=1.3, shade=5, edge=SOFT_INK)


def _barn():
    silo = _building(box(-70, -84, 30, 84), '#DDE3F0', line('M-70-60H-40M-70-36H-40', 1.2, SLATE, .5)) + _building('M-72-84C-70-108-40-108-38-84Z', RED)
    planks = line(''.join(f'M{x} 0V-90' for x in range(-36, 44, 9)), 1, INK, .14)
    return (silo + _building('M-44 0V-46L-30-72L0-88L30-72L44-46V0Z', '#E0503E', planks) + tube('M-49-42L-32-74L0-91L32-74L49-42', 5, CREAM, 1.1)
            + flat(box(-19, -38, 38, 38), dark(STAMP)) + line('M-19 0V-38H19V0M-19-38L19 0M19-38L-19 0', 3, CREAM) + shape(oval(0, -59, 7), NOTE, ink=2, shade=0, edge=CREAM))


def _windmill():
    sail = _building(box(0, -58, 14, 44), CREAM, line('M0-47H14M0-36H14M0-25H14', 1, SOFT_INK, .6)) + line('M0 0V-58', 2.6, SOFT_INK)
    return (_building('M-24 0L-14-78H14L24 0Z', PAPER, flat('M-7 0V-14Q0-24 7-14V0Z', WOOD)) + _building('M-18-76Q0-112 18-76Z', RED)
            + ''.join(at(0, -80, sail, r=a) for a in range(28, 360, 90)) + flat(oval(0, -80, 4), SOFT_INK))


def _tree(x, y, s):
    return at(x, y, line('M0 0V-20', 6, dark(WOOD)), shape(puff(0, -34, 16, 15, 7), '#5DB04A', ink=0, shade=6), s=s)


def farm(left=0, right=500):
    """The farm, 500 wide, or its land carried on from `left` to `right`, where the neighbours' farms stand. The barn stands
    on y = 0; hills rise to -110 and the meadow runs down to 400."""
    def land(d, low, high, seed, bottom):
        return carry(d, left, right, low, high, seed) + f'V{bottom}H{left}Z'

    hills = (flat(land('M0-70Q50-124 120-84Q170-60 230-92Q300-128 370-78Q430-110 500-84', -124, -72, 1, 60), '#93C4D4')
             + flat(land('M0-36Q90-76 190-40Q260-18 340-48Q420-72 500-40', -72, -36, 2, 60), '#93D197')
             + flat(land('M0-6Q120-26 250-2Q380-24 500-8', -24, -4, 3, 80), '#9AD45E'))
    field = land('M0 22Q150-2 290 18Q400 28 500 10', 4, 24, 4, 90)
    furrows = line(''.join(f'M{x} 0Q{x + 22} 24 {x + 30 + (x - 250) // 5} 70' for x in range(-20 - -left // 24 * 24, right + 20, 24)), 7, '#E3B23E')
    posts = ''.join(at(x, 78, _building('M-5 0V-34L0-40L5-34V0Z', '#D8964F'), r=x % 7 - 3) for x in range(12 - (12 - left) // 37 * 37, right, 37))
    rng = random.Random(2)
    count = 70 * (right - left) // 500
    spots = [(rng.randrange(left, right), rng.randrange(92, 380)) for _ in range(count)]
    tufts = ''.join(at(x, y, brush('M0 0Q-2-6-6-10M2 0Q2-8 3-14M4 0Q7-5 11-8', 3, '#4E9A35')) for x, y in spots[:count * 48 // 70])
    daisies = ''.join(flat(puff(x, y, 3.4, 3, 5), WHITE) + flat(oval(x, y, 1.8), MEDAL) for x, y in spots[count * 48 // 70:])
    neighbours = ''.join(part for x, part in _NEIGHBOURS if left < x < right)
    return (hills + _tree(228, -6, .7) + _tree(252, 0, .9) + _tree(468, -2, 1) + _tree(22, -2, .9) + neighbours + at(130, 0, _barn()) + at(386, -4, _windmill())
            + flat(field, '#F5CF5E') + clip(field, furrows) + flat(land('M0 62Q250 48 500 62', 56, 62, 5, 400), linear('#8FD04A', '#55A236'))
            + tube(f'M{left} 52H{right}M{left} 66H{right}', 4, '#C98545', 1.1) + posts + tufts + daisies)


# What stands on the land beyond the farm, by where it stands.
_NEIGHBOURS = [(x, at(x, y, part, s=s)) for x, y, part, s in (
    (-640, -4, _tree(0, 0, 1), .9), (-390, 0, _barn(), .62), (-330, -6, _tree(0, 0, 1), .8), (-250, -2, _tree(0, 0, 1), 1.1),
    (-120, -4, _tree(0, 0, 1), .75), (-60, 0, _tree(0, 0, 1), 1), (580, -2, _tree(0, 0, 1), .85), (660, 0, _tree(0, 0, 1), 1.05),
    (790, -6, _windmill(), .72), (930, -4, _tree(0, 0, 1), .8), (1040, -2, _tree(0, 0, 1), 1), (1120, -4, _barn(), .55), (1210, 0, _tree(0, 0, 1), .9))]


def tall_grass(left=0, right=500):
    """A verge 500 wide and 90 high, or from `left` to `right`."""
    rng = random.Random(8)

    def row(base, height, colour, ink):
        blades = ''.join(f'Q{x + 2} {base - height * .6} {x + rng.randint(0, 18)} {base - height * rng.uniform(.6, 1):.1f}Q{x + 13} {base - height * .4} {x + 16} {base}' for x in range(left - 16, right + 10, 16))
        return shape(f'M{left - 16} 110V{base}{blades}V110Z', colour, ink=ink, shade=3)

    spots = ((x + 500 * k, y) for k in range(-2, 3) for x, y in ((58, 48), (170, 62), (304, 50), (438, 58)))
    daisies = ''.join(shape(puff(x, y, 6, 6, 6), WHITE, flat(oval(x, y, 3.4), GOLD), ink=1.4, shade=0) for x, y in spots if left <= x <= right)
    return row(50, 46, '#55A236', 1.8) + row(78, 44, GRASS, 1.8) + daisies


def fire(x, y, s=1):
    flame = 'M2-60C8-34 20-36 22-46C40-18 34 10 0 10C-32 10-36-16-22-36Q-20-24-13-22Q-16-44 2-60Z'
    return at(x, y, glow(0, -14, 64, ORANGE, .8), shape(flame, '#FF6A2B', ink=1.6, shade=0, edge=STAMP), at(0, 3, flat(flame, NOTE), s=.62), at(0, 6, flat(flame, CREAM), s=.3), s=s)


def beam(top, bottom, length, opacity=1):
    """An abduction ray hanging from the origin; `top` and `bottom` are half widths."""
    cone = f'M{-top} 0H{top}L{bottom} {length}Q0 {length + bottom * .4} {-bottom} {length}Z'
    rings = ''.join(brush(f'M{-w} {length * t}Q0 {length * t + w * .4} {w} {length * t}', 4, WHITE, .7)
                    for t, w in ((t, top + (bottom - top) * t) for t in (.15, .35, .58, .82)))
    return at(0, 0, blur(7, flat(cone, BEAM, .45)), flat(cone, linear((0, WHITE, .9), (.3, BEAM, .55), (1, BEAM, .3))), rings, opacity=opacity)


def impact(x, y, r):
    sparks = ''.join(at(*polar(x, y, r * 1.3, a), shape(star(0, 0, r * .2), NOTE, ink=1.5, shade=0), r=a) for a in (-70, 60, 130, 235))
    return shape(star(x, y, r, r * .52, 10, random.Random(4)), NOTE, flat(star(x, y, r * .6, r * .3, 10), WHITE), ink=2, shade=0) + sparks


def flying_pumpkin(x, y, radius, heading):
    wake = flat(f'M{-radius} 0L0 {radius * 6}L{radius} 0Z', linear((0, WHITE, .95), (1, WHITE, 0)))
    return at(x, y, wake, pumpkin(0, 0, radius, 2.2), r=heading)


def slingshot(pull=(0, -76), loaded=True):
    """The player's weapon, with its crotch at the origin and its pouch at `pull`."""
    x, y = pull
    fork = tube('M0 90V0M-44-84Q-48-14 0 0Q48-14 44-84', 19, WOOD, 2.8) + brush('M-42-56Q-38-32-26-20M42-50Q38-32 28-20', 2, dark(dark(WOOD)))
    grip = ''.join(at(0, top, shape(box(-13, 0, 26, 11, 5), KHAKI, ink=1.8, shade=2), r=-8) for top in (52, 42, 32, 22))
    badge = shape(oval(0, 2, 13), OLIVE, flat(star(0, 2.5, 10), CREAM), ink=2, shade=0)
    ties = both(shape(box(32, -78, 25, 11, 4), RED, ink=2, shade=2))
    bands = tube(f'M-44-72L{x - 20} {y}M44-72L{x + 20} {y}', 4.5, RED, 1.8)
    pouch = at(x, y, pumpkin(0, -6, 18, 2.4) if loaded else '', shape('M-24-3Q0 14 24-3Q20 20 0 20Q-20 20-24-3Z', '#8A4B2C', shade=3))
    return fork + grip + badge + ties + bands + pouch


def ground_shadow(x, y, rx):
    return flat(oval(x, y, rx, rx * .16), INK, .25)
