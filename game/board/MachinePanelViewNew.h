#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIViewBase.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace quell {

class ComboItem;
class EffectComponent;
class HandItem;
class MachineGuideMask;
class MachineGuideMaskHoles;
class UITextNumberAnimation;

// The controls of the board page "MachinePanelX", bound by key from the page's UIMono. A key may
// name the node itself or any component on it: every field takes what it needs from that node.
//
// Keys (kind of the node):
//   Button_Setting (Button), Slot (node), DiceLayer (grid-layout rectangle), AnimLayer (grid-layout
//   rectangle), DicePool (node), Hand (HandItem), HandGizmos (node), FakeSlot (rectangle),
//   TxtScore (UITextNumberAnimation), TxtTarget (UITextNumberAnimation), NextRoot (rectangle),
//   RayMask (node), Diamond (node of the diamond booster), HeatEffect (Image),
//   SmokePuffs, SmokePuffs1, SmokePuffs2 (EffectComponent), HartScore (EffectComponent),
//   HartTail (EffectComponent), GemLightEffect (Image), MachineGuideMask (MachineGuideMask),
//   GuideHoles (MachineGuideMaskHoles), ComboRoot (rectangle), SpawnerRectTrans (rectangle),
//   PropsRectTrans (rectangle), RewardBox (node, an Animator below it with the state "BoxAwake"),
//   ComboGem (ComboItem), FullEffect (Image), ComboFull (ComboItem), FullTail (EffectComponent),
//   FullScore (EffectComponent), FullLightEffect (Image), SlotPanelRoot (rectangle),
//   EffectRoot (node), limitTime (Text), LimitTimeRoot (node), ComboLimit (rectangle),
//   NormalScore (EffectComponent), GemHalo (CanvasGroup), ScoreTail, ScoreTail1, ScoreTail2
//   (EffectComponent), GiftSlider (Image, filled), CurrentScoreSlider (Slider), TopScore (node),
//   CollectRoot (node), EmojiEffect (Image), EmojiTail (EffectComponent), TextCollect (Text),
//   TargetIcon (Image), OverMaxUI (node: its first Image and first Text are set), ButtonBox
//   (Button), CgBoxTip (CanvasGroup), ChainAndIceImage (Image), TextSave (Text),
//   SaveChainDiceRoot (node).
class MachinePanelViewNew : public UIViewBase {
public:
    engine::Ref<engine::Button> Button_Setting;
    engine::Ref<engine::GameObject> Slot;
    engine::Ref<engine::RectTransform> DiceLayer;
    engine::Ref<engine::RectTransform> AnimLayer;
    engine::Ref<engine::GameObject> DicePool;
    engine::Ref<HandItem> Hand;
    engine::Ref<engine::GameObject> HandGizmos;
    engine::Ref<engine::RectTransform> FakeSlot;
    engine::Ref<UITextNumberAnimation> TxtScore;
    engine::Ref<UITextNumberAnimation> TxtTarget;
    engine::Ref<engine::RectTransform> NextRoot;
    engine::Ref<engine::GameObject> RayMask;
    engine::Ref<engine::GameObject> Diamond;
    engine::Ref<engine::Image> HeatEffect;
    engine::Ref<EffectComponent> SmokePuffs;
    engine::Ref<EffectComponent> SmokePuffs1;
    engine::Ref<EffectComponent> SmokePuffs2;
    engine::Ref<EffectComponent> HartScore;
    engine::Ref<EffectComponent> HartTail;
    engine::Ref<engine::Image> GemLightEffect;
    engine::Ref<quell::MachineGuideMask> MachineGuideMask;
    engine::Ref<MachineGuideMaskHoles> GuideHoles;
    engine::Ref<engine::RectTransform> ComboRoot;
    engine::Ref<engine::RectTransform> SpawnerRectTrans;
    engine::Ref<engine::RectTransform> PropsRectTrans;
    engine::Ref<engine::GameObject> RewardBox;
    engine::Ref<ComboItem> ComboGem;
    engine::Ref<engine::Image> FullEffect;
    engine::Ref<ComboItem> ComboFull;
    engine::Ref<EffectComponent> FullTail;
    engine::Ref<EffectComponent> FullScore;
    engine::Ref<engine::Image> FullLightEffect;
    engine::Ref<engine::RectTransform> SlotPanelRoot;
    engine::Ref<engine::GameObject> EffectRoot;
    engine::Ref<engine::Text> limitTime;
    engine::Ref<engine::GameObject> LimitTimeRoot;
    engine::Ref<engine::RectTransform> ComboLimit;
    engine::Ref<EffectComponent> NormalScore;
    engine::Ref<engine::CanvasGroup> GemHalo;
    engine::Ref<EffectComponent> ScoreTail;
    engine::Ref<EffectComponent> ScoreTail1;
    engine::Ref<EffectComponent> ScoreTail2;
    engine::Ref<engine::Image> GiftSlider;
    engine::Ref<engine::Slider> CurrentScoreSlider;
    engine::Ref<engine::GameObject> TopScore;
    engine::Ref<engine::GameObject> CollectRoot;
    engine::Ref<engine::Image> EmojiEffect;
    engine::Ref<EffectComponent> EmojiTail;
    engine::Ref<engine::Text> TextCollect;
    engine::Ref<engine::Image> TargetIcon;
    engine::Ref<engine::GameObject> OverMaxUI;
    engine::Ref<engine::Button> ButtonBox;
    engine::Ref<engine::CanvasGroup> CgBoxTip;
    engine::Ref<engine::Image> ChainAndIceImage;
    engine::Ref<engine::Text> TextSave;
    engine::Ref<engine::GameObject> SaveChainDiceRoot;

    void InjectMono(UIMono* mono) override;
};

}  // namespace quell
