#!/usr/bin/env python3
"""Writes the board's templates: the board page "UI/MachinePanelX", the 5 x 5 board layout
"UI/SlotPanel/SlotPanel_MainGameX" (with the slot and die node sets), their animator controllers,
and the pooled effects and materials under "Effects/".

Run it from anywhere: python3 resources/UI/generate_board_templates.py
Node names are what the board's views bind; positions are in the 1080 x 1920 reference canvas,
from its centre, y up.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from template_nodes import PENDING, binding, comp, image, node, paths, text, write_json  # noqa: E402

# Component types the game registers; a template naming any other type would not load at all.
# Keep this in step with the board's registration functions.
REGISTERED = {
    "DiceItemGroup", "SlotPanel", "EffectComponent",
    "HandItem", "ComboItem", "MachineSkin", "MachineGuideMask", "MachineGuideMaskHoles",
    "MachineGuideMaskImage", "NextDiceItem",
    "PropItem", "PropHammerItem", "PropMagnetItem", "PropUndoItem", "PropDiamondItem",
}

CELL = 146
GAP = 10
BOARD = 5 * CELL + 4 * GAP + 40  # the board panel: five cells, four gaps, 20 around
BOARD_Y = 60
HAND_Y = -560
NEXT_X = 380  # the next-dice preview, right of the hand
NEXT_SCALE = 0.65
NEXT_HALF_STEP = round((CELL + 3) / 2 * NEXT_SCALE)  # a preview pair's dice from its middle


# ---- particles ----------------------------------------------------------------------------------

def particles(sprite, lifetime, speed, size, colour, burst=None, rate=0, loop=False, duration=0.5, radius=10,
              shape="circle", angle=25, max_particles=60):
    main = {"duration": duration, "loop": loop, "playOnAwake": False, "startLifetime": lifetime,
            "startSpeed": speed, "startSize": size, "startColor": colour, "maxParticles": max_particles}
    emission = {"rateOverTime": rate}
    if burst:
        emission["bursts"] = [{"time": 0, "count": burst}]
    return [comp("ParticleSystem", main=main, emission=emission,
                 shape={"type": shape, "radius": radius, "angle": angle}),
            comp("ParticleSystemRenderer", sprite=sprite)]


def puff(name):
    return node(name, size=(CELL, CELL), active=False,
                comps=[comp("EffectComponent", manualDuration=True, Duration=1.0, trailRenderDelayTimes=0)]
                + particles("Atlas/Machine/puff", [0.35, 0.6], [120, 260], [40, 80], ["#FFFFFFE6", "#FFF3D6CC"],
                            burst=[10, 14], radius=40))


def tail(name, sprite="Atlas/Machine/spark", colour=("#FFE9A0FF", "#FFB84AFF")):
    return node(name, size=(60, 60), active=False,
                comps=[comp("EffectComponent", manualDuration=True, Duration=1.2, trailRenderDelayTimes=0)]
                + particles(sprite, [0.25, 0.45], [20, 60], [24, 44], list(colour), rate=60, loop=True,
                            duration=1.0, radius=12)
                + [comp("TrailRenderer", sprite="Atlas/Machine/white", time=0.25, startWidth=30, endWidth=0,
                        startColor=colour[0], endColor="#FFB84A00", minVertexDistance=8)])


def burst(name, sprite="Atlas/Machine/spark"):
    return node(name, size=(120, 120), active=False,
                comps=[comp("EffectComponent", manualDuration=True, Duration=0.8, trailRenderDelayTimes=0)]
                + particles(sprite, [0.3, 0.6], [240, 420], [26, 50], ["#FFF6C8FF", "#FFC94AFF"],
                            burst=[18, 24], radius=30))


# ---- the board layout ---------------------------------------------------------------------------

def slot(i):
    name = "Slot%d" % i
    return node(name, size=(CELL, CELL), children=[
        node("ImgSkin", stretch=True, comps=[image("Atlas/Dice1/Dice_bg"),
                                             comp("UIAtlasImage", atlas="Dice1", target=None)]),
        node("RedFlush", stretch=True, active=False, comps=[image("Atlas/Machine/round_square", "#FF7A4DFF")]),
        node("Mask", stretch=True, active=False, comps=[image("Atlas/Machine/round_square", "#00000073")]),
        node("TxtTest", stretch=True, active=False, comps=[text("", 30, "#202020FF")]),
    ])


def dice_item():
    return node("DiceItem", size=(CELL, CELL), active=False, comps=[comp("DiceItemGroup")], children=[
        node("Anim", stretch=True, comps=[comp("Animator", controller="UI/SlotPanel/DiceItem")], children=[
            node("ImgDice", stretch=True,
                 comps=[image("Atlas/Dice1/Dice1", raycast=True),
                        comp("UGUIColorEffect", brightValue=1.0, targetBrightValue=1.6, moveTime=0.5,
                             endMoveTime=0.2)]),
            node("ice", stretch=True, active=False, comps=[image("Atlas/Machine/ice")]),
            node("chain", stretch=True, active=False, comps=[image("Atlas/Machine/chain")]),
            node("ChainDie", stretch=True, active=False, comps=[image("Atlas/Machine/chain_break")]),
            node("IceBroke", stretch=True, active=False, comps=[image("Atlas/Machine/ice_break")]),
            node("Mask", stretch=True, active=False, comps=[image("Atlas/Machine/round_square", "#00000073")]),
            node("EffectRoot", stretch=True),
            node("TetTest", stretch=True, active=False, comps=[text("", 30, "#202020FF")]),
        ]),
    ])


def fill_refs(tree, base, fix):
    """Rewrites the placeholder refs of one node set (target None) to paths inside `base`."""
    for child in tree.get("children", []):
        fix(child, base + "/" + child["name"])
        fill_refs(child, base + "/" + child["name"], fix)


def slot_panel():
    slots = [slot(i) for i in range(25)]
    die = dice_item()
    root = node("SlotPanel_MainGameX", size=(BOARD, BOARD), children=[
        node("ImgBoardBG", stretch=True, comps=[image("Atlas/Dice1/Dice_middleBg"),
                                                comp("UIAtlasImage", atlas="Dice1", target="ImgBoardBG:Image")]),
        node("SlotLayer", stretch=True,
             comps=[comp("GridLayoutGroup", padding=[20, 20, 20, 20], cellSize=[CELL, CELL], spacing=[GAP, GAP],
                         startCorner="upperLeft", startAxis="horizontal", childAlignment="upperLeft",
                         constraint="fixedColumnCount", constraintCount=5)],
             children=slots),
        die,
    ])

    def fix(n, p):
        for c in n.get("components", []):
            if c["type"] == "UIAtlasImage" and c.get("target") is None:
                c["target"] = p + ":Image"

    for s in slots:
        base = "SlotLayer/" + s["name"]
        fill_refs(s, base, fix)
        s["components"] = [binding(s, [("TxtTest", "Text"), ("ImgSkin", "UIAtlasImage"), ("RedFlush", "Image"),
                                       ("Mask", None)], 1)]
        s["components"][0]["valueList"] = [base + "/" + v for v in s["components"][0]["valueList"]]
    die_keys = [("ImgDice", "Image"), ("EffectRoot", None), ("TetTest", "Text"), ("Mask", None),
                ("Anim", "Animator"), ("ColorEffect", "UGUIColorEffect"), ("ice", None), ("chain", None),
                ("ChainDie", None), ("IceBroke", None)]
    where = paths(die)
    where["ColorEffect"] = where["ImgDice"]
    values = [("DiceItem/" + where[k]) + ("" if t is None else ":" + t) for k, t in die_keys]
    die["components"] = [comp("UIMono", uiType=1, keyList=[k for k, _ in die_keys], valueList=values)] \
        + die.get("components", [])
    root["components"] = [c for c in [comp("SlotPanel", ImgBoardBG="ImgBoardBG:UIAtlasImage", DiceWidth=CELL,
                                           DiceHeight=CELL, row=5, col=5, diceTemplate="DiceItem:UIMono",
                                           slotLayer="SlotLayer:RectTransform", boardBg="ImgBoardBG:UIAtlasImage")]
                          if c["type"] not in PENDING]
    return root


# ---- the board page -----------------------------------------------------------------------------

def combo(name, picture=True):
    group = [node("Text", pos=(30 if picture else 0, 0), size=(300, 110),
                  comps=[text("+0", 76, "#FFF3B0FF"), comp("UGUIOutline", effectColor="#7A3E12FF", effectDistance=[3, -3])])]
    if picture:
        group.insert(0, node("Image", pos=(-120, 0), size=(90, 90), comps=[image("Atlas/Machine/combo_star")]))
    base = "ComboRoot/" + name + "/Group"
    fields = {"canvasGroup": base + ":CanvasGroup", "text": base + "/Text:Text"}
    if picture:
        fields["image"] = base + "/Image:Image"
    return node(name, size=(360, 120), active=False, comps=[comp("ComboItem", **fields)], children=[
        node("Group", stretch=True, comps=[comp("CanvasGroup", alpha=0, blocksRaycasts=False)], children=group)])


PROP_KIND = {"Button_Undo": 1, "Button_Hammer": 2, "Button_Magnet": 3, "Button_NextDice": 5}


def booster(name, icon, comps=None, extra=None):
    """A booster button: slot, icon with its shine, count badge, add button, shake animation.
    `extra` are children drawn above the icon (the dragged hammer or magnet), below the add button."""
    base = "PropsRectTrans/" + name
    prop = comp("PropItem", propType=PROP_KIND[name], number=base + "/Count/Text:Text",
                btnAdd=base + "/Add:Button", animator=base + ":Animator")
    return node(name, pos=BOOSTER_X[name], size=(170, 170),
                comps=[image("Atlas/Machine/booster_slot", raycast=True), prop,
                       comp("Animator", controller="UI/MachinePanelX/PropButton")] + (comps or []),
                # The icon carries the shine: its sweep is drawn over the icon's own pixels.
                children=[node("Icon", pos=(0, 6), size=(120, 120),
                               comps=[image("Atlas/Item/" + icon),
                                      comp("UGUIFlowlight", image=base + "/Icon:Image", delayTime=3.0)]),
                          node("Count", pos=(58, 58), size=(64, 64),
                               comps=[image("Atlas/Machine/count_badge")],
                               children=[node("Text", stretch=True, comps=[text("0", 34)])])]
                + (extra or [])
                + [node("Add", pos=(58, 58), size=(72, 72), active=False,
                        comps=[image("Atlas/Machine/add_button", raycast=True), comp("Button")])])


def hammer_item():
    base = "PropsRectTrans/Button_Hammer/Hammer"
    return node("Hammer", size=(170, 170),
                comps=[image("Atlas/Machine/white", "#FFFFFF00", raycast=True),
                       comp("PropHammerItem", propItem="PropsRectTrans/Button_Hammer:PropItem",
                            anim=base + ":Animator", image=base + "/Image:Image",
                            effect="PropsRectTrans/HammerHit:EffectComponent", light=base + "/Light",
                            anchor=base + "/anchor:Transform"),
                       comp("Animator", controller="UI/MachinePanelX/Hammer")],
                children=[node("Light", size=(200, 200), active=False,
                               comps=[image("Atlas/Machine/hammer_light")]),
                          node("Image", size=(150, 150), comps=[image("Atlas/Machine/hammer", "#FFFFFF03")]),
                          # The middle of the hammer's head, left of the handle's top.
                          node("anchor", pos=(-30, 42), size=(10, 10))])


def magnet_item():
    base = "PropsRectTrans/Button_Magnet/Magnet"
    return node("Magnet", size=(170, 170),
                comps=[image("Atlas/Machine/white", "#FFFFFF00", raycast=True),
                       comp("PropMagnetItem", propItem="PropsRectTrans/Button_Magnet:PropItem",
                            connectEffect=base + "/Connect", magnetEffect="PropsRectTrans/MagnetPair",
                            image=base + "/Image:Image")],
                children=[node("Connect", size=(150, 150), active=False,
                               comps=particles("Atlas/Machine/spark", [0.3, 0.6], [30, 80], [16, 28],
                                               ["#C8F0FFFF", "#3FC1F0FF"], rate=20, loop=True, duration=1.0,
                                               radius=50)),
                          node("Image", size=(150, 150), comps=[image("Atlas/Machine/magnet", "#FFFFFF03")])])


def diamond_item():
    base = "PropsRectTrans/Diamond"
    return node("Diamond", pos=BOOSTER_X["Diamond"], size=(170, 170),
                comps=[image("Atlas/Machine/booster_slot", raycast=True),
                       comp("PropDiamondItem", slider=base + "/Fill:Image", diamond=base + "/FlyDiamond:CanvasGroup",
                            tailEffect=base + "/FlyDiamond/DiamondTail:EffectComponent",
                            onEffect=base + "/DiamondOn:EffectComponent")],
                children=[
                    node("GemHalo", size=(220, 220), comps=[comp("CanvasGroup", alpha=0, blocksRaycasts=False)],
                         children=[node("Halo", stretch=True, comps=[image("Atlas/Machine/halo")])]),
                    node("Track", pos=(0, 4), size=(116, 116), comps=[image("Atlas/Machine/gem_track")]),
                    node("Fill", pos=(0, 4), size=(116, 116),
                         comps=[image("Atlas/Machine/gem_fill", imageType="filled", fillMethod="vertical",
                                      fillOrigin=0, fillAmount=0)]),
                    burst("DiamondOn"),
                    node("FlyDiamond", size=(90, 90), active=False,
                         comps=[comp("CanvasGroup", alpha=0, blocksRaycasts=False)],
                         children=[tail("DiamondTail", colour=("#C8F0FFFF", "#3FC1F0FF")),
                                   node("Gem", stretch=True, comps=[image("Atlas/Machine/gem")])]),
                ])


def booster_effects():
    hit = burst("HammerHit", sprite="Atlas/Machine/hit_star")
    pair = node("MagnetPair", size=(2 * CELL, 90), active=False, comps=[image("Atlas/Machine/magnet_arc")])
    return [hit, pair]


BOOSTER_X = {"Diamond": (-400, 10), "Button_Undo": (-200, 10), "Button_Hammer": (0, 10),
             "Button_Magnet": (200, 10), "Button_NextDice": (400, 10)}


def header_score(name, icon, label_name, label, active):
    return node(name, pos=(0, 860), size=(420, 90), active=active, children=[
        node("Icon", pos=(-150, 0), size=(80, 70) if icon == "crown" else (76, 76),
             comps=[image("Atlas/Machine/" + icon)]),
        node(label_name, pos=(40, 0), size=(300, 90), comps=[text(label, 56, align="left")]),
    ])


def machine_panel():
    top = header_score("TopScore", "crown", "TxtTarget", "0", True)
    top["children"][1]["components"].append(comp("UITextNumberAnimation", NumberText="TopScore/TxtTarget:Text",
                                                  Duration=0.3))
    over_max = node("OverMaxUI", pos=(0, 860), size=(420, 90), active=False, children=[
        node("Icon", pos=(-110, 0), size=(84, 84), comps=[image("Atlas/Dice_OverMax/Dice7")]),
        node("Text", pos=(40, 0), size=(220, 90), comps=[text("x1", 56, align="left")]),
    ])
    collect = node("CollectRoot", pos=(0, 860), size=(420, 90), active=False, children=[
        node("TargetIcon", pos=(-110, 0), size=(84, 84), comps=[image("Atlas/Dice_Emoji/Dice99_0")]),
        node("TextCollect", pos=(40, 0), size=(220, 90), comps=[text("x0", 56, align="left")]),
    ])
    chain = node("SaveChainDiceRoot", pos=(0, 860), size=(420, 90), active=False, children=[
        node("ChainAndIceImage", pos=(-110, 0), size=(84, 84), comps=[image("Atlas/Machine/chain")]),
        node("TextSave", pos=(40, 0), size=(220, 90), comps=[text("x 0", 56, align="left")]),
    ])
    limit = header_score("LimitTimeRoot", "clock", "limitTime", "00 : 00", False)

    hand = node("SpawnerRectTrans", pos=(0, HAND_Y), size=(330, 330), children=[
        node("HandGizmos", pos=(0, 200), size=(10, 10)),
        # A fixed rect, not a stretched one: the guide lifts the hand to another parent by world position.
        node("Hand", size=(330, 330),
             comps=[image("Atlas/Machine/white", "#FFFFFF00", raycast=True),
                    comp("HandItem", EmojiShadow="Atlas/Machine/emoji_shadow", DiceShadow="Atlas/Machine/dice_shadow",
                         Shadows=["SpawnerRectTrans/Hand/Shadow0:Image", "SpawnerRectTrans/Hand/Shadow1:Image"],
                         startTransforms=["SpawnerRectTrans/Hand/StartPos0:RectTransform",
                                          "SpawnerRectTrans/Hand/StartPos1:RectTransform"],
                         gizmos="SpawnerRectTrans/HandGizmos:RectTransform")],
             children=[
                 node("Shadow0", size=(CELL, CELL), comps=[image("Atlas/Machine/dice_shadow", "#FFFFFF00")]),
                 node("Shadow1", size=(CELL, CELL), comps=[image("Atlas/Machine/dice_shadow", "#FFFFFF00")]),
                 node("DiceRoot", stretch=True),
                 # New pieces fly in from where the preview drew them: a pair's first die on the left.
                 node("StartPos0", pos=(NEXT_X - NEXT_HALF_STEP, 0), size=(10, 10)),
                 node("StartPos1", pos=(NEXT_X + NEXT_HALF_STEP, 0), size=(10, 10)),
             ]),
    ])
    next_area = node("NextArea", pos=(NEXT_X, HAND_Y), size=(230, 230),
                     comps=[image("Atlas/Machine/panel_round", "#FBF3E2D9", sliced=True)], children=[
        node("NextLabel", pos=(0, 140), size=(230, 50), comps=[text("Next", 38, "#FFFFFFFF")]),
        # The preview dice keep whatever local place they had, so the row places them: a single die
        # in the middle, a pair side by side, both inside the box.
        node("NextRoot", size=(2 * CELL + 3, CELL), scale=NEXT_SCALE,
             comps=[comp("HorizontalLayoutGroup", spacing=3, childAlignment="center",
                         childControlWidth=False, childControlHeight=False,
                         childForceExpandWidth=False, childForceExpandHeight=False)]),
    ])
    props = node("PropsRectTrans", pos=(0, -830), size=(1040, 210),
                 comps=[image("Atlas/MachineSkin1/machine_bar", sliced=True), comp("MachineSkin", spriteName="machine_bar")],
                 children=[
                     diamond_item(),
                     booster("Button_Undo", "item_undo", comps=[comp("PropUndoItem",
                                                                     propItem="PropsRectTrans/Button_Undo:PropItem")]),
                     booster("Button_NextDice", "item_next_dice", comps=[comp("NextDiceItem")]),
                     # The two dragged boosters last, so they pass over the other buttons.
                     booster("Button_Magnet", "item_magnet", extra=[magnet_item()]),
                     booster("Button_Hammer", "item_hammer", extra=[hammer_item()]),
                 ] + booster_effects())
    effects = node("EffectRoot", stretch=True, children=[
        puff("SmokePuffs"), puff("SmokePuffs1"), puff("SmokePuffs2"),
        tail("ScoreTail"), tail("ScoreTail1"), tail("ScoreTail2"),
        node("HeatEffect", size=(120, 120), active=False, comps=[image("Atlas/Machine/gem", "#FFFFFF00")]),
        tail("HartTail", colour=("#C8F0FFFF", "#3FC1F0FF")),
        burst("HartScore"),
        node("GemLightEffect", pos=(0, 700), size=(300, 300), active=False,
             comps=[image("Atlas/Machine/light_rays", "#FFFFFF00")]),
        node("FullEffect", size=(140, 140), active=False, comps=[image("Atlas/Machine/full_star", "#FFFFFF00")]),
        tail("FullTail"),
        burst("FullScore"),
        node("FullLightEffect", pos=(0, 700), size=(300, 300), active=False,
             comps=[image("Atlas/Machine/light_rays", "#FFFFFF00")]),
        node("EmojiEffect", size=(CELL, CELL), active=False, comps=[image("Atlas/Dice_Emoji/Dice99_0", "#FFFFFF00")]),
        tail("EmojiTail"),
        burst("NormalScore"),
    ])
    combos = node("ComboRoot", pos=(0, BOARD_Y), size=(BOARD, BOARD),
                  children=[combo("Combo%d" % level) for level in range(1, 9)]
                  + [combo("ComboGem"), combo("ComboFull")])
    guide = node("MachineGuideMask", stretch=True, active=True,
                 comps=[comp("MachineGuideMask", TextGuide="MachineGuideMask/Guide/TextGuide:Text",
                             CgGuide="MachineGuideMask/Guide:CanvasGroup",
                             MaskImage="MachineGuideMask/Guide/MaskImage:MachineGuideMaskImage",
                             HandAnimator="MachineGuideMask/Guide/GuideHand:Animator",
                             TextContinue="MachineGuideMask/Guide/TextContinue:Text",
                             HandRoot="MachineGuideMask/Guide/HandRoot:RectTransform")],
                 children=[node("Guide", stretch=True, active=False, comps=[comp("CanvasGroup", alpha=0)], children=[
                     node("MaskImage", stretch=True,
                          comps=[dict(image("Atlas/Machine/white", "#000000B3", raycast=True),
                                      type="MachineGuideMaskImage" if "MachineGuideMaskImage" not in PENDING
                                      else "Image")]),
                     node("TextGuide", pos=(0, 560), size=(960, 220), comps=[text("", 54)]),
                     # Over the hand's own place, so the lifted hand stays where it was.
                     node("HandRoot", pos=(0, HAND_Y), size=(330, 330)),
                     node("GuideHand", pos=(40, HAND_Y + 40), size=(140, 160), active=False,
                          comps=[comp("Animator", controller="UI/MachinePanelX/GuideHand")],
                          children=[node("Image", pos=(50, -60), size=(140, 160),
                                         comps=[image("Atlas/Machine/guide_hand")])]),
                     node("TextContinue", pos=(0, -760), size=(900, 90), active=False,
                          comps=[text("Tap to continue", 50, "#FFE08AFF")]),
                 ])])
    holes = node("GuideHoles", pos=(0, BOARD_Y), size=(BOARD, BOARD), active=False,
                 comps=[comp("MachineGuideMaskHoles", SlotGo="GuideHoles/HoleSlot"),
                        comp("GridLayoutGroup", padding=[20, 20, 20, 20], cellSize=[CELL, CELL], spacing=[GAP, GAP],
                             startCorner="upperLeft", startAxis="horizontal", childAlignment="upperLeft",
                             constraint="fixedColumnCount", constraintCount=5)],
                 children=[node("HoleSlot", size=(CELL, CELL), active=False, children=[
                     node("GuideHole", stretch=True, active=False, comps=[image("Atlas/Machine/guide_hole")])])])

    root = node("MachinePanelX", stretch=True, children=[
        node("Header", pos=(0, 800), size=(1040, 250),
             comps=[image("Atlas/MachineSkin1/machine_header", sliced=True),
                    comp("MachineSkin", spriteName="machine_header")]),
        node("Button_Setting", pos=(-430, 850), size=(120, 120),
             comps=[image("Atlas/Machine/setting", raycast=True), comp("Button")]),
        node("RewardBox", pos=(420, 850), size=(150, 150), children=[
            node("Box", stretch=True, comps=[image("Atlas/Machine/box"),
                                             comp("Animator", controller="UI/MachinePanelX/RewardBox")]),
            node("ButtonBox", stretch=True, comps=[image("Atlas/Machine/white", "#FFFFFF00", raycast=True),
                                                   comp("Button")]),
            node("GiftTrack", pos=(0, -92), size=(150, 24), comps=[image("Atlas/Machine/bar_track", sliced=True)],
                 children=[node("GiftSlider", stretch=True,
                                comps=[image("Atlas/Machine/gift_fill", imageType="filled", fillMethod="horizontal",
                                             fillAmount=0)])]),
            node("CgBoxTip", pos=(-120, -190), size=(380, 110), active=False,
                 comps=[comp("CanvasGroup", alpha=0, blocksRaycasts=False),
                        image("Atlas/Machine/panel_round", sliced=True)],
                 children=[node("Text", stretch=True, comps=[text("Fill the bar to open the box", 30,
                                                                 "#2E4756FF", bold=False)])]),
        ]),
        top, limit, chain, collect, over_max,
        node("TxtScore", pos=(0, 700), size=(700, 150),
             comps=[text("0", 120), comp("UITextNumberAnimation", NumberText="TxtScore:Text", Duration=0.3)]),
        node("CurrentScoreSlider", pos=(0, 590), size=(720, 36),
             comps=[image("Atlas/Machine/bar_track", sliced=True),
                    comp("Slider", fillRect="CurrentScoreSlider/FillArea/Fill:RectTransform", interactable=False,
                         transition="none", minValue=0, maxValue=1, value=0)],
             children=[node("FillArea", stretch=True, children=[
                 node("Fill", stretch=True, comps=[image("Atlas/Machine/bar_fill", sliced=True)])])]),
        node("Slot", pos=(0, BOARD_Y), size=(BOARD, BOARD), children=[
            node("SlotPanelRoot", stretch=True),
            node("DiceLayer", stretch=True),
            node("AnimLayer", stretch=True),
            node("FakeSlot", size=(CELL, CELL), active=False),
        ]),
        node("ComboLimit", pos=(0, BOARD_Y), size=(BOARD + 40, BOARD + 40)),
        # The hand and the two siblings after it: while dragged its parent moves above both.
        hand, next_area, props,
        effects, combos,
        node("DicePool", size=(CELL, CELL)),
        node("RayMask", stretch=True, active=False, comps=[image("Atlas/Machine/white", "#FFFFFF00", raycast=True)]),
        guide, holes,
    ])
    keys = [("Button_Setting", "Button"), ("Slot", None), ("DiceLayer", "RectTransform"),
            ("AnimLayer", "RectTransform"), ("DicePool", None), ("Hand", "HandItem"), ("HandGizmos", None),
            ("FakeSlot", "RectTransform"), ("TxtScore", "UITextNumberAnimation"),
            ("TxtTarget", "UITextNumberAnimation"), ("NextRoot", "RectTransform"), ("RayMask", None),
            ("Diamond", None), ("HeatEffect", "Image"), ("SmokePuffs", "EffectComponent"),
            ("SmokePuffs1", "EffectComponent"), ("SmokePuffs2", "EffectComponent"), ("HartScore", "EffectComponent"),
            ("HartTail", "EffectComponent"), ("GemLightEffect", "Image"), ("MachineGuideMask", "MachineGuideMask"),
            ("GuideHoles", "MachineGuideMaskHoles"), ("ComboRoot", "RectTransform"),
            ("SpawnerRectTrans", "RectTransform"), ("PropsRectTrans", "RectTransform"), ("RewardBox", None),
            ("ComboGem", "ComboItem"), ("FullEffect", "Image"), ("ComboFull", "ComboItem"),
            ("FullTail", "EffectComponent"), ("FullScore", "EffectComponent"), ("FullLightEffect", "Image"),
            ("SlotPanelRoot", "RectTransform"), ("EffectRoot", None), ("limitTime", "Text"),
            ("LimitTimeRoot", None), ("ComboLimit", "RectTransform"), ("NormalScore", "EffectComponent"),
            ("GemHalo", "CanvasGroup"), ("ScoreTail", "EffectComponent"), ("ScoreTail1", "EffectComponent"),
            ("ScoreTail2", "EffectComponent"), ("GiftSlider", "Image"), ("CurrentScoreSlider", "Slider"),
            ("TopScore", None), ("CollectRoot", None), ("EmojiEffect", "Image"), ("EmojiTail", "EffectComponent"),
            ("TextCollect", "Text"), ("TargetIcon", "Image"), ("OverMaxUI", None), ("ButtonBox", "Button"),
            ("CgBoxTip", "CanvasGroup"), ("ChainAndIceImage", "Image"), ("TextSave", "Text"),
            ("SaveChainDiceRoot", None)]
    root["components"] = [comp("Canvas"), comp("UIOrder"), binding(root, keys, 0, orders=[":UIOrder"])]
    return root


# ---- animator controllers -----------------------------------------------------------------------

def controllers():
    pop = {"length": 0.2, "tracks": [
        {"target": ":Transform.localScale.x", "keys": [[0, 1], [0.1, 1.2], [0.2, 1]]},
        {"target": ":Transform.localScale.y", "keys": [[0, 1], [0.1, 1.2], [0.2, 1]]}]}
    write_json("UI/SlotPanel/DiceItem.controller.json", {
        "parameters": [{"name": "Shake", "type": "trigger"}],
        "layers": [{"name": "Base Layer", "defaultState": "Idle",
                    "states": [{"name": "Idle"}, {"name": "Shake", "clip": pop}],
                    "transitions": [
                        {"from": "AnyState", "to": "Shake", "conditions": [{"parameter": "Shake", "mode": "if"}]},
                        {"from": "Shake", "to": "Idle", "exitTime": 1}]}]})
    wobble = {"length": 0.8, "tracks": [
        {"target": ":Transform.localEulerAngles.z", "keys": [[0, 0], [0.1, 12], [0.25, -12], [0.4, 8], [0.55, -6],
                                                              [0.7, 2], [0.8, 0]]},
        {"target": ":Transform.localScale.x", "keys": [[0, 1], [0.2, 1.15], [0.8, 1]]},
        {"target": ":Transform.localScale.y", "keys": [[0, 1], [0.2, 1.15], [0.8, 1]]}]}
    write_json("UI/MachinePanelX/RewardBox.controller.json", {
        "parameters": [],
        "layers": [{"name": "Base Layer", "defaultState": "Idle",
                    "states": [{"name": "Idle"}, {"name": "BoxAwake", "clip": wobble}],
                    "transitions": [{"from": "BoxAwake", "to": "Idle", "exitTime": 1}]}]})
    click = {"length": 0.9, "loop": True, "tracks": [
        {"target": "Image:Transform.localScale.x", "keys": [[0, 1], [0.2, 0.85], [0.4, 1], [0.9, 1]]},
        {"target": "Image:Transform.localScale.y", "keys": [[0, 1], [0.2, 0.85], [0.4, 1], [0.9, 1]]}]}
    put = {"length": 1.4, "loop": True, "tracks": [
        {"target": "Image:Transform.localPosition.y", "keys": [[0, -60], [0.2, -60], [1.0, 340], [1.4, 340]]},
        {"target": "Image:Transform.localScale.x", "keys": [[0, 1], [0.15, 0.9], [1.1, 0.9], [1.3, 1]]},
        {"target": "Image:Transform.localScale.y", "keys": [[0, 1], [0.15, 0.9], [1.1, 0.9], [1.3, 1]]}]}
    shake = {"length": 0.5, "tracks": [
        {"target": ":Transform.localEulerAngles.z", "keys": [[0, 0], [0.08, 10], [0.18, -10], [0.28, 7], [0.38, -4],
                                                              [0.5, 0]]},
        {"target": ":Transform.localScale.x", "keys": [[0, 1], [0.12, 1.12], [0.5, 1]]},
        {"target": ":Transform.localScale.y", "keys": [[0, 1], [0.12, 1.12], [0.5, 1]]}]}
    write_json("UI/MachinePanelX/PropButton.controller.json", {
        "parameters": [{"name": "Shake", "type": "trigger"}],
        "layers": [{"name": "Base Layer", "defaultState": "Idle",
                    "states": [{"name": "Idle"}, {"name": "Shake", "clip": shake}],
                    "transitions": [
                        {"from": "AnyState", "to": "Shake", "conditions": [{"parameter": "Shake", "mode": "if"}]},
                        {"from": "Shake", "to": "Idle", "exitTime": 1}]}]})
    # Wind up, strike at 0.6 s (the hit), bounce, rest by 0.95 s.
    swing = {"length": 0.95, "tracks": [
        {"target": "Image:Transform.localEulerAngles.z", "keys": [[0, 0], [0.35, 40], [0.6, -55], [0.72, -42],
                                                                   [0.82, -50], [0.95, -45]]}]}
    write_json("UI/MachinePanelX/Hammer.controller.json", {
        "parameters": [{"name": "hammer", "type": "trigger"}],
        "layers": [{"name": "Base Layer", "defaultState": "Idle",
                    "states": [{"name": "Idle"}, {"name": "Swing", "clip": swing}],
                    "transitions": [
                        {"from": "AnyState", "to": "Swing", "conditions": [{"parameter": "hammer", "mode": "if"}]}]}]})
    write_json("UI/MachinePanelX/GuideHand.controller.json", {
        "parameters": [{"name": "Click", "type": "trigger"}, {"name": "Put", "type": "trigger"}],
        "layers": [{"name": "Base Layer", "defaultState": "Idle",
                    "states": [{"name": "Idle"}, {"name": "Click", "clip": click}, {"name": "Put", "clip": put}],
                    "transitions": [
                        {"from": "AnyState", "to": "Click", "conditions": [{"parameter": "Click", "mode": "if"}]},
                        {"from": "AnyState", "to": "Put", "conditions": [{"parameter": "Put", "mode": "if"}]}]}]})


# ---- pooled effects and materials ---------------------------------------------------------------

def effects():
    glow = node("DiceGlowEffect", size=(CELL, CELL),
                comps=[comp("EffectComponent", manualDuration=True, Duration=0, trailRenderDelayTimes=0)],
                children=[node("Glow", size=(CELL + 30, CELL + 30),
                               comps=[comp("CanvasGroup", alpha=1, blocksRaycasts=False)],
                               children=[node("Image", stretch=True,
                                              comps=[image("Atlas/Machine/round_square", "#FFE38A99")])])])
    write_json("Effects/DiceGlowEffect.prefab.json", glow)
    magnet = node("MagnetEffect", size=(CELL, CELL),
                  comps=[comp("EffectComponent", manualDuration=False, Duration=0, trailRenderDelayTimes=0)],
                  children=[node("Ring", size=(CELL + 20, CELL + 20),
                                 comps=[image("Atlas/Machine/guide_hole", "#8FD8FFFF")]),
                            node("Sparks", size=(CELL, CELL),
                                 comps=particles("Atlas/Machine/spark", [0.4, 0.7], [40, 90], [18, 32],
                                                 ["#C8F0FFFF", "#3FC1F0FF"], rate=24, loop=True, duration=1.0,
                                                 radius=70))])
    write_json("Effects/MagnetEffect.prefab.json", magnet)
    write_json("Effects/Materials/BrightnessMat.json", {"shader": "brightness", "floats": {"_Brightness": 1}})
    write_json("Effects/Materials/LightFlowMat.json", {
        "shader": "flow light", "floats": {"_Power": 0.55, "_MoveSpeed": 5, "_SkewRadio": 0.2, "_MoveTime": 0}})


def main(pending=()):
    PENDING.clear()
    PENDING.update(pending)
    write_json("UI/SlotPanel/SlotPanel_MainGameX.prefab.json", slot_panel())
    write_json("UI/MachinePanelX.prefab.json", machine_panel())
    controllers()
    effects()


if __name__ == "__main__":
    # Types named on the command line are left out, for a build where they are not registered yet.
    main(sys.argv[1:])
