"""The logo, the application's icons, the batch marks and the achievement badges."""
import cast
import icons
import scenery
from kit import *

METALS = ('#E08D4E', STEEL, GOLD)


def letter(d, fill, *inside):
    side = ''.join(at(depth * .3, depth, shape(d, dark(dark(ORANGE)), ink=ink, shade=0)) for depth, ink in ((11, 3.4), (6, 3.4), (10, 0), (6, 0)))
    return side + shape(d, fill, *inside, ink=2.8, shade=4, shine=3)


def tar():
    """The title's first three letters, placed as the logo places them."""
    lower = flat('M-60 6Q0-6 60 6V60H-60Z', ORANGE, .45)
    t = letter('M-37-46L37-48L36-19L15-19L16 44L-16 45L-14-18L-36-17Z', NOTE, lower, gleam('M-30-38L8-40', 4))
    a = letter('M-16-46L16-47L40 44L11 45L8 29H-9L-12 45L-40 44ZM0-16L-6 8H6Z', NOTE, lower, gleam('M-11-38L-21 0', 4))
    r = letter('M-33-46H4C42-46 44-4 21 7L39 43L8 46L-3 15V45H-32ZM-4-23V-5C14-3 14-25-4-23Z', NOTE, lower, gleam('M-25-38L-25 0', 4))
    return at(-152, 30, t, r=-7) + at(-83, 24, a, r=-3) + at(-8, 18, r)


def logo():
    """TARVO, about 400x200 around the origin: the V is a slingshot, and the O is being abducted."""
    fork = 'M-53-56Q-42-67-28-61L0 16L28-61Q42-67 53-56L15 51Q0 57-15 51Z'
    v = (letter(fork, '#E9A04F', brush('M-34-30Q-26-4-15 24M33-26Q25 2 13 32M-4 32L-2 46', 2.4, dark(WOOD)))
         + tube('M-48-42L-26-50L-10-56M48-42L26-50L10-56', 6, RED, 2) + icons.pumpkin(0, -62, 16, 2.6))
    patches = flat(puff(-27, -26, 14, 13, 5) + puff(30, 6, 12, 16, 5, 1) + puff(-16, 40, 14, 9, 5, 2) + oval(16, -38, 7, 6), cast.HIDE)
    horns = both(shape('M14-42Q28-46 28-62Q42-46 28-32Z', cast.HORN, shade=2))
    o = horns + letter(oval(0, 0, 38, 45) + 'M-10 0a10 18 0 1 1 20 0a10 18 0 1 1-20 0Z', WHITE, patches)
    word = tar() + at(70, 18, v, r=3) + at(154, 28, o, r=12)
    ray = at(158, -62, flat('M-12 0H12L40 70H-44Z', BEAM), flat('M-5 0H5L14 70H-18Z', WHITE, .7), r=6)
    return contour(4, CREAM, contour(2.6, INK, ray, word, at(160, -74, cast.saucer(), s=.46, r=10)))


def _badge(art, metal, backing, pips, ribbon=STAMP):
    tails = both(shape('M6 20L30 10L40 44L27 41L19 51Z', ribbon, ink=2, shade=2.5))
    face = shape(oval(0, -3, 33), backing, rays(0, -3, 40, 10, WHITE, .25), at(0, -3, art), ink=2, shade=0)
    rank = ''.join(shape(star((i - (pips - 1) / 2) * 17, 33, 10, 5.4), light(metal), ink=1.8, shade=1.5) for i in range(pips))
    return at(48, 50, tails, shape(star(0, -3, 44, 39.5, 18), metal, ink=2.2, shade=3), face, rank)


