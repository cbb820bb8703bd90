"""The army stationery that every screen is made of, and the widgets."""
import random

from kit import *

NOTE_COLOURS = {'yellow': NOTE, 'green': '#A9E25A', 'red': '#FF8E7A', 'blue': '#93D8FA', 'white': CREAM}


def hand_cut(x, y, width, height, wobble=1, seed=1):
    """A rectangle whose edges wander a little."""
    rng = random.Random(seed)
    corners = [complex(x, y), complex(x + width, y), complex(x + width, y + height), complex(x, y + height)]
    points = []
    for start, end in zip(corners, corners[1:] + corners[:1]):
        steps = max(2, int(abs(end - start) / 34))
        points += [start + (end - start) * i / steps + complex(rng.uniform(-wobble, wobble), rng.uniform(-wobble, wobble)) for i in range(steps)]
    return poly((p.real, p.imag) for p in points)


def leaf(d, colour, *inside, ink=1.7, drop=4):
    """A piece of paper: soft shadow, ink, aged edges and grain."""
    aged = blur(5, line(d, 9, dark(colour), .4))
    return shadow(d, drop * .7, drop) + grain(shape(d, colour, aged, *inside, ink=ink, shade=0, shine=1.6))


def sticky_note(width, height, colour):
    right, bottom = width - 7, height - 9
    d = f'M6 5L{right - 1} 4Q{right - 1} {bottom - 26} {right + 1} {bottom - 15}L{right - 14} {bottom}Q30 {bottom - 2} 5 {bottom + 1}Q7 {bottom - 20} 6 5Z'
    curl = f'M{right + 1} {bottom - 15}Q{right - 6} {bottom - 12} {right - 13} {bottom - 15}Q{right - 11} {bottom - 7} {right - 14} {bottom}Z'
    return (shadow(d, 1.8, 3.5, .45) + grain(shape(d, colour, flat(box(0, 0, width, 14), dark(colour), .22), ink=2, shade=3, shine=2))
            + shape(curl, light(colour), ink=1.4, shade=0))


def rivet(x, y, r=2.2):
    return shape(oval(x, y, r), STEEL, ink=.9, shade=r * .4)


def plate(width, height, colour, r=12):
    """A thick painted metal plate."""
    face = box(4, 3, width - 8, height - 15, r)
    body = box(4, 3, width - 8, height - 10, r)
    return (shadow(body, 1.2, 3) + shape(body, dark(dark(colour)), shade=0, ink=2.3)
            + shape(face, colour, flat(box(0, height * .46, width, height), dark(colour), .3), ink=0, shade=1.5, shine=2.4))


def hazard(x, y, width, height, pitch=20):
    bars = ''.join(poly([(i, y), (i + pitch / 2, y), (i + pitch / 2 - height, y + height), (i - height, y + height)])
                   for i in range(x, x + width + height + pitch, pitch))
    return clip(box(x, y, width, height), flat(box(x, y, width, height), GOLD), flat(bars, INK))


def tape():
    d = 'M4 4L86 3L83 8L87 12L83 17L87 21L85 26L4 27L7 22L3 18L7 13L3 9Z'
    return shadow(d, 1, 1, .18) + grain(flat(d, '#F3DC9C', .88)) + line(d, .9, '#8A6A3A', .6) + gleam('M12 8L60 7', 2, .5)


def pin():
    return at(3, 4, blur(1.5, flat(oval(13, 14, 9), INK, .4))) + shape(oval(14, 15, 9.5), dark(RED), ink=1.6, shade=2) + shape(
        oval(12.5, 12, 7), RED, ink=1.3, shade=2) + flat(oval(10, 9.5, 2.2, 1.6), WHITE)


