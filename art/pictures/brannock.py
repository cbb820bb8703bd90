"""Officer Brannock. The origin is between his eyes; he reaches from y = -110 to y = 300."""
from icons import medal
from kit import *

SKIN, FLUSH, WHISKERS, SUIT, BOOT = '#FFC296', '#F5806C', '#F6F1E7', '#EEF1F8', '#5B4038'


def _eye(x, radius, look, lid):
    """`lid` is the height of the upper lid at the eye's left and right."""
    d = oval(x, -8, radius, radius * 1.15)
    px, py = x + look[0], -7 + look[1]
    edge = f'M{x - 20} {lid[0]}L{x + 20} {lid[1]}'
    return shape(d, WHITE, flat(oval(px, py, 5.6, 6.4), INK), flat(oval(px - 2, py - 2.4, 1.9), WHITE),
                 flat(edge + f'V-40H{x - 20}Z', dark(SKIN)), line(edge, 3), ink=2.2, shade=2, shine=0)


def _brow(x, y, tilt, flip=False):
    tuft = 'M-19 5Q-22-5-12-7Q4-12 14-13L12-8L25-9L19-2L25 2Q4 2-10 8Q-17 10-19 5Z'
    return at(x, y, shape(tuft, WHISKERS, ink=2.4, shade=3), r=tilt, flip=flip)


def _mouth(d, *inside):
    return shape(d, '#7A1F35', *inside, ink=2.4, shade=0)


def _expression(mood):
    """The eyes, the brows, the mouth, and how far the moustache's tips are raised."""
    if mood == 'shout':
        return (_eye(-19, 14, (4, 1), (-27, -11)) + _eye(24, 14, (-1, 1), (-11, -27)), _brow(-22, -25, 20, True) + _brow(27, -25, -20),
                _mouth('M-27 44H35Q40 86 4 87Q-32 86-27 44Z', flat(oval(6, 86, 21, 14), FLUSH), shape(box(-19, 40, 46, 21, 4), WHITE, line('M-4 44V62M12 44V62', 1.4), ink=1.4, shade=0)), -9)
    if mood == 'proud':
        return (brush('M-34-4Q-20-20-6-5', 6.5) + _eye(24, 14, (0, 0), (-26, -26)), _brow(-22, -25, 4, True) + _brow(27, -35, 4),
                shape('M-28 46H37Q34 78 4 78Q-24 78-28 46Z', WHITE, line('M-12 50V80M4 50V80M20 50V80', 1.5), ink=2.4, shade=2, shine=0), -12)
    if mood == 'sad':
        tear = shape('M-36 2C-33 9-29 12-29 16A7 7 0 0 1-43 16C-43 12-39 9-36 2Z', BEAM, ink=1.8, shade=2)
        return (_eye(-19, 14, (1, 3), (-7, -21)) + _eye(24, 14, (-1, 3), (-21, -7)), _brow(-23, -27, -24, True) + _brow(28, -27, 24) + tear,
                _mouth('M-12 74Q-10 54 4 54Q18 54 20 74Q4 66-12 74Z'), 20)
    return (_eye(-19, 12.5, (3, 1), (-20, -12)) + _eye(24, 15, (2, 0), (-24, -30)), _brow(-22, -23, 15, True) + _brow(28, -36, -6),
            _mouth('M-15 48H25Q24 73 5 73Q-14 72-15 48Z', flat(oval(6, 74, 12, 8), FLUSH), flat(box(-12, 44, 36, 14, 3), WHITE)), 0)


def helmet():
    net = line('M-60-100L20-30M-20-110L60-40M-80-70L-30-30M20-112L80-60M60-100L-20-30M20-110L-60-40M80-70L30-30M-20-112L-80-60', 1.4, dark(dark(KHAKI)), .45)
    dome = shape('M-66-36C-74-128 74-128 66-36Z', KHAKI, net, shape('M-74-54Q0-74 74-54V-30H-74Z', OLIVE, ink=1.6, shade=0), gleam('M-52-72Q-44-94-18-99', 7, .6), ink=3.2, shade=9)
    brim = shape('M-66-42Q0-60 66-42Q80-32 82-20Q76-14 66-22Q0-54-66-22Q-76-14-82-20Q-80-32-66-42Z', KHAKI, ink=3, shade=4)
    return dome + brim + shape(star(4, -78, 19, 9), GOLD, ink=2.2, shade=3)


