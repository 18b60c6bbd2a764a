#!/usr/bin/env python3
"""Writes the templates of the home pages: the lobby, the backgrounds, settings, skins, the daily
wheel and its reward page, the VIP reward, welcome-back, rate, privacy, shop and offer pages.

Run it from anywhere: python3 resources/UI/generate_home_templates.py
Node names are what the pages' views bind; positions are in the 1080 x 1920 reference canvas, from
the parent's anchor, y up. The art comes from resources/Atlas/generate_home_art.py.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import template_nodes as nodes  # noqa: E402
from template_nodes import RESOURCES, comp, image, node, text, write_json  # noqa: E402

A = "Atlas/Home/"
SLATE = "#2F3B45FF"
POP = "UI/Home/PagePop"


def shadow(color="#1B3A4DCC", distance=(0, -4)):
    return {"type": "UGUIShadow", "effectColor": color, "effectDistance": list(distance)}


def binding(tree, keys, orders=None):
    """The page's UIMono: `keys` are (node name, component type or None for the node)."""
    return nodes.binding(tree, keys, 0, orders if orders is not None else [":UIOrder"])


def button(name, pos, size, sprite, label=None, label_size=60, children=None, anchor=None, active=True,
           sliced=True, label_pos=(0, 6), label_color="#FFFFFFFF"):
    kids = []
    if label is not None:
        kids.append(node("Text", pos=label_pos, stretch=True, comps=[text(label, label_size, label_color)]))
    kids += children or []
    return node(name, pos, size, anchor=anchor, active=active,
                comps=[image(sprite, raycast=True, sliced=sliced),
                       comp("Button", transition="colorTint", pressedColor="#D9D9D9FF")],
                children=kids)


def page(name, children, keys, animated=True, mask=True, extra=None, mask_color="#061821B8"):
    """A full-screen page: an optional dimming mask behind `children`, the binding, the pop animation."""
    kids = []
    if mask:
        kids.append(node("Image_Mask", stretch=True, comps=[image(A + "white", mask_color, raycast=True)]))
    kids += children
    tree = {"name": name, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, "children": kids}
    comps = [comp("Canvas"), comp("UIOrder")]
    if animated:
        comps.append(comp("CanvasGroup"))
    comps.append(binding(tree, keys))
    if animated:
        comps += [comp("Animator", controller=POP),
                  comp("UIPageAnimation", animators=[":Animator"], enterTime=0.25, exitTime=0.2)]
    comps += extra or []
    tree["components"] = comps
    return tree


def panel(size, children, title=None, pos=(0, 0)):
    kids = []
    if title:
        kids.append(node("Title", pos=(0, -10), size=(620, 150), anchor=(0.5, 1),
                         comps=[image(A + "ribbon", sliced=True)],
                         children=[node("Text_Title", pos=(0, 10), stretch=True, comps=[text(title, 64)])]))
    kids += children
    return node("Panel", pos, size, comps=[image(A + "panel", sliced=True, raycast=True)], children=kids)


def close_button(anchor=(1, 1), pos=(-30, -30)):
    return node("Button_Close", pos, (130, 130), anchor=anchor,
                comps=[image(A + "close", raycast=True), comp("Button", transition="colorTint", pressedColor="#D9D9D9FF")])


# ---- the lobby ----------------------------------------------------------------------------------

