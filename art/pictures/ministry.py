"""The ministry run's screens: its carousel strip, its title and its game over's form."""
import random
from dataclasses import dataclass

import emblems
from kit import *

CARD_WIDTH, CARD_HEIGHT = 300, 220
CARD = box(0, 0, CARD_WIDTH, CARD_HEIGHT)
MARBLE, MARBLE_DARK, CARPET, BRASS = '#F3EEE4', '#5D7FB8', '#D63A2F', '#E8B23A'
WALL, WAINSCOT, SKIN, HAIR = '#E9DDBF', '#2F7D5A', '#F2C29B', '#6B3F24'
SUIT, SHIRT, PACK, JEANS = '#6E7891', '#FFD23F', '#3E9A57', '#3B5FB0'

# The service windows along each wall: where they start and how deep they are, a near one shorter so that it is
# about as wide on the page as the far ones.
WINDOWS = ((.42, .14), (1.5, .5), (2.6, .5), (4.2, .5))

# The corridor in perspective: x and y at depth z, seen from the middle, with the floor 1 below the eye.
EYE_X, EYE_Y, FOCAL = 150, 92, 124


def _point(x, y, z):
    return EYE_X + x * FOCAL / z, EYE_Y + y * FOCAL / z


def _quad(x0, y0, x1, y1, z0, z1, across=True):
    """A floor, ceiling or wall patch: across the corridor (y fixed) or along a wall (x fixed)."""
    if across:
        return poly([_point(x0, y0, z0), _point(x1, y0, z0), _point(x1, y0, z1), _point(x0, y0, z1)])
    return poly([_point(x0, y0, z0), _point(x0, y1, z0), _point(x0, y1, z1), _point(x0, y0, z1)])