def _sheets():
    sheet = hand_cut(10, 8, 300, 378)
    crease = brush('M10 40L44 8M280 388L312 350', 1.2, '#B79C68', .45)
    picture('paper/sheet', 320, 400, 'The face of a popup.', leaf(sheet, PAPER, crease), borders=(46, 52, 46, 46))
    picture('paper/sheet_back', 200, 250, 'Darker sheet to lay askew under the face.', leaf(hand_cut(10, 8, 180, 228, seed=4), '#E6D5AC'), borders=(24,) * 4)
    folder = 'M10 20Q10 8 22 8H84Q92 8 96 15L101 24H180Q190 24 190 34V226Q190 236 180 236H20Q10 236 10 226Z'
    picture('paper/folder', 200, 250, 'Kraft folder, the bottom layer of a popup.', leaf(folder, KRAFT, ink=2.2), borders=(106, 28, 26, 40))
    picture('paper/card', 160, 90, 'Small card: captions, the ad panel, error messages.', leaf(hand_cut(7, 5, 146, 75, .6, 3), CREAM, drop=3), borders=(18,) * 4)
    picture('paper/inset', 96, 64, 'Shaded box that groups things on a sheet.', flat(box(2, 2, 92, 60, 9), '#B79C68', .2),
            line(box(2, 2, 92, 60, 9), 1.4, '#9C8353', .7), borders=(14,) * 4)
    picture('paper/rule', 280, 8, 'Pen line between sections.', brush('M2 4Q70 2 140 4Q210 6 278 3', 2.6, INK, .55))
    picture('paper/highlighter', 160, 30, 'White marker stroke to tint behind a figure.', flat('M5 6Q80 1 157 4L153 13L158 24Q80 25 2 28L7 17Z', WHITE), borders=(14, 0, 14, 0))
    for name, colour in NOTE_COLOURS.items():
        picture(f'paper/note_{name}', 160, 76, 'Sticky-note button; ink label.', sticky_note(160, 76, colour), borders=(16, 28, 26, 16))
    picture('paper/note_square', 200, 200, 'Large sticky note for a message.', sticky_note(200, 200, NOTE), borders=(16, 28, 26, 16))
    picture('paper/tape', 90, 30, 'Masking tape for corners and notes.', tape())
    picture('paper/pin', 30, 30, 'Drawing pin.', pin())
    wire = 'M9 20V46a6 6 0 0 0 12 0V12a8 8 0 0 0-16 0V40'
    picture('paper/clip', 28, 58, 'Paper clip.', at(1.5, 2, line(wire, 4, INK, .2)), tube(wire, 2.4, STEEL, 1.1))
    picture('paper/coffee_ring', 90, 90, 'A stain for an empty corner.',
            brush('M45 7C95 7 95 83 45 83C20 83 8 64 8 48M9 38Q14 12 42 8M70 18C92 45 76 80 44 79', 4, '#A8732F', .22), flat(oval(82, 78, 3), '#A8732F', .2))
    for name, colour in {'olive': OLIVE, 'red': STAMP}.items():
        tail = shape('M96 18H146L134 40L146 62H96Z', dark(colour), shade=3) + shape('M96 62V50H118Z', dark(dark(dark(colour))), shade=0, ink=1.5)
        face = shape(box(-118, 5, 236, 46, 3), colour, line('M-118 11H118M-118 44H118', 1.2, light(colour), .8), shade=3)
        picture(f'paper/banner_{name}', 300, 68, 'Title ribbon; cream label 6 above the centre.', at(150, 0, both(tail), face), borders=(58, 0, 58, 0))
    frame = box(8, 6, 144, 140, 3) + 'M20 18V134H140V18Z'
    picture('paper/photo_frame', 160, 160, 'Hollow frame; its window is inset 20 left and right, 18 top, 26 bottom.',
            shadow(frame, 2.5, 4), line(frame, 4), grain(flat(frame, CREAM)), borders=(28, 34, 28, 28))
    bubble = box(6, 5, 188, 106, 26)
    picture('paper/bubble', 200, 122, 'Speech bubble.', shadow(bubble, 2, 4), shape(bubble, WHITE, ink=3, shade=4, shine=0), borders=(36, 40, 36, 36))
    picture('paper/bubble_tail', 56, 52, "Tail; its top is 20 above the bubble's bottom edge. Mirror it as needed.",
            flat('M14 0H50V9Q38 38 5 47Q20 30 14 9Z', WHITE), flat('M50 5V9Q38 38 5 47Q33 32 42 5Z', dark(WHITE)), line('M51 11Q38 39 5 47Q20 30 14 11', 3.4))
    picture('paper/frame_glow', 160, 160, 'White glow to tint behind a frame.', blur(8, flat(box(22, 22, 116, 116, 14), WHITE)), borders=(56,) * 4)
    picture('paper/sunburst', 256, 256, 'White rays to tint and turn behind a hero or a reward.',
            clip(oval(128, 128, 126), rays(128, 128, 128, 14, radial((.1, WHITE, 1), (.55, WHITE, .6), (1, WHITE, 0)))))


