#!/usr/bin/env python3
"""Writes the templates of the account-linking pages: the comparison of the account's progress with
this device's, the confirmation, the direct choice and the first-link reward.

Run it from anywhere: python3 resources/UI/generate_account_templates.py
Node names are what the pages' views bind; positions are in the 1080 x 1920 reference canvas, from
the parent's centre, y up. It reuses the round-end pages' art and helpers.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generate_panel_templates as pt  # noqa: E402
from template_nodes import PENDING, comp, image, node, text  # noqa: E402

label, button, page, panel, P, SOFT = pt.label, pt.button, pt.page, pt.panel, pt.P, pt.SOFT
ITEM = "Atlas/Item/"


def progress_column(index, title, x):
    rows = []
    for i, (key, icon) in enumerate([("Hammer", "item_hammer"), ("Magnet", "item_magnet"),
                                      ("Undo", "item_undo"), ("NextDice", "item_next_dice")]):
        y = 200 - i * 130
        rows.append(node("Icon%s%d" % (key, index), pos=(x - 70, y), size=(100, 100), comps=[image(ITEM + icon)]))
        rows.append(label("Text%s%d" % (key, index), "0", 56, pos=(x + 60, y), box=(160, 90)))
    return [
        node("Column%d" % index, pos=(x, 40), size=(380, 760), comps=[image(P + "row", sliced=True)]),
        label("Title%d" % index, title, 44, pos=(x, 370), box=(360, 70), color=SOFT),
    ] + rows + [
        label("TextScoreCaption%d" % index, "BEST", 34, pos=(x, -300), box=(300, 50), color=SOFT),
        label("TextScore%d" % index, "0", 64, pos=(x, -360), box=(360, 80)),
        node("Tag%d" % index, pos=(x + 130, -330), size=(130, 130), comps=[image(P + "badge")], children=[
            node("Text", pos=(0, 4), size=(120, 80), comps=[text("BEST\nPICK", 26, "#FFFFFFFF")])]),
        button("Button_Confirm%d" % index, "Keep this", (x, -500), size=(360, 130),
               sprite="button_orange" if index == 1 else "button_blue", caption_size=44),
    ]


def fb_confirm():
    close = node("Button_Close", pos=(400, 560), size=(120, 120),
                 comps=[image(P + "close", raycast=True), comp("Button", transition="colorTint")])
    body = panel(title="Your progress", size=(960, 1240),
                 children=progress_column(1, "Facebook", -220) + progress_column(2, "This device", 220) + [close])
    keys = []
    for i in (1, 2):
        keys += [("TextHammer%d" % i, "Text"), ("TextMagnet%d" % i, "Text"), ("TextUndo%d" % i, "Text"),
                 ("TextNextDice%d" % i, "Text"), ("TextScore%d" % i, "Text"), ("Button_Confirm%d" % i, "Button"),
                 ("Tag%d" % i, None)]
    keys.append(("Button_Close", "Button"))
    page("FbConfirmPanel", keys, [body])


def fb_login():
    body = panel(title="Are you sure?", size=(880, 760), children=[
        label("QuestionText", "Are you sure to continue play with game process on this device?", 44,
              pos=(0, 90), box=(760, 260), color=SOFT, bold=False),
        button("BtnComfirm", "Yes", (-200, -220), size=(340, 140)),
        button("BrnCancle", "Back", (200, -220), size=(340, 140), sprite="button_grey"),
    ])
    page("FbLoginPanel", [("BtnComfirm", "Button"), ("BrnCancle", "Button"), ("QuestionText", "Text")], [body])


def bind_warn():
    body = panel(title="Saved progress", size=(880, 760), children=[
        label("Text_Info", "Keep the progress of this device, or take the account's?", 44, pos=(0, 90),
              box=(760, 220), color=SOFT, bold=False),
        button("BtnNew", "This device", (-200, -220), size=(340, 140), caption_size=44),
        button("BtnOld", "Account", (200, -220), size=(340, 140), sprite="button_blue", caption_size=44),
    ])
    page("BindWarnPanel", [("BtnNew", "Button"), ("BtnOld", "Button")], [body])


def facebook_reward():
    close = node("Button_Close", pos=(360, 400), size=(120, 120),
                 comps=[image(P + "close", raycast=True), comp("Button", transition="colorTint")])
    body = panel(title="Account linked!", size=(860, 980), children=[
        node("Glow", pos=(0, 120), size=(420, 420), comps=[image(P + "glow")]),
        node("Image_Item1", pos=(0, 120), size=(220, 220), comps=[image(ITEM + "item_hammer")]),
        node("Image_Item2", pos=(0, 120), size=(220, 220), comps=[image(ITEM + "item_hammer")], active=False),
        node("Add", pos=(120, 40), size=(120, 80), comps=[text("+1", 60, "#E8772EFF")]),
        label("Text_Info", "Your progress is saved with your account. Here is a gift!", 40, pos=(0, -120),
              box=(740, 130), color=SOFT, bold=False),
        button("Button_Collect", "Collect", (0, -330), size=(460, 140)),
        close,
    ])
    page("FacebookRewardPanel", [("Button_Close", "Button"), ("Button_Collect", "Button"),
                                 ("Image_Item1", "Image"), ("Image_Item2", "Image"), ("Add", None),
                                 ("Text_Info", "Text")], [body])


def main():
    PENDING.clear()
    fb_confirm()
    fb_login()
    bind_warn()
    facebook_reward()


if __name__ == "__main__":
    main()