def lobby():
    def entry(name, pos, icon, label_node, dot=False):
        kids = [node("Icon", (0, 10), (130, 130), comps=[image(A + icon)])]
        if dot:
            kids.append(node("RedDot", (-8, -8), (56, 56), anchor=(1, 1), active=False, comps=[image(A + "red_dot")]))
        return node(name, pos, (180, 180), anchor=(0.5, 0),
                    comps=[image(A + "round_blue", raycast=True),
                           comp("Button", transition="colorTint", pressedColor="#D9D9D9FF")],
                    children=kids + [label_node])

    def small(name, icon, dot=False):
        kids = [node("Icon", (0, 4), (96, 96), comps=[image(A + icon)])]
        if dot:
            kids.append(node("RedDot", (-4, -4), (48, 48), anchor=(1, 1), active=False, comps=[image(A + "red_dot")]))
        return node(name, (0, 0), (140, 140),
                    comps=[image(A + "round_blue", raycast=True),
                           comp("Button", transition="colorTint", pressedColor="#D9D9D9FF")],
                    children=kids)

    def label(name, value):
        return node(name, (0, -40), (260, 60), anchor=(0.5, 0), active=False,
                    comps=[text(value, 40), shadow()])

    btn_root = node("BtnRoot", stretch=True, comps=[comp("CanvasGroup")], children=[
        node("TopRightLayout", (-30, -40), (480, 150), anchor=(1, 1), pivot=(1, 1),
             comps=[comp("GridLayoutGroup", cellSize=[140, 140], spacing=[20, 20], childAlignment="upperRight",
                         constraint="fixedColumnCount", constraintCount=3)],
             children=[small("Button_Facebook", "icon_link"), small("Button_VIP", "icon_vip", dot=True),
                       small("Button_Setting", "icon_setting")]),
        node("Logo", (0, -400), (440, 440), anchor=(0.5, 1), comps=[image(A + "logo_dice")], children=[
            node("Title", (0, -250), (1000, 150), comps=[text("Quellbrook", 120), shadow("#0D2F46FF", (0, -8))]),
        ]),
        button("Button_Play", (0, 700), (600, 200), A + "button_orange", "Play", 90, anchor=(0.5, 0), children=[
            node("LightPlay", stretch=True, comps=[image(A + "white", "#FFFFFF00"), comp("UGUIFlowlight")]),
        ]),
        button("Button_Challenge", (0, 500), (600, 160), A + "button_blue", "Challenges", 58, anchor=(0.5, 0),
               label_pos=(30, 6), children=[
                   node("Icon", (70, 4), (100, 100), anchor=(0, 0.5), comps=[image(A + "icon_challenge")]),
                   node("ChallengesLock", (-70, 4), (90, 90), anchor=(1, 0.5), comps=[image(A + "icon_lock")]),
                   node("LightChallenge", stretch=True, comps=[image(A + "white", "#FFFFFF00"), comp("UGUIFlowlight")]),
               ]),
        entry("Button_Achievement", (-270, 250), "icon_trophy", label("Text1", "Results"), dot=True),
        entry("Button_Lottery", (0, 250), "icon_wheel", label("Text2", "Wheel")),
        entry("Button_Skin", (270, 250), "icon_palette", label("Text3", "Themes")),
        node("Text4", (0, 50), (900, 60), anchor=(0.5, 0), active=False,
             comps=[text("Merge three to climb higher", 36, "#CFE6EBFF", bold=False)]),
        node("hand", (230, 420), (130, 130), anchor=(0.5, 0), active=False, comps=[image(A + "hand")]),
        node("Img_NewBottom", (0, 0), (10, 10), active=False, comps=[image(A + "round_bottom", sliced=True)]),
    ])
    # The light sweeps of the achievement entry ride on its picture.
    for c in btn_root["children"]:
        if c["name"] == "Button_Achievement":
            c["children"].append(node("LightAchievements", stretch=True,
                                      comps=[image(A + "white", "#FFFFFF00"), comp("UGUIFlowlight")]))
        if c["name"] in ("Button_Achievement", "Button_Lottery", "Button_Skin"):
            for k in c["children"]:
                if k["name"] == "Icon":
                    k["rect"]["size"] = [120, 120]
    loading = node("LoadingRoot", stretch=True, comps=[comp("CanvasGroup")], children=[
        node("Spinner", (0, 300), (140, 140), anchor=(0.5, 0), comps=[image(A + "spinner")]),
        node("Text", (0, 200), (800, 70), anchor=(0.5, 0), comps=[text("Loading...", 44)]),
    ])
    lottery_icon_fix(btn_root)
    tree = {"name": "LobbyPanel", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
            "children": [btn_root, loading]}
    keys = [("Button_Setting", "Button"), ("Button_Play", "Button"), ("Button_Challenge", "Button"),
            ("Button_Achievement", "Button"), ("Button_Lottery", "Button"), ("Button_Skin", "Button"),
            ("Button_Facebook", "Button"), ("Button_VIP", "Button"), ("BtnRoot", "CanvasGroup"),
            ("LoadingRoot", "CanvasGroup"), ("LotteryIcon", None), ("hand", None), ("LightPlay", "UGUIFlowlight"),
            ("LightChallenge", "UGUIFlowlight"), ("LightAchievements", "UGUIFlowlight"), ("ChallengesLock", None),
            ("Logo", "Image"), ("TopRightLayout", "GridLayoutGroup"), ("Img_NewBottom", "Image"), ("Text1", None),
            ("Text2", None), ("Text3", None), ("Text4", None)]
    tree["components"] = [comp("Canvas"), comp("UIOrder"), binding(tree, keys)]
    write_json("UI/LobbyPanel.prefab.json", tree)


