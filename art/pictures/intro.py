"""The four comic panels of the intro, each in three layers: the framed backdrop, the actors and a sound effect."""
import random

import brannock
import cast
import icons
import scenery
from kit import *

WIDTH, HEIGHT = 400, 460
WINDOW = box(14, 12, 372, 430)


def _panel(number, subject, backdrop, actors, sound, sound_centre):
    page = box(5, 3, 390, 448, 3)
    picture(f'intro/{number}_back', WIDTH, HEIGHT, f'Panel {number}: {subject}.', shadow(page, 2, 4), shape(page, CREAM, ink=1.6, shade=0), clip(WINDOW, *backdrop), line(WINDOW, 4))
    picture(f'intro/{number}_front', WIDTH, HEIGHT, 'Actors, laid exactly over their panel.', clip(box(16, 14, 368, 426), *actors))
    x, y = sound_centre
    picture(f'intro/{number}_sound', 220, 120, f"Sound effect to pop in, {x - WIDTH // 2} right of and {HEIGHT // 2 - y} above the panel's centre.", at(110, 60, sound))


def _noise(text, size, colour, burst=None, tilt=-8):
    back = at(0, 0, shape(star(0, 0, 108, 76, 13, random.Random(9)), burst, ink=3.4, shade=6), s=(1, .52)) if burst else ''
    return back + at(0, 0, contour(2.4, CREAM, lettering(text, size, colour, 3.4)), r=tilt)


def _engines():
    fleet = ''.join(at(x, y, at(0, 40, scenery.beam(24, 70, 330, .45)), tinted('#33287A', haze, cast.saucer()), s=s, r=r)
                    for x, y, s, r, haze in ((358, 196, .22, 8, .3), (40, 236, .2, -10, .35)))
    backdrop = (flat(WINDOW, scenery.NIGHT), scenery.stars(400, 300, 90), scenery.moon(330, 62, 36), scenery.cloud(60, 250, 1, '#6A4FA8', .7), scenery.cloud(350, 140, .9, '#54429A'),
                at(0, 336, lit(scenery.MOONLIGHT, scenery.farm()), glow(130, -59, 26, NOTE), flat(oval(130, -59, 6), NOTE), s=.8), fleet,
                at(196, 170, scenery.beam(30, 96, 228, .8), r=-4))
    actors = (at(186, 122, cast.mothership(), s=1.02, r=-7), scenery.ground_shadow(226, 414, 52), at(226, 372, cast.cow(), s=.6),
              at(244, 314, lettering('?', 34, WHITE), r=14))
    _panel(1, 'engines in the night', backdrop, actors, _noise('VRRRM', 38, BEAM, tilt=-10), (116, 232))


def _laughter():
    porthole = oval(200, 150, 176, 124)
    ribs = line('M20 460Q-10 200 60 0M380 460Q410 200 340 0', 26, '#2C2466') + line('M20 460Q-10 200 60 0M380 460Q410 200 340 0', 5, cast.TEAL, dash='.1 22')
    backdrop = (flat(WINDOW, '#47379E'), rays(200, 270, 420, 18, cast.TEAL, .22), shape(porthole, SPACE, scenery.stars(400, 280, 70, 3), scenery.earth(300, 110, 52), ink=8, shade=0, edge='#8A86BC'),
                ribs, glow(200, 340, 260, ALIEN, .55), halftone(14, 300, 372, 142, SPACE, .35))
    buttons = ''.join(shape(oval(x, y, 10, 7), colour, ink=2, shade=2.5) for x, y, colour in ((44, 420, RED), (74, 412, NOTE), (104, 407, BEAM), (298, 407, ROSE), (328, 412, ALIEN), (358, 420, NOTE)))
    screen = shape(box(142, 372, 116, 80, 12), '#17544A', at(200, 414, cast.cow_head(), s=.5), line(oval(200, 410, 31) + 'M200 372V386M160 410H176M224 410H240', 2.6, RED), ink=4, shade=0)
    actors = (at(140, 170, cast.enforcer(True), s=1.35, r=-9), at(318, 218, cast.administrator(), s=.9, r=8), at(72, 306, cast.commando(True), s=1.1, r=-15),
              at(222, 304, shape('M-26 26H26L38 70H-38Z', BLUE, shade=5), both(tube('M26 40Q54 44 58 22', 9, ALIEN), shape(puff(59, 16, 7, 7, 5), ALIEN, shade=2)), cast.abductor_head('laughing'), s=1.6, r=7),
              shape('M0 408Q200 356 400 408V470H0Z', SLATE, ink=3.4, shade=0, shine=5), buttons, screen)
    sound = at(-46, 14, _noise('HA', 40, ALIEN, tilt=-14)) + at(46, -10, _noise('HA!', 46, NOTE, tilt=8))
    _panel(2, 'laughing aliens', backdrop, actors, sound, (292, 62))


