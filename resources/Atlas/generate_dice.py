#!/usr/bin/env python3
"""Writes the dice atlases (one folder per atlas, one SVG per sprite) next to this script.

Run it from anywhere: python3 resources/Atlas/generate_dice.py
The SVG loader draws no text, so digits are drawn as thick round strokes.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import svg_art  # noqa: E402
from svg_art import write  # noqa: E402

SIDE = 146

# One strong colour per value, so a value reads from across the room.
PIP_COLOURS = {1: "#D8382F", 2: "#EE7D1F", 3: "#C99A12", 4: "#3E9A3E", 5: "#2F6FD0", 6: "#8048B8"}

PIP_LAYOUT = {
    1: [(73, 71)],
    2: [(104, 40), (42, 102)],
    3: [(104, 40), (73, 71), (42, 102)],
    4: [(42, 40), (104, 40), (42, 102), (104, 102)],
    5: [(42, 40), (104, 40), (73, 71), (42, 102), (104, 102)],
    6: [(42, 38), (104, 38), (42, 71), (104, 71), (42, 104), (104, 104)],
}

# Digit strokes in a 60 x 100 box.
DIGITS = {
    "0": "M30 8 C6 8 6 92 30 92 C54 92 54 8 30 8 Z",
    "1": "M14 24 L34 9 V92 M14 92 H54",
    "2": "M8 30 C8 2 54 2 53 30 C52 52 22 64 8 92 H55",
    "3": "M9 18 C20 2 54 4 52 28 C50 44 38 48 26 48 C42 48 56 56 54 74 C52 98 14 98 6 82",
    "4": "M42 92 V8 L5 66 H58",
    "5": "M52 8 H14 L10 46 C22 38 55 38 55 66 C55 98 14 98 6 82",
    "6": "M48 10 C26 6 8 30 8 62 C8 84 18 94 31 94 C46 94 54 82 54 68 C54 52 44 44 31 44 C19 44 9 52 8 62",
    "7": "M6 8 H54 L24 92",
    "8": "M30 48 C10 48 10 8 30 8 C50 8 50 48 30 48 C6 48 6 94 30 94 C54 94 54 48 30 48 Z",
    "9": "M12 90 C34 94 52 70 52 38 C52 16 42 6 29 6 C14 6 6 18 6 32 C6 48 16 56 29 56 C41 56 51 48 52 38",
}


def grey(colour, lift=0.0):
    """The same colour without its hue (luminance), moved towards white by `lift`."""
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    y = 0.299 * r + 0.587 * g + 0.114 * b
    y = y + (255 - y) * lift
    v = max(0, min(255, int(round(y))))
    return "#%02X%02X%02X" % (v, v, v)


class Skin:
    def __init__(self, face, face_dark, rim, pips=None, grain=None):
        self.face, self.face_dark, self.rim = face, face_dark, rim
        self.pips = pips  # None: the value colours
        self.grain = grain

    def pip(self, value):
        return self.pips or PIP_COLOURS.get(value, "#333333")

    def greyed(self):
        s = Skin(grey(self.face, 0.1), grey(self.face_dark, 0.1), grey(self.rim, 0.1),
                 None if self.pips is None else grey(self.pips), None if not self.grain else grey(self.grain, 0.1))
        # One mid grey for every value: a grey die only has to read as out of play.
        s.pip = lambda value: "#7E7E7E" if self.pips is None else grey(self.pips)
        return s


CLASSIC = Skin("#FBF6EA", "#EFE5CF", "#B9AE96")
CHOCOLATE = Skin("#7A4A2C", "#5E3620", "#3A2012", pips="#F6E7C8")
WOODEN = Skin("#DDAE72", "#C99356", "#8A5A2E", pips="#3B2414", grain="#B57C42")
OVERMAX = Skin("#3A3F4C", "#23262F", "#14161C", pips="#F2C14E")


def svg(body, w=SIDE, h=SIDE):
    return svg_art.svg(w, h, body)


def face(skin, gid):
    """The rounded body: drop shadow, rim, face with a soft top-to-bottom shade, optional grain."""
    out = [
        '<defs><linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient></defs>'
        % (gid, skin.face, skin.face_dark),
        '<rect x="5" y="9" width="136" height="134" rx="26" fill="#000000" fill-opacity="0.22"/>',
        '<rect x="5" y="4" width="136" height="134" rx="26" fill="%s"/>' % skin.rim,
        '<rect x="9" y="7" width="128" height="126" rx="22" fill="url(#%s)"/>' % gid,
    ]
    if skin.grain:
        for i, y in enumerate((30, 58, 88, 114)):
            bend = 6 if i % 2 else -6
            out.append('<path d="M14 %d C50 %d 96 %d 132 %d" fill="none" stroke="%s" stroke-width="3" '
                       'stroke-opacity="0.55" stroke-linecap="round"/>' % (y, y + bend, y - bend, y, skin.grain))
    out.append('<rect x="18" y="12" width="110" height="10" rx="5" fill="#FFFFFF" fill-opacity="0.28"/>')
    return "\n".join(out) + "\n"


def pips(skin, value):
    r = 17 if value == 1 else 13
    out = []
    for (x, y) in PIP_LAYOUT[value]:
        out.append('<circle cx="%d" cy="%d" r="%d" fill="#000000" fill-opacity="0.18"/>' % (x, y + 2, r))
        out.append('<circle cx="%d" cy="%d" r="%d" fill="%s"/>' % (x, y, r, skin.pip(value)))
    return "\n".join(out) + "\n"


def digits(text, colour, box=(73, 70), height=78, width=16, outline=None):
    """The number centred on `box`, each digit a 60 x 100 stroke glyph scaled to `height`."""
    scale = height / 100.0
    if len(text) > 1:
        scale *= 0.8
    advance = 64 * scale
    total = advance * len(text) - 4 * scale
    x0 = box[0] - total / 2
    y0 = box[1] - 50 * scale
    out = []
    for i, ch in enumerate(text):
        tx = x0 + i * advance
        t = 'transform="translate(%.1f %.1f) scale(%.3f)"' % (tx, y0, scale)
        sw = width / scale
        if outline:
            out.append('<path d="%s" %s fill="none" stroke="%s" stroke-width="%.1f" stroke-linecap="round" '
                       'stroke-linejoin="round"/>' % (DIGITS[ch], t, outline, sw + 8 / scale))
        out.append('<path d="%s" %s fill="none" stroke="%s" stroke-width="%.1f" stroke-linecap="round" '
                   'stroke-linejoin="round"/>' % (DIGITS[ch], t, colour, sw))
    return "\n".join(out) + "\n"


def frost():
    """Ice-blue glaze over the face."""
    return ('<defs><linearGradient id="ice" x1="0" y1="0" x2="1" y2="1">'
            '<stop offset="0" stop-color="#C8F0FF" stop-opacity="0.6"/>'
            '<stop offset="1" stop-color="#6EC3EE" stop-opacity="0.45"/></linearGradient></defs>\n'
            '<rect x="9" y="7" width="128" height="126" rx="22" fill="url(#ice)"/>\n'
            '<path d="M20 40 L44 16 M24 60 L64 20" stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="5" '
            'stroke-linecap="round"/>\n'
            '<rect x="5" y="4" width="136" height="134" rx="26" fill="none" stroke="#4AA8D8" stroke-width="4"/>\n')


def diamond():
    # Top centre: the one spot no pip layout uses.
    return ('<path d="M63 9 H83 L89 16 L73 31 L57 16 Z" fill="#3FC1F0" stroke="#FFFFFF" stroke-width="2.5" '
            'stroke-linejoin="round"/>\n'
            '<path d="M57 16 H89 M68 9 L73 31 L78 9" fill="none" stroke="#FFFFFF" stroke-opacity="0.8" '
            'stroke-width="1.5"/>\n')


def pip_die(skin, value, gid="f"):
    return svg(face(skin, gid) + pips(skin, value))


def digit_die(skin, value, gid="f"):
    return svg(face(skin, gid) + digits(str(value), skin.pip(value)))


def slot_bg(fill, shade, light):
    """A soft inset square: darker at the top edge, lighter at the bottom."""
    return svg('<rect x="2" y="2" width="142" height="142" rx="24" fill="%s"/>\n'
               '<rect x="2" y="2" width="142" height="142" rx="24" fill="none" stroke="%s" stroke-width="3"/>\n'
               '<path d="M14 8 H132" stroke="%s" stroke-width="8" stroke-linecap="round" stroke-opacity="0.45"/>\n'
               '<path d="M20 138 H126" stroke="%s" stroke-width="4" stroke-linecap="round" stroke-opacity="0.6"/>\n'
               % (fill, shade, shade, light))


def board_bg(fill, edge, shadow):
    # Five cells of 146 with gaps of 10, and 20 around them.
    side = 5 * 146 + 4 * 10 + 40
    return svg('<rect x="0" y="10" width="%d" height="%d" rx="40" fill="#000000" fill-opacity="%s"/>\n'
               '<rect x="0" y="0" width="%d" height="%d" rx="40" fill="%s"/>\n'
               '<rect x="4" y="4" width="%d" height="%d" rx="36" fill="%s"/>\n'
               % (side, side - 10, shadow, side, side - 10, edge, side - 8, side - 18, fill), side, side)


EMOJI_FACES = {
    # A grin, star eyes, heart eyes: one per collect day.
    0: ('<circle cx="52" cy="58" r="9" fill="#3B2414"/><circle cx="94" cy="58" r="9" fill="#3B2414"/>'
        '<path d="M44 84 C56 110 90 110 102 84 Z" fill="#3B2414"/>'),
    1: ('<path d="M52 44 L56 54 L67 55 L58 62 L61 73 L52 67 L43 73 L46 62 L37 55 L48 54 Z" fill="#E2412F"/>'
        '<path d="M94 44 L98 54 L109 55 L100 62 L103 73 L94 67 L85 73 L88 62 L79 55 L90 54 Z" fill="#E2412F"/>'
        '<path d="M50 92 C62 106 84 106 96 92" fill="none" stroke="#3B2414" stroke-width="7" '
        'stroke-linecap="round"/>'),
    2: ('<path d="M52 72 C30 56 40 40 52 52 C64 40 74 56 52 72 Z" fill="#E2416A"/>'
        '<path d="M94 72 C72 56 82 40 94 52 C106 40 116 56 94 72 Z" fill="#E2416A"/>'
        '<path d="M56 92 C64 102 82 102 90 92" fill="none" stroke="#3B2414" stroke-width="7" '
        'stroke-linecap="round"/>'),
}


def emoji_die(emoji_id, is_grey):
    gold = Skin("#FFD86B", "#F2B53A", "#B98222")
    body = face(gold.greyed() if is_grey else gold, "f")
    art = EMOJI_FACES[emoji_id]
    if is_grey:
        for c in ("#3B2414", "#E2412F", "#E2416A"):
            art = art.replace(c, grey(c, 0.2))
    return svg(body + art + "\n")


def main():
    skins = {1: CLASSIC, 2: CHOCOLATE, 3: WOODEN}
    slots = {1: ("#E6DAC0", "#C9B995", "#FFF8E8"), 2: ("#4A2A18", "#2E190D", "#6E4630"),
             3: ("#B98A55", "#93683A", "#D9AE7C")}
    boards = {1: ("#F3EAD6", "#D8C8A6", "0.25"), 2: ("#6B3F26", "#3E2313", "0.3"),
              3: ("#CFA06A", "#8A5A2E", "0.3")}
    for skin_id, skin in skins.items():
        atlas = "Dice%d" % skin_id
        for v in range(1, 7):
            write(atlas, "Dice%d" % v, pip_die(skin, v))
            write(atlas, "DN_%d" % v, digit_die(skin, v))
            write(atlas, "DiceGrey_%d" % v, pip_die(skin.greyed(), v))
            write(atlas, "DNG_%d" % v, digit_die(skin.greyed(), v))
        write(atlas, "Dice_bg", slot_bg(*slots[skin_id]))
        write(atlas, "Dice_middleBg", board_bg(*boards[skin_id]))

    for v in range(1, 7):
        write("Dice_Frozen", "DX_%d" % v, svg(face(CLASSIC, "f") + frost() + pips(CLASSIC, v) + diamond()))
        write("Dice_Frozen", "DXN_%d" % v, svg(face(CLASSIC, "f") + frost() + digits(str(v), PIP_COLOURS[v]) + diamond()))

    # Over-max dice can carry a diamond too; they have no pip faces, so both styles show digits.
    for v in range(7, 13):
        art = svg(face(OVERMAX, "f") + frost() + digits(str(v), "#F2C14E", outline="#8A6514") + diamond())
        write("Dice_Frozen", "DX_%d" % v, art)
        write("Dice_Frozen", "DXN_%d" % v, art)

    for v in range(7, 13):
        write("Dice_OverMax", "Dice%d" % v, svg(face(OVERMAX, "f") + digits(str(v), "#F2C14E", outline="#8A6514")))
        write("Dice_OverMax", "DNG_%d" % v, svg(face(OVERMAX.greyed(), "f") + digits(str(v), grey("#F2C14E", 0.1))))

    for v in range(1, 7):
        write("Dice_Emoji", "Dice%d" % v, pip_die(CLASSIC, v))
        write("Dice_Emoji", "DiceGrey_%d" % v, pip_die(CLASSIC.greyed(), v))
    for emoji_id in EMOJI_FACES:
        write("Dice_Emoji", "Dice99_%d" % emoji_id, emoji_die(emoji_id, False))
        write("Dice_Emoji", "DiceGrey_99_%d" % emoji_id, emoji_die(emoji_id, True))


if __name__ == "__main__":
    main()