def lottery_icon_fix(btn_root):
    """The wheel picture of the lottery entry is the node that turns."""
    for c in btn_root["children"]:
        if c["name"] == "Button_Lottery":
            for k in c["children"]:
                if k["name"] == "Icon":
                    k["name"] = "LotteryIcon"


# ---- settings -----------------------------------------------------------------------------------

def switch_row(name, y, icon, value):
    """A settings switch: the toggle's track picture follows its value through the template."""
    return node(name, (0, y), (760, 130), comps=[
        image(A + "white", "#00000000", raycast=True),
        comp("Toggle"),
        comp("UIToggleBinding", targets=["%s/Switch:UIToggleImageChange" % ("Panel/" + name)], method="OnValueChanged"),
    ], children=[
        node("Icon", (70, 0), (90, 90), anchor=(0, 0.5), comps=[image(A + icon)]),
        node("Label", (150, 0), (420, 100), anchor=(0, 0.5), pivot=(0, 0.5),
             comps=[text(value, 50, SLATE, align="left")]),
        node("Switch", (-100, 0), (160, 120), anchor=(1, 0.5),
             comps=[comp("UIToggleImageChange", NormalImg=["Panel/%s/Switch/Off" % name],
                         SelectedImg=["Panel/%s/Switch/On" % name])],
             children=[node("Off", stretch=True, comps=[image(A + "switch_off")]),
                       node("On", stretch=True, active=False, comps=[image(A + "switch_on")])]),
    ])


def settings():
    rows = [("Toggle_Music", "icon_music", "Music"), ("Toggle_Sound", "icon_sound", "Sound"),
            ("Toggle_Vibration", "icon_vibration", "Vibration"), ("Toggle_Notification", "icon_bell", "Reminders"),
            ("Toggle_Style", "icon_digits", "Number faces")]
    kids = [switch_row(n, 450 - i * 140, icon, label) for i, (n, icon, label) in enumerate(rows)]
    kids += [
        button("Button_Resume", (-195, -320), (360, 140), A + "button_green", "Resume", 52),
        button("Button_Restart", (195, -320), (360, 140), A + "button_orange", "Restart", 52),
        button("Button_Home", (-195, -480), (360, 140), A + "button_blue", "Home", 52),
        button("Button_Share", (195, -480), (360, 140), A + "button_blue", "Share", 52),
        button("Button_Contact", (0, -630), (740, 120), A + "button_grey", "Contact us", 48),
        close_button(),
    ]
    tree = page("SettingPanel", [panel((900, 1560), kids, "Settings")],
                [("Button_Close", "Button"), ("Toggle_Sound", "Toggle"), ("Toggle_Music", "Toggle"),
                 ("Toggle_Vibration", "Toggle"), ("Toggle_Notification", "Toggle"), ("Toggle_Style", "Toggle"),
                 ("Button_Restart", "Button"), ("Button_Resume", "Button"), ("Button_Home", "Button"),
                 ("Button_Contact", "Button"), ("Button_Share", "Button")])
    write_json("UI/SettingPanel.prefab.json", tree)


# ---- welcome back -------------------------------------------------------------------------------

def gift_slot(name, pos):
    return node(name, pos, (180, 220), active=False, children=[
        node("Back", (0, 20), (180, 180), comps=[image(A + "slot")]),
        node("Icon", (0, 20), (130, 130), comps=[image("Atlas/Item/item_hammer")]),
        node("Text", (0, -95), (180, 60), comps=[text("x1", 46, SLATE)]),
    ])


def welcome_back():
    slots = [gift_slot("Item%d" % i, (-285 + 190 * i, 0)) for i in range(4)]
    kids = [
        node("Gift", (0, 330), (260, 260), comps=[image(A + "gift")]),
        node("Text_Info", (0, 150), (760, 80), comps=[text("A gift for your return!", 46, SLATE)]),
        node("Bonus", (0, -60), (780, 240), children=slots),
        button("Button_Collect", (0, -330), (480, 150), A + "button_orange", "Collect", 64),
        close_button(),
    ]
    tree = page("WelcomeBackPanel", [panel((900, 1080), kids, "Welcome back")],
                [("Button_Close", "Button"), ("Button_Collect", "Button"), ("Bonus", None)])
    write_json("UI/WelcomeBackPanel.prefab.json", tree)