def _abduction():
    far = ''.join(at(x, y, at(0, 40, scenery.beam(22, 90, length, .7)), at(10, length * .55, cast.cow(True), s=.8, r=turn), cast.saucer(), s=s)
                  for x, y, s, length, turn in ((58, 150, .34, 520, 160), (350, 190, .27, 520, -40)))
    backdrop = (flat(WINDOW, scenery.DUSK), halftone(14, 12, 372, 150, SPACE, .25, upward=True), scenery.cloud(330, 130, .9, '#E58AA0'), glow(200, 350, 200, NOTE, .8),
                at(-30, 386, lit('#9A78B0', scenery.farm()), s=.92, r=-4), tinted('#C9638F', .2, far), at(214, 110, scenery.beam(32, 128, 320), r=3))
    straws = brush('M116 380L126 356M290 350L284 326M150 200L154 178M268 190L266 168M240 408L244 386', 4, NOTE)
    actors = (straws, at(216, 96, cast.saucer(at(0, -31, cast.abductor_head('laughing'), s=1.05)), s=.86, r=5), at(222, 274, cast.cow(True), s=1.2, r=14),
              at(62, 408, cast.cow_head(True), s=.95, r=14), brush('M318 270Q328 290 322 312M332 262Q344 286 338 306', 3.4, WHITE))
    _panel(3, 'cows in trouble', backdrop, actors, _noise('MOO!', 40, RED, WHITE), (286, 400))


def _orders():
    route = line('M30 110Q50 60 96 86M128 30Q120 60 104 76', 3.4, STAMP, dash='7 7')
    chart = at(22, 96, shadow(box(0, 0, 160, 140)), shape(box(0, 0, 160, 140), PAPER, flat(puff(60, 74, 56, 44, 7), '#BFDD8A'), line('M0 40Q60 30 80 70T160 120', 7, SKY), route,
               at(102, 96, cast.cow_head(), s=.32), at(34, 36, cast.saucer(), s=.26), at(126, 28, cast.saucer(), s=.22), line(oval(102, 92, 28), 3, STAMP), ink=2, shade=0), r=-4, s=.8)
    alarm = glow(346, 62, 110, RED, .8) + clip(oval(346, 62, 90), rays(346, 62, 90, 6, radial((0, NOTE, .8), (1, RED, 0)))) + shape('M326 76C322 34 370 34 366 76Z', RED, gleam('M333 66Q333 54 342 50', 4)) + shape(box(320, 74, 52, 12, 3), SLATE, shade=2)
    backdrop = (flat(WINDOW, '#4A5A48'), line(''.join(f'M{x} 0V460' for x in range(40, 400, 52)), 2, INK, .3), rays(236, 190, 420, 16, NOTE, .13), glow(230, 200, 230, NOTE, .5),
                halftone(14, 250, 372, 130, INK, .3), chart, alarm)
    desk = shape('M-10 368H410V470H-10Z', WOOD, brush('M10 392Q90 386 180 394M220 424Q300 418 390 426M20 430L120 434', 2.4, dark(dark(WOOD))), ink=3.4, shade=0, shine=5)
    form = at(236, 410, shape('M-56-26H50L62 30H-66Z', CREAM, line('M-42-14H10M-44-3H0M-47 8H-6M-50 19H-14', 2.4, INK, .45), at(28, 4, line(oval(0, 0, 20), 3, STAMP), flat(star(0, 0, 14), STAMP), s=(1, .75)), ink=2, shade=0), r=-5)
    mug = tube('M362 368Q384 376 362 392', 5, CREAM) + shape('M326 358H364V396Q345 406 326 396Z', CREAM, flat(star(345, 381, 10), STAMP)) + brush('M338 350Q330 338 340 326M352 350Q346 340 354 330', 3.4, WHITE, .7)
    actors = (at(226, 178, brannock.figure('shout', 'point'), s=.9), desk, form, mug, scenery.ground_shadow(92, 424, 66), at(76, 352, scenery.slingshot(loaded=False), s=.8, r=-12), icons.pumpkin(134, 404, 24, 2.6))
    _panel(4, 'orders in the command room', backdrop, actors, _noise('!!!', 50, RED, NOTE), (100, 50))


def draw():
    _engines()
    _laughter()
    _abduction()
    _orders()
