/*
 * Fills the score notices' views from their bindings by key, after the base has taken the binding.
 */
#include "meta/panels/ScoreNoticeViews.h"

#include "engine/ui/Text.h"
#include "meta/panels/PanelTools.h"

namespace quell {

void NewRecordPanelView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    Text_Info = panel::Bind<engine::Text>(mono, "Text_Info");
}

// Serves both aliased notices, so their layouts share the keys Text and Body.
void ScoreNoticeView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    Text = panel::Bind<engine::Text>(mono, "Text");
    Body = panel::BindNode(mono, "Body");
}

}  // namespace quell