# ---- the daily wheel ----------------------------------------------------------------------------

def item_icons():
    with open(os.path.join(RESOURCES, "Tables", "Item.json")) as f:
        return {row["id"]: "Atlas/Item/" + row["icon"] for row in json.load(f)}


def wheel_sectors():
    """One node per row of the daily-bonus table, turned to its place: sector i lies 360/N * i
    degrees anticlockwise from the top, where the wheel brings it under the pointer."""
    with open(os.path.join(RESOURCES, "Tables", "DailyBonus.json")) as f:
        rows = json.load(f)
    icons = item_icons()
    out = []
    for i, row in enumerate(rows):
        pairs = row["items"]
        kids = []
        for j, (item, count) in enumerate(pairs):
            x = 0 if len(pairs) == 1 else (-42 if j == 0 else 42)
            size = 110 if len(pairs) == 1 else 84
            kids.append(node("Item%d" % j, (x, 250), (size, size), comps=[image(icons[item])], children=[
                node("Count", (0, -size / 2 - 18), (120, 44), comps=[text("x%d" % count, 34, SLATE)])]))
        sector = node("Sector%d" % i, (0, 0), (10, 10), children=kids)
        sector["rotation"] = [0, 0, 360.0 / len(rows) * i]
        out.append(sector)
    return out


def daily_bonus():
    wheel = node("LuckyRoll", (0, 0), (720, 720), comps=[image(A + "wheel_face"), comp("UIDailyLuckyRoll")],
                 children=wheel_sectors())
    kids = [
        node("Rim", (0, 180), (800, 800), comps=[image(A + "wheel_rim")], children=[wheel]),
        node("StopAnim", (0, 590), (120, 120), comps=[comp("Animator", controller="UI/Home/WheelStop")], children=[
            node("Pointer", (0, 0), (120, 120), pivot=(0.5, 0.8), comps=[image(A + "wheel_pointer")])]),
        node("TextRv", (0, -330), (860, 70), active=False, comps=[text("", 40, "#FFFFFFFF")]),
        button("Button_FreeSpin", (0, -470), (520, 170), A + "button_orange", "Free spin", 64),
        button("Button_VIPSpin", (0, -470), (520, 170), A + "button_orange", "VIP spin", 64, active=False, children=[
            node("Icon", (70, 6), (90, 90), anchor=(0, 0.5), comps=[image(A + "icon_vip")])]),
        button("Button_SpinAgain", (0, -470), (520, 170), A + "button_green", "Spin", 64, active=False,
               label_pos=(30, 6), children=[node("Icon", (70, 6), (90, 90), anchor=(0, 0.5),
                                                  comps=[image(A + "icon_play")])]),
        button("Button_Stop", (0, -660), (420, 150), A + "button_blue", "Stop", 60, active=False),
        node("Title", (0, 820), (900, 130), comps=[text("Daily wheel", 84), shadow("#0D2F46FF", (0, -6))]),
        close_button(pos=(-90, -90)),
    ]
    body = node("Panel", (0, 0), (1080, 1920), children=kids)
    tree = page("DailyBonusPanel", [body],
                [("Button_Stop", "Button"), ("Button_SpinAgain", "Button"), ("LuckyRoll", "UIDailyLuckyRoll"),
                 ("Button_Close", "Button"), ("StopAnim", "Animator"), ("Button_VIPSpin", "Button"),
                 ("Button_FreeSpin", "Button"), ("TextRv", "Text")], mask_color="#061821EE")
    write_json("UI/DailyBonusPanel.prefab.json", tree)


def reward_page(name, keys_extra, kids, title, size=(860, 900)):
    tree = page(name, [panel(size, kids, title)], keys_extra)
    write_json("UI/%s.prefab.json" % name, tree)


