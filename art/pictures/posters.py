"""The large compositions: the mode carousel, the loading splashes and the house advert."""
import random

import brannock
import cast
import emblems
import icons
import scenery
from kit import *

CARD_WIDTH, CARD_HEIGHT = 300, 220
CARD = box(0, 0, CARD_WIDTH, CARD_HEIGHT)
SCREEN = box(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT)


def _counter_attack():
    gate = glow(0, 0, 56, PURPLE) + ''.join(at(0, 0, brush('M6-6C26-14 38 10 18 32', 7, (BEAM, ROSE)[a // 60 % 2]), r=a) for a in range(0, 360, 60)) + flat(oval(0, 0, 13), INK)
    rocket = scenery.fire(0, 0, .5)
    boosters = both(at(24, 84, rocket, r=180), shape('M14 78V40Q24 14 34 40V78Z', CREAM, flat(box(10, 16, 30, 22) + box(10, 62, 30, 7), RED), shade=3))
    rank = ''.join(at(x, y, cast.saucer(), s=.25, r=12) for x, y in ((128, 30), (84, 40), (268, 176)))
    return (flat(CARD, scenery.NIGHT), glow(190, 90, 150, ROSE, .35), scenery.stars(300, 220, 70, 5), scenery.earth(70, 340, 170), at(36, 62, gate, s=.8), rank,
            at(222, 72, cast.boss(), s=.74, r=12), scenery.flying_pumpkin(156, 100, 13, 58), at(88, 150, boosters, scenery.slingshot(loaded=False), s=.56, r=42), at(214, 172, cast.trap(), s=.36))


def _battlefield():
    return (flat(CARD, scenery.DAY), rays(206, 62, 300, 14, WHITE, .13), scenery.cloud(44, 74, .6), scenery.cloud(270, 98, .5), at(0, 146, scenery.farm(), s=.6),
            at(66, 40, cast.saucer(), s=.36, r=-12), scenery.impact(196, 72, 40), at(226, 60, cast.saucer(at(0, -31, cast.abductor_head('struck'), s=1.08)), s=.56, r=24), scenery.flying_pumpkin(178, 86, 14, 42),
            at(122, 176, scenery.slingshot(loaded=False), s=.62, r=6), at(44, 184, cast.cow(), s=.44, flip=True), at(246, 180, cast.cow(), s=.5))


def _expert():
    smoke = ''.join(flat(puff(x, y, r, r, 7), '#4A2F5A', .55) for x, y, r in ((74, 84, 12), (62, 58, 16), (42, 28, 22)))
    return (flat(CARD, scenery.DUSK), glow(150, 140, 130, NOTE), smoke, at(0, 156, lit(scenery.FIRELIGHT, scenery.farm()), s=.6), scenery.fire(80, 124, .7), scenery.fire(236, 156, .6),
            at(54, 60, cast.commando(), s=.46, r=-20), at(252, 52, cast.commando(True), s=.46, r=18), at(154, 82, cast.enforcer(), s=.82, r=-4),
            scenery.fire(20, 222, .9), scenery.fire(284, 226, 1), at(150, 196, cast.cow_head(True), s=.52))


def _carousel():
    cards = (at(i * CARD_WIDTH, 0, clip(CARD, *card())) for i, card in enumerate((_counter_attack, _battlefield, _expert)))
    picture('hub/modes', 3 * CARD_WIDTH, CARD_HEIGHT, 'Carousel strip, to repeat sideways: Counter-attack at u = 0, Battlefield at 1/3, Expert at 2/3.', *cards)
    rng = random.Random(3)
    streaks = [(rng.randrange(256), rng.randrange(128), rng.randrange(60, 170), rng.uniform(1.5, 7)) for _ in range(34)]
    picture('hub/transition', 256, 128, 'Speed lines over the strip during a switch; repeats sideways.', flat(box(0, 0, 256, 128), CREAM, .3),
            *(brush(f'M{x + wrap} {y}L{x + wrap + length} {y}', width, WHITE, .85) for x, y, length, width in streaks for wrap in (0, -256)))


def _foreground():
    return at(-20, 836, scenery.tall_grass(int((WIDE[0] + 20) / 1.6), int((WIDE[1] + 20) / 1.6)), s=1.6)


def _day():
    clouds = ((60, 440, 1.1), (450, 400, .9), (400, 90, 1.2), (70, 60, .8), (-130, 200, 1), (-420, 380, 1.2), (-640, 110, .9), (-300, 540, .7),
              (680, 180, 1.1), (930, 420, 1), (1160, 120, .9), (800, 560, .7))
    return (flat(box(WIDE[0], 0, PANORAMA_WIDTH, 640), scenery.DAY), rays(250, 520, 1700, 18, WHITE, .16), *(scenery.cloud(*c) for c in clouds),
            at(0, 600, scenery.farm(*WIDE)))


def _night():
    clouds = ((60, 540, 1.1), (-330, 480, 1.2), (-640, 590, .9), (820, 500, 1), (1130, 580, 1.2))
    return (flat(box(WIDE[0], 0, PANORAMA_WIDTH, 720), scenery.NIGHT), at(WIDE[0], 0, scenery.stars(PANORAMA_WIDTH, 600, 600, 4)), scenery.moon(396, 440, 44),
            *(scenery.cloud(*c, '#6A4FA8') for c in clouds), at(0, 680, lit(scenery.MOONLIGHT, scenery.farm(*WIDE))))


def _splashes():
    purpose = 'Loading splash; the bar goes 310 below the centre.'
    picture('splash/day', SCREEN_WIDTH, SCREEN_HEIGHT, purpose, *_day(),
            at(98, 398, cast.commando(), s=.5, r=-16), at(404, 392, cast.saucer(), s=.46, r=16), at(250, 256, emblems.logo(), s=.9),
            scenery.ground_shadow(250, 752, 190), at(404, 700, cast.cow(), s=.72), at(244, 480, contour(4, CREAM, brannock.figure('proud', 'salute')), s=.92),
            *(icons.pumpkin(x, y, r, 2.6) for x, y, r in ((108, 712, 24), (82, 742, 26), (134, 746, 22))), _foreground())
    picture('splash/night', SCREEN_WIDTH, SCREEN_HEIGHT, purpose, *_night(), at(256, 450, scenery.beam(30, 140, 310)),
            at(256, 428, cast.saucer(at(0, -31, cast.abductor_head('laughing'), s=1.08)), s=1, r=-5), at(268, 612, cast.cow(True), s=1.05, r=-14),
            scenery.flying_pumpkin(128, 500, 21, 40), at(250, 236, emblems.logo(), s=.9), lit(scenery.MOONLIGHT, _foreground()))
    picture('surround/edge', 16, 4, "The shadow that a painting in the column casts on its surround, to the right; flipped for the left.",
            flat(box(0, 0, 16, 4), linear((0, INK, .55), (.35, INK, .22), (1, INK, 0), across=True)))
    panorama('panorama/day', 'The day splash', *_day(), _foreground())
    panorama('panorama/night', 'The night splash', *_night(), lit(scenery.MOONLIGHT, _foreground()))


def _milk():
    return carry('M-10 700Q20 620 44 668Q60 700 90 690Q130 740 250 720Q370 740 410 684Q440 700 452 650Q480 610 510 690', *WIDE, 650, 716, 6, 70) + f'V990H{WIDE[0]}Z'


def _advert_back():
    sparkles = flat(''.join(twinkle(*spot) for spot in ((-80, 300, 18), (-260, 180, 12), (-420, 420, 20), (-610, 260, 14), (-180, 560, 10),
                                                         (590, 260, 16), (760, 420, 20), (900, 200, 12), (1080, 340, 18), (700, 580, 10))), WHITE)
    return (flat(box(WIDE[0], 0, PANORAMA_WIDTH, SCREEN_HEIGHT), ORANGE), flat(SCREEN, radial(NOTE, ORANGE)), rays(250, 520, 1700, 18, WHITE, .22),
            halftone(WIDE[0] - 6, 0, PANORAMA_WIDTH + 12, 260, STAMP, .3, 12, True), sparkles)


def _advert():
    glass = 'M-34-170H34V-136C34-104 78-92 78-40V130Q78 156 52 156H-52Q-78 156-78 130V-40C-78-92-34-104-34-136Z'
    label = shape('M-90-36Q0-20 90-36V100Q0 116-90 100Z', RED, line('M-90-26Q0-10 90-26M-90 90Q0 106 90 90', 3, CREAM), shape(oval(0, 40, 52), SKY, shade=0, edge=CREAM), at(0, 46, cast.cow_head(), s=.72), shade=0)
    bottle = shape(glass, WHITE, label, gleam('M-62-40L-62 120', 8, .5), ink=4, shade=14) + shape(box(-42, -190, 84, 28, 9), GOLD, line('M-24-184V-168M-8-184V-168M8-184V-168M24-184V-168', 2, dark(dark(GOLD))), ink=3.4)
    ripples = brush('M60 724Q130 764 230 746M290 748Q380 756 440 716M10 700Q22 660 34 684M120 850Q250 876 380 850', 7, '#CFE4F2')
    drops = ''.join(shape(oval(x, y, r), WHITE, shade=r * .3) for x, y, r in ((40, 604, 10), (72, 640, 6), (462, 590, 11), (432, 622, 6)))
    sparkles = flat(''.join(twinkle(*spot) for spot in ((96, 330, 20), (424, 330, 14), (60, 420, 10), (446, 470, 18), (220, 344, 11))), WHITE)
    grass = at(0, 890, scenery.tall_grass(*WIDE))
    picture('advert/milk', SCREEN_WIDTH, SCREEN_HEIGHT, "The house advert: the farm's own milk. A slogan fits 290 below the centre.",
            *_advert_back(), sparkles, at(250, 228, emblems.logo(), s=.74),
            at(334, 548, contour(4, CREAM, bottle), at(52, -96, icons.medal(), s=.9, r=-14), s=1.1, r=7), at(160, 500, contour(4, CREAM, brannock.figure('proud', 'cheer')), s=.82, r=-4, flip=True),
            shape(_milk(), WHITE, ripples, ink=3.4, shade=0), drops, grass)
    panorama('panorama/milk', 'The house advert', *_advert_back(), shape(_milk(), WHITE, ink=3.4, shade=0), grass)


def draw():
    _carousel()
    _splashes()
    _advert()
