"""Icons, medals and flags. Every icon is drawn about the origin in a square of 100 units."""
from kit import *


def solid(d, fill, *inside, shade=6):
    return shape(d, fill, *inside, ink=4.6, shade=shade)


def bar(d, width, colour):
    return tube(d, width, colour, 4.4)


def medal(metal=GOLD, ribbon=RED, face=None):
    strap = solid('M-25-45H25V-24L8-6H-8L-25-24Z', ribbon, flat(box(-9, -50, 18, 50), CREAM), flat(box(-3, -50, 6, 50), BLUE), shade=4)
    face = face or shape(star(0, 1, 18, 9), light(metal), ink=1.8, shade=2.5, edge=dark(dark(metal)))
    return strap + at(0, 14, solid(oval(0, 0, 29), metal, line(oval(0, 0, 23), 2, dark(metal)), shade=4), face, gleam('M-23-6Q-20-19-8-23', 4))


def pumpkin(x, y, r, ink=4.2):
    """The slingshot's shot. It is drawn at a radius of 30, so `ink` is rescaled to stay as given."""
    ink *= 30 / r
    ribs = brush('M-6-24Q-24 0-8 27M7-24Q24 0 9 27', 3.6, dark(dark(ORANGE)))
    body = shape('M0-22C20-34 34-16 33 2C32 22 16 31 0 27C-16 31-32 22-33 2C-34-16-20-34 0-22Z', ORANGE, ribs, gleam('M-26 0Q-26-14-17-19', 5), ink=ink, shade=6)
    return at(x, y, body, shape('M-5-20Q-5-32 1-38L10-34Q4-28 5-20Z', '#4FA53A', ink=ink * .7, shade=2), s=r / 30)


def bomb():
    return (bar('M14-20Q22-40 32-30', 4, KRAFT) + at(11, -17, solid(box(-11, -9, 22, 16, 3), STEEL, shade=3), r=32)
            + solid(oval(-6, 12, 31), '#4E4A6E', gleam('M-29 8Q-26-9-11-12', 7), flat(star(-3, 15, 14), NOTE), shade=8)
            + shape(star(33, -31, 15, 7, 7), ORANGE, flat(oval(33, -31, 5), NOTE), ink=2.4, shade=0))


def _bow(colour):
    return both(bar('M0-20C-8-48-40-36-20-22', 6, colour))


def crate():
    bolt = flat('M8-6L-14 17H-2L-8 35L15 10H3Z', NOTE)
    return (solid(box(-34, -14, 68, 56, 4), '#E5A95C', shade=4) + shape(box(-23, -8, 46, 43), STAMP, bolt, ink=2.4, shade=0)
            + _bow(NOTE) + solid(box(-39, -21, 78, 14, 4), '#E5A95C', flat(box(-7, -24, 14, 26), NOTE), shade=3))


def slingshot():
    return (bar('M0 38V12M-25-34Q-26 8 0 12Q26 8 25-34', 13, WOOD) + line('M-6 25L6 22M-6 32L6 29M-6 39L6 36', 3.4, CREAM)
            + tube('M-30-28L-20-28Q0-2 20-28L30-28', 4.5, RED, 3) + pumpkin(0, -20, 12, 3))


def stopwatch(colour=RED):
    ticks = ''.join('M{:.1f} {:.1f}L{:.1f} {:.1f}'.format(*polar(0, 7, 20, a), *polar(0, 7, 24, a)) for a in range(0, 360, 45))
    return (bar('M0-28V-38M-8-39H8M25-21L30-27', 7, STEEL) + solid(oval(0, 7, 36), colour, shade=4) + shape(oval(0, 7, 27), CREAM, ink=2.6, shade=0)
            + line(ticks, 2.2) + line('M0-9V7L11 14', 5))


def heart(colour=RED):
    return solid('M0 39C-62-2-36-56 0-21C36-56 62-2 0 39Z', colour, gleam('M-31-8Q-30-24-16-23', 6))


def padlock():
    return bar('M-18-4V-18A18 18 0 0 1 18-18V-4', 9, STEEL) + solid(box(-32, -7, 64, 48, 9), GOLD, flat(oval(0, 11, 7) + 'M-3 12L-5 29H5L3 12Z', INK))


def trophy():
    return (both(bar('M24-28H39Q40-2 18 2', 6, GOLD)) + bar('M0 8V28', 11, GOLD) + solid(box(-23, 27, 46, 15, 4), WOOD, shade=4)
            + solid('M-28-39H28Q30 12 0 14Q-30 12-28-39Z', GOLD, flat(star(0, -15, 14), CREAM), gleam('M-21-33Q-21-12-14-1', 4)))