def daily_bonus_reward():
    kids = [
        node("Text_Info", (0, 230), (760, 80), comps=[text("A gift for you!", 50, SLATE)]),
        node("Image_Item1", (0, 0), (220, 220), comps=[image("Atlas/Item/item_hammer")]),
        node("Add", (0, 0), (90, 90), comps=[image(A + "plus")]),
        node("Image_Item2", (200, 0), (220, 220), comps=[image("Atlas/Item/item_undo")]),
        button("Button_Collect", (0, -280), (460, 150), A + "button_orange", "Collect", 64),
        close_button(),
    ]
    reward_page("DailyBonusRewardPanel", [("Button_Close", "Button"), ("Button_Collect", "Button"),
                                          ("Image_Item1", "Image"), ("Image_Item2", "Image"), ("Add", None),
                                          ("Text_Info", "Text")], kids, "Reward")


def vip_reward():
    kids = [
        node("Crown", (0, 330), (200, 200), comps=[image(A + "icon_vip")]),
        node("Text_Info", (0, 180), (760, 110),
             comps=[text("One booster a day, and a VIP spin of the wheel", 42, SLATE)]),
        node("Slot", (0, -20), (260, 260), comps=[image(A + "slot")], children=[
            node("Image_Item1", (0, 0), (200, 200), comps=[image("Atlas/Item/item_undo")])]),
        node("Grey_Collect", (0, -300), (480, 160), comps=[comp("UGUIGrey")], children=[
            node("Button_Collect", stretch=True, comps=[image(A + "button_orange", raycast=True, sliced=True),
                                                        comp("Button", transition="colorTint",
                                                             pressedColor="#D9D9D9FF")],
                 children=[node("Image_Collect", (-180, 6), (64, 64), comps=[image(A + "check")]),
                           node("Text_Collect", (30, 6), (380, 120), comps=[text("COLLECT", 54)])])]),
        close_button(),
    ]
    reward_page("VIPDailyRewardPanel", [("Button_Close", "Button"), ("Button_Collect", "Button"),
                                        ("Image_Item1", "Image"), ("Text_Info", "Text"),
                                        ("Image_Collect", "Image"), ("Text_Collect", "Text"),
                                        ("Grey_Collect", "UGUIGrey")], kids, "VIP reward", (860, 1000))


def rate():
    stars = [node("Star%d" % i, (-240 + 120 * i, 120), (110, 110), comps=[image(A + "heart_star")]) for i in range(5)]
    kids = stars + [
        node("Text_Info", (0, -40), (760, 160),
             comps=[text("Enjoying the game? A rating helps us a lot!", 46, SLATE)]),
        button("Button_Confirm", (0, -260), (480, 150), A + "button_orange", "Rate us", 60),
        close_button(),
    ]
    reward_page("RatePanel", [("Button_Confirm", "Button"), ("Button_Close", "Button")], kids, "Rate us", (860, 820))


PRIVACY_TEXT = ("We keep your progress and settings on this device. Anonymous play statistics help us make "
                "the game better. By tapping Accept you agree to our "
                "<a href=https://pipforge.example/privacy>Privacy Policy</a> and our "
                "<a href=https://pipforge.example/terms>Terms of Use</a>.")


def privacy():
    kids = [
        node("LinkText", (0, 40), (760, 560), comps=[
            text(PRIVACY_TEXT, 42, "#3E4C57FF", bold=False, raycastTarget=True), comp("UILinkText")]),
        button("Button", (0, -380), (480, 160), A + "button_orange", "Accept", 70),
    ]
    tree = page("PrivacyPanel", [panel((900, 1060), kids, "Your privacy")], [("LinkText", "UILinkText"),
                                                                             ("Button", "Button")])
    write_json("UI/PrivacyPanel.prefab.json", tree)


# ---- backgrounds and skins ----------------------------------------------------------------------

def bg_panel():
    tree = {"name": "BGPanel", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, "children": [
        node("GameBgTextures", active=False, comps=[comp("TextureCollection", folder="Backgrounds")]),
        # The game background starts hidden: the page starts in the lobby.
        node("GO_GameBG", stretch=True, active=False, children=[
            node("Image_GameBG", stretch=True, comps=[image("Backgrounds/bg1")])]),
        node("GO_LobbyBG", stretch=True, children=[
            node("Image_LobbyBG", stretch=True, comps=[image("Backgrounds/lobby_bg")])]),
    ]}
    keys = [("GO_GameBG", None), ("GO_LobbyBG", None), ("Image_GameBG", "Image"), ("Image_LobbyBG", "Image"),
            ("GameBgTextures", "TextureCollection")]
    tree["components"] = [comp("Canvas"), comp("UIOrder"), binding(tree, keys)]
    write_json("UI/BGPanel.prefab.json", tree)


