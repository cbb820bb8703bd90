"""The cows, the aliens and their ships, each drawn about its own centre."""
from kit import *

HIDE, HORN, THROAT, INDIGO, TEAL = '#3D3550', '#F3DFA8', '#6B1B3A', '#5847BE', '#43D6B8'


def eye(x, y, r, look=(0, 0), pupil=.42, lid=None, skin=None):
    """`look` is in radii. `lid` is the upper lid's height at the left and the right, in radii, painted in `skin`."""
    px, py, p = x + look[0] * r, y + look[1] * r, r * pupil
    inside = flat(oval(px, py, p), INK) + flat(oval(px - p * .35, py - p * .4, p * .34), WHITE)
    if lid:
        edge = f'M{x - r * 1.2} {y + lid[0] * r}L{x + r * 1.2} {y + lid[1] * r}'
        inside += flat(f'{edge}V{y - 2 * r}H{x - r * 1.2}Z', dark(skin)) + line(edge, 2.4)
    return shape(oval(x, y, r, r * 1.12), WHITE, inside, ink=2, shade=r * .16, shine=0)


def _scheming_eyes(x, y, r, skin):
    return both(eye(x, y, r, (-.15, .15), lid=(0, -.95), skin=skin))


def _laugh(y, width, depth):
    teeth = ''.join(poly([(x - width * .19, y - 4), (x, y + depth * .42), (x + width * .19, y - 4)]) for x in (width * k for k in (-.6, -.2, .2, .6)))
    return shape(f'M{-width} {y - 3}Q0 {y + 5} {width} {y - 3}C{width} {y + depth * 1.3} {-width} {y + depth * 1.3} {-width} {y - 3}Z', THROAT,
                 flat(oval(2, y + depth, width * .55, depth * .36), '#FF7A93'), flat(teeth, WHITE), ink=2.2, shade=0)


def _claw(x, y, colour, r=8):
    return shape(puff(x, y, r * .8, r * .8, 5), colour, ink=2.2, shade=2)


def cow_head(scared=False):
    ear = shape('M26-22Q48-42 68-24Q54-2 28-10Z', HIDE, flat('M36-19Q48-30 59-23Q50-11 36-16Z', PINK), shade=2)
    horn = shape('M12-38Q26-42 25-62Q42-46 28-28Z', HORN, shade=3)
    skull = shape('M-33 14C-40-26-26-44 0-44C26-44 40-26 33 14Z', WHITE, flat('M6-50Q-2-20 10-4Q26 6 44-2V-50Z', HIDE), ink=2.8, shade=5)
    forelock = shape('M-13-38Q-16-52-5-48Q0-60 6-49Q18-52 13-38Q8-32 3-37Q-4-30-13-38Z', HIDE, ink=2, shade=0)
    if scared:
        eyes = eye(-15, -17, 15, (.1, -.25), .2) + eye(16, -16, 13, (-.1, -.3), .22)
        mouth = shape('M-20 30H20Q24 68 0 68Q-24 68-20 30Z', PINK, shape(oval(0, 46, 13, 15), THROAT, flat(oval(0, 60, 10, 8), '#FF7A93'), ink=1.6, shade=0), shade=3)
        smile = ''
    else:
        eyes = eye(-14, -14, 12, (.2, .1), .48) + eye(15, -14, 12, (-.1, .1), .48)
        mouth, smile = '', brush('M-20 27Q0 41 22 25', 3.4)
    muzzle = shape('M0-3C26-5 43 4 42 21C41 38 20 43 0 43C-20 43-41 38-42 21C-43 4-26-5 0-3Z', PINK,
                   both(flat(oval(16, 14, 4.6, 6.4), '#A8446A')), gleam('M-33 14Q-30 5-20 3', 3.4), smile, ink=2.8, shade=5)
    return both(horn, ear) + skull + forelock + eyes + mouth + muzzle


def cow(scared=False):
    """A cow facing left, her hooves at y = 68; scared, she flails."""
    def leg(x, angle, colour):
        return at(x, 22, shape('M-11-6H11L10 46H-10Z', colour, flat(box(-14, 35, 28, 14), HIDE), line('M0 40V47', 1.6, STEEL), ink=2.6, shade=4), r=angle if scared else 0)

    patches = flat('M-6-50Q-16-18 6-12Q32-10 30-50ZM44-6Q30 10 44 24Q60 32 76 14V-14Q58-20 44-6ZM-30 18Q-12 6-2 22Q2 34-6 46H-34Z', HIDE)
    tail = tube('M60-18Q86-24 84-52' if scared else 'M60-18Q84-14 80 14', 5, WHITE) + shape(puff(84 if scared else 80, -56 if scared else 18, 6, 9, 5), HIDE, shade=0)
    udder = tube('M18 48L16 57M30 48L33 57', 4.5, PINK, 2) + shape(oval(24, 39, 16, 12), PINK, shade=3)
    body = shape('M-58-8C-58-40-30-42 4-40C44-44 68-34 68 0C68 34 44 42 4 42C-36 42-58 30-58-8Z', WHITE, patches, ink=3, shade=8)
    bell = shape('M-8 0Q0-6 8 0L12 18H-12Z', GOLD, ink=2, shade=3)
    return (tail + leg(-20, 18, dark(WHITE)) + leg(40, -58, dark(WHITE)) + leg(-38, 52, WHITE) + udder + leg(52, -24, WHITE) + body
            + at(-40, 10, bell, r=-12) + at(-52, -28, cow_head(scared), s=.92, r=-14 if scared else -5))