def corridor(far=7, end=None, arches_at=(1.7, 2.9, 4.5), near=.6, span=CARD, floor_from=.6, windows=WINDOWS, piers=(), furnished=None):
    """Marble, the red carpet, panelled walls with service windows and stone arches; `end` is drawn on the far wall.
    The walls start at depth `near`, and the hall fills `span`: nearer walls go on beyond the card's sides. The floor,
    its carpet and its tiles start at `floor_from` (the tiles at 1 at the nearest, whole rows of 0.4 before it); `windows`
    are the service windows' depths and lengths along each wall, and `piers` the depths of stone piers on the walls.
    `furnished` (a `Furnishing`) dresses the hall as the run shows it up close: panelled wainscot, doors, bookcases of
    binders, pendant lamps, the carpet's lozenges and the light that falls along it."""
    half, floor, ceiling = 1.3, 1, -1.25
    first_row = -int((1 - floor_from) / .4 + .999) if floor_from < 1 else 0
    tiles = ''.join(_quad(-half + i * .26, floor, -half + (i + 1) * .26, floor, 1 + j * .4, 1.4 + j * .4)
                    for i in range(10) for j in range(first_row, int((far - 1) / .4)) if (i + j) % 2)
    carpet = _quad(-.34, floor, .34, floor, floor_from, far)
    trim = line(''.join(f'M{_point(x, floor, floor_from)[0]:.1f} {_point(x, floor, floor_from)[1]:.1f}L{_point(x, floor, far)[0]:.1f} {_point(x, floor, far)[1]:.1f}' for x in (-.3, .3)), 2.2, BRASS)
    def side_walls(start, stop):
        walls = ''
        for side in (-1, 1):
            x = side * half
            walls += flat(_quad(x, ceiling, x, floor, start, stop, False), WALL) + flat(_quad(x, .35, x, floor, start, stop, False), WAINSCOT)
            if furnished:
                walls += _dressed_wall(x, start, stop, furnished)
            for z, length in windows:
                if z < start or z >= stop:
                    continue
                end = min(z + length, stop)
                window = poly([_point(x, -.55, z), _point(x, .3, z), _point(x, .3, end), _point(x, -.55, end)])
                sill = poly([_point(x, .3, z - length / 10), _point(x, .38, z - length / 10), _point(x, .38, end + length / 10), _point(x, .3, end + length / 10)])
                walls += shape(window, '#8FC6D8', flat(poly([_point(x, -.2, z), _point(x, .3, z), _point(x, .3, end)]), WHITE, .35), ink=1.2, shade=0) + flat(sill, BRASS)
                if furnished:
                    middle, bar = (z + end) / 2, (end - z) * .03
                    walls += (flat(_wall_patch(x, -.55, .3, middle - bar, middle + bar) + _wall_patch(x, -.26, -.22, z, end), '#E7E0D2')
                              + flat(_wall_patch(x, -.72, -.6, middle - (end - z) * .12, middle + (end - z) * .12), BRASS)
                              + flat(_wall_patch(x, -.1, .3, z + (end - z) * .1, end - (end - z) * .1), '#5A6E80', .35))
            for z in piers:
                if start <= z < stop:
                    pier = poly([_point(x, ceiling, z), _point(x, floor, z), _point(x, floor, z + z * .09), _point(x, ceiling, z + z * .09)])
                    walls += shape(pier, '#E7E0D2', ink=1.2, shade=0)
        return walls

    walls = side_walls(near, far)
    # Where the hall goes on beyond the card, the walls nearer than the first arch are seen beside it, and stand in
    # front of its piers: drawn over them, they run on from the corridor's walls instead of leaving the arch's front
    # standing as a flat square among them.
    nearer = side_walls(near, min(arches_at)) if span != CARD else ''
    ceiling_band = flat(_quad(-half, ceiling, half, ceiling, near, far), '#D9CBA6')
    if furnished:
        # The ceiling's beams across the hall, lit from below.
        ceiling_band += ''.join(flat(_quad(-half, ceiling, half, ceiling, z, z + .05 * z), dark('#D9CBA6')) for z in (.7, .85, 1.02, 1.22, 1.45))
        # Before the first arches only their light: a lamp hanging there, or one flush with the ceiling, stood between
        # the hub's title and its carousel or among the top bar's plates.
        ceiling_band += glow(*_point(0, ceiling + .05, 1.33), 70 / 1.33, NOTE, .7)
    lamps = ''
    if not furnished:
        lamps = ''.join(glow(*_point(0, ceiling + .05, z), 60 / z, NOTE, .8) + flat(oval(*_point(0, ceiling + .02, z), 22 / z, 6 / z), CREAM) for z in (1.6, 3, 5))
    back = poly([_point(-half, ceiling, far), _point(half, ceiling, far), _point(half, floor, far), _point(-half, floor, far)])
    standing = []
    for z in arches_at:
        (lx, top), (rx, bottom) = _point(-half, ceiling, z), _point(half, floor, z)
        width = (rx - lx) * .1
        stone = (f'M{lx - width} {bottom}V{top}H{rx + width}V{bottom}H{rx - width * .2}V{top + (bottom - top) * .32}'
                 f'Q{(lx + rx) / 2} {top + (bottom - top) * .02} {lx + width * .2} {top + (bottom - top) * .32}V{bottom}Z')
        arch = shape(stone, '#E7E0D2', ink=max(.8, 2.4 / z), shade=4 / z)
        if furnished:
            # A moulding along the opening.
            mx = (lx + rx) / 2
            inner = (f'M{lx + width * .2 - width * .25} {bottom}V{top + (bottom - top) * .32}'
                     f'Q{mx} {top - (bottom - top) * .05} {rx - width * .2 + width * .25} {top + (bottom - top) * .32}V{bottom}')
            arch += line(inner, max(.5, 1.6 / z), dark('#E7E0D2'), .8)
        standing.append((z, arch))
    floor_light = ''
    if furnished:
        standing += [(z0, _bookcase(side, z0, z1)) for side, z0, z1 in furnished.bookcases] + [(z, _pendant(z, ceiling, drop)) for z, drop in furnished.lamps]
        floor_light = _floor_dressing(floor_from, far, furnished)
    # Nearest last, so that each stands in front of what is behind it; the walls nearer than the first arch go over
    # the arches but under what stands nearer still.
    standing.append((min(arches_at) - 1e-3, nearer))
    arches = ''.join(svg for _, svg in sorted(standing, key=lambda item: -item[0]))
    return (flat(span, WALL) + ceiling_band + walls + flat(back, mix(WALL, HORIZON, .5)) + (end or '') + flat(_quad(-half, floor, half, floor, floor_from, far), MARBLE)
            + flat(tiles, MARBLE_DARK, .85) + flat(carpet, CARPET) + trim + floor_light + lamps + arches
            + (flat(span, radial((0, INK, 0), (.55, INK, 0), (1, INK, .34))) if furnished else ''))


@dataclass(frozen=True)
class Furnishing:
    """What dresses a hall: the doors along each wall and the bookcases before them, as (depth, length) pairs and
    (side, depth, depth) triples, and the pendant lamps as (depth, drop below the ceiling) pairs."""
    doors: tuple = ()
    bookcases: tuple = ()
    lamps: tuple = ()


def _wall_patch(x, y0, y1, z0, z1):
    return poly([_point(x, y0, z0), _point(x, y1, z0), _point(x, y1, z1), _point(x, y0, z1)])