def skin_toggle(group, name, x, preview, size, label):
    path = "Panel/%s/%s" % (group, name)
    return node(name, (x, 0), (240, 300), comps=[
        image(A + "slot", raycast=True), comp("Toggle"),
        comp("UIToggleBinding", targets=[path + ":UIToggleImageChange"], method="OnValueChanged"),
        comp("UIToggleImageChange", NormalImg=[], SelectedImg=[path + "/Selected"]),
    ], children=[
        node("Preview", (0, 30), size, comps=[image(preview)]),
        node("Label", (0, -110), (240, 60), comps=[text(label, 38, SLATE)]),
        node("Selected", stretch=True, active=False, comps=[image(A + "select_frame", sliced=True)], children=[
            node("Check", (-20, -20), (70, 70), anchor=(1, 1), comps=[image(A + "check")])]),
    ])


def skins():
    names = ["Classic", "Chocolate", "Wooden"]
    dice = [skin_toggle("ToggleGroup_DiceSkin", "Dice%d" % (i + 1), -270 + 270 * i, "Atlas/Dice%d/Dice5" % (i + 1),
                        (150, 150), names[i]) for i in range(3)]
    bgs = [skin_toggle("ToggleGroup_BackgroundSkin", "Bg%d" % (i + 1), -270 + 270 * i, "Backgrounds/bg%d" % (i + 1),
                       (120, 200), names[i]) for i in range(3)]
    kids = [
        node("Text_Dice", (0, 500), (760, 70), comps=[text("Dice", 54, SLATE)]),
        node("ToggleGroup_DiceSkin", (0, 270), (840, 300), comps=[comp("ToggleGroup")], children=dice),
        node("Text_Background", (0, 30), (760, 70), comps=[text("Background", 54, SLATE)]),
        node("ToggleGroup_BackgroundSkin", (0, -200), (840, 300), comps=[comp("ToggleGroup")], children=bgs),
        # Leaving the page applies the choice, so its one way out reads "Done".
        button("Button_Close", (0, -510), (460, 150), A + "button_orange", "Done", 62),
    ]
    tree = page("SkinPanel", [panel((900, 1340), kids, "Themes")],
                [("Button_Close", "Button"), ("ToggleGroup_DiceSkin", "ToggleGroup"),
                 ("ToggleGroup_BackgroundSkin", "ToggleGroup")])
    write_json("UI/SkinPanel.prefab.json", tree)


# ---- shop and offers ----------------------------------------------------------------------------

BADGE = "Atlas/Widgets/badge"


def shop_items():
    with open(os.path.join(RESOURCES, "Tables", "Shop.json")) as f:
        return {row["ProductName"]: row["Items"] for row in json.load(f)}


def buy_button(size, label_size=40):
    return button("ButtonPurchase", (0, 0), size, A + "button_green", "-", label_size)


def shop_pack(name, pos, key, base):
    icons, items = item_icons(), shop_items()[key]
    kids = [node("Title", (-150, 80), (600, 64), comps=[text("-", 48, SLATE)])]
    for i, (item, _) in enumerate(items):
        x = -400 + 150 * i
        kids.append(node("Icon%d" % i, (x, -5), (100, 100), comps=[image(icons[item])]))
        kids.append(node("Count%d" % i, (x, -80), (140, 50), comps=[text("-", 36, SLATE)]))
    purchase = buy_button((260, 120), 44)
    purchase["rect"]["pos"] = [330, -20]
    kids.append(purchase)
    path = base + "/" + name
    return node(name, pos, (980, 250), comps=[
        image(A + "slot", raycast=True, sliced=False),
        comp("UIShopPack", ItemCountTexts=["%s/Count%d:Text" % (path, i) for i in range(len(items))],
             ButtonPurchase=path + "/ButtonPurchase:Button", TextPrice=path + "/ButtonPurchase/Text:Text",
             TextLabel=path + "/Title:Text")], children=kids)


