#!/usr/bin/env python3
"""Writes the challenge rounds' content: the seven shaped board layouts
"UI/SlotPanel/SlotPanel_Shape1".."7" with their backgrounds "shape1".."7" in the dice atlases, the
pages of the challenge rounds and the daily challenges, and their "play" animator.

Run it from anywhere: python3 resources/UI/generate_challenge_templates.py
It reuses the board generator's node helpers, so the pages look like the board's.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.dirname(HERE)

sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(RESOURCES, "Atlas"))
import generate_board_templates as board  # noqa: E402  (the board layout the shapes cut holes in)
import svg_art  # noqa: E402
from template_nodes import binding, comp, image, node, text, write_json  # noqa: E402

DARK = "#2F3B45FF"
SOFT = "#3E4C57FF"
PANEL = "UI/StandIn/panel"
BUTTON = "UI/StandIn/button_orange"
PLAY = "UI/Challenge/Play"

# ---- shapes -------------------------------------------------------------------------------------

# Row 0 first; "X" is a slot, "." a hole.
SHAPES = {
    1: [".XXX.", "XXXXX", "XXXXX", "XXXXX", ".XXX."],  # rounded square
    2: ["XXXXX", "X.X.X", "XXXXX", "X.X.X", "XXXXX"],  # window
    3: ["XXXXX", "XXXXX", "XX.XX", "XXXXX", "XXXXX"],  # ring
    4: ["XXXXX", ".XXX.", ".XXX.", ".XXX.", "XXXXX"],  # hourglass
    5: ["..X..", ".XXX.", "XXXXX", "XXXXX", "XXXXX"],  # house
    6: ["XX.XX", "XXXXX", "XXXXX", ".XXX.", "..X.."],  # heart
    7: ["XXX..", "XXXX.", "XXXXX", ".XXXX", "..XXX"],  # steps
}

BOARDS = {1: ("#F3EAD6", "#D8C8A6", "0.25"), 2: ("#6B3F26", "#3E2313", "0.3"), 3: ("#CFA06A", "#8A5A2E", "0.3")}
CELL, GAP, PAD = 146, 10, 20


def shape_svg(rows, fill, edge, shadow):
    side = 5 * CELL + 4 * GAP + 2 * PAD
    rects = {"shadow": [], "edge": [], "fill": []}
    for r, row in enumerate(rows):
        for c, cell in enumerate(row):
            if cell != "X":
                continue
            x = PAD + c * (CELL + GAP) - 16
            y = PAD + r * (CELL + GAP) - 16
            w = CELL + 32
            rects["shadow"].append('<rect x="%d" y="%d" width="%d" height="%d" rx="30"/>' % (x, y + 10, w, w))
            rects["edge"].append('<rect x="%d" y="%d" width="%d" height="%d" rx="30"/>' % (x, y, w, w))
            rects["fill"].append('<rect x="%d" y="%d" width="%d" height="%d" rx="26"/>' % (x + 4, y + 4, w - 8, w - 8))
    body = ('<g fill="#000000" fill-opacity="%s">%s</g>\n<g fill="%s">%s</g>\n<g fill="%s">%s</g>\n'
            % (shadow, "".join(rects["shadow"]), edge, "".join(rects["edge"]), fill, "".join(rects["fill"])))
    return svg_art.svg(side, side, body)


def write_shape_sprites():
    for skin, colours in BOARDS.items():
        for shape_id, rows in SHAPES.items():
            svg_art.write("Dice%d" % skin, "shape%d" % shape_id, shape_svg(rows, *colours))


def shape_panel(shape_id):
    tree = board.slot_panel()
    tree["name"] = "SlotPanel_Shape%d" % shape_id
    rows = SHAPES[shape_id]
    for child in tree["children"]:
        if child["name"] == "ImgBoardBG":
            child["components"][0]["sprite"] = "Atlas/Dice1/shape%d" % shape_id
        if child["name"] == "SlotLayer":
            # Placed one by one: a grid layout would close up the holes.
            child.pop("components", None)
            half = (5 * CELL + 4 * GAP + 2 * PAD) / 2
            for i, slot in enumerate(child["children"]):
                r, c = divmod(i, 5)
                slot["rect"]["pos"] = [-half + PAD + c * (CELL + GAP) + CELL / 2,
                                       half - PAD - r * (CELL + GAP) - CELL / 2]
                if rows[r][c] != "X":
                    slot["active"] = False
    return tree


# ---- pages --------------------------------------------------------------------------------------

def button(name, label, pos, size=(480, 140), sprite=BUTTON):
    return node(name, pos=pos, size=size, comps=[image(sprite, raycast=True, sliced=True),
                                                 comp("Button", transition="colorTint", pressedColor="#D9D9D9FF")],
                children=[node("Label", stretch=True, comps=[text(label, 50)])])


def label(name, value, pos, size=(800, 100), px=48, colour=DARK, bold=True, active=True):
    return node(name, pos=pos, size=size, comps=[text(value, px, colour, bold)], active=active)


def page(name, children, keys, pop=True, mask=True, animator_on=None):
    kids = []
    if mask:
        kids.append(node("Image_Mask", stretch=True, comps=[image("UI/StandIn/white", "#061821B8", raycast=True)]))
    kids += children
    root = node(name, stretch=True, children=kids)
    comps = [comp("Canvas"), comp("UIOrder"), comp("CanvasGroup"), binding(root, keys, 0, [":UIOrder"])]
    if pop:
        comps += [comp("Animator", controller="UI/StandIn/PagePop"),
                  comp("UIPageAnimation", animators=[":Animator"], enterTime=0.25, exitTime=0.2)]
    root["components"] = comps
    return root


def panel(children, size=(900, 1000), pos=(0, 0), name="Panel", comps=None):
    return node(name, pos=pos, size=size, comps=[image(PANEL, raycast=True, sliced=True)] + (comps or []),
                children=children)


def play_animator(target):
    return comp("Animator", controller=PLAY)


def limit_game_over():
    body = panel([
        label("Text_Title", "Challenge failed", (0, 400), px=64),
        node("AnimatorFail", pos=(0, 230), size=(220, 220), comps=[image("Atlas/Machine/crown", "#B8C4CCFF"),
                                                                 play_animator("AnimatorFail")]),
        label("Text_Score", "0", (0, 50), px=84),
        node("Collect", pos=(0, 50), size=(500, 150), active=False, children=[
            node("Icon", pos=(-90, 0), size=(130, 130), comps=[image("Atlas/Dice_Emoji/Dice99_0")]),
            node("ChainIce", active=False, size=(130, 130), comps=[image("Atlas/Machine/chain")]),
            label("Text", " x 0", (80, 0), size=(260, 120), px=72),
        ]),
        label("Text_Info", "", (0, -60), px=40, colour=SOFT, bold=False),
        node("Button_Restart", pos=(0, -190), size=(520, 150),
             comps=[image(BUTTON, raycast=True, sliced=True), comp("Button", transition="colorTint",
                                                                   pressedColor="#D9D9D9FF")],
             children=[node("ButtonEffect", stretch=True, comps=[image("UI/StandIn/white", "#FFFFFF00"),
                                                                  comp("UGUIFlowlight")]),
                       node("Label", stretch=True, comps=[text("Try again", 52)])]),
        button("Button_Home", "Challenges", (0, -360), sprite=BUTTON),
    ], size=(900, 1020))
    keys = [("Button_Restart", "Button"), ("Button_Home", "Button"), ("Text_Score", "Text"),
            ("Text_Info", "Text"), ("Text", "Text"), ("Collect", None), ("Icon", "Image"),
            ("ChainIce", "Image"), ("AnimatorFail", "Animator"), ("ButtonEffect", "UGUIFlowlight")]
    return page("LimitGameOverPanel", [body], keys)


def shape_game_over():
    body = panel([
        label("Text_Title", "Board full", (0, 380), px=64),
        node("AnimatorFail", pos=(0, 220), size=(200, 200), comps=[image("Atlas/Machine/crown", "#B8C4CCFF"),
                                                                 play_animator("AnimatorFail")]),
        label("Text_Score", "0", (0, 50), px=84),
        label("Text_Info", "", (0, -50), px=40, colour=SOFT, bold=False),
        button("Button_Restart", "Try again", (0, -180)),
        button("Button_Home", "Lobby", (0, -340)),
        node("Button_Close", pos=(390, 440), size=(120, 120), comps=[
            image("Atlas/Machine/round_square", "#D9480FFF", raycast=True), comp("Button")],
             children=[node("Label", stretch=True, comps=[text("x", 60)])]),
    ], size=(900, 1000))
    keys = [("Button_Restart", "Button"), ("Button_Home", "Button"), ("Button_Close", "Button"),
            ("Text_Score", "Text"), ("Text_Info", "Text"), ("AnimatorFail", "Animator")]
    return page("ShapeGameOverPanel", [body], keys)


def collect_goal():
    body = node("Panel", pos=(0, 250), size=(760, 300), comps=[image(PANEL, sliced=True)], children=[
        label("Text_Title", "Goal", (0, 90), px=56),
        node("Icon", pos=(-110, -40), size=(140, 140), comps=[image("Atlas/Dice_Emoji/Dice99_0")]),
        node("Chain", pos=(-110, -40), size=(140, 140), comps=[image("Atlas/Machine/chain")]),
        label("Text", "x1", (90, -40), size=(300, 130), px=80),
    ])
    keys = [("Text", "Text"), ("Icon", "Image"), ("Chain", None)]
    return page("CollectGoalPanel", [body], keys, mask=False)


def chain_guide():
    dice = node("DIce", pos=(0, 120), size=(170, 170), children=[
        node("Face", stretch=True, comps=[image("Atlas/Dice1/Dice4")]),
        node("Seal", stretch=True, comps=[image("Atlas/Machine/chain")]),
    ])
    body = panel([
        label("Text_Title", "Sealed dice", (0, 400), px=64),
        dice,
        node("First", pos=(0, -130), size=(800, 200), children=[
            label("Line", "Some dice are locked by ice\nor chains.", (0, 0), size=(800, 200), px=44,
                  colour=SOFT, bold=False)]),
        node("Second", pos=(0, -130), size=(800, 200), active=False, children=[
            label("Line", "Merge next to them to break the seals.\nFree them all to win!", (0, 0),
                  size=(800, 200), px=40, colour=SOFT, bold=False)]),
        button("Close", "Got it", (0, -380)),
    ], size=(900, 1000))
    keys = [("Close", "Button"), ("First", None), ("Second", None), ("DIce", None)]
    return page("ChainGuidePanel", [body], keys)


def limit_game_reward():
    body = panel([
        label("Text_Title", "Rewards", (0, 380), px=64),
        node("Image_Item1", pos=(-200, 120), size=(200, 200), comps=[image("Atlas/Item/item_hammer")]),
        label("Add", "+", (0, 120), size=(120, 120), px=80),
        node("Image_Item2", pos=(200, 120), size=(200, 200), comps=[image("Atlas/Item/item_magnet")]),
        label("Text_Info", "", (0, -60), px=40, colour=SOFT, bold=False),
        button("Button_Collect", "Collect", (0, -200)),
        button("Button_CollectDouble", "Double (video)", (0, -360)),
        node("Button_Close", pos=(390, 440), size=(120, 120), comps=[
            image("Atlas/Machine/round_square", "#D9480FFF", raycast=True), comp("Button")],
             children=[node("Label", stretch=True, comps=[text("x", 60)])]),
    ])
    keys = [("Button_Close", "Button"), ("Button_Collect", "Button"), ("Button_CollectDouble", "Button"),
            ("Image_Item1", "Image"), ("Image_Item2", "Image"), ("Add", None), ("Text_Info", "Text")]
    return page("LimitGameRewardPanel", [body], keys)


def daily_win():
    body = node("Panel", pos=(0, 200), size=(860, 360), comps=[image(PANEL, sliced=True)], children=[
        node("AnimatorWin", pos=(0, 90), size=(150, 150), comps=[image("Atlas/Machine/full_star"),
                                                               play_animator("AnimatorWin")]),
        label("Text_Title", "Challenge won!", (0, -40), px=56),
        label("Text_Info", "", (0, -120), px=40, colour=SOFT, bold=False),
    ])
    keys = [("AnimatorWin", "Animator"), ("Text_Info", "Text")]
    return page("DailyChallengeWinPanel", [body], keys, mask=False)


def daily_signing():
    body = panel([
        label("Text_Title", "Missed a day?", (0, 330), px=60),
        label("Text_Info", "Watch a video to sign it.", (0, 150), px=44, colour=SOFT, bold=False),
        button("Button_SaveIt", "Save it", (0, -60)),
        button("Button_Close", "Not now", (0, -230)),
    ], size=(900, 820))
    return page("DailyChallengeSigningPanel", [body], [("Button_Close", "Button"), ("Button_SaveIt", "Button")])


def daily_reward():
    body = panel([
        label("Text_Title", "Sign-in reward", (0, 380), px=60),
        node("Day", pos=(0, 270), size=(400, 90), children=[
            label("Prefix", "Day", (-50, 0), size=(160, 90), px=48, colour=SOFT),
            label("TextDay", "3", (70, 0), size=(120, 90), px=56)]),
        node("PropIcon", pos=(0, 80), size=(220, 220), comps=[image("Atlas/Item/item_hammer")]),
        label("TextDesc", "", (0, -70), px=40, colour=SOFT, bold=False),
        button("Button_Collect", "Collect", (0, -200)),
        button("Button_Double", "Double (video)", (0, -360)),
    ])
    keys = [("TextDesc", "Text"), ("PropIcon", "Image"), ("Button_Collect", "Button"), ("TextDay", "Text"),
            ("Button_Double", "Button")]
    return page("DailyChallengeRewardPanel", [body], keys)


def daily_chest():
    body = panel([
        label("Text_Title", "Day 7 chest", (0, 380), px=60),
        node("Box", pos=(0, 200), size=(220, 220), comps=[image("Atlas/Machine/box")]),
        node("ParticleOpenBox", pos=(0, 200), size=(420, 420), active=False,
             comps=[image("Atlas/Machine/light_rays", "#FFE9A0C0")]),
        node("ParticleOpenBox2", pos=(0, 200), size=(10, 10), active=False),
        node("BonusRoot", pos=(0, 10), size=(700, 170), comps=[
            comp("CanvasGroup"),
            comp("HorizontalLayoutGroup", spacing=40, childAlignment="center", childControlWidth=False,
                 childControlHeight=False, childForceExpandWidth=False, childForceExpandHeight=False)]),
        node("PropIcon", size=(160, 160), active=False, comps=[image("Atlas/Item/item_hammer")]),
        button("Button_Collect", "Collect", (0, -200)),
        button("Button_Double", "Double (video)", (0, -360)),
    ])
    keys = [("Button_Collect", "Button"), ("Button_Double", "Button"), ("BonusRoot", None),
            ("ParticleOpenBox", None), ("ParticleOpenBox2", None), ("PropIcon", None)]
    return page("DailyChallengeChestPanel", [body], keys)


def mini_game():
    shapes = []
    for i, shape_id in enumerate((1, 2, 4, 5, 6, 7)):
        x = -270 + (i % 3) * 270
        y = -150 - (i // 3) * 230
        shapes.append(node("BtnShape%d" % shape_id, pos=(x, y), size=(200, 200), comps=[
            image("Atlas/Dice1/shape%d" % shape_id, raycast=True), comp("Button", transition="colorTint",
                                                                           pressedColor="#D9D9D9FF")]))
    body = panel([
        label("Text_Title", "Mini games", (0, 500), px=64),
        node("BtnLimit", pos=(0, 330), size=(600, 150), comps=[
            image(BUTTON, raycast=True, sliced=True), comp("Button", transition="colorTint", pressedColor="#D9D9D9FF")],
             children=[label("Label", "Beat the clock", (0, 20), size=(560, 70), px=44, colour="#FFFFFFFF"),
                       label("TxtTime", "2", (-40, -35), size=(100, 60), px=36, colour="#FFFFFFFF"),
                       label("Minutes", "min", (40, -35), size=(100, 60), px=36, colour="#FFFFFFFF"),
                       label("TxtSecond", "+ s", (130, -35), size=(100, 60), px=36, colour="#FFFFFFFF",
                             active=False)]),
        button("BtnCrowded", "Crowded board", (0, 150), size=(600, 150)),
        label("Text_Shapes", "Shapes", (0, 10), px=48),
    ] + shapes + [
        node("Button_Close", pos=(390, 540), size=(120, 120), comps=[
            image("Atlas/Machine/round_square", "#D9480FFF", raycast=True), comp("Button")],
             children=[node("Label", stretch=True, comps=[text("x", 60)])]),
    ], size=(900, 1200))
    keys = [("Button_Close", "Button"), ("BtnLimit", "Button"), ("BtnCrowded", "Button"), ("TxtTime", "Text"),
            ("TxtSecond", None)] + [("BtnShape%d" % s, "Button") for s in (1, 2, 4, 5, 6, 7)]
    return page("MiniGamePanel", [body], keys)


def play_controller():
    return {
        "parameters": [{"name": "play", "type": "trigger"}],
        "layers": [{
            "name": "Base Layer",
            "defaultState": "Idle",
            "states": [
                {"name": "Idle"},
                {"name": "Play", "clip": {"length": 0.4, "tracks": [
                    {"target": ":Transform.localScale.x", "keys": [[0, 0.6], [0.25, 1.15], [0.4, 1]]},
                    {"target": ":Transform.localScale.y", "keys": [[0, 0.6], [0.25, 1.15], [0.4, 1]]}]}},
            ],
            "transitions": [{"from": "AnyState", "to": "Play", "conditions": [{"parameter": "play", "mode": "if"}]}],
        }],
    }


def main():
    write_shape_sprites()
    for shape_id in SHAPES:
        write_json("UI/SlotPanel/SlotPanel_Shape%d.prefab.json" % shape_id, shape_panel(shape_id))
    write_json("UI/Challenge/Play.controller.json", play_controller())
    for tree in (limit_game_over(), shape_game_over(), collect_goal(), chain_guide(), limit_game_reward(),
                 daily_win(), daily_signing(), daily_reward(), daily_chest(), mini_game()):
        write_json("UI/%s.prefab.json" % tree["name"], tree)


if __name__ == "__main__":
    main()
