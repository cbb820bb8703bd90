"""Sprites for particle systems, lines and shadows. All are white, to be tinted."""
import random

from kit import *

GREY = '#D2D2DA'


def _billow(d):
    return flat(d, GREY) + clip(d, at(-3, -5, flat(d, WHITE)))


def draw():
    def sprite(name, width, height, purpose, *parts):
        picture(f'particle/{name}', width, height, purpose, at(width / 2, height / 2, *parts))

    five = star(0, 1.5, 19, 9.5)
    sprite('star', 48, 48, 'Star.', line(five, 5, WHITE), flat(five, WHITE))
    sprite('star_inked', 48, 48, 'Star with an outline, for hits.', shape(five, WHITE, ink=2.6, shade=3))
    sprite('smoke', 64, 64, 'Smoke puff.', _billow(puff(0, 0, 22, 21, 7)), brush('M-12 4Q-8 13 2 10M3-10Q12-11 13-2', 2.6, GREY))
    lobes = ''.join(oval(*lobe) for lobe in ((0, 1, 13), (-16, 4, 10), (-6, -10, 12), (10, -8, 9), (17, 4, 9), (6, 11, 10), (-7, 12, 8)))
    sprite('smoke_inked', 64, 64, 'Smoke puff with an outline, behind a beaten alien.', line(lobes, 6), _billow(lobes))
    sprite('smoke_soft', 64, 64, 'Soft smoke or dust.', blur(3, _billow(puff(0, 0, 18, 17, 6, 1))))
    # Dust: soft lobes that fade out at their rims, lit from the top left, so that tinted and overlapping they read as a
    # cloud and never as a card.
    shade = '#E2DACB'
    dust = ''.join(flat(oval(x, y, r), radial((0, colour, .85), (.5, colour, .6), (.8, colour, .22), (1, colour, 0)))
                   for x, y, r, colour in ((6, 8, 15, shade), (12, -2, 12, shade), (-4, 12, 12, shade), (0, 0, 18, WHITE),
                                           (-10, -4, 13, WHITE), (-2, -11, 12, WHITE), (9, -9, 10, WHITE)))
    sprite('dust', 64, 64, 'A soft puff of dust, lit from the top left, fading out at its rim.', blur(1.5, dust),
           glow(-6, -7, 11, WHITE, .5))
    sprite('puff_ring', 128, 128, 'The dust that a stamp raises.',
           *(_billow(puff(*polar(0, 0, 44, a), 9 + a % 90 / 15, 9 + a % 90 / 15, 6, a)) for a in range(0, 360, 30)))
    sprite('spark', 48, 48, 'Four-pointed glint.', glow(0, 0, 15, WHITE, .7), flat(twinkle(0, 0, 23), WHITE))
    sprite('streak', 16, 64, 'Upright streak, for sparks and speed.', brush('M0-31L0 31', 9, WHITE))
    sprite('ring', 128, 128, 'Shock wave.', flat(oval(0, 0, 60), radial((.6, WHITE, 0), (1, WHITE, .5))), line(oval(0, 0, 59), 6, WHITE))
    sprite('flash', 128, 128, 'Impact flash.', glow(0, 0, 62, WHITE, .7), flat(star(0, 0, 63, 25, 11, random.Random(5)), WHITE))
    sprite('glow', 64, 64, 'Round glow.', glow(0, 0, 31, WHITE))
    flame = 'M2-30C4-14 20-8 20 11C20 36-20 36-20 11Q-20 0-12-9Q-11-2-7 0Q-10-18 2-30Z'
    sprite('flame', 48, 64, 'Flame.', flat(flame, '#DCDCDC'), at(0, 11, flat(flame, WHITE), s=.58))
    sprite('dot', 16, 16, 'Dot.', flat(oval(0, 0, 7), WHITE))
    sprite('straw', 32, 32, 'Straw or a blade of grass.', brush('M-13 13Q-4-6 13-13', 5, WHITE), brush('M-6 12Q2 3 12 1', 3, GREY))
    sprite('confetti', 16, 20, 'Confetti.', flat('M-6-8Q0-6 5-9Q3 0 7 7Q1 6-4 9Q-3 0-6-8Z', WHITE))
    sprite('shard', 24, 24, 'Splinter or scrap.', flat('M-10-4L3-10L10 3L-2 10Z', GREY), flat('M-10-4L3-10L2 2Z', WHITE))
    sprite('drop', 24, 32, 'Drop of goo or sweat.', flat('M0-14C3-6 10-1 10 5A10 10 0 0 1-10 5C-10-1-3-6 0-14Z', WHITE))
    sprite('trail', 64, 16, 'Trail or line: even along x, soft across y.', flat(box(-32, -8, 64, 16), linear((0, WHITE, 0), (.35, WHITE, 1), (.65, WHITE, 1), (1, WHITE, 0))))
    sprite('beam', 64, 64, 'Abduction ray: even along y, with bright rims.',
           flat(box(-32, -32, 64, 64), linear((0, WHITE, 0), (.08, WHITE, .95), (.22, WHITE, .45), (.5, WHITE, .3), (.78, WHITE, .45), (.92, WHITE, .95), (1, WHITE, 0), across=True)))
    sprite('swirl', 128, 128, 'Vortex.', *(at(0, 0, brush('M3-3C26-16 44 14 22 40Q10 54-14 58', 11, WHITE), r=a) for a in range(0, 360, 72)))
    sprite('bubble', 128, 128, 'Force field.', flat(oval(0, 0, 62), radial((.5, WHITE, .08), (.9, WHITE, .5), (1, WHITE, 1))), gleam('M-48-14Q-41-41-14-48', 7))
    sheet = box(-9, -12, 18, 24, 1.5)
    fold = 'M4-12L9-7L4-7Z'
    sprite('paper', 24, 30, 'A flying form: a sheet with lines of writing, a folded corner and a stamp.',
           flat('M-9-10.5a1.5 1.5 0 0 1 1.5-1.5H4L9-7V10.5a1.5 1.5 0 0 1-1.5 1.5H-7.5a1.5 1.5 0 0 1-1.5-1.5Z', WHITE),
           flat(fold, '#DCDCE4'), flat(''.join(box(-6, y, 12 if y % 8 else 8, 1.6, .8) for y in (-8, -4, 0)), GREY),
           flat(box(-6, 4, 6, 1.6, .8), GREY), line(oval(4, 7, 3), 1.2, '#E88A8A'))
    sprite('speed_line', 16, 128, 'A long speed line: even along y, thin and soft across x.',
           flat(box(-2.5, -62, 5, 124, 2.5), linear((0, WHITE, 0), (.2, WHITE, 1), (.8, WHITE, 1), (1, WHITE, 0))))
    sprite('blob_shadow', 64, 64, 'Blob shadow; tint it dark.', flat(oval(0, 0, 31), radial((0, WHITE, 1), (.6, WHITE, .85), (1, WHITE, 0))))