def shop_row(name, y, icon, base):
    entries = []
    for i in range(4):
        purchase = buy_button((200, 80), 34)
        purchase["rect"]["pos"] = [0, -68]
        entries.append(node("Entry%d" % i, (-368 + 245 * i, 0), (230, 224),
                            comps=[image(A + "slot"), comp("UIShopPropItem")], children=[
            node("Icon", (0, 38), (90, 90), comps=[image(icon)]),
            node("TextNumber", (0, -14), (200, 40), comps=[text("-", 32, SLATE)]),
            node("Discount", (0, 98), (170, 44), comps=[image(BADGE, sliced=True)], children=[
                node("Text", (0, 2), stretch=True, comps=[text("", 26)])]),
            purchase]))
    path = base + "/" + name
    return node(name, (0, y), (980, 230), comps=[
        comp("UIShopProp", PropItems=["%s/Entry%d:UIShopPropItem" % (path, i) for i in range(4)])],
        children=entries)


def shop():
    icons = item_icons()
    kids = [
        shop_pack("StarterPack", (0, 600), "1", "Panel"),
        shop_pack("HotSalePack", (0, 335), "2", "Panel"),
        shop_row("Prop_Hammer", 75, icons[2], "Panel"),
        shop_row("Prop_Undo", -175, icons[1], "Panel"),
        shop_row("Prop_Magnet", -425, icons[3], "Panel"),
        shop_row("Prop_NextDice", -675, icons[5], "Panel"),
        close_button(),
    ]
    tree = page("ShopPanel", [panel((1040, 1780), kids, "Shop")],
                [("StarterPack", "UIShopPack"), ("HotSalePack", "UIShopPack"), ("Prop_Hammer", "UIShopProp"),
                 ("Prop_Undo", "UIShopProp"), ("Prop_Magnet", "UIShopProp"), ("Prop_NextDice", "UIShopProp"),
                 ("Button_Close", "Button")])
    write_json("UI/ShopPanel.prefab.json", tree)


def offer_card(name, y, base):
    path = base + "/" + name
    numbers = [node("Number%d" % i, (-300 + 130 * i, 0), (120, 160), children=[
        node("Icon", (0, 20), (96, 96), comps=[image(A + "white")]),
        node("TextNumber", (0, -60), (120, 44), comps=[text("-", 32, SLATE)])]) for i in range(4)]
    purchase = buy_button((280, 130), 46)
    purchase["rect"]["pos"] = [230, 0]
    return node(name, (0, y), (800, 300), comps=[
        image(A + "slot"),
        comp("UISpecialOfferItem", TextPrice=path + "/ButtonPurchase/Text:Text",
             ButtonPurchase=path + "/ButtonPurchase:Button")], children=[
        node("IconBoard", (-160, 0), (440, 280), children=[
            node("Icon", (-80, 10), (150, 150), comps=[image(A + "white")]),
            node("TextNumber", (100, 10), (200, 80), comps=[text("-", 60, SLATE)]),
            node("Discount", (0, 110), (200, 52), comps=[image(BADGE, sliced=True)], children=[
                node("Text", (0, 2), stretch=True, comps=[text("", 30)])])]),
        # Bundles: no booster offer is one today, the widget still finds its nodes.
        node("IconBoard2", (-160, 0), (440, 280), active=False, children=[
            node("Icons", (0, 0), (10, 10)),
            node("Numbers", (0, 0), (440, 200), children=numbers),
            node("Discount", (0, 110), (200, 52), comps=[image(BADGE, sliced=True)], children=[
                node("Text", (0, 2), stretch=True, comps=[text("", 30)])])]),
        purchase])


def special_offer():
    kids = [
        node("Text_Info", (0, 470), (760, 70), comps=[text("Stock up and keep playing", 44, SLATE)]),
        offer_card("Offer_0", 270, "Panel"),
        offer_card("Offer_1", -60, "Panel"),
        offer_card("Offer_2", -390, "Panel"),
        close_button(),
    ]
    tree = page("SpecialOfferPanel", [panel((900, 1360), kids, "Special offer")],
                [("Offer_0", "UISpecialOfferItem"), ("Offer_1", "UISpecialOfferItem"),
                 ("Offer_2", "UISpecialOfferItem"), ("Button_Close", "Button")])
    write_json("UI/OfferPanel.prefab.json", tree)


def main():
    bg_panel()
    skins()
    lobby()
    settings()
    welcome_back()
    daily_bonus()
    daily_bonus_reward()
    vip_reward()
    rate()
    privacy()
    shop()
    special_offer()


if __name__ == "__main__":
    main()
