/*
 * Looks up the reward page's widgets in the UIMono by string key and keeps each in a Ref, so a
 * renamed key must change on both sides.
 */
#include "meta/challenges/DailyChallengeRewardPanelView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIMono.h"

namespace quell {

void DailyChallengeRewardPanelView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    TextDesc = engine::Ref<engine::Text>(mono->GetValueByKey<engine::Text>("TextDesc"));
    PropIcon = engine::Ref<engine::Image>(mono->GetValueByKey<engine::Image>("PropIcon"));
    Button_Collect = engine::Ref<engine::Button>(mono->GetValueByKey<engine::Button>("Button_Collect"));
    TextDay = engine::Ref<engine::Text>(mono->GetValueByKey<engine::Text>("TextDay"));
    // Both buttons must be bound before DailyChallengeRewardPanel::OnInit attaches its click
    // handlers.
    Button_Double = engine::Ref<engine::Button>(mono->GetValueByKey<engine::Button>("Button_Double"));
}

}  // namespace quell