def _badges():
    families = {
        'smash_abductors': (at(0, 7, cast.abductor_head(), s=.6), SKY),
        'smash_enforcers': (at(0, 5, cast.enforcer(), s=.44), NOTE),
        'smash_commandos': (at(0, 7, cast.commando(), s=.52), HORIZON),
        'most_decorated': (at(-15, -2, icons.medal(STEEL, BLUE), s=.42, r=16) + at(15, -2, icons.medal(METALS[0], GRASS), s=.42, r=-16) + at(0, 0, icons.medal(), s=.56), KHAKI),
        'repel_cowarpator': (at(0, 2, cast.boss(), s=.42), cast.TEAL),
        'repel_mothership': (at(0, 3, cast.mothership(), s=.25), SKY),
        'diligent_trooper': (''.join(shape(f'M-21 {y}L0 {y - 13}L21 {y}v10L0 {y - 3}L-21 {y + 10}Z', GOLD, ink=1.8, shade=2) for y in (-12, 1, 14)), OLIVE),
        'supply_hungry': (at(0, -2, icons.crate(), s=.56), GRASS),
        'enjoy_fireworks': (at(1, -1, icons.bomb(), s=.6), ROSE),
        'slingshot_legend': (at(0, 0, icons.slingshot(), s=.62), SKY),
    }
    for name, (art, backing) in families.items():
        for tier, metal in enumerate(METALS):
            picture(f'badge/{name}_{tier}', 96, 104, 'Achievement, named after its id without "ACH_".', _badge(art, metal, backing, tier + 1))
    scales = (tube('M0 22V-20M-11 22H11M-19-14H19', 3.4, GOLD, 1.6)
              + both(line('M19-14L11 4M19-14L27 4', 1.4), shape('M9 4H29Q19 18 9 4Z', GOLD, ink=1.6, shade=1.5)))
    singles = {'fair_conflict': (scales, BLUE), 'last_stand': (at(0, 0, cast.cow_head(True), s=.46), ORANGE), 'hey_thanks': (at(0, 2, icons.heart(), s=.62), PINK)}
    for name, (art, backing) in singles.items():
        picture(f'badge/{name}', 96, 104, 'Achievement, named after its id without "ACH_".', _badge(art, GOLD, backing, 0))
    picture('badge/locked', 96, 104, 'An achievement not yet earned.', _badge(at(0, -1, icons.padlock(), s=.55), '#B9AE9A', SLATE, 0, '#8C8478'))


def _boss_face():
    """The mothership's dome over its rim, head on: the face that the boss's saucer glares with."""
    aerials = both(tube('M46-74Q60-88 62-104', 6, SLATE), shape(oval(63, -108, 10), ROSE, shade=3))
    dome = shape('M-80-26C-72-106 72-106 80-26Q0-10-80-26Z', cast.TEAL, gleam('M-58-60Q-44-78-18-80', 6), ink=3.4, shade=8)
    glare = both(shape('M8-44L58-64Q62-34 36-32Q18-33 8-44Z', NOTE, flat(oval(34, -45, 7.5), INK), ink=3, shade=2))
    rim = shape('M-104-24Q0 0 104-24L96 6Q0 34-96 6Z', cast.INDIGO, line('M-104-20Q0 4 104-20', 9, ROSE), ink=3.4, shade=6)
    lamps = ''.join(shape(oval(x, 10 - x * x / 1500, 7), NOTE, ink=1.6, shade=2) for x in (-64, 0, 64))
    return aerials + dome + glare + rim + lamps


def _batches():
    """Plain tokens, which read at the 17 to 21 pixels that the strip gives each batch, where a face was noise: a saucer's
    outline for a batch to come, a tick for one done."""
    def token(colour, art):
        return at(18, 17.6, shape(oval(0, 0, 15), colour, art, ink=2, shade=2))

    # A saucer's outline, a dome over a wide rim and a beam under it, which reads as aliens to come where a dot read as a placeholder.
    saucer = flat('M-3.4 3H3.4L7 10.5H-7Z', BEAM, .8) + flat(oval(0, -3.2, 4.6, 4.2) + oval(0, 0.8, 10.5, 3.4), CREAM)
    picture('hud/batch_todo', 36, 36, 'A batch to come.', token(cast.INDIGO, saucer))
    picture('hud/batch_done', 36, 36, 'A finished batch.', token(GRASS, tube('M-7 0L-2 6L7-6', 4.4, CREAM, 1.6)))
    picture('hud/batch_last', 48, 48, 'The last batch: the boss.', contour(1.4, CREAM, at(24, 30, _boss_face(), s=.19)))
    picture('hud/cow', 48, 44, 'A life.', contour(1.2, INK, at(24, 25, cast.cow_head(), s=.32)))


def draw():
    picture('logo/title', 420, 230, 'The title.', at(208, 130, logo()))
    tile = box(4, 4, 120, 119, 28)
    picture('logo/window_icon', 128, 128, 'Window icon.', shape(tile, SKY, rays(64, 70, 110, 12, WHITE, .25), at(64, -14, scenery.beam(20, 62, 150)),
            at(64, 66, cast.cow_head(True), s=.8, r=-8), ink=3, shade=0))
    picture('notif_badge', 48, 48, 'Notification badge: a white slingshot.', line('M24 43V29M11 8Q10 27 24 29Q38 27 37 8', 7, WHITE),
            line('M11 10Q24 24 37 10', 2, WHITE), flat(oval(24, 12, 5), WHITE))
    _badges()
    _batches()
