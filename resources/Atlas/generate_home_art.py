#!/usr/bin/env python3
"""Writes the art of the home pages (lobby, settings, skins, wheel, VIP and the small dialogs) into
Atlas/Home and the three game backgrounds into Backgrounds. All shapes are our own.

Run it from anywhere: python3 resources/Atlas/generate_home_art.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import svg_art  # noqa: E402
from svg_art import HERE, star_points  # noqa: E402

HOME = os.path.join(HERE, "Home")
BACKGROUNDS = os.path.join(os.path.dirname(HERE), "Backgrounds")

ORANGE, ORANGE_DARK = "#F28A3C", "#B9561F"
BLUE, BLUE_DARK = "#3C8FE0", "#23609E"
CREAM, CREAM_EDGE = "#FBF3E2", "#D8C6A1"
SLATE = "#2F3B45"
# Pictures shown much larger than their drawing box.
SCALES = {"logo_dice": 8, "white": 1}


def write(folder, name, body, w=96, h=96, border=None, scale=None):
    """Pictures drawn larger than their box are rasterised at `scale` times it, so they stay crisp;
    nine-sliced ones keep their size, as their borders count in pixels."""
    if scale is None:
        scale = 1 if border or w > 200 else SCALES.get(name, 3)
    svg_art.write(folder, name, svg_art.svg(w, h, body, scale), border)


def button(face, edge):
    return ('  <rect x="2" y="8" width="92" height="86" rx="28" ry="28" fill="%s"/>\n'
            '  <rect x="2" y="2" width="92" height="84" rx="28" ry="28" fill="%s"/>\n'
            '  <rect x="12" y="9" width="72" height="22" rx="11" ry="11" fill="#FFFFFF" fill-opacity="0.22"/>\n'
            % (edge, face))


def round_button(face, edge):
    return ('  <circle cx="48" cy="51" r="44" fill="%s"/>\n  <circle cx="48" cy="46" r="44" fill="%s"/>\n'
            '  <ellipse cx="48" cy="22" rx="26" ry="10" fill="#FFFFFF" fill-opacity="0.22"/>\n' % (edge, face))


def gear(cx, cy, r, teeth, color):
    pts = []
    for i in range(teeth * 2):
        a = math.pi * i / teeth
        rr = r if i % 2 == 0 else r * 0.78
        for da in (-0.16, 0.16):
            pts.append("%.1f,%.1f" % (cx + rr * math.cos(a + da), cy + rr * math.sin(a + da)))
    return ('  <polygon points="%s" fill="%s"/>\n  <circle cx="%d" cy="%d" r="%.1f" fill="#FFFFFF"/>\n'
            % (" ".join(pts), color, cx, cy, r * 0.36))


def star(cx, cy, r, color, inner=0.45):
    return '  <polygon points="%s" fill="%s"/>\n' % (star_points(cx, cy, r, r * inner), color)


def wheel(size, sectors, colors, stroke="#FFFFFF"):
    c = size / 2
    r = c - 6
    out = ['  <circle cx="%g" cy="%g" r="%g" fill="%s"/>\n' % (c, c, c - 1, ORANGE_DARK)]
    for i in range(sectors):
        # Sector i lies 360/N * i degrees anticlockwise from the top, so a turn of the wheel by
        # -360/N * i (clockwise) brings it under the pointer.
        mid = -360.0 / sectors * i
        a0, a1 = math.radians(mid - 180.0 / sectors - 90), math.radians(mid + 180.0 / sectors - 90)
        x0, y0 = c + r * math.cos(a0), c + r * math.sin(a0)
        x1, y1 = c + r * math.cos(a1), c + r * math.sin(a1)
        out.append('  <path d="M%g %g L%.2f %.2f A%g %g 0 0 1 %.2f %.2f Z" fill="%s" stroke="%s" stroke-width="3"/>\n'
                   % (c, c, x0, y0, r, r, x1, y1, colors[i % len(colors)], stroke))
    out.append('  <circle cx="%g" cy="%g" r="%g" fill="%s" stroke="#FFFFFF" stroke-width="6"/>\n' % (c, c, size * 0.09, ORANGE))
    return "".join(out)


def main():
    # buttons and panels
    write(HOME, "button_orange", button(ORANGE, ORANGE_DARK), border=(36, 36, 36, 36))
    write(HOME, "button_blue", button(BLUE, BLUE_DARK), border=(36, 36, 36, 36))
    write(HOME, "button_grey", button("#A7A9AC", "#6D7073"), border=(36, 36, 36, 36))
    write(HOME, "button_green", button("#4CB05A", "#2E7A3A"), border=(36, 36, 36, 36))
    write(HOME, "round_bottom", button("#FFF7EA", "#C9B58E"), border=(36, 36, 36, 36))
    write(HOME, "round_blue", round_button(BLUE, BLUE_DARK))
    write(HOME, "panel", '  <rect x="4" y="9" width="88" height="85" rx="26" ry="26" fill="#000000" fill-opacity="0.25"/>\n'
          '  <rect x="4" y="3" width="88" height="86" rx="26" ry="26" fill="%s"/>\n'
          '  <rect x="7" y="6" width="82" height="80" rx="23" ry="23" fill="%s"/>\n' % (CREAM_EDGE, CREAM),
          border=(40, 40, 40, 40))
    write(HOME, "ribbon", '  <path d="M0 20 L20 20 L20 76 L0 76 L10 48 Z" fill="%s"/>\n'
          '  <path d="M96 20 L76 20 L76 76 L96 76 L86 48 Z" fill="%s"/>\n'
          '  <rect x="12" y="10" width="72" height="60" rx="10" fill="%s"/>\n' % (ORANGE_DARK, ORANGE_DARK, ORANGE),
          border=(30, 20, 30, 30))
    write(HOME, "white", '  <rect width="8" height="8" fill="#FFFFFF"/>\n', w=8, h=8)
    write(HOME, "red_dot", '  <circle cx="48" cy="48" r="44" fill="#FFFFFF"/>\n  <circle cx="48" cy="48" r="36" fill="#E8412F"/>\n')
    write(HOME, "slot", '  <rect x="4" y="4" width="88" height="88" rx="22" fill="#EADCC0"/>\n'
          '  <rect x="10" y="12" width="76" height="74" rx="18" fill="#F7EEDC"/>\n')
    write(HOME, "plus", '  <rect x="38" y="8" width="20" height="80" rx="10" fill="%s"/>\n'
          '  <rect x="8" y="38" width="80" height="20" rx="10" fill="%s"/>\n' % (ORANGE, ORANGE))
    write(HOME, "close", round_button("#E8412F", "#9E2A1E") +
          '  <path d="M30 28 L66 64 M66 28 L30 64" stroke="#FFFFFF" stroke-width="12" stroke-linecap="round"/>\n')

    # icons of the lobby's entries
    write(HOME, "icon_setting", gear(48, 48, 42, 8, "#FFFFFF"))
    write(HOME, "icon_vip", '  <path d="M10 70 L16 26 L34 46 L48 16 L62 46 L80 26 L86 70 Z" fill="#FFC83D" stroke="#B97D12" stroke-width="4" stroke-linejoin="round"/>\n'
          '  <rect x="10" y="72" width="76" height="14" rx="5" fill="#FFC83D" stroke="#B97D12" stroke-width="4"/>\n'
          '  <circle cx="48" cy="56" r="7" fill="#E8412F"/>\n')
    write(HOME, "icon_link", '  <rect x="10" y="30" width="44" height="36" rx="18" fill="none" stroke="#FFFFFF" stroke-width="10"/>\n'
          '  <rect x="42" y="30" width="44" height="36" rx="18" fill="none" stroke="#FFFFFF" stroke-width="10"/>\n')
    write(HOME, "icon_trophy", '  <path d="M26 12 L70 12 L66 46 Q48 62 30 46 Z" fill="#FFC83D" stroke="#B97D12" stroke-width="4"/>\n'
          '  <path d="M26 18 Q8 20 14 36 Q20 46 30 44" fill="none" stroke="#B97D12" stroke-width="6"/>\n'
          '  <path d="M70 18 Q88 20 82 36 Q76 46 66 44" fill="none" stroke="#B97D12" stroke-width="6"/>\n'
          '  <rect x="42" y="56" width="12" height="16" fill="#B97D12"/>\n  <rect x="28" y="72" width="40" height="14" rx="4" fill="#8A5A10"/>\n')
    write(HOME, "icon_wheel", wheel(96, 8, ["#E8412F", "#FFC83D", "#3C8FE0", "#4CB05A"]))
    write(HOME, "icon_palette", '  <path d="M48 8 C20 8 6 30 8 52 C10 76 30 90 50 88 C60 87 60 78 56 72 C52 66 56 60 64 60 L74 60 C86 60 90 50 90 42 C88 22 70 8 48 8 Z" fill="%s" stroke="#C9B58E" stroke-width="4"/>\n'
          '  <circle cx="28" cy="46" r="9" fill="#E8412F"/>\n  <circle cx="38" cy="24" r="9" fill="#FFC83D"/>\n'
          '  <circle cx="62" cy="22" r="9" fill="#4CB05A"/>\n  <circle cx="76" cy="38" r="9" fill="#3C8FE0"/>\n'
          '  <circle cx="34" cy="68" r="9" fill="#8E5BD0"/>\n' % CREAM)
    write(HOME, "icon_challenge", star(48, 50, 42, "#FFC83D") + star(48, 50, 22, "#FFE28A"))
    write(HOME, "icon_lock", '  <path d="M28 44 L28 30 Q28 10 48 10 Q68 10 68 30 L68 44" fill="none" stroke="#5B6770" stroke-width="10"/>\n'
          '  <rect x="16" y="42" width="64" height="48" rx="10" fill="#7C8993" stroke="#4A545B" stroke-width="4"/>\n'
          '  <circle cx="48" cy="62" r="7" fill="#2F3B45"/>\n  <rect x="45" y="64" width="6" height="14" fill="#2F3B45"/>\n')
    write(HOME, "icon_play", '  <path d="M30 16 L78 48 L30 80 Z" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="8" stroke-linejoin="round"/>\n')
    write(HOME, "hand", '  <path d="M36 90 L30 58 Q26 50 32 46 Q38 44 42 52 L44 58 L44 14 Q44 6 51 6 Q58 6 58 14 L58 44 L74 48 Q86 52 84 64 L80 90 Z" '
          'fill="#FFFFFF" stroke="%s" stroke-width="5" stroke-linejoin="round"/>\n' % SLATE)
    write(HOME, "logo_dice", '  <rect x="6" y="14" width="56" height="56" rx="11" fill="#FFFDF5" stroke="#B8AC93" stroke-width="3" transform="rotate(-12 34 42)"/>\n'
          '  <circle cx="22" cy="32" r="6" fill="#E8412F" transform="rotate(-12 34 42)"/>\n'
          '  <circle cx="46" cy="54" r="6" fill="#E8412F" transform="rotate(-12 34 42)"/>\n'
          '  <circle cx="34" cy="43" r="6" fill="#E8412F" transform="rotate(-12 34 42)"/>\n'
          '  <rect x="40" y="30" width="50" height="50" rx="10" fill="#FFFDF5" stroke="#B8AC93" stroke-width="3" transform="rotate(10 65 55)"/>\n'
          '  <circle cx="54" cy="44" r="5.5" fill="#3C8FE0" transform="rotate(10 65 55)"/>\n'
          '  <circle cx="76" cy="44" r="5.5" fill="#3C8FE0" transform="rotate(10 65 55)"/>\n'
          '  <circle cx="54" cy="66" r="5.5" fill="#3C8FE0" transform="rotate(10 65 55)"/>\n'
          '  <circle cx="76" cy="66" r="5.5" fill="#3C8FE0" transform="rotate(10 65 55)"/>\n'
          '  <circle cx="65" cy="55" r="5.5" fill="#3C8FE0" transform="rotate(10 65 55)"/>\n')
    write(HOME, "spinner", '  <circle cx="48" cy="48" r="36" fill="none" stroke="#FFFFFF" stroke-opacity="0.25" stroke-width="10"/>\n'
          '  <path d="M48 12 A36 36 0 0 1 84 48" fill="none" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round"/>\n')
    write(HOME, "gift", '  <rect x="12" y="40" width="72" height="48" rx="6" fill="#E8412F"/>\n  <rect x="6" y="28" width="84" height="18" rx="5" fill="#F25C4B"/>\n'
          '  <rect x="42" y="28" width="12" height="60" fill="#FFC83D"/>\n'
          '  <path d="M48 28 Q30 4 22 18 Q18 28 48 28 Q78 28 74 18 Q66 4 48 28 Z" fill="#FFC83D"/>\n')
    write(HOME, "heart_star", star(48, 48, 44, "#FFC83D") + star(48, 48, 26, "#FFFFFF", 0.5))

    # toggles: a track with the knob at either end
    write(HOME, "switch_on", '  <rect x="2" y="16" width="124" height="64" rx="32" fill="#4CB05A"/>\n'
          '  <circle cx="94" cy="48" r="26" fill="#FFFFFF"/>\n', w=128)
    write(HOME, "switch_off", '  <rect x="2" y="16" width="124" height="64" rx="32" fill="#A7A9AC"/>\n'
          '  <circle cx="34" cy="48" r="26" fill="#FFFFFF"/>\n', w=128)
    write(HOME, "select_frame", '  <rect x="4" y="4" width="88" height="88" rx="20" fill="none" stroke="#F28A3C" stroke-width="8"/>\n',
          border=(30, 30, 30, 30))
    write(HOME, "check", '  <circle cx="48" cy="48" r="44" fill="#4CB05A" stroke="#FFFFFF" stroke-width="6"/>\n'
          '  <path d="M26 50 L42 66 L72 34" fill="none" stroke="#FFFFFF" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>\n')
    write(HOME, "icon_music", '  <path d="M36 70 L36 20 L76 12 L76 62" fill="none" stroke="%s" stroke-width="8"/>\n'
          '  <ellipse cx="28" cy="72" rx="12" ry="9" fill="%s"/>\n  <ellipse cx="68" cy="64" rx="12" ry="9" fill="%s"/>\n' % (SLATE, SLATE, SLATE))
    write(HOME, "icon_sound", '  <path d="M14 36 L30 36 L52 16 L52 80 L30 60 L14 60 Z" fill="%s"/>\n'
          '  <path d="M62 34 Q72 48 62 62 M70 24 Q88 48 70 72" fill="none" stroke="%s" stroke-width="7" stroke-linecap="round"/>\n' % (SLATE, SLATE))
    write(HOME, "icon_vibration", '  <rect x="30" y="12" width="36" height="72" rx="8" fill="none" stroke="%s" stroke-width="7"/>\n'
          '  <path d="M18 32 L10 40 L18 48 L10 56 L18 64 M78 32 L86 40 L78 48 L86 56 L78 64" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round"/>\n' % (SLATE, SLATE))
    write(HOME, "icon_bell", '  <path d="M20 70 Q28 60 28 42 Q28 18 48 16 Q68 18 68 42 Q68 60 76 70 Z" fill="%s"/>\n'
          '  <circle cx="48" cy="78" r="8" fill="%s"/>\n' % (SLATE, SLATE))
    write(HOME, "icon_digits", '  <rect x="10" y="10" width="76" height="76" rx="16" fill="#FFFDF5" stroke="%s" stroke-width="5"/>\n'
          '  <path d="M60 24 Q38 26 36 52 Q36 74 50 74 Q64 74 64 61 Q64 48 50 48 Q40 48 36 56" fill="none" stroke="%s" '
          'stroke-width="8" stroke-linecap="round"/>\n' % (SLATE, SLATE))

    # the daily wheel's face: one sector per row of Tables/DailyBonus.json
    write(HOME, "wheel_face", wheel(720, 8, ["#FFF3D6", "#FFD37A", "#FFF3D6", "#9FD3FF"], stroke="#E8B04A"), w=720, h=720)
    write(HOME, "wheel_rim", '  <circle cx="400" cy="400" r="390" fill="%s"/>\n  <circle cx="400" cy="400" r="372" fill="#FFC83D"/>\n'
          % ORANGE_DARK + "".join('  <circle cx="%.1f" cy="%.1f" r="11" fill="#FFFFFF"/>\n'
                                  % (400 + 381 * math.cos(math.pi * i / 12), 400 + 381 * math.sin(math.pi * i / 12))
                                  for i in range(24)), w=800, h=800)
    write(HOME, "wheel_pointer", '  <path d="M48 96 L14 26 Q48 -6 82 26 Z" fill="#E8412F" stroke="#FFFFFF" stroke-width="5" stroke-linejoin="round"/>\n'
          '  <circle cx="48" cy="32" r="10" fill="#FFFFFF"/>\n')

    # backgrounds: the lobby's and one game background per skin (bg1 classic, bg2 chocolate, bg3 wooden)
    def gradient(top, bottom, extra=""):
        return ('  <defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
                '<stop offset="1" stop-color="%s"/></linearGradient></defs>\n'
                '  <rect width="270" height="480" fill="url(#g)"/>\n%s' % (top, bottom, extra))

    dots = "".join('  <circle cx="%d" cy="%d" r="%d" fill="#FFFFFF" fill-opacity="0.06"/>\n' % (x, y, r)
                   for x, y, r in [(40, 60, 30), (230, 120, 44), (70, 300, 24), (210, 400, 36), (140, 210, 14)])
    write(BACKGROUNDS, "lobby_bg", gradient("#1F6F86", "#0D2F46", dots), w=270, h=480)
    write(BACKGROUNDS, "bg1", gradient("#1B5C74", "#0B2638", dots), w=270, h=480)
    choc = "".join('  <rect x="%d" y="%d" width="60" height="60" rx="8" fill="#FFFFFF" fill-opacity="0.05"/>\n' % (x, y)
                   for x in range(10, 270, 70) for y in range(10, 480, 70) if (x + y) % 140 == 10)
    write(BACKGROUNDS, "bg2", gradient("#6B4330", "#2E1A12", choc), w=270, h=480)
    grain = "".join('  <path d="M0 %d Q135 %d 270 %d" fill="none" stroke="#000000" stroke-opacity="0.08" stroke-width="3"/>\n'
                    % (y, y + (18 if i % 2 else -18), y) for i, y in enumerate(range(20, 480, 36)))
    write(BACKGROUNDS, "bg3", gradient("#B07A45", "#6A4322", grain), w=270, h=480)


if __name__ == "__main__":
    main()
