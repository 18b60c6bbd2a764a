#!/usr/bin/env python3
"""Writes the art of the round-end and reward pages: the atlas "Panels" (panels, buttons, hearts,
the revival clock, the gift box, badges) and the atlas "Medals" (the frames "MedalBG0".."MedalBG2"
and the medals "Medal0".."Medal8": three emblems in bronze, silver and gold).

Run it from anywhere: python3 resources/Atlas/generate_panel_art.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg_art import star_points, svg, write  # noqa: E402


def heart_path(cx, cy, s):
    # A heart of width 2s centred on (cx, cy).
    return ("M %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f "
            "C %.1f %.1f %.1f %.1f %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f Z" % (
                cx, cy + 0.9 * s,
                cx - 0.3 * s, cy + 0.6 * s, cx - s, cy + 0.15 * s, cx - s, cy - 0.35 * s,
                cx - s, cy - 0.85 * s, cx - 0.25 * s, cy - 1.0 * s, cx, cy - 0.5 * s,
                cx + 0.25 * s, cy - 1.0 * s, cx + s, cy - 0.85 * s, cx + s, cy - 0.35 * s,
                cx + s, cy + 0.15 * s, cx + 0.3 * s, cy + 0.6 * s, cx, cy + 0.9 * s))


def button(fill, shade):
    return svg(96, 96, (
        '  <rect x="2" y="7" width="92" height="87" rx="28" fill="%s"/>\n'
        '  <rect x="2" y="2" width="92" height="85" rx="28" fill="%s"/>\n'
        '  <rect x="12" y="9" width="72" height="20" rx="10" fill="#FFFFFF" fill-opacity="0.22"/>\n') % (shade, fill))


def panels():
    a = "Panels"
    write(a, "panel", svg(96, 96,
                          '  <rect x="4" y="8" width="88" height="86" rx="30" fill="#000000" fill-opacity="0.22"/>\n'
                          '  <rect x="2" y="2" width="92" height="88" rx="30" fill="#F7EFDD"/>\n'
                          '  <rect x="8" y="8" width="80" height="76" rx="25" fill="none" stroke="#E6D8B8"'
                          ' stroke-width="3"/>\n'), border=(38, 38, 38, 38))
    write(a, "header", svg(96, 64,
                           '  <rect x="0" y="6" width="96" height="58" rx="18" fill="#B85A24"/>\n'
                           '  <rect x="0" y="0" width="96" height="58" rx="18" fill="#F28C3A"/>\n'
                           '  <rect x="10" y="6" width="76" height="14" rx="7" fill="#FFFFFF" fill-opacity="0.2"/>\n'),
          border=(30, 24, 30, 24))
    write(a, "row", svg(64, 64,
                        '  <rect x="1" y="3" width="62" height="60" rx="18" fill="#D9C9A6"/>\n'
                        '  <rect x="1" y="1" width="62" height="58" rx="18" fill="#FFF9EC"/>\n'),
          border=(24, 24, 24, 24))
    write(a, "button_orange", button("#F28C3A", "#B85A24"), border=(36, 36, 36, 36))
    write(a, "button_blue", button("#3C8FD8", "#22609A"), border=(36, 36, 36, 36))
    write(a, "button_green", button("#53B257", "#347A37"), border=(36, 36, 36, 36))
    write(a, "button_grey", button("#A9B2B8", "#6F787E"), border=(36, 36, 36, 36))
    write(a, "slider_track", svg(48, 32, '  <rect x="0" y="0" width="48" height="32" rx="16" fill="#D6C7A5"/>\n'
                                 '  <rect x="3" y="3" width="42" height="26" rx="13" fill="#C2B28E"/>\n'),
          border=(16, 16, 16, 16))
    write(a, "slider_fill", svg(48, 32, '  <rect x="0" y="0" width="48" height="32" rx="16" fill="#53B257"/>\n'
                                '  <rect x="6" y="4" width="36" height="8" rx="4" fill="#FFFFFF" fill-opacity="0.3"/>\n'),
          border=(16, 16, 16, 16))
    write(a, "heart", svg(96, 96,
                          '  <path d="%s" fill="#A3262E"/>\n  <path d="%s" fill="#E5484D"/>\n'
                          '  <ellipse cx="30" cy="34" rx="10" ry="7" fill="#FFFFFF" fill-opacity="0.45"/>\n'
                          % (heart_path(48, 52, 40), heart_path(48, 48, 40))))
    write(a, "heart_extra", svg(96, 96,
                                '  <path d="%s" fill="#B77A12"/>\n  <path d="%s" fill="#F5C033"/>\n'
                                '  <ellipse cx="30" cy="34" rx="10" ry="7" fill="#FFFFFF" fill-opacity="0.5"/>\n'
                                '  <rect x="43" y="30" width="10" height="34" rx="4" fill="#FFFFFF"/>\n'
                                '  <rect x="31" y="42" width="34" height="10" rx="4" fill="#FFFFFF"/>\n'
                                % (heart_path(48, 52, 40), heart_path(48, 48, 40))))
    write(a, "clock_track", svg(256, 256,
                                '  <circle cx="128" cy="128" r="124" fill="#2F3B45"/>\n'
                                '  <circle cx="128" cy="128" r="96" fill="#F7EFDD"/>\n'))
    write(a, "clock_fill", svg(256, 256,
                               '  <circle cx="128" cy="128" r="110" fill="none" stroke="#F28C3A" stroke-width="26"/>\n'))
    write(a, "video", svg(96, 72,
                          '  <rect x="2" y="2" width="92" height="68" rx="16" fill="#FFFFFF"/>\n'
                          '  <polygon points="38,18 38,54 66,36" fill="#F28C3A"/>\n'))
    write(a, "lock", svg(96, 112,
                         '  <path d="M 24 52 L 24 36 A 24 24 0 0 1 72 36 L 72 52" fill="none" stroke="#5B6770"'
                         ' stroke-width="12"/>\n'
                         '  <rect x="10" y="48" width="76" height="60" rx="14" fill="#7E8A93"/>\n'
                         '  <rect x="10" y="48" width="76" height="14" rx="7" fill="#FFFFFF" fill-opacity="0.25"/>\n'
                         '  <circle cx="48" cy="76" r="9" fill="#2F3B45"/>\n'
                         '  <rect x="44" y="78" width="8" height="18" rx="3" fill="#2F3B45"/>\n'))
    write(a, "badge", svg(200, 200,
                          '  <polygon points="%s" fill="#C0392B"/>\n  <polygon points="%s" fill="#E74C3C"/>\n'
                          '  <circle cx="100" cy="100" r="62" fill="none" stroke="#FFFFFF" stroke-width="4"'
                          ' stroke-opacity="0.6"/>\n'
                          % (star_points(100, 104, 96, 78, 14, -90), star_points(100, 100, 96, 78, 14, -90))))
    write(a, "banner", svg(240, 96,
                           '  <polygon points="0,30 36,30 36,86 18,74 0,86" fill="#B85A24"/>\n'
                           '  <polygon points="240,30 204,30 204,86 222,74 240,86" fill="#B85A24"/>\n'
                           '  <rect x="20" y="8" width="200" height="68" rx="14" fill="#F28C3A"/>\n'
                           '  <rect x="30" y="14" width="180" height="14" rx="7" fill="#FFFFFF" fill-opacity="0.22"/>\n'),
          border=(60, 30, 60, 30))
    write(a, "close", svg(96, 96,
                          '  <circle cx="48" cy="51" r="44" fill="#8E3B2C"/>\n'
                          '  <circle cx="48" cy="47" r="44" fill="#E0654A"/>\n'
                          '  <rect x="42" y="20" width="12" height="54" rx="5" fill="#FFFFFF" transform="rotate(45 48 47)"/>\n'
                          '  <rect x="42" y="20" width="12" height="54" rx="5" fill="#FFFFFF" transform="rotate(-45 48 47)"/>\n'))
    write(a, "check", svg(96, 96,
                          '  <circle cx="48" cy="50" r="44" fill="#347A37"/>\n'
                          '  <circle cx="48" cy="46" r="44" fill="#53B257"/>\n'
                          '  <polyline points="26,48 42,64 70,32" fill="none" stroke="#FFFFFF" stroke-width="12"'
                          ' stroke-linecap="round" stroke-linejoin="round"/>\n'))
    write(a, "share", svg(96, 96,
                          '  <circle cx="28" cy="48" r="14" fill="#FFFFFF"/>\n'
                          '  <circle cx="68" cy="24" r="14" fill="#FFFFFF"/>\n'
                          '  <circle cx="68" cy="72" r="14" fill="#FFFFFF"/>\n'
                          '  <line x1="28" y1="48" x2="68" y2="24" stroke="#FFFFFF" stroke-width="8"/>\n'
                          '  <line x1="28" y1="48" x2="68" y2="72" stroke="#FFFFFF" stroke-width="8"/>\n'))
    glow = "".join('  <circle cx="128" cy="128" r="%d" fill="#FFF3C4" fill-opacity="%.2f"/>\n' % (r, o)
                   for r, o in ((124, 0.10), (104, 0.12), (84, 0.14), (64, 0.18), (44, 0.22)))
    write(a, "glow", svg(256, 256, glow))
    rays = "".join('  <polygon points="128,128 %.1f,%.1f %.1f,%.1f" fill="#FFE58A" fill-opacity="0.2"/>\n' % (
        128 + 128 * math.cos(math.radians(i * 30 - 6)), 128 + 128 * math.sin(math.radians(i * 30 - 6)),
        128 + 128 * math.cos(math.radians(i * 30 + 6)), 128 + 128 * math.sin(math.radians(i * 30 + 6)))
        for i in range(12))
    write(a, "rays", svg(256, 256, rays))
    ribbon_v = '  <rect x="112" y="%d" width="32" height="%d" fill="#E5484D"/>\n'
    write(a, "gift_box", svg(256, 256,
                             '  <ellipse cx="128" cy="238" rx="96" ry="12" fill="#000000" fill-opacity="0.2"/>\n'
                             '  <rect x="40" y="112" width="176" height="124" rx="14" fill="#3C8FD8"/>\n'
                             '  <rect x="40" y="112" width="176" height="24" fill="#22609A" fill-opacity="0.5"/>\n'
                             '  <rect x="28" y="80" width="200" height="44" rx="12" fill="#5BA8EC"/>\n'
                             + ribbon_v % (80, 156) +
                             '  <path d="M 128 80 C 96 30 60 48 80 72 C 92 84 116 82 128 80 Z" fill="#E5484D"/>\n'
                             '  <path d="M 128 80 C 160 30 196 48 176 72 C 164 84 140 82 128 80 Z" fill="#E5484D"/>\n'
                             '  <circle cx="128" cy="80" r="12" fill="#B8323A"/>\n'
                             '  <rect x="36" y="84" width="120" height="10" rx="5" fill="#FFFFFF" fill-opacity="0.25"/>\n'))
    write(a, "gift_open", svg(256, 256,
                              '  <ellipse cx="128" cy="238" rx="96" ry="12" fill="#000000" fill-opacity="0.2"/>\n'
                              '  <rect x="40" y="128" width="176" height="108" rx="14" fill="#3C8FD8"/>\n'
                              '  <rect x="40" y="128" width="176" height="22" fill="#1B4D7C"/>\n'
                              + ribbon_v % (128, 108) +
                              '  <g transform="rotate(-18 40 96)">\n'
                              '    <rect x="20" y="72" width="200" height="40" rx="12" fill="#5BA8EC"/>\n'
                              '    <rect x="104" y="72" width="32" height="40" fill="#E5484D"/>\n'
                              '  </g>\n'))
    write(a, "spark", svg(64, 64, '  <polygon points="%s" fill="#FFFFFF"/>\n' % star_points(32, 32, 30, 9, 4, -90)))
    write(a, "white", svg(8, 8, '  <rect x="0" y="0" width="8" height="8" fill="#FFFFFF"/>\n'))
    write(a, "confetti", svg(32, 16, '  <rect x="0" y="0" width="32" height="16" rx="4" fill="#FFFFFF"/>\n'))


MEDAL_TONES = [  # bronze, silver, gold: rim, face, shine
    ("#7A4A22", "#C98A4B", "#E9B889"),
    ("#6E7A84", "#C4CDD4", "#EEF2F5"),
    ("#A8740F", "#F2C230", "#FFE68A"),
]
FRAME_TONES = [("#2F6FA8", "#5BA8EC"), ("#6A3FA0", "#9C6FD6"), ("#2F8A5A", "#5BC48A")]


def emblem(kind, shine, rim):
    if kind == 0:  # a star: spins and luck
        return '  <polygon points="%s" fill="%s" stroke="%s" stroke-width="4"/>\n' % (
            star_points(96, 98, 46, 20), shine, rim)
    if kind == 1:  # a die face: merges
        pips = "".join('  <circle cx="%d" cy="%d" r="8" fill="%s"/>\n' % (x, y, rim)
                       for x, y in ((76, 78), (116, 78), (96, 98), (76, 118), (116, 118)))
        return ('  <rect x="58" y="60" width="76" height="76" rx="16" fill="%s" stroke="%s" stroke-width="4"/>\n'
                % (shine, rim)) + pips
    # a crown: rounds played
    return ('  <polygon points="56,128 52,74 76,96 96,64 116,96 140,74 136,128" fill="%s" stroke="%s"'
            ' stroke-width="4" stroke-linejoin="round"/>\n'
            '  <rect x="56" y="124" width="80" height="14" rx="4" fill="%s" stroke="%s" stroke-width="4"/>\n'
            % (shine, rim, shine, rim))


def medals():
    a = "Medals"
    shapes = [
        lambda c: '  <circle cx="96" cy="96" r="90" fill="%s"/>\n  <circle cx="96" cy="96" r="76" fill="%s"/>\n' % c,
        lambda c: ('  <polygon points="96,6 174,51 174,141 96,186 18,141 18,51" fill="%s"/>\n'
                   '  <polygon points="96,22 160,59 160,133 96,170 32,133 32,59" fill="%s"/>\n') % c,
        lambda c: ('  <path d="M 96 6 L 172 30 L 172 100 C 172 146 132 172 96 186 C 60 172 20 146 20 100 L 20 30 Z"'
                   ' fill="%s"/>\n'
                   '  <path d="M 96 22 L 158 42 L 158 100 C 158 136 128 158 96 170 C 64 158 34 136 34 100 L 34 42 Z"'
                   ' fill="%s"/>\n') % c,
    ]
    for i in range(3):
        write(a, "MedalBG%d" % i, svg(192, 192, shapes[i](FRAME_TONES[i])))
    for index in range(9):
        kind, level = divmod(index, 3)
        rim, face, shine = MEDAL_TONES[level]
        body = ('  <circle cx="96" cy="100" r="64" fill="%s"/>\n'
                '  <circle cx="96" cy="96" r="64" fill="%s"/>\n'
                '  <circle cx="96" cy="96" r="54" fill="none" stroke="%s" stroke-width="4" stroke-opacity="0.7"/>\n'
                % (rim, face, shine)) + emblem(kind, shine, rim)
        write(a, "Medal%d" % index, svg(192, 192, body))


if __name__ == "__main__":
    panels()
    medals()