def _dressed_wall(x, start, stop, furnished):
    """A side wall's wainscot in raised panels under a wooden rail, its skirting, a cornice, and its doors."""
    panels, z = '', start + .04
    while z < stop - .05:
        end = min(z + .3, stop - .02)
        panels += shape(_wall_patch(x, .47, .86, z, end), mix(WAINSCOT, WHITE, .12), ink=max(.3, .9 / z), shade=0, shine=0, edge=dark(WAINSCOT))
        panels += flat(_wall_patch(x, .82, .86, z, end), dark(WAINSCOT), .7)
        z = end + .06
    rail = flat(_wall_patch(x, .33, .39, start, stop), WOOD) + flat(_wall_patch(x, .37, .39, start, stop), dark(WOOD))
    skirting = flat(_wall_patch(x, .93, 1, start, stop), dark(dark(WAINSCOT)))
    cornice = flat(_wall_patch(x, -1.25, -1.1, start, stop), mix(WALL, '#D9CBA6', .6)) + flat(_wall_patch(x, -1.1, -1.07, start, stop), dark(WALL), .8)
    doors = ''
    for z, length in furnished.doors:
        if not start <= z < stop:
            continue
        end = min(z + length, stop)
        inset = length * .12
        frame = shape(_wall_patch(x, -.78, 1, z - length * .08, end + length * .08), dark(WOOD), ink=max(.4, 1.2 / z), shade=0, shine=0)
        leaf = flat(_wall_patch(x, -.72, 1, z, end), WOOD)
        glass = flat(_wall_patch(x, -.62, -.12, z + inset, end - inset), '#BFDCE4') + flat(_wall_patch(x, -.62, -.4, z + inset, (z + end) / 2), WHITE, .35)
        lower = line(_wall_patch(x, .12, .86, z + inset, end - inset), max(.3, 1 / z), dark(WOOD))
        knob = flat(oval(*_point(x, .1, end - inset * .8), 3.4 / z), BRASS)
        doors += frame + leaf + glass + lower + knob
    return panels + rail + skirting + cornice + doors


BINDERS = (RED, BLUE, '#3FAF6A', GOLD, PURPLE, '#F07F2C', STAMP, '#4A5C8C')


def _bookcase(side, z0, z1, height=.7, depth=.24):
    """A bookcase of binders against a side wall, between depths z0 and z1, as the run's hall has them."""
    wall, face, top = side * 1.3, side * (1.3 - depth), 1 - height
    ink = max(.4, 1.4 / z0)
    end = shape(poly([_point(wall, top, z0), _point(face, top, z0), _point(face, 1, z0), _point(wall, 1, z0)]), dark(WOOD), ink=ink, shade=0, shine=0)
    lid = shape(poly([_point(wall, top, z0), _point(face, top, z0), _point(face, top, z1), _point(wall, top, z1)]), light(WOOD), ink=ink, shade=0, shine=0)
    front = shape(_wall_patch(face, top, 1, z0, z1), '#5A3A2A', ink=ink, shade=0, shine=0)
    rng = random.Random(int(z0 * 100) + side)
    binders, rows = '', 3
    for row in range(rows):
        y0 = top + .04 + row * (height - .06) / rows
        y1 = y0 + (height - .06) / rows - .05
        z = z0 + .02
        while z < z1 - .04:
            width = rng.uniform(.035, .06)
            colour = rng.choice(BINDERS)
            binders += flat(_wall_patch(face, y0 + rng.uniform(0, .03), y1, z, min(z + width, z1 - .02)), colour)
            z += width + .006
        binders += flat(_wall_patch(face, y1, y1 + .02, z0, z1), dark('#5A3A2A'))
    labels = ''
    return end + lid + front + binders + labels + flat(_wall_patch(face, top, 1, z0, z1), linear((0, WHITE, .12), (1, INK, .18)))


def _pendant(z, ceiling, drop=.5):
    """A lamp hanging `drop` below the ceiling on its rod, with its glow."""
    hang = ceiling + drop
    (x, y), (_, y_top) = _point(0, hang, z), _point(0, ceiling, z)
    rod = line(f'M{x:.1f} {y_top:.1f}V{y:.1f}', max(.4, 1.6 / z), dark(BRASS))
    r = 20 / z
    dome = shape(f'M{x - r:.1f} {y + r * .55:.1f}Q{x - r:.1f} {y - r * .3:.1f} {x:.1f} {y - r * .3:.1f}Q{x + r:.1f} {y - r * .3:.1f} {x + r:.1f} {y + r * .55:.1f}Z',
                 WAINSCOT, ink=max(.4, 1.4 / z), shade=1.5 / z)
    bulb = flat(oval(x, y + r * .58, r * .6, r * .22), CREAM)
    return glow(x, y + r * .6, 80 / z, NOTE, .55) + rod + dome + bulb


