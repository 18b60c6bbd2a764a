#!/usr/bin/env python3
"""Writes the templates of the round-end and reward pages (revival, game over, free booster,
score notices, congratulations, achievements) and their page animation.

Run it from anywhere: python3 resources/UI/generate_panel_templates.py
Node names are what the pages' views bind; positions are in the 1080 x 1920 reference canvas,
from the parent's centre, y up. Art: resources/Atlas/generate_panel_art.py.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generate_board_templates as board  # noqa: E402  (the board's particle effects)
from template_nodes import PENDING, binding, comp, image, node, text, write_json  # noqa: E402

particles = board.particles

P = "Atlas/Panels/"
SLATE = "#2F3B45FF"
SOFT = "#5A6670FF"
POP = "UI/PanelPop"


def label(name, value, size, pos=(0, 0), box=(760, 90), color=SLATE, bold=True, active=True):
    return node(name, pos=pos, size=box, comps=[text(value, size, color, bold)], active=active)


def button(name, caption, pos, size=(560, 150), sprite="button_orange", caption_name="Label", icon=None,
           active=True, caption_size=54):
    children = []
    if icon:
        children.append(node("VideoIcon", pos=(-size[0] / 2 + 70, 4), size=(84, 63), comps=[image(P + icon)]))
    children.append(node(caption_name, pos=(45 if icon else 0, 6), size=(size[0] - 40, size[1]),
                         comps=[text(caption, caption_size)]))
    return node(name, pos=pos, size=size, active=active,
                comps=[image(P + sprite, raycast=True, sliced=True),
                       comp("Button", transition="colorTint", pressedColor="#D9D9D9FF")],
                children=children)


def page(name, keys, children, mask=True, pop=True, blocks=True, dim="#061821B8", out=None, orders=()):
    tree = {"children": ([node("Image_Mask", stretch=True, comps=[image(P + "white", dim,
                                                                         raycast=True)])] if mask else [])
            + children}
    comps = [comp("Canvas"), comp("UIOrder"), comp("CanvasGroup", blocksRaycasts=blocks)]
    comps.append(binding(tree, keys, 0, orders=[":UIOrder"] + list(orders)))
    if pop:
        comps += [comp("Animator", controller=POP),
                  comp("UIPageAnimation", animators=[":Animator"], enterTime=0.25, exitTime=0.2)]
    root = node(name, stretch=True, comps=comps, children=tree["children"])
    write_json((out or "UI/" + name) + ".prefab.json", root)


def panel(children, size=(900, 1000), pos=(0, 0), title=None):
    kids = []
    if title:
        kids.append(node("Header", pos=(0, size[1] / 2 - 10), size=(620, 120),
                         comps=[image(P + "banner", sliced=True)],
                         children=[node("Title", pos=(0, 8), size=(560, 100), comps=[text(title, 54)])]))
    return node("Panel", pos=pos, size=size, comps=[image(P + "panel", sliced=True, raycast=True)],
                children=kids + children)


# ---- revival ------------------------------------------------------------------------------------

def revival():
    clock = node("Clock", pos=(0, 110), size=(300, 300), comps=[image(P + "clock_track")], children=[
        node("Image_Fill", stretch=True, comps=[image(P + "clock_fill", imageType="filled",
                                                      fillMethod="radial360", fillOrigin=2, fillClockwise=False,
                                                      fillAmount=1.0)]),
        label("Text_Clock", "5", 120, box=(220, 160)),
    ])
    hearts = [
        node("HeartRoot", pos=(0, -120), size=(700, 96),
             comps=[comp("HorizontalLayoutGroup", spacing=16, childAlignment="middleCenter",
                         childForceExpandWidth=False, childForceExpandHeight=False,
                         childControlWidth=False, childControlHeight=False)]),
        node("Heart", pos=(0, -120), size=(90, 90), comps=[image(P + "heart")], active=False),
        node("ExtraHeart", pos=(0, -120), size=(90, 90), comps=[image(P + "heart_extra")], active=False),
    ]
    body = panel(title="Keep going?", size=(900, 1080), children=[
        label("Text_ScoreCaption", "SCORE", 40, pos=(0, 400), box=(600, 60), color=SOFT),
        label("Text_Score", "0", 88, pos=(0, 330), box=(760, 110)),
        clock,
    ] + hearts + [
        button("Button_Confirm", "Revive", (0, -280), sprite="button_green", icon="video"),
        button("Button_GiveUp", "No, thanks", (0, -450), size=(440, 120), sprite="button_grey", active=False,
               caption_size=46),
    ])
    page("RevivalPanel", [("Button_Confirm", "Button"), ("Image_Fill", "Image"), ("Button_GiveUp", "Button"),
                          ("Text_Clock", "Text"), ("Text_Score", "Text"), ("HeartRoot", None), ("Heart", None),
                          ("ExtraHeart", None)], [body])


def extra_revive():
    body = panel(title="Extra life!", size=(820, 720), children=[
        node("Glow", pos=(0, 90), size=(360, 360), comps=[image(P + "glow")]),
        node("Heart", pos=(0, 90), size=(200, 200), comps=[image(P + "heart_extra")]),
        label("Text_Info", "A score goal gave you an extra revival.", 40, pos=(0, -100), box=(720, 120),
              color=SOFT, bold=False),
        button("Button_Close", "Great!", (0, -240), size=(420, 130)),
    ])
    page("ExtraRevivePanel", [("Button_Close", "Button")], [body])


def rv_warn():
    fade = node("FadeGroup", pos=(0, 0), size=(900, 150), comps=[comp("CanvasGroup", alpha=0.0,
                                                                      blocksRaycasts=False)],
                children=[node("Back", stretch=True, comps=[image(P + "row", "#2F3B45E6", sliced=True)]),
                          node("TxtWarn", pos=(0, 0), size=(840, 130),
                               comps=[text("Ad is not ready. Please watch it later.", 38, "#FFFFFFFF", False)])])
    page("RvWarnPanel", [("FadeGroup", "CanvasGroup"), ("TxtWarn", "Text")], [fade], mask=False, pop=False,
         blocks=False)


# ---- game over and rewards ----------------------------------------------------------------------

def flow_light(name):
    return node(name, stretch=True, comps=[image(P + "button_orange", "#FFFFFF00", sliced=True),
                                           comp("UGUIFlowlight", power=0.6, length=0.12)])


def game_over():
    new_game = button("Button_NewGame", "New game", (0, -200), size=(600, 160))
    new_game["children"].insert(0, flow_light("ButtonEffect"))
    challenge = button("Button_Challenge", "Challenges", (0, -380), size=(600, 150), sprite="button_blue")
    challenge["children"].insert(0, flow_light("ButtonEffect2"))
    challenge["children"].append(node("ChallengeLock", pos=(250, 40), size=(84, 98), comps=[image(P + "lock")]))
    body = panel(title="Game over", size=(900, 1040), children=[
        label("Text_ScoreCaption", "SCORE", 40, pos=(0, 360), box=(600, 60), color=SOFT),
        label("Text_Score", "0", 120, pos=(0, 260), box=(800, 150)),
        node("NewRecord", pos=(300, 320), size=(200, 200), active=False, comps=[image(P + "badge")],
             children=[node("Text", pos=(0, 4), size=(180, 120),
                            comps=[text("NEW\nBEST", 38, "#FFFFFFFF")])]),
        node("TopRow", pos=(0, 110), size=(600, 90), comps=[image(P + "row", sliced=True)], children=[
            label("Text_TopScore", "TOP: 0", 48, box=(580, 80))]),
        label("Text_Info", "You've reached 0 score goal!", 44, pos=(0, -10), box=(820, 90), color=SOFT, bold=False),
        new_game, challenge,
    ])
    page("GameOverPanel", [("Button_NewGame", "Button"), ("Text_Score", "Text"), ("Button_Challenge", "Button"),
                           ("Text_TopScore", "Text"), ("Text_Info", "Text"), ("NewRecord", None),
                           ("ButtonEffect", "UGUIFlowlight"), ("ButtonEffect2", "UGUIFlowlight"),
                           ("ChallengeLock", None)], [body])


BOOSTERS = [("Undo", "Undo"), ("Hammer", "Hammer"), ("Magnet", "Magnet"), ("NextDice", "Next dice")]


def get_prop():
    titles = node("Go_Titles", pos=(0, 470), size=(620, 120),
                  children=[node(name, pos=(0, 0), size=(620, 120), active=(name == "Hammer"),
                                 comps=[image(P + "banner", sliced=True)],
                                 children=[node("Text", pos=(0, 8), size=(560, 100),
                                                comps=[text("Free " + caption, 54)])])
                            for name, caption in BOOSTERS])
    confirm = button("Button_Confirm", "GET X2", (0, -300), size=(580, 150), sprite="button_green", icon="video",
                     caption_name="TxtButton")
    body = node("Panel", size=(900, 1000), comps=[image(P + "panel", sliced=True, raycast=True)], children=[
        titles,
        node("Title", pos=(0, 330), size=(10, 10), comps=[image(P + "glow", "#FFFFFF00")]),
        node("IconArea", pos=(0, 130), size=(300, 300), comps=[image(P + "glow")], children=[
            node("Icon", size=(240, 240), comps=[image("Atlas/Item/item_hammer")]),
            node("Loading", size=(120, 120), active=False, comps=[image(P + "spark")]),
            node("VideoImg", size=(96, 72), active=False, comps=[image(P + "video")]),
            label("x2", "x2", 72, pos=(120, -100), box=(160, 100), color="#E5484DFF"),
            label("x3", "x3", 72, pos=(120, -100), box=(160, 100), color="#E5484DFF", active=False),
        ]),
        label("Text_Info", "Get free boosters to help you beat the level!", 40, pos=(0, -110), box=(780, 130),
              color=SOFT, bold=False),
        confirm,
        node("Button_Close", pos=(400, 450), size=(110, 110),
             comps=[image(P + "close", raycast=True),
                    comp("Button", transition="colorTint", pressedColor="#D9D9D9FF")]),
    ])
    page("GetPropPanel", [("Button_Confirm", "Button"), ("Button_Close", "Button"), ("Title", "Image"),
                          ("Icon", "Image"), ("Text_Info", "Text"), ("Go_Titles", None), ("x2", None), ("x3", None),
                          ("Loading", None), ("VideoImg", None), ("TxtButton", "Text")], [body])


def notice(name, caption, keys, value_name, y=430, extra=None):
    body = node("Body", pos=(0, y), size=(760, 230), comps=[image(P + "banner", sliced=True)],
                children=[label("Caption", caption, 44, pos=(0, 50), box=(680, 70), color="#FFF3D6FF"),
                          label(value_name, "0", 80, pos=(0, -20), box=(680, 110), color="#FFFFFFFF")]
                + (extra or []))
    page(name, keys, [body], mask=False, blocks=False)


def notices():
    notice("NewRecordPanel", "NEW BEST SCORE!", [("Text_Info", "Text")], "Text_Info")
    notice("NextScorePanel", "NEXT GOAL", [("Text", "Text"), ("Body", None)], "Text")
    notice("ReachScorePanel", "REACH THE GOAL", [("Text", "Text"), ("Body", None)], "Text")


def get_items_anim():
    entry = node("ItemTemplate", size=(220, 220), active=False, children=[
        node("Image", pos=(0, 20), size=(170, 170), comps=[image("Atlas/Item/item_hammer")]),
        node("Text", pos=(0, -90), size=(220, 70), comps=[text("x 1", 52, "#FFFFFFFF")]),
    ])
    fade = node("FadeGroup", pos=(0, -50), size=(900, 260),
                comps=[comp("CanvasGroup", alpha=0.0, blocksRaycasts=False),
                       comp("HorizontalLayoutGroup", spacing=24, childAlignment="middleCenter",
                            childForceExpandWidth=False, childForceExpandHeight=False,
                            childControlWidth=False, childControlHeight=False)])
    page("GetItemsAnimPanel", [("FadeGroup", "CanvasGroup"), ("ItemTemplate", None)], [entry, fade], mask=False,
         pop=False, blocks=False)


# ---- congratulations ----------------------------------------------------------------------------

def congrats():
    spark = particles(P + "spark", [0.6, 1.2], [40, 120], [18, 40], ["#FFF6C8FF", "#FFD24AFF"], rate=14,
                      loop=True, duration=1.0, radius=170, max_particles=40)
    confetti = particles(P + "confetti", [0.8, 1.4], [380, 720], [14, 26], ["#E5484DFF", "#3C8FD8FF"],
                         burst=[36, 48], radius=40, duration=1.2, max_particles=60)
    reward = node("Reward", pos=(9, -47), size=(340, 340), scale=0.8, children=[
        node("RewardAnim", stretch=True, comps=[image(P + "gift_box"), comp("Animator", controller="UI/Panels/GiftWobble")]),
        node("BtnGift", stretch=True, active=False,
             comps=[image(P + "white", "#FFFFFF00", raycast=True),
                    comp("Button", transition="none")]),
    ])
    body = node("Body", pos=(0, -20), size=(600, 700), active=False, children=[
        node("OpenBox", pos=(0, -150), size=(360, 360), comps=[image(P + "gift_open")]),
        node("BonusRoot", pos=(0, 140), size=(360, 360), comps=[comp("CanvasGroup", alpha=1.0)], children=[
            node("Rays", size=(420, 420), comps=[image(P + "rays")]),
            node("Glow", size=(360, 360), comps=[image(P + "glow")]),
            node("Image_Prop1", size=(220, 220), comps=[image("Atlas/Item/item_undo")]),
            node("Image_Prop2", pos=(120, -60), size=(120, 120), active=False, comps=[image("Atlas/Item/item_undo")]),
        ]),
    ])
    double = button("Button_Double", "x2", (-40, 60), size=(460, 150), sprite="button_green", icon="video",
                    caption_size=60)
    buttons = node("Buttons", pos=(0, -620), size=(900, 360), comps=[comp("CanvasGroup", alpha=0.0)], children=[
        double,
        node("Ring", pos=(270, 60), size=(130, 130), comps=[image(P + "clock_track")], children=[
            node("Button_Bottom", stretch=True, comps=[image(P + "clock_fill", imageType="filled",
                                                             fillMethod="radial360", fillOrigin=2,
                                                             fillClockwise=False, fillAmount=1.0)])]),
        button("Button_Collect", "Collect", (0, -110), size=(360, 120), caption_size=46),
    ])
    children = [
        node("Header", pos=(0, 640), size=(700, 130), comps=[image(P + "banner", sliced=True)],
             children=[node("Title", pos=(0, 8), size=(640, 110), comps=[text("Congratulations!", 58)])]),
        reward, body,
        node("ParticleOpenBox", pos=(0, 0), size=(10, 10), comps=[comp("UIOrder")] + spark),
        node("ParticleOpenBox2", pos=(0, 80), size=(10, 10), active=False, comps=[comp("UIOrder")] + confetti),
        node("TapNotice", pos=(0, -330), size=(700, 90), comps=[comp("CanvasGroup", alpha=0.0)],
             children=[label("Text", "Tap the box to open it!", 48, box=(700, 90), color="#FFFFFFFF")]),
        buttons,
    ]
    page("CongratsPanel", [("Button_Collect", "Button"), ("Button_Double", "Button"), ("Image_Prop1", "Image"),
                           ("Image_Prop2", "Image"), ("BonusRoot", "CanvasGroup"),
                           ("ParticleOpenBox", "ParticleSystem"), ("ParticleOpenBox2", "ParticleSystem"),
                           ("Reward", None), ("Body", None), ("Buttons", "CanvasGroup"), ("BtnGift", "Button"),
                           ("RewardAnim", "Animator"), ("TapNotice", "CanvasGroup"), ("Button_Bottom", "Image")],
         children, pop=False, dim="#061821E8",
         orders=["ParticleOpenBox:UIOrder", "ParticleOpenBox2:UIOrder"])


def wobble_controller():
    data = {"parameters": [], "layers": [{
        "name": "Base Layer", "defaultState": "Wobble",
        "states": [{"name": "Wobble", "loop": True, "clip": {"length": 1.6, "loop": True, "tracks": [
            {"target": ":Transform.localEulerAngles.z",
             "keys": [[0, 0], [0.1, 8], [0.25, -8], [0.4, 5], [0.55, -3], [0.7, 0], [1.6, 0]]},
            {"target": ":Transform.localScale.y", "keys": [[0, 1], [0.1, 0.94], [0.3, 1.04], [0.5, 1], [1.6, 1]]}]}}],
        "transitions": []}]}
    write_json("UI/Panels/GiftWobble.controller.json", data)


# ---- achievements -------------------------------------------------------------------------------

ITEM_KEYS = [("TextSlider", "Text"), ("TextDesc", "Text"), ("TextComplete", "Text"), ("IconMedal", "Image"),
             ("Slider", "Slider"), ("IconReward", "Image"), ("BronzeMedal", None), ("SilverMedal", None),
             ("GlodMedal", None), ("Check", None), ("BtnGet", "Button"), ("BtnRv", "Button"), ("BtnGo", "Button"),
             ("Box", None)]


def medal_frame(name, x):
    return node(name, pos=(x, -62), size=(60, 60), comps=[image("Atlas/Medals/MedalBG0")],
                children=[node("Medal", size=(48, 48), comps=[image("Atlas/Medals/Medal0")])])


def achievement_holder(i, y):
    base = "ItemsRoot/Item%d" % i
    slider = node("Slider", pos=(-110, 0), size=(420, 40), comps=[
        image(P + "slider_track", sliced=True),
        comp("Slider", fillRect=base + "/Slider/FillArea/Fill:RectTransform", interactable=False,
             transition="none", minValue=0, maxValue=1, value=0)], children=[
        node("FillArea", stretch=True, children=[node("Fill", stretch=True,
                                                        comps=[image(P + "slider_fill", sliced=True)])]),
        node("TextSlider", stretch=True, comps=[text("0 / 0", 28, "#FFFFFFFF")]),
    ])
    holder = node("Item%d" % i, pos=(0, y), size=(1000, 210), comps=[image(P + "row", sliced=True)], children=[
        node("IconMedal", pos=(-410, 0), size=(150, 150), comps=[image("Atlas/Medals/Medal0")]),
        node("TextDesc", pos=(-60, 60), size=(520, 56), comps=[text("", 34, SLATE, False, "left")]),
        slider,
        node("TextComplete", pos=(-60, 0), size=(520, 60), active=False,
             comps=[text("", 38, "#347A37FF", True, "left")]),
        medal_frame("BronzeMedal", -250), medal_frame("SilverMedal", -180), medal_frame("GlodMedal", -110),
        node("IconReward", pos=(190, 20), size=(90, 90), comps=[image("Atlas/Item/item_undo")],
             children=[node("Text", pos=(0, -60), size=(120, 44), comps=[text("x1", 32, SLATE)])]),
        node("Box", pos=(190, 20), size=(100, 100), active=False, comps=[image(P + "gift_box")]),
        button("BtnGet", "Claim", (380, 45), size=(190, 90), caption_size=38),
        button("BtnRv", "x2", (380, -52), size=(190, 80), sprite="button_green", icon="video", caption_size=34),
        button("BtnGo", "Go", (380, 0), size=(190, 100), sprite="button_blue", caption_size=42),
        node("Check", pos=(380, 0), size=(96, 96), active=False, comps=[image(P + "check")]),
    ])
    holder["children"] = [c for c in holder["children"]]
    mono = binding(holder, ITEM_KEYS, 1)
    mono["valueList"] = [base + "/" + v for v in mono["valueList"]]
    holder["components"].append(mono)
    # The buttons' video icon sits left of a short caption.
    for child in holder["children"]:
        if child["name"] == "BtnRv":
            child["children"][0]["rect"]["pos"] = [-50, 4]
            child["children"][0]["rect"]["size"] = [60, 45]
    return holder


def achievements(count=6, out=None):
    holders = [achievement_holder(i, 560 - i * 225) for i in range(count)]
    award = node("AwardItem", size=(150, 180), active=False, children=[
        node("Image", pos=(0, 20), size=(120, 120), comps=[image("Atlas/Item/item_undo")]),
        node("Text", pos=(0, -65), size=(150, 50), comps=[text("x1", 40, "#FFFFFFFF")]),
    ])
    effect = node("AwardsEffect", pos=(0, 0), size=(900, 200), active=False,
                  comps=[comp("CanvasGroup", alpha=0.0, blocksRaycasts=False),
                         comp("HorizontalLayoutGroup", spacing=20, childAlignment="middleCenter",
                              childForceExpandWidth=False, childForceExpandHeight=False,
                              childControlWidth=False, childControlHeight=False)])
    share = button("Button_Share", "Share", (250, -800), size=(360, 140), sprite="button_blue", icon="share")
    children = [
        node("Header", pos=(0, 810), size=(720, 130), comps=[image(P + "banner", sliced=True)],
             children=[node("Title", pos=(0, 8), size=(640, 110), comps=[text("Achievements", 58)])]),
        node("Button_Close", pos=(-450, 810), size=(110, 110),
             comps=[image(P + "close", raycast=True),
                    comp("Button", transition="colorTint", pressedColor="#D9D9D9FF")]),
        node("ItemsRoot", pos=(0, 0), size=(1000, 1400), children=holders),
        button("Button_NewGame", "Play", (-170, -800), size=(440, 140)),
        share, award, effect,
    ]
    page("AchievementPanel", [("Button_Close", "Button"), ("ItemsRoot", None), ("Button_Share", "Button"),
                              ("Button_NewGame", "Button"), ("AwardItem", None), ("AwardsEffect", "CanvasGroup")],
         children, pop=False, dim="#0B2A33F2", out=out)


def achievement_tip():
    body = node("Body", pos=(0, 600), size=(760, 240), comps=[image(P + "banner", sliced=True)], children=[
        node("Glow", pos=(-250, 0), size=(230, 230), comps=[image(P + "glow")]),
        node("Medal", pos=(-250, 0), size=(180, 180), comps=[image("Atlas/Medals/Medal0")]),
        label("Caption", "Achievement", 40, pos=(90, 40), box=(460, 64), color="#FFF3D6FF"),
        label("Reached", "unlocked!", 56, pos=(90, -30), box=(460, 80), color="#FFFFFFFF"),
    ])
    page("AchievementTipPanel", [("Medal", "Image")], [body], mask=False, blocks=False)


def achieved_score():
    fireworks = node("FirewokEffect", pos=(0, 430), size=(10, 10), active=False,
                     comps=[comp("UIOrder"),
                            comp("EffectComponent", manualDuration=True, Duration=1.6, trailRenderDelayTimes=0)]
                     + particles(P + "spark", [0.6, 1.1], [420, 760], [26, 50], ["#FFE58AFF", "#E5484DFF"],
                                 burst=[40, 56], radius=30, duration=1.2, max_particles=80),
                     children=[node("Confetti", size=(10, 10),
                                    comps=particles(P + "confetti", [0.8, 1.4], [300, 620], [14, 24],
                                                    ["#3C8FD8FF", "#53B257FF"], burst=[30, 40], radius=60,
                                                    duration=1.4, max_particles=60))])
    body = node("Body", pos=(0, 430), size=(760, 230), comps=[image(P + "banner", sliced=True)], children=[
        label("Caption", "SCORE GOAL!", 44, pos=(0, 50), box=(680, 70), color="#FFF3D6FF"),
        label("Text", "0", 80, pos=(0, -20), box=(680, 110), color="#FFFFFFFF"),
    ])
    # The fireworks draw over the banner and whatever lies below the page.
    page("AchievedScorePanel", [("Text", "Text"), ("FirewokEffect", "EffectComponent"), ("Body", None)],
         [body, fireworks], mask=False, blocks=False, orders=["FirewokEffect:UIOrder"])


def pop_controller():
    data = {
        "parameters": [{"name": "In", "type": "trigger"}, {"name": "Out", "type": "trigger"}],
        "layers": [{
            "name": "Base Layer", "defaultState": "Idle",
            "states": [
                {"name": "Idle"},
                {"name": "In", "clip": {"length": 0.25, "tracks": [
                    {"target": ":CanvasGroup.alpha", "keys": [[0, 0.4], [0.15, 1]]},
                    {"target": "Panel:Transform.localScale.x", "keys": [[0, 0.85], [0.18, 1.04], [0.25, 1]]},
                    {"target": "Panel:Transform.localScale.y", "keys": [[0, 0.85], [0.18, 1.04], [0.25, 1]]}]}},
                {"name": "Out", "clip": {"length": 0.2, "tracks": [
                    {"target": ":CanvasGroup.alpha", "keys": [[0, 1], [0.2, 0]]}]}},
            ],
            "transitions": [
                {"from": "AnyState", "to": "In", "conditions": [{"parameter": "In", "mode": "if"}]},
                {"from": "AnyState", "to": "Out", "conditions": [{"parameter": "Out", "mode": "if"}]},
            ],
        }],
    }
    write_json(POP + ".controller.json", data)


def main():
    PENDING.clear()
    pop_controller()
    revival()
    extra_revive()
    rv_warn()
    game_over()
    get_prop()
    notices()
    get_items_anim()
    wobble_controller()
    congrats()
    achievements()
    # A page that lost a holder, for the content check's test.
    achievements(5, "UI/Test/AchievementPanelFiveHolders")
    achievement_tip()
    achieved_score()


if __name__ == "__main__":
    main()
