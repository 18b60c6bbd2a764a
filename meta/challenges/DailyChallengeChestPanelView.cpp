/*
 * Fills the chest page's node references from the UIMono attached to it. Each key must match the
 * one set on the page, since nodes are looked up by string and a mismatch isn't noticed at compile
 * time.
 */
#include "meta/challenges/DailyChallengeChestPanelView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/framework/UIMono.h"

namespace quell {

void DailyChallengeChestPanelView::InjectMono(UIMono* mono) {
    // The base class binds its own part first; mono is used without a null check, so it must be
    // valid.
    UIViewBase::InjectMono(mono);
    Button_Collect = engine::Ref<engine::Button>(mono->GetValueByKey<engine::Button>("Button_Collect"));
    Button_Double = engine::Ref<engine::Button>(mono->GetValueByKey<engine::Button>("Button_Double"));
    BonusRoot = engine::Ref<engine::GameObject>(mono->GetValueByKey<engine::GameObject>("BonusRoot"));
    ParticleOpenBox =
        engine::Ref<engine::GameObject>(mono->GetValueByKey<engine::GameObject>("ParticleOpenBox"));
    ParticleOpenBox2 =
        engine::Ref<engine::GameObject>(mono->GetValueByKey<engine::GameObject>("ParticleOpenBox2"));
    PropIcon = engine::Ref<engine::GameObject>(mono->GetValueByKey<engine::GameObject>("PropIcon"));
}

}  // namespace quell