def _floor_dressing(floor_from, far, furnished):
    """The carpet's lozenges, the pools of light under the lamps, and the shade along the walls' feet."""
    lozenges = ''
    z = floor_from + .3
    while z < far - .3:
        step = .16 * z ** .2
        diamond = poly([_point(0, 1, z - step), _point(.2, 1, z), _point(0, 1, z + step), _point(-.2, 1, z)])
        lozenges += shape(diamond, dark(CARPET), flat(poly([_point(0, 1, z - step * .5), _point(.1, 1, z), _point(0, 1, z + step * .5), _point(-.1, 1, z)]), BRASS, .9),
                          ink=max(.3, .9 / z), shade=0, shine=0, edge=BRASS)
        z += .7
    pools = ''.join(glow(*_point(0, 1, z), 110 / z, NOTE, .3, ry=34 / z) for z, _ in furnished.lamps)
    feet = ''.join(flat(_quad(side * 1.3, 1, side * 1.05, 1, floor_from, far), linear((0, INK, .28), (1, INK, 0), across=True) if side < 0 else linear((0, INK, 0), (1, INK, .28), across=True))
                   for side in (-1, 1))
    return lozenges + pools + feet



def _legs(stride, colour, shoe=INK):
    leg = 'M-5 0L5 0L6 34H-6Z'
    return (at(-7, 0, shape(leg, dark(colour), shape(box(-8, 30, 16, 9, 4), shoe, ink=1.6, shade=0), ink=2, shade=2), r=stride)
            + at(7, 0, shape(leg, colour, shape(box(-8, 30, 16, 9, 4), shoe, ink=1.6, shade=0), ink=2, shade=2), r=-stride))


def citizen(facing=True, happy=False):
    """The runner, about 110 tall with the feet at y = 0, dressed as his model is: a yellow sweater with a red band
    across the chest and red cuffs, blue trousers, red shoes and a green backpack, and no glasses. Towards the viewer
    in a panic (or cheering, both arms up, once out), with the backpack's straps over his shoulders and its top behind
    his neck, or seen from behind."""
    def arm(x, path, r):
        return at(x, -66, tube(path, 9, SHIRT, 2), r=r)

    def hand(x, y, raised):
        cuff = box(x - 6, y + 3 if raised else y - 8, 12, 5, 2)
        return shape(cuff, CARPET, ink=1.4, shade=0) + shape(oval(x, y, 6), SKIN, ink=1.8, shade=1)

    arms = arm(-20, 'M0 0Q-14 14-10 30', 30) + arm(20, 'M0 0Q14-10 16-28', -10)
    hands = hand(-28, -40, False) + hand(34, -98, True)
    body = shape('M-20-74Q0-82 20-74L18-34H-18Z', SHIRT, flat(box(-22, -62, 44, 8), CARPET), shade=4)
    hair = 'M-20-104C-24-136 24-138 20-104Q14-118 4-112Q-6-122-20-104Z'
    legs = lambda stride: at(0, -36, _legs(stride, JEANS, CARPET))
    # Straps that end under the arms read as a backpack's; down to the waist they would be braces.
    straps = line('M-11-79Q-14-66-20-58M11-79Q14-66 20-58', 4, PACK)
    pack_top = shape(box(-18, -88, 36, 20, 7), PACK, ink=2.2, shade=2)
    if happy:
        arms = arm(-20, 'M0 0Q-14-10-16-28', 10) + arm(20, 'M0 0Q14-10 16-28', -10)
        hands = hand(-34, -98, True) + hand(34, -98, True)
        face = (shape(oval(0, -106, 20, 22), SKIN, ink=2.4, shade=3) + shape(hair, HAIR, ink=2.2, shade=2)
                + brush('M-12-108Q-8-113-4-108M4-108Q8-113 12-108', 2.4)
                + shape('M-10-96Q0-92 10-96Q8-84 0-84Q-8-84-10-96Z', cast_throat(), ink=1.8, shade=0)
                + brush('M-14-120Q-8-123-2-121M2-121Q8-123 14-120', 2.4) + flat(oval(-13, -99, 3.5, 2.2) + oval(13, -99, 3.5, 2.2), '#F08A7A', .6))
        return pack_top + legs(12) + arms + body + straps + hands + face
    if facing:
        face = (shape(oval(0, -106, 20, 22), SKIN, ink=2.4, shade=3) + shape(hair, HAIR, ink=2.2, shade=2)
                + eye(-7, -106, 4.2, (0, .2), .5) + eye(7, -106, 4.2, (0, .2), .5)
                + shape(oval(0, -92, 6, 5), cast_throat(), ink=1.8, shade=0) + brush('M-14-120Q-8-124-2-120M2-120Q8-124 14-120', 2.4)
                + flat(oval(-22, -116, 3, 5), '#7FD0F0'))
        return pack_top + legs(22) + arms + body + straps + hands + face
    pack = shape(box(-17, -78, 34, 38, 8), PACK, flat(box(-17, -78, 34, 14, 6), dark(PACK)), flat(box(-3, -66, 6, 6, 1), BRASS), ink=2.4, shade=3)
    head = shape(oval(0, -106, 20, 22), HAIR, ink=2.4, shade=3) + shape(oval(-20, -104, 4, 6), SKIN, ink=1.6, shade=0) + shape(oval(20, -104, 4, 6), SKIN, ink=1.6, shade=0)
    return legs(18) + arms + body + pack + hands + head