def thumb():
    return (solid('M-20-4Q-6-16-4-38Q12-44 14-26L11-10H33Q45-6 38 4Q44 12 36 17Q40 26 31 29Q32 39 22 39H-4L-20 33Z', '#FFC59B', line('M24 4H38M23 17H36M21 29H31', 2.6))
            + solid(box(-41, -8, 22, 48, 4), KHAKI, flat(oval(-30, 28, 4), GOLD), shade=4))


def _globe():
    return solid(oval(0, 0, 39), SKY, shape('M-34-26Q-10-40-4-24Q-16-16-10-6Q4-2-2 14Q-8 20-12 34Q-24 20-22 4Q-40-4-34-26ZM16-30Q40-26 42 2Q34 22 24 20Q24 4 14 0Q6-12 18-16Z', GRASS, ink=2, shade=3))


def _signal(colour):
    return bar('M-36-12Q0-44 36-12', 10, colour) + bar('M-21 8Q0-11 21 8', 10, colour) + solid(oval(0, 28, 9), colour, shade=3)


def _glyphs():
    slash = bar('M-33 35L33-35', 8, RED)
    play = 'M-24-33Q-24-40-17-36L33-5Q39 0 33 5L-17 36Q-24 40-24 33Z'
    arrow = solid('M38-14H2V-36L-39 0L2 36V14H38Z', CREAM)
    speaker = solid('M-40-14H-24L2-36V36L-24 14H-40Z', GOLD, line('M-23-14V14', 3))
    quaver = (bar('M-13 24V-26M31 16V-34', 6, PURPLE) + solid('M-16-30L34-41V-22L-16-11Z', PURPLE, shade=4)
              + solid(oval(-25, 27, 15, 12), PURPLE, shade=4) + solid(oval(19, 19, 15, 12), PURPLE, shade=4))
    gear = poly(polar(0, 0, r, a + da) for a in range(0, 360, 45) for r, da in ((31, -14), (42, -9), (42, 9), (31, 14)))
    door = solid(box(-34, -40, 46, 80, 4), '#4B4160', shade=0) + solid('M-34-40L-4-31V43L-34 40Z', WOOD, flat(oval(-12, 6, 3), GOLD), shade=4)
    out = solid('M6-8H22V-21L44 0L22 21V8H6Z', RED, shade=4)
    person = solid('M-34 41Q-34 10 0 10Q34 10 34 41Z', KHAKI) + solid(oval(0, -8, 21), '#FFC59B', shade=4) + solid('M-28-12Q-27-43 0-43Q27-43 28-12Q0-20-28-12Z', KHAKI, flat(star(0, -29, 8), CREAM), shade=4) + flat(oval(-8, -5, 3) + oval(8, -5, 3), INK)
    return {
        'play': solid(play, CREAM),
        'pause': solid(box(-29, -33, 21, 66, 6), CREAM, shade=5) + solid(box(8, -33, 21, 66, 6), CREAM, shade=5),
        'back': arrow,
        'next': at(0, 0, arrow, flip=True),
        'up': at(0, 0, arrow, r=90),
        'skip': at(-18, 0, solid(play, CREAM), s=.78) + at(14, 0, solid(play, CREAM), s=.78),
        'close': bar('M-25-25L25 25M25-25L-25 25', 18, CREAM),
        'check': bar('M-30 3L-9 26L31-25', 18, GRASS),
        'plus': bar('M-28 0H28M0-28V28', 18, GRASS),
        'retry': solid('M16-16A23 23 0 1 0 21 13L36 22A40 40 0 1 1 28-28L38-38L41 0L4-4Z', CREAM, shade=5),
        'home': solid('M-32 39V-6L0-32L32-6V39Z', RED, shape(box(-14, 8, 28, 34), dark(RED), line('M-14 8L14 40M14 8L-14 40', 3.4, CREAM), ink=3.4, shade=0, edge=CREAM), flat(oval(0, -9, 5), CREAM)) + bar('M-39 0L-27-25L0-38L27-25L39 0', 8, CREAM),
        'quit': door + out,
        'settings': solid(gear, STEEL, shade=5) + shape(oval(0, 0, 13), SLATE, ink=4, shade=0),
        'trophy': trophy(),
        'leaderboard': solid(box(-42, 8, 28, 32, 3), STEEL, shade=4) + solid(box(14, 18, 28, 22, 3), '#E08D4E', shade=4) + solid(box(-15, -6, 30, 46, 3), GOLD, shade=4) + shape(star(0, -27, 19, 10), NOTE, ink=4, shade=3),
        'medal': medal(),
        'lock': padlock(),
        'clock': stopwatch(),
        'hourglass': solid('M-24-34H24Q24-10 6 0Q24 10 24 34H-24Q-24 10-6 0Q-24-10-24-34Z', HORIZON, flat('M-22-18H22L2 2V16L26 34H-26L-2 16V2Z', MEDAL), shade=3) + bar('M-28-37H28M-28 37H28', 8, WOOD),
        'music': quaver,
        'music_off': tinted('#A59FA8', .6, quaver) + slash,
        'sound': speaker + bar('M16-13Q24 0 16 13M29-27Q47 0 29 27', 5, CREAM),
        'sound_off': tinted('#A59FA8', .6, speaker) + bar('M18-12L40 12M40-12L18 12', 7, RED),
        'language': _globe(),
        'privacy': solid('M0-41Q16-30 35-30Q38 24 0 43Q-38 24-35-30Q-16-30 0-41Z', BLUE, shape('M-5 2A11 11 0 1 1 5 2L8 21H-8Z', CREAM, ink=2.6, shade=0)),
        'info': solid(oval(0, 0, 39), BLUE) + tube('M0-2V21M0-20v.1', 11, CREAM, 2.4),
        'help': solid(oval(0, 0, 39), BLUE) + tube('M-12-12C-12-28 16-28 13-10Q11-4 0 1V6M0 23v.1', 9, CREAM, 2.4),
        'account': person,
        'edit': at(0, 0, solid('M-11-38Q-11-48 0-48Q11-48 11-38V24L0 48L-11 24Z', GOLD, flat(box(-12, -50, 24, 18), PINK), flat(box(-12, 24, 24, 30), CREAM), flat(box(-12, 38, 24, 12), INK), line('M-12-32H12M-12 24H12', 3), shade=5), r=42),
        'friends': at(-18, -8, person, s=.66) + at(16, 9, person, s=.76),
        'link': at(0, 0, bar(box(-42, -13, 46, 26, 13), 7, STEEL), bar(box(-4, -13, 46, 26, 13), 7, GOLD), r=-42, s=.95),
        'story': solid('M0-26Q20-40 43-31V32Q20 24 0 37Q-20 24-43 32V-31Q-20-40 0-26Z', CREAM, shape('M-35-23Q-20-27-8-19V0Q-20-6-35-3Z', SKY, ink=2, shade=0), shape(star(22, -3, 17, 9, 7), RED, ink=2, shade=0), line('M0-26V37M-34 8Q-20 5-9 11M-34 18Q-20 15-9 21', 3), shade=4),
        'gift': solid(box(-32, -6, 64, 46, 4), RED, flat(box(-7, -9, 14, 52), NOTE)) + _bow(NOTE) + solid(box(-38, -21, 76, 19, 4), RED, flat(box(-8, -24, 16, 26), NOTE), shade=4),
        'video': bar('M-16-41L0-24L19-41', 3, STEEL) + solid(box(-41, -24, 82, 63, 12), ORANGE) + shape(box(-31, -15, 52, 44, 9), HORIZON, ink=3, shade=4) + shape('M-13-5L8 7L-13 19Z', RED, ink=2.4, shade=0) + flat(oval(31, -5, 3.6) + oval(31, 8, 3.6), INK),
        'online': _signal(GRASS),
        'offline': _signal(STEEL) + slash,
        'update': bar('M-35 18V35H35V18', 8, STEEL) + solid('M-11-40H11V-10H27L0 20L-27-10H-11Z', GRASS, shade=5),
        'star': solid(star(0, 3, 44, 23), GOLD, gleam('M-27-7L-9-10L-2-25', 4)),
        'star_empty': solid(star(0, 3, 44, 23), '#D9CDB0'),
        'heart': heart(),
        'like': thumb(),
        'target': solid(oval(0, 0, 38), RED, flat(oval(0, 0, 27), CREAM), flat(oval(0, 0, 17), RED), flat(oval(0, 0, 7), CREAM), shade=4),
        'warning': solid('M-6-36Q0-45 6-36L41 27Q45 37 34 37H-34Q-45 37-41 27Z', GOLD, line('M0-15V9M0 24v.1', 9)),
        'stake': ''.join(solid(f'M{x - 22} {y}v9a22 10 0 0 0 44 0v-9a22 10 0 0 0-44 0Z', dark(GOLD), flat(oval(x, y, 22, 10), NOTE), line(oval(x, y, 13, 5), 2, MEDAL), shade=0) for x, y in ((-18, 14), (-18, 0), (-16, -14), (-18, -28), (18, 24), (19, 10))),
        'slingshot': slingshot(),
        'crate': crate(),
    }


