/*
 * Connects the board page's view fields with the nodes that its UIMono lists by key. The page code
 * then reaches its controls through these Refs and tests them for null before use. Binding has to
 * come before any page method that reads the view.
 */
#include "game/board/MachinePanelViewNew.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/board/ComboItem.h"
#include "game/board/HandItem.h"
#include "game/board/MachineGuideMask.h"
#include "game/board/MachineGuideMaskHoles.h"
#include "game/board/ViewBinding.h"
#include "game/rules/EffectComponent.h"
#include "ui/framework/UIMono.h"
#include "ui/text/UITextNumberAnimation.h"

namespace quell {

// Each key is spelled exactly like its field, including the lower-case limitTime, so renaming a
// field does not rename its key: the string has to stay in step with the page's UIMono. A new
// control needs both a field in the header and a line here.
void MachinePanelViewNew::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    // The base class still gets a null mono; only the binding is left out, and the fields keep
    // what they held.
    if (!mono) return;
    BindView(*mono, "Button_Setting", Button_Setting);
    BindView(*mono, "Slot", Slot);
    BindView(*mono, "DiceLayer", DiceLayer);
    BindView(*mono, "AnimLayer", AnimLayer);
    BindView(*mono, "DicePool", DicePool);
    BindView(*mono, "Hand", Hand);
    BindView(*mono, "HandGizmos", HandGizmos);
    BindView(*mono, "FakeSlot", FakeSlot);
    BindView(*mono, "TxtScore", TxtScore);
    BindView(*mono, "TxtTarget", TxtTarget);
    BindView(*mono, "NextRoot", NextRoot);
    BindView(*mono, "RayMask", RayMask);
    BindView(*mono, "Diamond", Diamond);
    BindView(*mono, "HeatEffect", HeatEffect);
    BindView(*mono, "SmokePuffs", SmokePuffs);
    BindView(*mono, "SmokePuffs1", SmokePuffs1);
    BindView(*mono, "SmokePuffs2", SmokePuffs2);
    BindView(*mono, "HartScore", HartScore);
    BindView(*mono, "HartTail", HartTail);
    BindView(*mono, "GemLightEffect", GemLightEffect);
    // Inside the class this name means the field, which hides the type of the same name; that is
    // why the header writes the type as quell::MachineGuideMask.
    BindView(*mono, "MachineGuideMask", MachineGuideMask);
    BindView(*mono, "GuideHoles", GuideHoles);
    BindView(*mono, "ComboRoot", ComboRoot);
    BindView(*mono, "SpawnerRectTrans", SpawnerRectTrans);
    BindView(*mono, "PropsRectTrans", PropsRectTrans);
    BindView(*mono, "RewardBox", RewardBox);
    BindView(*mono, "ComboGem", ComboGem);
    BindView(*mono, "FullEffect", FullEffect);
    BindView(*mono, "ComboFull", ComboFull);
    BindView(*mono, "FullTail", FullTail);
    BindView(*mono, "FullScore", FullScore);
    BindView(*mono, "FullLightEffect", FullLightEffect);
    BindView(*mono, "SlotPanelRoot", SlotPanelRoot);
    BindView(*mono, "EffectRoot", EffectRoot);
    BindView(*mono, "limitTime", limitTime);
    BindView(*mono, "LimitTimeRoot", LimitTimeRoot);
    BindView(*mono, "ComboLimit", ComboLimit);
    BindView(*mono, "NormalScore", NormalScore);
    BindView(*mono, "GemHalo", GemHalo);
    BindView(*mono, "ScoreTail", ScoreTail);
    BindView(*mono, "ScoreTail1", ScoreTail1);
    BindView(*mono, "ScoreTail2", ScoreTail2);
    BindView(*mono, "GiftSlider", GiftSlider);
    BindView(*mono, "CurrentScoreSlider", CurrentScoreSlider);
    BindView(*mono, "TopScore", TopScore);
    BindView(*mono, "CollectRoot", CollectRoot);
    BindView(*mono, "EmojiEffect", EmojiEffect);
    BindView(*mono, "EmojiTail", EmojiTail);
    BindView(*mono, "TextCollect", TextCollect);
    BindView(*mono, "TargetIcon", TargetIcon);
    BindView(*mono, "OverMaxUI", OverMaxUI);
    BindView(*mono, "ButtonBox", ButtonBox);
    BindView(*mono, "CgBoxTip", CgBoxTip);
    BindView(*mono, "ChainAndIceImage", ChainAndIceImage);
    BindView(*mono, "TextSave", TextSave);
    BindView(*mono, "SaveChainDiceRoot", SaveChainDiceRoot);
}

}  // namespace quell