def abductor_head(mood='scheming'):
    antennae = both(tube('M14-28Q16-44 28-50', 3.4, ALIEN, 2), shape(oval(29, -51, 7), ROSE, ink=2, shade=2))
    skull = shape('M0-35C30-35 45-18 43 2C41 24 22 36 0 36C-22 36-41 24-43 2C-45-18-30-35 0-35Z', ALIEN,
                  flat(oval(22, -24, 4, 3) + oval(31, -17, 2.4), dark(ALIEN)), gleam('M-35-10Q-30-26-12-29', 4, .7), ink=2.8, shade=6)
    if mood == 'struck':
        gasp = shape(oval(2, 21, 13, 10), THROAT, flat(oval(2, 30, 9, 6), '#FF7A93'), ink=2.2, shade=0)
        return antennae + skull + eye(-17, -9, 17, (-.2, .3), .2) + line('M10-17L28-1M28-17L10-1', 4.6) + gasp
    if mood == 'laughing':
        tears = both(shape('M42-10Q56-22 60-14Q60-6 42-10Z', BEAM, ink=1.4, shade=0))
        return antennae + skull + both(line('M28-19L9-10L29-7', 4)) + _laugh(5, 26, 26) + tears
    return antennae + skull + _scheming_eyes(16, -7, 13.5, ALIEN) + _laugh(15, 18, 14)


def _rim(colour, lights):
    """The checked band around a saucer, 168 wide."""
    checks = flat(''.join(box(x, -20, width, 60) for x, width in ((-76, 13), (-44, 22), (2, 24), (48, 17))), lights)
    return shape('M-84 2Q0 24 84 2L82 16Q0 40-82 16Z', colour, checks, flat('M-84 12Q0 34 84 12V40H-84Z', INK, .18), ink=2.6, shade=0)


def saucer(pilot=None, deck='#EEF2FA', rim=BLUE):
    """A saucer with an abductor aboard, unless given another pilot."""
    belly = shape('M-78 16Q-40 54 0 54Q40 54 78 16Z', STEEL, shape(oval(0, 52, 28, 10), BEAM, ink=1.8, shade=0), ink=2.8, shade=5)
    top = shape(oval(0, 2, 84, 22), deck, flat(oval(0, -3, 48, 12), SLATE), ink=2.8, shade=3)
    return belly + top + (at(0, -31, abductor_head(), s=1.08) if pilot is None else pilot) + _rim(rim, NOTE)


def commando(laughing=False):
    wings = both(shape('M24 36L78 2L58 56L16 72Z', RED, brush('M34 46L64 22', 3, light(RED)), ink=2.8, shade=5))
    pod = shape('M-36 32H36L0 96Z', RED, flat('M-20 44H-8L0 96ZM8 44H20L0 96Z', CREAM), flat(box(-40, 30, 80, 16), '#8E2338'), flat(box(-20, 76, 40, 24), GOLD), ink=2.8, shade=4)
    skull = shape('M-38-16H38Q44 40 0 42Q-44 40-38-16Z', RED, ink=2.8, shade=6)
    hat = (shape('M-8-44L0-76L8-44Z', STEEL, shade=3)
           + shape('M-44-10C-46-62 46-62 44-10L34-16L0-7L-34-16Z', '#8E2338', flat(star(0, -30, 11), NOTE), gleam('M-35-24Q-30-41-13-45', 4, .5), ink=2.8, shade=5))
    return wings + pod + skull + _scheming_eyes(16, -2, 11.5, RED) + (_laugh(15, 20, 20) if laughing else _laugh(19, 15, 11)) + hat


def enforcer(laughing=False):
    pads = both(shape('M68-2L94-20L84 16Z', STEEL, shade=3), shape(oval(62, 20, 23), INDIGO, ink=2.8, shade=5))
    horns = both(shape('M34-52Q58-54 60-84Q82-48 46-32Z', CREAM, shade=4))
    hat = shape('M-70-80H70V-30Q0-42-70-30Z', INDIGO, line('M-70-34Q0-46 70-34', 8, MEDAL), gleam('M-32-52Q-20-62-4-61', 4, .5), shade=0)
    body = shape('M0-66C42-66 56-34 60 10C64 52 42 66 0 66C-42 66-64 52-60 10C-56-34-42-66 0-66Z', PURPLE, flat(oval(0, 28, 44, 24), '#BC8CF2'), hat, ink=3.2, shade=9)
    mouth = _laugh(6, 38, 34) if laughing else shape('M-32 24Q0 0 32 24Q0 19-32 24Z', THROAT, shade=0)
    tusks = '' if laughing else both(shape('M18 26L29-2L35 22Z', CREAM, ink=2, shade=2))
    eyes = both(line('M34-24L11-13L35-9', 5)) if laughing else _scheming_eyes(18, -15, 12.5, PURPLE)
    pod = shape('M-64 56Q0 120 64 56Z', STEEL, ink=3, shade=6)
    return pads + horns + pod + body + eyes + mouth + tusks + at(0, 39, _rim(INDIGO, MEDAL), s=(.84, .95))