def _bonuses():
    def multiplier(text, colour):
        return solid(star(0, 0, 45, 36, 12), colour, shade=5) + at(0, -1, lettering(text, 38, CREAM, 4), r=-8)

    barrels = ''.join(solid(box(-8, y, 44, 9, 3), STEEL, shade=2.5) for y in (-15, 6, -4.5))
    gun = (shape(star(39, 0, 20, 10, 7), NOTE, ink=3, shade=0) + bar('M-26 10L-31 31', 11, WOOD) + barrels + solid(box(18, -18, 8, 36, 3), SLATE, shade=2)
           + solid(box(-42, -20, 42, 40, 10), KHAKI, flat(box(-27, -22, 11, 44), NOTE)))
    ball = solid(oval(0, -14, 29), WHITE, flat('M-9-27L-40-14L-24 14ZM-9-27Q-6 0 4 18L30 4Q16-18-9-27ZM-9-27L14-50L36-26Z', ROSE), flat(oval(-9, -27, 8), NOTE))
    spring = bar('M-16 39H16L-16 29L16 21L-12 12', 5, STEEL)
    return {
        'machine_gun': at(-2, 0, gun, r=-24, s=.86),
        'stacks_x3': pumpkin(0, -15, 22) + pumpkin(-22, 21, 21) + pumpkin(22, 21, 21),
        'bomb': bomb(),
        'bouncy': spring + ball + brush('M-34 6Q-44-10-37-28M34 6Q44-10 37-28', 5),
        'force_field': solid(oval(0, 0, 42), BEAM, line(oval(0, 0, 34), 2.4, WHITE), shade=5) + shape('M0-26Q10-19 22-19Q24 15 0 28Q-24 15-22-19Q-10-19 0-26Z', BLUE, flat(star(0, -1, 13), CREAM), ink=3.4, shade=4) + gleam('M-35-8Q-31-29-11-35', 6),
        'king_size': pumpkin(0, 13, 33) + at(3, -24, solid('M-22 10L-28-15L-12-4L0-20L12-4L28-15L22 10Q0 15-22 10Z', GOLD, flat(oval(0, 3, 4.4), RED), shade=3), r=8),
        'score_x2': multiplier('x2', BLUE),
        'score_x3': multiplier('x3', PURPLE),
        'time': at(-4, -1, stopwatch(SKY), s=.94) + tube('M16 28H40M28 16V40', 9, GRASS, 3.6),
    }