def _stamps():
    ring = line(oval(0, 0, 55), 5, STAMP) + line(oval(0, 0, 47), 1.8, STAMP)
    stars = ''.join(flat(star(*polar(0, 0, 38, a), 4.6), STAMP) for a in range(0, 360, 30))
    marks = {
        'star': ('The stamp that a touch leaves.', stars + flat(star(0, 1, 29, 12), STAMP)),
        'approved': ('Accepted.', stars + line('M-17 1L-5 14L18-14', 11, STAMP)),
        'denied': ('Refused.', line('M-22-22L22 22M22-22L-22 22', 13, STAMP)),
    }
    for name, (purpose, mark) in marks.items():
        picture(f'stamp/{name}', 120, 120, purpose, worn(at(60, 60, ring, mark)))
    picture('stamp/frame', 180, 70, 'Stamped frame around a red label.', worn(line(box(4, 4, 172, 62, 8), 5, STAMP), line(box(11, 11, 158, 48, 3), 1.6, STAMP)), borders=(20,) * 4)


def _widgets():
    for name, colour in {'olive': KHAKI, 'red': RED, 'gold': GOLD, 'blue': BLUE, 'cream': PAPER}.items():
        picture(f'widget/round_{name}', 56, 58, 'Round button; its icon sits 3 above the centre.', shadow(oval(28, 29, 24), 1, 3),
                shape(oval(28, 29, 24), dark(dark(colour)), shade=0), shape(oval(28, 26, 23.5, 21.5), colour, ink=0, shade=2, shine=2), gleam('M11 22Q14 11 25 9', 2.6, .7))
        picture(f'widget/plate_{name}', 120, 58, 'Metal button or counter.', plate(120, 58, colour), borders=(20, 26, 20, 20))
    def well(d, colour):
        return shape(d, colour, at(0, 2, line(d, 5, INK, .16)), ink=2, shade=0)

    check_box = hand_cut(7, 9, 28, 28, .8, 5)
    picture('widget/check_box', 44, 44, 'Empty check box.', well(check_box, WHITE))
    picture('widget/check_mark', 44, 44, 'Tick, laid over the box or the radio ring.', shape('M9 22L14 17L21 25Q29 11 39 4L42 8Q30 20 22 36Q16 28 9 22Z', RED, ink=1.5, shade=1.5))
    picture('widget/radio', 44, 44, 'Empty radio ring.', well(oval(21, 23, 14), WHITE))
    for name, colour, x in (('on', GRASS, 52), ('off', '#B9AE9A', 20)):
        picture(f'widget/toggle_{name}', 72, 44, 'Switch.', well(box(5, 9, 62, 26, 13), colour), shape(oval(x, 21, 15.5), CREAM, ink=2, shade=3),
                line(f'M{x - 4} 16V26M{x} 15V27M{x + 4} 16V26', 1.5, INK, .35))
    picture('widget/text_field', 160, 48, 'Text field: a cream well pressed into the paper.', well(box(3, 3, 154, 41, 8), CREAM), borders=(16,) * 4)
    picture('widget/bar_track', 120, 28, 'Track of a progress bar, slider or life bar; the fill is inset 5.', shape(box(2.5, 2.5, 115, 22.5, 11), '#4B4160', shade=0, ink=2),
            line(box(3.4, 3.4, 113.2, 20.7, 10), 1.6, PAPER), borders=(14, 0, 14, 0))
    fill = box(0, 0, 110, 18, 9)
    picture('widget/bar_fill', 110, 18, 'White fill to tint.', flat(fill, linear((0, WHITE, 1), (.45, WHITE, 1), (.46, '#E2E2E2', 1), (1, '#BDBDBD', 1))), borders=(9, 0, 9, 0))
    long_fill = box(0, 0, 290, 18, 9)
    picture('widget/bar_fill_striped', 290, 18, 'Fill of the loading bar, for a track 300 wide.', clip(long_fill, flat(long_fill, GOLD),
            line(''.join(f'M{x} -4l-16 26' for x in range(6, 320, 22)), 8, ORANGE, .6), flat(box(0, 12, 290, 6), STAMP, .2), line('M8 4H282', 2.4, WHITE, .6)))
    picture('widget/slider_knob', 44, 44, 'Slider knob.', shape(oval(22, 21, 16), GOLD, shade=3), flat(star(22, 21.5, 9), dark(dark(GOLD))))
    picture('widget/scroll_thumb', 10, 48, 'Scroll bar thumb.', shape(box(2, 2, 6, 43, 3), KHAKI, ink=1.3, shade=1), borders=(0, 8, 0, 8))
    picture('widget/spinner', 64, 64, 'Spinner, to turn and fill radially.', *(shape(star(*polar(32, 32, 22, a), 8, 4.4), GOLD, ink=1.4, shade=1.4) for a in range(0, 360, 45)))
    picture('widget/dot', 20, 20, 'White carousel dot to tint.', shape(oval(10, 9.6, 7), WHITE, ink=2, shade=2))
    picture('widget/alert', 28, 28, 'Something waits behind this button.', shape(oval(14, 13.5, 11), RED, ink=2, shade=2), line('M14 7.5V14M14 19.4v.1', 3.6, WHITE))
    picture('widget/row', 200, 44, 'White leaderboard row to tint.', flat(box(1, 2, 198, 40, 8), '#CFC8BC'), flat(box(1, 2, 198, 38, 8), WHITE), borders=(12,) * 4)
    picture('widget/row_outline', 200, 44, "Ink around the player's own row.", line(box(1.5, 2, 197, 40, 8), 2.4), borders=(12,) * 4)
    picture('widget/pill', 64, 32, 'White pill to tint behind small text.', flat(box(0, 0, 64, 32, 16), WHITE), borders=(16, 15, 16, 15))
    picture('widget/white', 8, 8, 'Plain white, for fades and the dimmed background.', flat(box(0, 0, 8, 8), WHITE), borders=(2,) * 4)
    arrow = shape('M-22-11H-2V-25L25 0L-2 25V11H-22Z', NOTE, gleam('M-18-6L2-6', 2.6), ink=2.8, shade=4)
    for name, flip in (('right', False), ('left', True)):
        picture(f'widget/arrow_{name}', 60, 64, 'Carousel arrow.', contour(2, CREAM, at(30, 31, arrow, flip=flip)))
    # A paper name card with the recruit's star on an olive patch, the name right of it. A line under the name would
    # make the card read as a field to type in, and the name is changed in the settings.
    card = box(3, 4, 164, 36, 5)
    patch = box(8, 9, 30, 26, 3)
    picture('widget/name_tag', 170, 46, "The player's name.", leaf(card, PAPER, ink=2, drop=3),
            shape(patch, OLIVE, flat(star(23, 22, 8.5), GOLD), line(star(23, 22, 8.5), 1, INK, .8), ink=1.6, shade=2), borders=(46, 0, 14, 0))