def administrator():
    suit = shape('M-30 70Q-34 24 0 22Q34 24 30 70Z', CREAM, shape('M-5 32H5L8 56L0 64L-8 56Z', RED, ink=1.6, shade=0), shade=4)
    skull = shape('M0-52C30-52 40-28 36-4C32 22 18 34 0 34C-18 34-32 22-36-4C-40-28-30-52 0-52Z', GOLD, gleam('M-28-24Q-24-42-8-46', 4), ink=2.8, shade=6)
    eyes = both(eye(15, -8, 12, (0, .35), lid=(-.1, -.1), skin=GOLD), line(oval(15, -8, 14), 3))
    board = at(38, 46, shape(box(-18, -24, 36, 48, 3), WOOD, flat(box(-13, -17, 26, 36), CREAM), line('M-8-8H8M-8 0H8M-8 8H3', 1.6), shade=2), shape(box(-8, -28, 16, 9, 2), STEEL, ink=1.6, shade=0), _claw(18, 10, GOLD), r=12)
    hat = at(-4, -46, shape('M-20 0L-24-38H24L20 0Z', SLATE, flat(box(-26, -13, 52, 9), RED), shade=4), shape(box(-33, -3, 66, 8, 4), SLATE, shade=2), r=-9)
    return at(0, 66, saucer(at(0, -80, suit, skull, eyes, brush('M-12 18Q4 26 16 14', 3.6), hat, board, s=1.25), NOTE, WHITE), s=.8)


def trap():
    face = flat(oval(0, 0, 29), INK) + line(oval(0, 0, 29), 5, GOLD)
    skull = flat(oval(0, -5, 20, 17) + box(-11, 4, 22, 17, 3), WHITE) + both(line('M4-10L13-1M13-10L4-1M4 14V21', 2.8))
    return shape(star(0, 0, 66, 30, 8), HIDE, shade=3) + shape(oval(0, 0, 41), GOLD, face, skull, shade=4)


def boss():
    skin = '#D2449A'
    arms = both(tube('M22 44Q34 74 18 82', 13, skin), tube('M42 30Q72 48 62 70', 13, skin), shape('M28-48L58-72L50-28Z', HORN, shade=3))
    iris = shape(oval(0, -4, 19), ALIEN, flat(oval(0, -4, 10), INK), flat(oval(-7, -9, 4.4), WHITE), ink=2, shade=3)
    lids = shape('M-50-60H50V-34L0-18L-50-34Z', dark(skin), shade=0) + shape('M-50 14Q0 26 50 14V50H-50Z', dark(skin), shade=0)
    return (arms + shape(oval(0, 0, 60, 58), skin, gleam('M-50-16Q-42-44-16-50', 5, .6), ink=3.2, shade=9)
            + shape(oval(0, -8, 38, 34), WHITE, iris, lids, ink=2.6, shade=4, shine=0) + _laugh(33, 30, 17))


def mothership():
    bulbs = both(glow(104, 58, 46, BEAM, .6), shape(oval(104, 58, 21), '#FFF6C2', gleam('M89 58Q90 70 100 74', 5), shade=4), shape('M88 20H120L123 44Q104 38 85 44Z', GOLD, shade=3))
    aerials = both(tube('M104-24Q122-34 124-56', 5, SLATE), shape(oval(125, -60, 9), ROSE, shade=3))
    glare = both(shape('M12-46L54-62Q56-38 34-37Q20-38 12-46Z', NOTE, flat(oval(33, -48, 5.5), INK), ink=2.8, shade=2))
    lamps = ''.join(shape(oval(x, 17 - x * x / 1700, 8 - abs(x) / 40, 8), NOTE, ink=1.5, shade=2) for x in (-138, -100, -52, 0, 52, 100, 138))
    hold = shape('M-70 24H70L50 62H-50Z', INDIGO, shape(box(-34, 46, 68, 20), ALIEN, line('M0 46V64', 2), ink=2, shade=0), shade=5)
    deck = shape('M-158-8Q-110-38 0-38Q110-38 158-8Q0 30-158-8Z', STEEL, ink=3, shade=3)
    dome = shape('M-80-26C-72-106 72-106 80-26Q0-10-80-26Z', TEAL, gleam('M-58-60Q-44-78-18-80', 5), ink=3, shade=8)
    band = shape('M-160-10Q0 12 160-10L152 16Q0 54-152 16Z', INDIGO, line('M-160-7Q0 15 160-7', 8, ROSE), ink=3.2, shade=6)
    return bulbs + hold + aerials + deck + dome + glare + band + lamps