def _flags():
    cross = 'M-42-28L42 28M42-28L-42 28'
    designs = {
        'english': flat(box(-50, -40, 100, 80), '#27479B') + line(cross, 11, WHITE) + line(cross, 4, STAMP) + line('M-50 0H50M0-40V40', 18, WHITE) + line('M-50 0H50M0-40V40', 10, STAMP),
        'french': flat(box(-50, -40, 36, 80), '#2D55B8') + flat(box(14, -40, 36, 80), RED),
        # The language has no one country: a green banner with its letter ain.
        'arabic': flat(box(-50, -40, 100, 80), '#1E9457') + line('M7-16C-6-24-14-6 0-4L9-7C-18 0-14 27 12 17', 5, WHITE),
    }
    cloth = 'M-42-26Q-20-34 0-28Q20-22 42-28V26Q20 32 0 27Q-20 21-42 29Z'
    folds = flat('M-2-40H20V40H-2Z', INK, .1) + flat('M-34-40H-20V40H-34Z', WHITE, .14)
    for name, design in designs.items():
        picture(f'flag/{name}', 64, 48, 'Language flag.', at(32, 24, shape(cloth, WHITE, design, folds, ink=3.4, shade=0), s=.68))


def draw():
    for name, art in _glyphs().items():
        picture(f'icon/{name}', 48, 48, 'Icon.', at(24, 23.7, art, s=.48))
    for name, art in _bonuses().items():
        picture(f'bonus/{name}', 64, 64, 'Bonus icon, for the HUD and floating texts.', at(32, 31.6, art, s=.63))
    picture('medal/large', 140, 150, 'The currency, large, for its popups.', contour(3, CREAM, at(70, 75, medal(), s=1.4)), shape(twinkle(108, 72, 15), WHITE, ink=1.4, shade=0))
    for rank, (metal, ribbon) in enumerate(((GOLD, RED), (STEEL, BLUE), ('#E08D4E', GRASS)), 1):
        tails = both(solid('M4 10L28 2L40 38L26 35L17 45Z', ribbon, shade=4))
        picture(f'medal/rank_{rank}', 44, 44, 'Leaderboard rank, with its numeral.',
                at(22, 21.6, tails, solid(star(0, -8, 37, 32, 14), metal, shade=4), at(0, -9, lettering(rank, 40, CREAM, 3.6)), s=.42))
    _flags()
