#include "game/board/MachinePanelViewNew.h"

#include <string_view>
#include <type_traits>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/board/ComboItem.h"
#include "game/board/HandItem.h"
#include "game/board/MachineGuideMask.h"
#include "game/board/MachineGuideMaskHoles.h"
#include "game/rules/EffectComponent.h"
#include "ui/framework/UIMono.h"
#include "ui/text/UITextNumberAnimation.h"

namespace quell {

namespace {

engine::GameObject* NodeOf(engine::Object* bound) {
    if (auto* go = dynamic_cast<engine::GameObject*>(bound)) return go;
    if (auto* component = dynamic_cast<engine::Component*>(bound)) return &component->gameObject();
    return nullptr;
}

// The key's node itself, whatever the template bound for it.
template <class T>
void Bind(UIMono* mono, std::string_view key, engine::Ref<T>& field) {
    engine::Object* bound = mono->GetValueByKey(key);
    T* value = nullptr;
    if constexpr (std::is_same_v<T, engine::GameObject>) {
        value = NodeOf(bound);
    } else if constexpr (std::is_same_v<T, engine::RectTransform>) {
        if (engine::GameObject* go = NodeOf(bound)) value = go->rectTransform();
    } else {
        value = dynamic_cast<T*>(bound);
        if (!value)
            if (engine::GameObject* go = NodeOf(bound)) value = go->GetComponent<T>();
    }
    field = engine::Ref<T>(value);
}

}  // namespace

void MachinePanelViewNew::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    if (!mono) return;
    Bind(mono, "Button_Setting", Button_Setting);
    Bind(mono, "Slot", Slot);
    Bind(mono, "DiceLayer", DiceLayer);
    Bind(mono, "AnimLayer", AnimLayer);
    Bind(mono, "DicePool", DicePool);
    Bind(mono, "Hand", Hand);
    Bind(mono, "HandGizmos", HandGizmos);
    Bind(mono, "FakeSlot", FakeSlot);
    Bind(mono, "TxtScore", TxtScore);
    Bind(mono, "TxtTarget", TxtTarget);
    Bind(mono, "NextRoot", NextRoot);
    Bind(mono, "RayMask", RayMask);
    Bind(mono, "Diamond", Diamond);
    Bind(mono, "HeatEffect", HeatEffect);
    Bind(mono, "SmokePuffs", SmokePuffs);
    Bind(mono, "SmokePuffs1", SmokePuffs1);
    Bind(mono, "SmokePuffs2", SmokePuffs2);
    Bind(mono, "HartScore", HartScore);
    Bind(mono, "HartTail", HartTail);
    Bind(mono, "GemLightEffect", GemLightEffect);
    Bind(mono, "MachineGuideMask", MachineGuideMask);
    Bind(mono, "GuideHoles", GuideHoles);
    Bind(mono, "ComboRoot", ComboRoot);
    Bind(mono, "SpawnerRectTrans", SpawnerRectTrans);
    Bind(mono, "PropsRectTrans", PropsRectTrans);
    Bind(mono, "RewardBox", RewardBox);
    Bind(mono, "ComboGem", ComboGem);
    Bind(mono, "FullEffect", FullEffect);
    Bind(mono, "ComboFull", ComboFull);
    Bind(mono, "FullTail", FullTail);
    Bind(mono, "FullScore", FullScore);
    Bind(mono, "FullLightEffect", FullLightEffect);
    Bind(mono, "SlotPanelRoot", SlotPanelRoot);
    Bind(mono, "EffectRoot", EffectRoot);
    Bind(mono, "limitTime", limitTime);
    Bind(mono, "LimitTimeRoot", LimitTimeRoot);
    Bind(mono, "ComboLimit", ComboLimit);
    Bind(mono, "NormalScore", NormalScore);
    Bind(mono, "GemHalo", GemHalo);
    Bind(mono, "ScoreTail", ScoreTail);
    Bind(mono, "ScoreTail1", ScoreTail1);
    Bind(mono, "ScoreTail2", ScoreTail2);
    Bind(mono, "GiftSlider", GiftSlider);
    Bind(mono, "CurrentScoreSlider", CurrentScoreSlider);
    Bind(mono, "TopScore", TopScore);
    Bind(mono, "CollectRoot", CollectRoot);
    Bind(mono, "EmojiEffect", EmojiEffect);
    Bind(mono, "EmojiTail", EmojiTail);
    Bind(mono, "TextCollect", TextCollect);
    Bind(mono, "TargetIcon", TargetIcon);
    Bind(mono, "OverMaxUI", OverMaxUI);
    Bind(mono, "ButtonBox", ButtonBox);
    Bind(mono, "CgBoxTip", CgBoxTip);
    Bind(mono, "ChainAndIceImage", ChainAndIceImage);
    Bind(mono, "TextSave", TextSave);
    Bind(mono, "SaveChainDiceRoot", SaveChainDiceRoot);
}

}  // namespace quell