def cast_throat():
    return '#6B1B3A'


def eye(x, y, r, look=(0, 0), pupil=.42):
    px, py, p = x + look[0] * r, y + look[1] * r, r * pupil
    return shape(oval(x, y, r, r * 1.12), WHITE, flat(oval(px, py, p), INK), flat(oval(px - p * .35, py - p * .4, p * .34), WHITE), ink=1.8, shade=0, shine=0)


# The crowd's four looks, as their models wear them: suit, tie, hair, and the visor of a man or the bun of a woman.
CLERKS = (('#8A7F62', RED, '#6B6B7A', '#3FAF6A'), ('#3F8F8A', BRASS, '#5A3A2A', None),
          ('#4A5C8C', BRASS, '#3A2E28', STAMP), ('#8E4A66', CREAM, '#D9A441', None))


def clerk(look=CLERKS[0], form=True):
    """A chasing clerk, about 110 tall with the feet at y = 0: round glasses, a white shirt and a tie, and a form held
    high; a man is bald under a green or red visor, with a moustache, and a woman wears her hair in a bun."""
    suit, tie, hair, visor = look
    body = shape('M-22-74Q0-82 22-74L20-32H-20Z', suit, flat('M-6-78L0-56L6-78Z', WHITE), flat('M-3-72L3-72L4-50L0-44L-4-50Z', tie), shade=4)
    paper = at(28, -112, shape(box(-10, -13, 20, 26, 1), CREAM, line('M-6-6H6M-6 0H6M-6 6H2', 1.4, SLATE), ink=1.6, shade=0), r=12) if form else ''
    arms = at(-20, -68, tube('M0 0Q-16 10-14 28', 9, suit, 2), r=10) + tube('M18-72Q30-86 28-100', 9, suit, 2)
    mouth = shape('M-9-88Q0-82 9-88Q8-78 0-78Q-8-78-9-88Z', cast_throat(), ink=1.6, shade=0)
    if visor:
        hairdo = (shape(oval(-18, -99, 3.5, 5.5), hair, ink=1.4, shade=1) + shape(oval(18, -99, 3.5, 5.5), hair, ink=1.4, shade=1)
                  + shape('M-19-110Q0-120 19-110L19-106Q0-115-19-106Z', visor, ink=1.6, shade=0)
                  + shape('M-23-109Q0-121 23-109Q20-103 12-104Q0-110-12-104Q-20-103-23-109Z', visor, ink=1.6, shade=0)
                  + shape('M-6-85Q0-82 6-85Q5-79 0-79Q-5-79-6-85Z', cast_throat(), ink=1.4, shade=0)
                  + shape('M-10-90Q-5-94 0-90.5Q5-94 10-90Q6-87 0-88.5Q-6-87-10-90Z', hair, ink=1.2, shade=0))
    else:
        hairdo = (shape('M-19-104Q-20-124 0-124Q20-124 19-104Q10-114 0-114Q-10-114-19-104Z', hair, ink=2, shade=2)
                  + shape(oval(0, -127, 10, 8), hair, ink=1.8, shade=1) + line('M-10-132L12-124', 2.2, '#FFD23F')
                  + mouth + flat('M-7-87Q0-84 7-87', RED))
    head = (shape(oval(0, -102, 19, 21), SKIN, ink=2.4, shade=3) + hairdo
            + line(oval(-8, -100, 6) + oval(8, -100, 6) + 'M-2-100H2', 2.2) + flat(oval(-8, -99, 2.2) + oval(8, -99, 2.2), INK)
            + brush('M-14-111L-3-107M14-111L3-107', 2.6))
    return at(0, -34, _legs(16, dark(suit))) + arms + body + paper + head


