#!/usr/bin/env python3
"""Writes the daily challenges page "UI/ChallengesPanel": the seven-day calendar with its save
buttons and signed marks, the day's stars, the three challenge items and the day-7 chest, and
its art, the atlas "Challenges" (day cells, the signed stamp, the star slot, the crowded-board
icon and the won seal).

Run it from anywhere: python3 resources/UI/generate_challenges_page.py
Node names are what the page's views bind; positions are in the 1080 x 1920 reference canvas,
from the parent's centre, y up. It reuses the panel generator's helpers and art.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "Atlas"))
import generate_panel_templates as panels  # noqa: E402
import svg_art as art  # noqa: E402
from template_nodes import PENDING, binding, comp, image, node, text  # noqa: E402

label, button, P, SLATE, SOFT = panels.label, panels.button, panels.P, panels.SLATE, panels.SOFT
C = "Atlas/Challenges/"
ITEM_COLOURS = ("#95470E", "#4442B4", "#197536")

# ---- art ----------------------------------------------------------------------------------------


def write_art():
    svg, write = art.svg, art.write
    # A day of the calendar: a cream tile with a darker foot.
    write("Challenges", "day_cell", svg(120, 150, (
        '  <rect x="3" y="9" width="114" height="138" rx="22" fill="#C9B48C"/>\n'
        '  <rect x="3" y="3" width="114" height="136" rx="22" fill="#FFF6E4"/>\n'
        '  <rect x="3" y="3" width="114" height="40" rx="20" fill="#F2C46B"/>\n'
        '  <rect x="3" y="25" width="114" height="18" fill="#F2C46B"/>\n')), border=(30, 48, 30, 30))
    # The signed stamp: a green disc with a tick.
    write("Challenges", "signed", svg(100, 100, (
        '  <circle cx="50" cy="53" r="44" fill="#2C7A3A"/>\n'
        '  <circle cx="50" cy="50" r="44" fill="#48B35A"/>\n'
        '  <circle cx="50" cy="50" r="36" fill="none" stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="4"/>\n'
        '  <path d="M28 52 L44 67 L73 35" fill="none" stroke="#FFFFFF" stroke-width="11" '
        'stroke-linecap="round" stroke-linejoin="round"/>\n')))
    # The save button of a missed day: a blue pill with a play mark.
    write("Challenges", "save_day", svg(110, 64, (
        '  <rect x="2" y="6" width="106" height="56" rx="28" fill="#1F5E9E"/>\n'
        '  <rect x="2" y="2" width="106" height="56" rx="28" fill="#3C8FD8"/>\n'
        '  <rect x="30" y="14" width="50" height="32" rx="8" fill="#FFFFFF"/>\n'
        '  <polygon points="49,21 49,39 63,30" fill="#3C8FD8"/>\n')))
    # An empty star slot, and the gold star that lights it.
    pts = art.star_points(60, 62, 54, 24)
    write("Challenges", "star_slot", svg(120, 120, '  <polygon points="%s" fill="#0E3440" fill-opacity="0.55" '
                                                    'stroke="#7FA9B5" stroke-width="4"/>\n' % pts))
    write("Challenges", "star", svg(120, 120, (
        '  <polygon points="%s" fill="#C98A12"/>\n'
        '  <polygon points="%s" fill="#FFD23F"/>\n'
        '  <polygon points="%s" fill="#FFF0A8" fill-opacity="0.6"/>\n')
        % (art.star_points(60, 65, 54, 24), pts, art.star_points(52, 50, 16, 7))))
    # The crowded board: a tight grid of small dice.
    cells = "".join('  <rect x="%d" y="%d" width="34" height="34" rx="7" fill="%s"/>\n'
                    % (12 + c * 40, 12 + r * 40, "#FFFDF6" if (r + c) % 3 else "#F2C46B")
                    for r in range(4) for c in range(4))
    write("Challenges", "icon_crowded", svg(184, 184, (
        '  <rect x="2" y="8" width="180" height="174" rx="30" fill="#3B3A8C"/>\n'
        '  <rect x="2" y="2" width="180" height="174" rx="30" fill="#5B59C9"/>\n') + cells))
    # The time-limit round: a stopwatch.
    write("Challenges", "icon_time", svg(184, 184, (
        '  <rect x="78" y="6" width="28" height="22" rx="6" fill="#7A3A10"/>\n'
        '  <circle cx="92" cy="104" r="76" fill="#7A3A10"/>\n'
        '  <circle cx="92" cy="100" r="76" fill="#E07A2E"/>\n'
        '  <circle cx="92" cy="100" r="60" fill="#FFF6E4"/>\n'
        '  <path d="M92 100 L92 54" stroke="#7A3A10" stroke-width="10" stroke-linecap="round"/>\n'
        '  <path d="M92 100 L122 116" stroke="#E07A2E" stroke-width="8" stroke-linecap="round"/>\n'
        '  <circle cx="92" cy="100" r="8" fill="#7A3A10"/>\n')))
    # The won seal pressed on an item.
    write("Challenges", "won_seal", svg(160, 160, (
        '  <circle cx="80" cy="84" r="72" fill="#1E6B2E"/>\n'
        '  <circle cx="80" cy="80" r="72" fill="#3FA653"/>\n'
        '  <circle cx="80" cy="80" r="58" fill="none" stroke="#FFFFFF" stroke-width="5" '
        'stroke-dasharray="10 7"/>\n'
        '  <path d="M48 82 L70 104 L114 56" fill="none" stroke="#FFFFFF" stroke-width="14" '
        'stroke-linecap="round" stroke-linejoin="round"/>\n')))
    # The progress bar's track and fill.
    write("Challenges", "bar_track", svg(64, 40, '  <rect x="1" y="1" width="62" height="38" rx="19" '
                                                 'fill="#D9CBB0"/>\n'), border=(20, 19, 20, 19))
    write("Challenges", "bar_fill", svg(64, 40, (
        '  <rect x="1" y="1" width="62" height="38" rx="19" fill="#F0A12E"/>\n'
        '  <rect x="8" y="5" width="48" height="10" rx="5" fill="#FFFFFF" fill-opacity="0.35"/>\n')),
        border=(20, 19, 20, 19))


# ---- page ---------------------------------------------------------------------------------------

ITEM_KEYS = [("TextDesc", "Text"), ("TargetBar", "Scrollbar"), ("TextTarget", "Text"), ("WinSeal", "Animator"),
             ("btnReplay", None), ("btn", None), ("Icon", "Image"), ("TextIcon", "Image"),
             ("IconTimeLimit", "Image"), ("IconCrowded", "Image"), ("IconChain", "Image")]


def challenge_item(i, y):
    base = "DailyItemsRoot/Item%d" % i
    bar = node("TargetBar", pos=(-30, -52), size=(440, 44), comps=[
        image(C + "bar_track", sliced=True),
        comp("Scrollbar", handleRect=base + "/TargetBar/Area/Handle:RectTransform", direction="leftToRight",
             interactable=False, transition="none", value=0, size=0)], children=[
        node("Area", stretch=True, children=[node("Handle", stretch=True, comps=[image(C + "bar_fill",
                                                                                          sliced=True)])]),
    ])
    play = button("btn", "Play", (345, 0), size=(210, 120), caption_size=48)
    play["children"].insert(0, panels.flow_light("Light"))
    holder = node("Item%d" % i, pos=(0, y), size=(980, 270), comps=[
        image(P + "row", raycast=True, sliced=True),
        comp("Button", transition="colorTint", pressedColor="#E6E6E6FF")], children=[
        node("IconBack", pos=(-370, 0), size=(200, 200), comps=[image(P + "badge", ITEM_COLOURS[i] + "30")]),
        node("Icon", pos=(-370, 0), size=(170, 170), comps=[image("Atlas/Machine/chain", preserveAspect=True)]),
        node("WinSeal", pos=(-300, 70), size=(110, 110), active=False,
             comps=[image(C + "won_seal"), comp("Animator", controller="UI/Challenge/Play")]),
        node("TextDesc", pos=(-30, 50), size=(460, 110), comps=[text("", 36, SLATE, True, "left")]),
        node("TextIcon", pos=(-126, 50), size=(60, 60), active=False, comps=[image("Atlas/Dice_Emoji/Dice99_0")]),
        bar,
        node("TextTarget", pos=(-30, -52), size=(440, 44), comps=[text("0/1", 30, "#FFFFFFFF")]),
        play,
        button("btnReplay", "Again", (345, 0), size=(210, 120), sprite="button_blue", active=False,
               caption_size=46),
        node("IconTimeLimit", active=False, size=(10, 10), comps=[image(C + "icon_time")]),
        node("IconCrowded", active=False, size=(10, 10), comps=[image(C + "icon_crowded")]),
        node("IconChain", active=False, size=(10, 10), comps=[image("Atlas/Machine/chain")]),
    ])
    # The play and again captions are shown only; the whole item takes the tap.
    for child in holder["children"]:
        if child["name"] in ("btn", "btnReplay"):
            child["components"] = [c for c in child["components"] if c["type"] != "Button"]
            child["components"][0]["raycastTarget"] = False
    mono = binding(holder, ITEM_KEYS, 1)
    mono["keyList"].append("Button")
    mono["valueList"] = [base + "/" + v for v in mono["valueList"]] + [base + ":Button"]
    holder["components"].append(mono)
    return holder


def day(d):
    x = -420 + d * 140
    return node("Day%d" % (d + 1), pos=(x, 0), size=(124, 160), comps=[image(C + "day_cell", sliced=True)],
                children=[
                    node("Label", pos=(0, 57), size=(120, 40), comps=[text("Day %d" % (d + 1), 26, "#6B4210FF")]),
                    node("Dice", pos=(0, -4), size=(64, 64), comps=[image("Atlas/Dice1/Dice%d" % (d % 6 + 1))]),
                    node("finish%d" % (d + 1), pos=(0, -4), size=(86, 86), active=False, comps=[image(C + "signed")]),
                    node("rv%d" % (d + 1), pos=(0, -52), size=(104, 60), active=False, comps=[
                        image(C + "save_day", raycast=True), comp("Button", transition="colorTint",
                                                                  pressedColor="#D9D9D9FF")]),
                ])


def rewards_strip():
    def gift(name, d, sprite, size):
        return node(name, pos=(-420 + (d - 1) * 140, 0), size=(size, size), comps=[image(sprite)])
    return node("Rewards", pos=(0, 380), size=(1000, 150), children=[
        node("Line", pos=(0, 0), size=(860, 12), comps=[image(C + "bar_track", "#FFFFFF60", sliced=True)]),
        gift("Gift3", 3, P + "gift_box", 96), gift("Gift5", 5, P + "gift_box", 96),
        node("Box", pos=(420, 10), size=(150, 150), comps=[image("Atlas/Machine/box")]),
        label("Chest", "Day 7", 28, pos=(420, -70), box=(160, 40), color="#FFF3D6FF"),
    ])


def challenges(out=None, items=3, days=7):
    stars = node("Stars", pos=(0, 200), size=(460, 130), children=[
        node("Slot%d" % n, pos=(-150 + (n - 1) * 150, 0), size=(120, 120), comps=[image(C + "star_slot")],
             children=[node("LightStar%d" % n, stretch=True, active=False, comps=[image(C + "star")])])
        for n in (1, 2, 3)])
    children = [
        node("Header", pos=(0, 820), size=(760, 130), comps=[image(P + "banner", sliced=True)],
             children=[node("Title", pos=(0, 8), size=(680, 110), comps=[text("Daily Challenges", 56)])]),
        node("Button_Close", pos=(-455, 820), size=(110, 110),
             comps=[image(P + "close", raycast=True), comp("Button", transition="colorTint",
                                                         pressedColor="#D9D9D9FF")]),
        label("TextDay", "Win a challenge each day to sign it", 36, pos=(0, 690), box=(1000, 60),
              color="#FFF3D6FF", bold=False),
        node("DaysProgress", pos=(0, 540), size=(1000, 170), children=[day(d) for d in range(days)]),
        rewards_strip(),
        stars,
        label("TextTodayProgress", "0/3", 48, pos=(0, 90), box=(300, 70), color="#FFFFFFFF"),
        label("Caption", "Today's stars", 32, pos=(0, 40), box=(500, 50), color="#CFE3E8FF", bold=False),
        node("DailyItemsRoot", pos=(0, -420), size=(1000, 880),
             children=[challenge_item(i, 290 - i * 290) for i in range(items)]),
        node("IconTimeLimit", active=False, size=(10, 10), comps=[image(C + "icon_time")]),
        node("IconCrowded", active=False, size=(10, 10), comps=[image(C + "icon_crowded")]),
        node("Hand", pos=(0, 0), size=(140, 140), active=False, pivot=(0.3, 0.9),
             comps=[image("Atlas/Home/hand")]),
        node("Blocker", stretch=True, active=False, comps=[image(P + "white", "#00000000", raycast=True)]),
    ]
    panels.page("ChallengesPanel", [
        ("Button_Close", "Button"), ("TextDay", "Text"), ("TextTodayProgress", "Text"), ("Stars", None),
        ("DaysProgress", None), ("Box", "Image"), ("Blocker", None), ("Hand", None), ("IconTimeLimit", "Image"),
        ("IconCrowded", "Image"), ("DailyItemsRoot", None)], children, pop=False, dim="#0B2A33F2", out=out)


def main():
    PENDING.clear()
    write_art()
    challenges()
    # Broken pages for the content check's test: an item and a calendar day lost.
    challenges("UI/Test/ChallengesPanelTwoItems", items=2)
    challenges("UI/Test/ChallengesPanelSixDays", days=6)


if __name__ == "__main__":
    main()
