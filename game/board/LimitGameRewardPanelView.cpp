/*
 * Binds the reward page's widgets by key, so that the panel's code works with members and not with
 * lookups.
 */
#include "game/board/LimitGameRewardPanelView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIMono.h"

namespace quell {

// The strings must equal the keys in the page's UIMono, and the type argument must fit the
// component stored there. mono must not be null, as it is used unchecked.
void LimitGameRewardPanelView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    Button_Close = engine::Ref<engine::Button>(mono->GetValueByKey<engine::Button>("Button_Close"));
    Button_Collect = engine::Ref<engine::Button>(mono->GetValueByKey<engine::Button>("Button_Collect"));
    Button_CollectDouble =
        engine::Ref<engine::Button>(mono->GetValueByKey<engine::Button>("Button_CollectDouble"));
    Image_Item1 = engine::Ref<engine::Image>(mono->GetValueByKey<engine::Image>("Image_Item1"));
    Image_Item2 = engine::Ref<engine::Image>(mono->GetValueByKey<engine::Image>("Image_Item2"));
    Add = engine::Ref<engine::GameObject>(mono->GetValueByKey<engine::GameObject>("Add"));
    Text_Info = engine::Ref<engine::Text>(mono->GetValueByKey<engine::Text>("Text_Info"));
}

}  // namespace quell