def head(mood='talk'):
    eyes, brows, mouth, lift = _expression(mood)
    ears = both(shape(oval(58, 6, 13, 17), SKIN, brush('M58-2Q68 2 61 15', 3, dark(dark(SKIN))), ink=2.8))
    stubble = flat('M-70 34Q0 20 72 34V110H-70Z', '#8C7C9C', .22) + line('M-42 70l-1 3M-34 79l-1 3M-46 62v1M44 70l1 3M37 80l1 3M50 64v1', 1.6, INK, .5)
    face = shape('M-50-44C-54-4-64 26-60 56C-56 88-26 100 4 98C34 100 62 88 64 56C68 26 56-4 52-44Z', SKIN, stubble,
                 flat('M-70-60H70V-12Q0-44-70-12Z', dark(SKIN)), glow(-40, 16, 20, FLUSH, .8), glow(44, 16, 20, FLUSH, .8), brush('M4 88L4 100', 3), ink=3.2, shade=8)
    wing = shape('M-2-6C12-18 34-12 48-2C60 6 74 2 73-17C94-4 88 28 58 31L60 26Q46 33 34 28L37 24Q12 26-2 10Z', WHISKERS,
                 brush('M10-2Q28 2 42 14M10 8Q18 17 28 19M50 10Q70 18 79 2', 2.2, '#9C92AC'), ink=2.8, shade=6, shine=0)
    moustache = at(3, 32, both(at(0, 0, wing, r=lift)))
    nose = shape('M-5-2Q4-8 12-2C28 6 27 31 4 31C-20 31-21 6-5-2Z', '#FA9A7E', flat(oval(-3, 9, 6, 4), WHITE, .75), ink=2.6, shade=5)
    askew = at(0, -5, helmet(), r=9 if mood == 'sad' else -5)
    return ears + face + mouth + eyes + askew + brows + moustache + nose


def hand(gesture, colour=SKIN):
    """A hand with its wrist at the origin, pointing up."""
    if gesture == 'flat':
        return shape('M-15 2Q-22-14-17-34L-14-58Q-9-66-5-59Q0-68 5-59Q12-64 14-54L17-24Q18-8 13 2Z', colour, brush('M-5-60L-5-34M5-60L6-34', 2.4), ink=2.8, shade=5)
    fist = shape('M-16 2C-28-8-27-34-18-41Q-8-47 0-42Q8-47 14-40Q24-42 25-30Q28-8 15 2Z', colour, brush('M0-43L1-25M13-41L13-24', 2.6), ink=2.8, shade=5)
    if gesture == 'baton':
        fist = at(0, -22, tube('M0 30V-96', 7, WOOD), shape(oval(0, -98, 8), GOLD, shade=2), r=-4) + fist
    return fist + shape('M-22-12Q-26-28-12-27L4-24Q10-16 2-13L-8-11', colour, ink=2, shade=3)


def _arm(path, wrist, angle, gesture, cloth, glove):
    cuff = shape(box(-20, -2, 40, 13, 4), ORANGE if cloth == SUIT else STAMP, line('M-20 5H20', 2.4, GOLD), ink=2.6, shade=3)
    return tube(path, 38, cloth, 3.2), at(*wrist, hand(gesture, glove), cuff, r=angle)


