/*
 * Fetches the accept button by the key "Button", after the base view's injection.
 */
#include "meta/standins/PrivacyPanelView.h"

#include "ui/framework/UIMono.h"

namespace quell {

void PrivacyPanelView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    Button = engine::Ref<engine::Button>(mono->GetValueByKey<engine::Button>("Button"));
}

}  // namespace quell