def _hud():
    picture('hud/score_plate', 170, 62, 'Behind the score; cream label 4 above the centre.', plate(170, 62, OLIVE, 14),
            *(rivet(x, y) for x in (15, 155) for y in (14, 40)), borders=(24, 0, 24, 0))
    picture('hud/best_tab', 120, 30, 'Behind the best score and the countdown.', shape(box(3, 2.5, 114, 23, 9), PAPER, ink=2, shade=2.5), borders=(14, 0, 14, 0))
    picture('hud/dial', 72, 72, 'Behind a bonus icon or the batch timer.', shape(oval(36, 35.5, 32), '#4B4160', shade=0, ink=2.6), shape(oval(36, 35.5, 23.5), PAPER, ink=1.6, shade=3))
    picture('hud/dial_ring', 72, 72, 'White ring to tint and fill radially over the dial.', line(oval(36, 35.5, 28.4), 6, '#DADADA'), line(oval(36, 35.5, 29.4), 3.4, WHITE))
    sign = 'M-9-50Q0-64 9-50L58 36Q65 50 49 50H-49Q-65 50-58 36Z'
    picture('hud/warning_sign', 140, 128, 'A big wave is coming.', contour(3, CREAM, at(70, 66, shape(sign, GOLD, at(0, 4, line(sign, 5, STAMP), s=.8), ink=4, shade=6),
            flat('M-8-20Q0-27 8-20L4 16Q0 19-4 16Z' + oval(0, 28, 6.5), INK))))
    picture('hud/warning_band', 500, 84, 'Band across the screen behind a warning.', flat(box(0, 6, 500, 72), STAMP, .88), hazard(0, 2, 500, 12), hazard(0, 70, 500, 12), line('M0 2H500M0 14H500M0 70H500M0 82H500', 2.4))
    picture('hud/warning_vignette', 128, 128, 'White screen edges to tint red for the alarm.', blur(4.5, line(box(-12, -12, 152, 152, 58), 46, WHITE)), borders=(56,) * 4)
    for name, colour in {'gold': NOTE, 'white': WHITE}.items():
        picture(f'hud/burst_{name}', 200, 120, 'Comic burst behind "perfect", a new record or a multiplier.',
                at(100, 59, shape(star(0, 0, 96, 62, 14, random.Random(3)), colour, ink=3.2, shade=7), s=(1, .58)))


def draw():
    _sheets()
    _stamps()
    _widgets()
    _hud()