def _flying_forms(seed, count, area):
    rng = random.Random(seed)
    x0, y0, x1, y1 = area
    return ''.join(at(rng.uniform(x0, x1), rng.uniform(y0, y1), shape(box(-7, -9, 14, 18, 1), CREAM, line('M-4-4H4M-4 0H4M-4 4H1', 1, SLATE), ink=1.2, shade=0),
                      r=rng.uniform(-50, 50), s=rng.uniform(.7, 1.2)) for _ in range(count))


def _endless(chased=False):
    """The citizen running down the endless corridors, alone as that mode has him; or, for the run's splash, with the
    clerks at his heels. The hall is left to the caller."""
    crowd = ''.join(at(x, y, clerk(CLERKS[look]), s=s, flip=flip) for x, y, s, flip, look in
                    ((104, 124, .34, False, 1), (196, 126, .32, True, 3), (150, 118, .28, False, 2), (72, 142, .42, True, 0), (232, 146, .44, False, 2)))
    speed = brush('M30 170Q60 168 80 172M224 176Q248 172 276 176M40 196Q66 194 90 198', 3, WHITE, .8)
    return (_flying_forms(5, 7, (40, 60, 260, 150)), crowd if chased else '', speed, flat(oval(150, 204, 34, 6), INK, .25), at(150, 204, citizen(), s=.74))


def exit_sign():
    """The way-out sign as the hall hangs it: a heavy arrow towards a doorway, a figure running out through it."""
    arrow = flat('M-21-3H-11V-8L-2 0L-11 8V3H-21Z', WHITE)
    door = flat(box(1, -10, 20, 20), WHITE) + flat(box(3, -8, 16, 18), '#16502B') + flat(box(15, -8, 4, 18), '#CFE8B8')
    runner = (flat(oval(13, -5.5, 2.1), WHITE) + brush('M11.8-2.5L9.6 3.6', 3.4, WHITE)
              + brush('M11.6-2L14 0L16.2-1.6M11.2-2L8.6-0.8L7 1.6M9.6 3.6L12.6 5.6L13 8.6M9.6 3.6L7.6 6.6L4.8 7.2', 2.4, WHITE))
    return shape(box(-24, -13, 48, 26, 3), '#2FA65A', arrow, door, runner, ink=1.8, shade=0)


def _to_the_exit():
    far = 6.5
    (lx, top), (rx, bottom) = _point(-.55, -.85, far), _point(.55, 1, far)
    door = (glow((lx + rx) / 2, (top + bottom) / 2, 80, NOTE, .9) + shape(box(lx - 3, top - 3, rx - lx + 6, bottom - top + 3, 2), WOOD, ink=1.2, shade=0)
            + flat(box(lx, top, rx - lx, bottom - top), linear(WHITE, '#FFF3B0')) + rays((lx + rx) / 2, bottom, 120, 14, WHITE, .25))
    sign = at((lx + rx) / 2, top - 16, exit_sign(), s=1.1)
    arrows = ''.join(at(*_point(0, 1, z), flat('M-10 0L0-8L10 0L6 0L0-4L-6 0Z', BRASS), s=(3 / z, 1.2 / z)) for z in (1.4, 2, 3))
    return (corridor(far, door, (1.7, 2.9, 4.4)), arrows, _flying_forms(9, 4, (30, 40, 270, 120)), sign, flat(oval(150, 204, 30, 5), INK, .25), at(150, 204, citizen(False), s=.7))


def seal():
    """The ministry's seal, an O: a red rosette with an ink ring and a star."""
    return (shape(puff(0, 0, 44, 46, 14), STAMP, ink=2.8, shade=4) + shape(oval(0, 0, 32, 34), '#F35A45', line(oval(0, 0, 26, 28), 2.4, CREAM, dash='4 3'),
            flat(star(0, 2, 15, 7), CREAM), ink=2.2, shade=3))


def title():
    """TARVO for the ministry: the V in brass, the O a seal, with forms flying where the farm has its saucer."""
    v = emblems.letter('M-50-46L-18-47L0 12L18-47L50-46L16 46H-16Z', BRASS, flat('M-60 6Q0-6 60 6V60H-60Z', ORANGE, .35), gleam('M-40-38L-14 20', 4))
    word = emblems.tar() + at(70, 18, v, r=3) + at(154, 24, seal(), r=12)
    forms = ''.join(at(x, y, shape(box(-14, -18, 28, 36, 2), CREAM, line('M-8-8H8M-8-2H8M-8 4H8M-8 10H2', 1.6, SLATE), ink=2, shade=2), r=r)
                    for x, y, r in ((150, -62, 18), (190, -84, -12), (112, -80, -26)))
    return contour(4, CREAM, contour(2.6, INK, forms, word))


