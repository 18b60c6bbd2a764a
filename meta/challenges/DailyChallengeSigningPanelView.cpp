/*
 * Binds the signing page's two buttons from the UIMono by key, ready for the click handlers that
 * DailyChallengeSigningPanel::OnInit attaches.
 */
#include "meta/challenges/DailyChallengeSigningPanelView.h"

#include "engine/ui/Button.h"
#include "ui/framework/UIMono.h"

namespace quell {

void DailyChallengeSigningPanelView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    Button_Close = engine::Ref<engine::Button>(mono->GetValueByKey<engine::Button>("Button_Close"));
    Button_SaveIt = engine::Ref<engine::Button>(mono->GetValueByKey<engine::Button>("Button_SaveIt"));
}

}  // namespace quell
