"""Small illustrations: lessons, the paperwork loader, and ornaments for popups."""
import random

import cast
import icons
import scenery
from kit import *


def pointer():
    """A white glove whose fingertip is at the origin."""
    glove = ('M-8 4Q-8-5 0-5Q8-5 8 4V26Q15 20 21 28Q29 23 34 32Q44 29 45 41Q47 62 36 76H2Q-8 64-22 48Q-26 38-17 37Q-12 38-8 45Z')
    return (shape(glove, WHITE, brush('M8 24L9 42M21 27L21 43M34 31L33 45', 2.6), ink=2.6, shade=5)
            + shape(box(-2, 73, 42, 14, 5), KHAKI, flat(oval(30, 80, 3), GOLD), shade=3))


def _lessons():
    def lesson(name, purpose, *parts):
        window = box(3, 3, 193, 143, 14)
        meadow = flat('M0 124Q100 108 200 124V150H0Z', GRASS)
        picture(f'tutorial/{name}', 200, 150, purpose, shape(window, SKY, flat(window, scenery.DAY), scenery.cloud(36, 70, .4), scenery.cloud(168, 92, .5), meadow, *parts, ink=2.6, shade=0))

    def target(x, y, r):
        return line(oval(x, y, r), 5, WHITE) + line(oval(x, y, r), 2.6, RED) + ''.join(at(x, y, line(f'M0 {r - 4}v9', 2.6, RED), r=a) for a in range(0, 360, 90))

    lesson('pull', 'Pull the pouch back, then let go.', line('M92 76L146 44', 4, WHITE, dash='.1 9'), at(168, 34, cast.saucer(), s=.3, r=10),
           at(116, 112, scenery.slingshot((-110, -14)), s=.6), at(46, 110, pointer(), s=.46, r=30))
    lesson('protect', 'Shoot those who lift a cow.', at(116, 46, scenery.beam(10, 44, 86)), at(120, 98, cast.cow(True), s=.42, r=-10), at(116, 42, cast.saucer(), s=.36),
           scenery.flying_pumpkin(58, 56, 12, 62))
    lesson('mothership', 'Hit both bulbs.', at(100, 60, cast.mothership(), s=.54), target(44, 92, 17), target(156, 92, 17))
    lesson('boss', 'Hit the open eye.', at(108, 68, cast.boss(), s=.76), target(108, 63, 24), scenery.flying_pumpkin(42, 102, 11, 58))
    lesson('gifts', 'Crates and bombs help.', at(62, 70, icons.crate(), s=.85, r=-8), at(142, 68, icons.bomb(), s=.85), flat(twinkle(20, 28, 10) + twinkle(108, 26, 8) + twinkle(182, 104, 9), WHITE))
    lesson('trap', 'Leave traps alone.', at(100, 72, cast.trap(), s=.85), tube('M142 96L174 128M174 96L142 128', 10, RED))
    picture('tutorial/hand', 80, 100, 'Dragging hand; the fingertip is 28 from the left and 8 from the top.', at(28, 9, pointer()))
    picture('tutorial/touch', 64, 64, 'Ripple under the fingertip.', flat(oval(32, 32, 14), WHITE, .8), line(oval(32, 32, 22), 3.4, WHITE, .8), line(oval(32, 32, 30), 2, WHITE, .5))
    picture('tutorial/arrow', 48, 110, 'The way to drag.', *(shape(box(16, y, 16, h, 3), NOTE, shade=2) for y, h in ((4, 7), (19, 11))),
            shape('M16 38H32V72H44L24 104L4 72H16Z', NOTE, shade=3))


def _loader():
    rng = random.Random(6)
    sheets = ''.join(at(40 + rng.uniform(-4, 4), 108 - i * 8, shape(box(-30, -4, 60, 8, 1.5), (CREAM, PAPER, CREAM, KRAFT, CREAM, NOTE, PAPER)[i % 7], ink=1.4, shade=1.6), r=rng.uniform(-3, 3))
                     for i in range(13))
    picture('loader/paper_stack', 80, 120, 'Stack of forms, to fill from the bottom.', sheets)
    figures = {'abductor': at(0, 8, cast.saucer(), s=.52), 'commando': at(0, -5, cast.commando(), s=.5),
               'enforcer': at(0, 0, cast.enforcer(), s=.48), 'administrator': at(0, -2, cast.administrator(), s=.42)}
    for name, figure in figures.items():
        picture(f'cast/{name}', 104, 104, 'Sticker, for the loader and for decoration.', contour(2.5, CREAM, at(52, 52, figure)))
    for name, scared in (('cow', False), ('cow_scared', True)):
        picture(f'cast/{name}', 176, 136, 'Sticker, for the credits and the continue offer.', contour(2.5, CREAM, at(97, 75, cast.cow(scared), s=.76)))


def draw():
    _lessons()
    _loader()
    picture('paper/grass', 500, 90, 'Grass along the bottom of the credits.', scenery.tall_grass())