def _decorations():
    colours = (RED, SKY, NOTE, GRASS, PURPLE, ORANGE)
    ribbons = ''.join(shape(box(22 + i % 3 * 17, 116 + i // 3 * 9, 17, 9), colour, flat(box(28 + i % 3 * 17, 110, 4, 30), WHITE, .8), ink=1.3, shade=0)
                      for i, colour in enumerate(colours))
    pinned = ((30, 184, GOLD, PURPLE, 5), (56, 184, STEEL, RED, -8), (24, 154, GOLD, RED, 6), (48, 156, STEEL, BLUE, 0), (71, 153, GOLD, GRASS, -10),
              (-36, 176, '#E08D4E', BLUE, -4), (-60, 172, GOLD, RED, 9))
    return (ribbons + ''.join(at(x, y, medal(metal, ribbon), s=.42, r=r) for x, y, metal, ribbon, r in pinned)
            + shape(star(-48, 134, 21, 12, 8), STEEL, flat(oval(-48, 134, 7), RED), ink=1.8, shade=2.5))


def figure(mood='talk', pose='point', space=False):
    cloth, glove = (SUIT, ORANGE) if space else (KHAKI, SKIN)
    boot = shape('M14 266H52L54 278Q82 278 84 298H12Z', ORANGE if space else BOOT, gleam('M56 284Q70 283 75 291', 3.4, .6), ink=3)
    legs = both(shape('M4 220H68Q74 252 54 270H14Z', SUIT if space else OLIVE, ink=3, shade=6), boot)
    belt = shape('M-100 204Q0 226 100 204V222Q0 244-100 222Z', SLATE if space else BOOT, ink=2, shade=0)
    shirt = '' if space else (shape('M-30 80L0 138L30 80Z', '#E9DCAE', ink=2, shade=0) + shape('M-7 98H7L10 124L0 138L-10 124Z', BOOT, ink=1.6, shade=0)
                              + both(shape('M42 78L46 104L32 106L34 114L0 142L22 92Z', OLIVE, ink=2, shade=2)))
    torso = shape('M-40 66C-78 72-96 92-96 130C-96 170-90 206-76 238Q0 258 76 238C90 206 96 170 96 130C96 92 78 72 40 66Z', cloth,
                  shirt, line('M0 142V250', 2.2), belt, flat(oval(6, 84, 62, 28), INK, .2), ink=3.4, shade=12)
    brass = ''.join(shape(oval(-6, y, 4.4), GOLD, ink=1.6, shade=1.5) for y in (158, 178, 198)) + shape(box(-17, 211, 34, 26, 5), GOLD, flat(star(0, 224.5, 9), dark(dark(GOLD))), ink=2.2, shade=3)
    fringe = ''.join(tube(f'M{x} 4L{x + 2} 20', 5, GOLD, 1.6) for x in (22, 15, 8, 1, -6))
    epaulettes = both(at(80, 86, fringe, shape(box(-26, -8, 54, 15, 7), GOLD, ink=2.4, shade=3), r=22))

    on_hip = _arm('M84 108Q146 156 104 192', (104, 192), -128, 'fist', cloth, glove)
    hanging = _arm('M84 108Q116 146 110 196', (110, 196), 182, 'fist', cloth, glove)
    raised = {
        'point': _arm('M84 112Q138 150 138 84', (138, 78), 10, 'baton', cloth, glove),
        'salute': _arm('M84 108Q178 84 122 22', (118, 16), -44, 'flat', cloth, glove),
        'cheer': _arm('M84 110Q146 110 140 40', (140, 34), 2, 'fist', cloth, glove),
        'slump': hanging,
    }[pose]
    other = hanging if pose == 'slump' else on_hip

    face = at(0, 10 if pose == 'slump' else 0, head(mood), r=-7 if pose == 'slump' else -3)
    if space:
        glass = oval(0, -4, 112, 116)
        face = (tube('M70-90L88-122', 3, STEEL, 2) + shape(oval(90, -124, 7), RED, shade=2) + flat(glass, '#BDF1FA') + at(0, 0, face, s=.93)
                + flat(glass, radial((.75, BEAM, 0), (1, BEAM, .6))) + line(glass, 3.6) + gleam('M-98-30Q-90-84-40-106', 10) + gleam('M96 22Q90 56 68 78', 5)
                + tube('M-62 94Q0 126 62 94', 13, ORANGE, 3))
    return contour(1.6, INK, legs, raised[0], at(0, 0, other[0], flip=True), torso, brass, _decorations(), epaulettes, face, raised[1], at(0, 0, other[1], flip=True))


def draw():
    poses = {
        'farm': ('Toasts on the farm.', 'talk', 'point', False),
        'shout': ('Warnings and the continue offer.', 'shout', 'cheer', False),
        'salute': ('Rewards, records and the rating request.', 'proud', 'salute', False),
        'sad': ('Game over on the farm.', 'sad', 'slump', False),
        'space': ('Toasts and game over in space.', 'talk', 'point', True),
    }
    for name, (purpose, *look) in poses.items():
        picture(f'brannock/{name}', 240, 310, purpose, contour(3.5, CREAM, at(110, 99, figure(*look), s=.675)))
    picture('brannock/head', 96, 104, 'His head alone, for messages.', contour(2.5, CREAM, at(47, 55, head(), s=.44)))