def form():
    """A filled-in application on a clipboard, for the game over: lines of writing, a photo and the boxes ticked."""
    lines = line(''.join(f'M{-52 + (i % 2) * 60} {-40 + i // 2 * 16}h{40 - (i * 7) % 12}' for i in range(10)), 2, SLATE, .7)
    boxes = ''.join(line(box(-54, y, 10, 10, 1), 1.6) + brush(f'M{-53} {y + 5}L-49 {y + 9}L-42 {y - 2}', 2.4, STAMP) for y in (48, 64))
    photo = shape(box(20, -80, 34, 40, 2), '#DCE4EE', shape(oval(37, -66, 8, 9), SKIN, ink=1.2, shade=0), shape('M24-40Q37-56 50-40Z', SHIRT, ink=1.2, shade=0), ink=1.4, shade=0)
    sheet = shape(box(-66, -96, 132, 184, 3), CREAM, flat(box(-66, -96, 132, 184), linear((0, WHITE, 0), (1, KRAFT, .25))), lines, boxes, photo,
                  line('M-52-84h60M-52-72h44', 3, INK, .8), ink=2, shade=3)
    board = shape(box(-76, -108, 152, 206, 8), WOOD, shade=5)
    clip = shape(box(-26, -120, 52, 22, 6), STEEL, flat(box(-12, -126, 24, 10, 4), dark(STEEL)), ink=2.2, shade=3)
    return at(0, 0, board, sheet, clip)


def coin():
    """The run's gold token, about the origin in a square of 100: a rim, and the ministry's front struck in it, as on the
    coins along the road, so that it never reads as the star of a medal."""
    front = (poly([(-22, -8), (0, -22), (22, -8)]) + box(-20, 14, 40, 6, 1) +
             ''.join(box(x - 3, -6, 6, 19, 1) for x in (-14, -5, 4, 13)))
    return (shape(oval(0, 0, 42), GOLD, line(oval(0, 0, 32), 3, dark(GOLD)), shape(front, light(GOLD), ink=2.2, shade=3, edge=dark(dark(GOLD))),
                  gleam('M-30-12Q-26-28-12-32', 6), ink=4.6, shade=7))


# The hall behind the run's hub and its popups, in focus: as wide as a 16:9 window, and drawn at the size that such a
# window of 1280x720 shows it, or larger.
HALL_WIDTH, HALL_HEIGHT = 800, 450


def _hall_wide():
    """The ministry's hall from the middle of its carpet, its walls, service windows and arches in focus to the window's
    edges: the hub's hall, which the column's papers stand over and the citizen beside them on its floor, and dimmed
    behind the report and the other popups."""
    s = HALL_HEIGHT / 250  # the corridor's units across the height of its view that the picture holds
    span = box(EYE_X - HALL_WIDTH / s / 2, EYE_Y - 125, HALL_WIDTH / s, 250)
    dressing = Furnishing(doors=((1.24, .3), (3.3, .38), (5.7, .5)), bookcases=((-1, 1.76, 2.45), (1, 1.76, 2.45), (-1, 3.85, 4.15), (1, 3.85, 4.15)),
                          lamps=((3.2, .5), (4.6, .5), (6.4, .5)))
    hall = corridor(far=9, arches_at=(1.7, 2.6, 3.8, 5.4, 7.4), span=span, windows=((.66, .5),) + WINDOWS[1:], furnished=dressing)
    return (at(HALL_WIDTH / 2 - EYE_X * s, HALL_HEIGHT / 2 - EYE_Y * s, clip(span, hall), s=s),)


