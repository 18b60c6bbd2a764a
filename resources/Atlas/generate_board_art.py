#!/usr/bin/env python3
"""Writes the board page's pictures: "Machine" (overlays, effects, icons, bars) and the two frame
skins "MachineSkin1" and "MachineSkin2". Run it from anywhere: python3 resources/Atlas/generate_board_art.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import svg_art  # noqa: E402
from svg_art import star_points  # noqa: E402

# This atlas's border files are written compactly.
COMPACT_BORDER = '{"border": [%d, %d, %d, %d]}\n'


def svg(w, h, body):
    # Its drawings end on a line of their own.
    return svg_art.svg(w, h, body + "\n")


def write(atlas, name, text, border=None):
    svg_art.write(atlas, name, text, border, COMPACT_BORDER)


def soft_circle(cx, cy, r, colour, opacity, rings=5):
    """A soft-edged disc as stacked translucent rings (the loader's gradients are unreliable)."""
    return "".join('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" fill-opacity="%.3f"/>'
                   % (cx, cy, r * (rings - i) / rings, colour, opacity / rings) for i in range(rings))


def link(x, y, horizontal):
    w, h = (30, 16) if horizontal else (16, 30)
    return ('<rect x="%.1f" y="%.1f" width="%d" height="%d" rx="8" fill="none" stroke="#4F565E" stroke-width="8"/>'
            '<rect x="%.1f" y="%.1f" width="%d" height="%d" rx="8" fill="none" stroke="#A4ADB6" stroke-width="4"/>'
            % (x - w / 2, y - h / 2, w, h, x - w / 2, y - h / 2, w, h))


def chain_art(broken=False):
    """A frame of links around the face, so the value under it still reads, and a padlock."""
    out = []
    steps = [12 + i * 24.4 for i in range(6)]
    for i, t in enumerate(steps):
        if broken and i in (2, 3):
            continue
        out.append(link(t, 12, i % 2 == 0))
        out.append(link(t, 134, i % 2 == 0))
    for i, t in enumerate(steps[1:-1], start=1):
        if broken and i == 3:
            continue
        out.append(link(12, t, i % 2 == 1))
        out.append(link(134, t, i % 2 == 1))
    if not broken:
        out.append('<path d="M65 126 V118 C65 108 81 108 81 118 V126" fill="none" stroke="#4F565E" stroke-width="5"/>'
                   '<rect x="60" y="124" width="26" height="20" rx="5" fill="#E0A526" stroke="#7A5410" '
                   'stroke-width="3"/><circle cx="73" cy="134" r="3" fill="#7A5410"/>')
    return "\n".join(out)


def main():
    m = "Machine"
    write(m, "white", svg(8, 8, '<rect width="8" height="8" fill="#FFFFFF"/>'))
    write(m, "round_square", svg(146, 146, '<rect x="2" y="2" width="142" height="142" rx="26" fill="#FFFFFF"/>'))
    write(m, "dice_shadow", svg(146, 146, '<rect x="6" y="12" width="134" height="130" rx="32" fill="#000000" fill-opacity="0.12"/>'
                                '<rect x="14" y="20" width="118" height="114" rx="26" fill="#000000" '
                                'fill-opacity="0.16"/>'))
    write(m, "emoji_shadow", svg(146, 146, '<ellipse cx="73" cy="88" rx="64" ry="44" fill="#000000" fill-opacity="0.12"/>'
                                 '<ellipse cx="73" cy="88" rx="50" ry="32" fill="#000000" fill-opacity="0.16"/>'))
    write(m, "ice", svg(146, 146,
                        '<rect x="5" y="4" width="136" height="134" rx="26" fill="#A8E2FF" fill-opacity="0.3" '
                        'stroke="#E8F8FF" stroke-width="5"/>'
                        '<path d="M20 30 L46 56 L40 84 M46 56 L78 50 L104 24 M78 50 L96 92 L126 104" fill="none" '
                        'stroke="#FFFFFF" stroke-opacity="0.8" stroke-width="3" stroke-linejoin="round"/>'))
    write(m, "ice_break", svg(146, 146, "\n".join(
        '<polygon points="%s" fill="#CFF1FF" fill-opacity="0.85" stroke="#FFFFFF" stroke-width="2"/>' % p
        for p in ("10,20 40,10 30,44", "110,8 138,30 104,36", "20,110 44,132 8,138", "116,104 140,128 100,136",
                  "62,60 84,58 74,84"))))
    write(m, "chain", svg(146, 146, chain_art()))
    write(m, "chain_break", svg(146, 146, chain_art(broken=True)
                                + '<polygon points="%s" fill="#FFE08A"/>' % star_points(73, 73, 22, 9, 6)))
    write(m, "puff", svg(64, 64, soft_circle(32, 32, 32, "#FFFFFF", 0.9)))
    write(m, "spark", svg(48, 48, soft_circle(24, 24, 24, "#FFC94A", 0.9)
                          + '<polygon points="%s" fill="#FFFFFF"/>' % star_points(24, 24, 20, 5, 4)))
    write(m, "halo", svg(220, 220, soft_circle(110, 110, 110, "#FFE07A", 0.9, rings=7)))
    rays = "".join('<polygon points="150,150 %.1f,%.1f %.1f,%.1f" fill="#FFF3B0" fill-opacity="0.55"/>'
                   % (150 + 150 * math.cos(math.radians(a - 7)), 150 + 150 * math.sin(math.radians(a - 7)),
                      150 + 150 * math.cos(math.radians(a + 7)), 150 + 150 * math.sin(math.radians(a + 7)))
                   for a in range(0, 360, 30))
    write(m, "light_rays", svg(300, 300, rays + soft_circle(150, 150, 70, "#FFFFFF", 0.9)))
    write(m, "gem", svg(120, 120,
                        '<path d="M30 18 H90 L112 44 L60 110 L8 44 Z" fill="#3FC1F0" stroke="#FFFFFF" '
                        'stroke-width="5" stroke-linejoin="round"/>'
                        '<path d="M8 44 H112 M42 18 L60 110 L78 18 M30 18 L42 44 L60 18 L78 44 L90 18" fill="none" '
                        'stroke="#FFFFFF" stroke-opacity="0.75" stroke-width="3" stroke-linejoin="round"/>'))
    write(m, "full_star", svg(140, 140, '<polygon points="%s" fill="#FFC83D" stroke="#FFFFFF" stroke-width="6" '
                              'stroke-linejoin="round"/>' % star_points(70, 74, 64, 28)))
    write(m, "combo_star", svg(90, 90, '<polygon points="%s" fill="#FF8A3D" stroke="#FFFFFF" stroke-width="5" '
                               'stroke-linejoin="round"/>' % star_points(45, 45, 42, 24, 8)))
    write(m, "crown", svg(90, 70, '<path d="M8 60 L4 16 L28 34 L45 6 L62 34 L86 16 L82 60 Z" fill="#FFC83D" '
                          'stroke="#B07D12" stroke-width="4" stroke-linejoin="round"/>'))
    write(m, "clock", svg(90, 90, '<circle cx="45" cy="45" r="38" fill="#FFFFFF" stroke="#2E4756" stroke-width="7"/>'
                          '<path d="M45 20 V45 L62 56" fill="none" stroke="#2E4756" stroke-width="7" '
                          'stroke-linecap="round"/>'))
    write(m, "box", svg(150, 150,
                        '<rect x="14" y="58" width="122" height="82" rx="12" fill="#E2553D"/>'
                        '<rect x="6" y="40" width="138" height="32" rx="10" fill="#F06B4F"/>'
                        '<rect x="64" y="40" width="22" height="100" fill="#FFC83D"/>'
                        '<path d="M75 40 C50 8 26 22 44 40 M75 40 C100 8 124 22 106 40" fill="none" '
                        'stroke="#FFC83D" stroke-width="9" stroke-linecap="round"/>'))
    teeth = "".join('<rect x="52" y="4" width="16" height="24" rx="4" fill="#FFFFFF" transform="rotate(%d 60 60)"/>'
                    % a for a in range(0, 360, 45))
    write(m, "setting", svg(120, 120, '<circle cx="60" cy="60" r="56" fill="#3D8FD6"/>' + teeth
                            + '<circle cx="60" cy="60" r="32" fill="#FFFFFF"/><circle cx="60" cy="60" r="14" '
                              'fill="#3D8FD6"/>'))
    write(m, "bar_track", svg(48, 36, '<rect x="0" y="0" width="48" height="36" rx="18" fill="#1E3C48" '
                              'fill-opacity="0.55"/>'), border=[18, 18, 18, 18])
    write(m, "bar_fill", svg(48, 36, '<rect x="2" y="2" width="44" height="32" rx="16" fill="#F2A33A"/>'
                             '<rect x="10" y="6" width="28" height="8" rx="4" fill="#FFFFFF" fill-opacity="0.4"/>'),
          border=[18, 18, 18, 18])
    write(m, "gift_fill", svg(160, 24, '<rect width="160" height="24" rx="12" fill="#56C271"/>'))
    write(m, "guide_hand", svg(140, 160,
                               '<path d="M52 150 C30 130 18 106 20 92 C22 80 36 80 44 92 L52 104 V24 C52 10 72 10 72 '
                               '24 V70 C74 58 92 58 92 72 C94 62 110 62 110 76 C112 68 126 70 126 82 V116 C126 136 '
                               '112 150 100 150 Z" fill="#FFFFFF" stroke="#2E4756" stroke-width="6" '
                               'stroke-linejoin="round"/>'))
    write(m, "guide_hole", svg(146, 146, '<rect x="4" y="4" width="138" height="138" rx="26" fill="none" '
                               'stroke="#FFE08A" stroke-width="8"/>'))
    write(m, "panel_round", svg(96, 96, '<rect x="0" y="6" width="96" height="90" rx="30" fill="#000000" '
                                'fill-opacity="0.2"/><rect x="0" y="0" width="96" height="90" rx="30" '
                                'fill="#FBF3E2"/>'), border=[36, 40, 36, 36])
    write(m, "booster_slot", svg(170, 170, '<circle cx="85" cy="90" r="78" fill="#000000" fill-opacity="0.2"/>'
                                 '<circle cx="85" cy="84" r="78" fill="#FBF3E2"/><circle cx="85" cy="84" r="66" '
                                 'fill="#F1E4C8"/>'))
    write(m, "count_badge", svg(64, 64, '<circle cx="32" cy="32" r="28" fill="#E2553D" stroke="#FFFFFF" '
                                'stroke-width="5"/>'))

    # Frame skins: the same names in both atlases (classic teal, warm brown).
    for index, (band, edge) in {1: ("#2A7F8E", "#1B5C68"), 2: ("#8A5A36", "#5E3A20")}.items():
        atlas = "MachineSkin%d" % index
        write(atlas, "machine_header", svg(96, 96, '<rect x="0" y="0" width="96" height="96" rx="36" fill="%s"/>'
                                           '<rect x="4" y="4" width="88" height="84" rx="32" fill="%s"/>'
                                           % (edge, band)), border=[40, 40, 40, 40])
        write(atlas, "machine_bar", svg(96, 96, '<rect x="0" y="0" width="96" height="96" rx="36" fill="%s"/>'
                                        '<rect x="4" y="8" width="88" height="84" rx="32" fill="%s"/>'
                                        % (edge, band)), border=[40, 40, 40, 40])

    boosters(m)


def boosters(m):
    """The hammer and magnet that follow the finger, the add button, the diamond gauge and the
    booster effects."""
    write(m, "hammer", svg(160, 160,
                           '<rect x="70" y="56" width="20" height="96" rx="9" fill="#6E4424"/>'
                           '<rect x="73" y="60" width="6" height="88" rx="3" fill="#A5703F"/>'
                           '<rect x="22" y="14" width="116" height="54" rx="14" fill="#3E4A52"/>'
                           '<rect x="26" y="18" width="108" height="46" rx="11" fill="#6B7A84"/>'
                           '<rect x="30" y="22" width="100" height="12" rx="6" fill="#FFFFFF" fill-opacity="0.35"/>'
                           '<rect x="16" y="10" width="18" height="62" rx="7" fill="#2C353B"/>'
                           '<rect x="126" y="10" width="18" height="62" rx="7" fill="#2C353B"/>'))
    write(m, "magnet", svg(160, 160,
                           '<path d="M30 20 H62 V88 A18 18 0 0 0 98 88 V20 H130 V88 A50 50 0 0 1 30 88 Z" '
                           'fill="#D8403A" stroke="#7E1E1A" stroke-width="5" stroke-linejoin="round"/>'
                           '<rect x="30" y="20" width="32" height="26" fill="#E9EEF2" stroke="#7E1E1A" stroke-width="5"/>'
                           '<rect x="98" y="20" width="32" height="26" fill="#E9EEF2" stroke="#7E1E1A" stroke-width="5"/>'
                           '<path d="M40 60 V88 A40 40 0 0 0 56 120" fill="none" stroke="#FFFFFF" stroke-opacity="0.35" '
                           'stroke-width="6" stroke-linecap="round"/>'))
    write(m, "add_button", svg(72, 72,
                               '<circle cx="36" cy="38" r="32" fill="#000000" fill-opacity="0.2"/>'
                               '<circle cx="36" cy="35" r="31" fill="#4CB84A" stroke="#FFFFFF" stroke-width="5"/>'
                               '<rect x="31" y="18" width="10" height="34" rx="4" fill="#FFFFFF"/>'
                               '<rect x="19" y="30" width="34" height="10" rx="4" fill="#FFFFFF"/>'))
    shape = "M30 18 H90 L112 44 L60 110 L8 44 Z"
    write(m, "gem_track", svg(120, 120, '<path d="%s" fill="#5D6B74" fill-opacity="0.55" stroke="#FFFFFF" '
                                        'stroke-opacity="0.6" stroke-width="5" stroke-linejoin="round"/>' % shape))
    write(m, "gem_fill", svg(120, 120, '<path d="%s" fill="#3FC1F0" stroke="#FFFFFF" stroke-width="5" '
                                       'stroke-linejoin="round"/><path d="M8 44 H112 M42 18 L60 110 L78 18" fill="none" '
                                       'stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="3"/>' % shape))
    write(m, "hammer_light", svg(200, 200, soft_circle(100, 100, 100, "#FFF6C8", 0.85, rings=7)))
    write(m, "hit_star", svg(64, 64, '<polygon points="%s" fill="#FFF2B0" stroke="#FFB84A" stroke-width="3"/>'
                             % star_points(32, 32, 30, 11, 5)))
    write(m, "magnet_arc", svg(160, 80,
                               '<path d="M8 40 Q40 6 80 40 T152 40" fill="none" stroke="#8FD8FF" stroke-width="10" '
                               'stroke-linecap="round"/><path d="M8 40 Q40 6 80 40 T152 40" fill="none" '
                               'stroke="#FFFFFF" stroke-width="4" stroke-linecap="round"/>'))


if __name__ == "__main__":
    main()