def _splash():
    """The run's loading screen: its title over the endless corridors, with the crowd on the citizen's heels. Returns
    the scene, whose band of hall runs across the whole width of a panorama, and then the characters and the title."""
    scale = 500 / CARD_WIDTH
    band = box(WIDE[0] / scale, 0, PANORAMA_WIDTH / scale, CARD_HEIGHT)
    frame = shape(box(WIDE[0], 390, PANORAMA_WIDTH, CARD_HEIGHT * scale + 12, 0), WAINSCOT, ink=0, shade=0)
    hall = corridor(near=.2, span=band, windows=((.3, .08), (.42, .14), (.62, .22)) + WINDOWS[1:], piers=(.25, .38, .56, .86))
    # Beside the painting, where the near walls are seen in a wide window: notices taped to the service windows' glass,
    # forms in the air as in the painting, and a dusk that deepens outwards, so that the walls read as the hall's own
    # rather than as the same panes over and over. It fades to nothing at the painting's edges on both sides, where a
    # last tenth of it marked the painting's edge off on the left, and the right's began half a painting further out.
    notices = ''.join(_notice(side, z0, z1) for side in (-1, 1) for z0, z1 in ((.44, .52), (.65, .76)))
    rng = random.Random(21)
    forms = ''.join(at(rng.uniform(x0, x1), rng.uniform(430, 640), shape(box(-7, -9, 14, 18, 1), CREAM, line('M-4-4H4M-4 0H4M-4 4H1', 1, SLATE), ink=1.2, shade=0),
                       r=rng.uniform(-50, 50), s=rng.uniform(1.6, 2.4)) for x0, x1 in ((WIDE[0] + 90, -70), (570, WIDE[1] - 90)) for _ in range(5))
    dusk = linear((0, INK, .6), (.5, INK, .3), (1, INK, 0), across=True)
    sides = (flat(box(WIDE[0], 0, -WIDE[0], 976), dusk) + at(SCREEN_WIDTH - WIDE[0], 0, flat(box(0, 0, -WIDE[0], 976), dusk), flip=True))
    scene = (flat(box(WIDE[0], 0, PANORAMA_WIDTH, 976), '#33495E'), rays(250, 220, 1700, 16, WHITE, .08), frame,
             at(0, 396, clip(band, hall + notices), s=scale), forms, sides)
    return scene, (at(0, 396, clip(CARD, *_endless(chased=True)), s=scale), at(250, 220, title(), s=.88))


def _notice(side, z0, z1):
    """A notice taped to a service window's glass on a side wall, between depths z0 and z1: a cream sheet with lines
    of print and a red stamp, in the wall's perspective."""
    x = side * 1.3
    top, bottom = -.42, -.04
    sheet = poly([_point(x, top, z0), _point(x, bottom, z0), _point(x, bottom, z1), _point(x, top, z1)])
    rows = ''.join(f'M{_point(x, y, z0 + (z1 - z0) * .15)[0]:.1f} {_point(x, y, z0 + (z1 - z0) * .15)[1]:.1f}'
                   f'L{_point(x, y, z1 - (z1 - z0) * .3)[0]:.1f} {_point(x, y, z1 - (z1 - z0) * .3)[1]:.1f}' for y in (-.33, -.25, -.17))
    stamp = oval(*_point(x, -.11, z1 - (z1 - z0) * .25), 14 * (.3 / z1), 10 * (.3 / z1))
    pin = oval(*_point(x, top + .03, (z0 + z1) / 2), 6 * (.3 / z1))
    return shape(sheet, CREAM, ink=1.2, shade=0) + line(rows, 3 * (.3 / z1), SLATE, .7) + flat(stamp, STAMP, .75) + flat(pin, RED)


def draw():
    cards = (at(i * CARD_WIDTH, 0, clip(CARD, *card)) for i, card in enumerate(((corridor(), *_endless()), _to_the_exit())))
    picture('ministry/modes', 2 * CARD_WIDTH, CARD_HEIGHT, "The ministry's carousel strip, to repeat sideways: the endless corridors at u = 0, the way to the exit at 1/2.", *cards)
    scene, cast = _splash()
    picture('ministry/splash', 500, 976, 'Loading splash of the ministry run; the bar goes 310 below the centre.', *scene, *cast)
    panorama('panorama/ministry', "The ministry's splash", *scene)
    picture('ministry/title', 420, 230, "The title for the ministry run.", at(210, 118, title(), s=.98))
    picture('ministry/hall_wide', HALL_WIDTH, HALL_HEIGHT, "The ministry's hall in focus, behind the run's hub and its popups in any "
            'window: its walls go on to the sides of a 16:9 window.', *_hall_wide())
    picture('ministry/form', 180, 240, "A filled-in application on its clipboard, for the run's game over.", at(90, 126, form()))
    picture('ministry/coin', 48, 48, "The run's coin, a gold token.", at(24, 24, coin(), s=.48))
    picture('ministry/citizen', 120, 150, 'The runner in a panic, for the game over.', at(60, 140, citizen(), s=1.1))
    picture('ministry/citizen_out', 120, 150, 'The runner cheering, for the report of a run that reached the exit.', at(60, 140, citizen(happy=True), s=1.1))
    picture('ministry/clerk', 120, 150, 'A clerk with a form held high, in the wide hub across the hall from the citizen.',
            at(60, 140, clerk(CLERKS[2]), s=1.1))
    picture('ministry/clerk_head', 48, 48, "A clerk's head, for the crowd's end of the run's bar.", at(24, 130, clerk(form=False), s=1.05))
