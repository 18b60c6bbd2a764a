/*
 * Shows a list of boosters on a node that slides and fades, then closes the page. OnRefresh
 * rebuilds the entries and starts two parallel sequences, one moving the node and one changing its
 * alpha. The end of the moving sequence closes the page.
 */
#include "meta/panels/GetItemsAnimPanel.h"

#include <string>

#include "core/ui/UGUITools.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/SpriteGetter.h"

namespace quell {

void GetItemsAnimPanelView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    FadeGroup = panel::Bind<engine::CanvasGroup>(mono, "FadeGroup");
    ItemTemplate = panel::BindNode(mono, "ItemTemplate");
}

void GetItemsAnimPanel::OnRefresh(const std::any& args) {
    UIPageRelateView::OnRefresh(args);
    engine::CanvasGroup* group = view->FadeGroup.get();
    if (!group) return;
    const auto* items = std::any_cast<Items>(&args);
    BuildEntries(items ? *items : Items{});

    // Alpha starts at zero for the fade-in, and the sequences of an earlier opening are killed so
    // that they don't drive the same node as the new ones.
    group->SetAlpha(0.0f);
    quence1.Kill(false);
    quence2.Kill(false);
    engine::Transform& moving = group->gameObject().transform();
    engine::Ref<UIController> self(this);
    quence1 = engine::Sequence::Create();
    quence1.Append(engine::tweens::LocalMove(moving, {0.0f, 0.0f, 0.0f}, waritinghTime))
        .AppendInterval(1.0f)
        .Append(engine::tweens::LocalMove(moving, {0.0f, 50.0f, 0.0f}, waritinghTime))
        .OnComplete([self] {
            if (auto* page = dynamic_cast<GetItemsAnimPanel*>(self.get())) panel::Close(*page);
        });
    // Has the same timing as quence1, 0.8 + 1.0 + 0.8 = 2.6 seconds at the default waritinghTime,
    // so the fade-out ends as the page closes. Change both together.
    quence2 = engine::Sequence::Create();
    quence2.Append(engine::tweens::Fade(*group, 1.0f, waritinghTime))
        .AppendInterval(1.0f)
        .Append(engine::tweens::Fade(*group, 0.0f, waritinghTime));
}

// Entries of the previous opening go first, or they would pile up. FadeGroup must be bound, which
// OnRefresh has checked.
void GetItemsAnimPanel::BuildEntries(const Items& items) {
    engine::GameObject& list = view->FadeGroup->gameObject();
    UGUITools::DestroyChildren(&list.transform());
    const engine::GameObject* original = view->ItemTemplate.get();
    if (!original) return;
    for (const auto& [kind, count] : items) {
        engine::GameObject* entry = UGUITools::AddChild(&list, *original);
        if (!entry) continue;
        if (auto* icon = entry->GetComponentInChildren<engine::Image>(true))
            icon->SetSprite(SpriteGetter::GetItemIcon(kind));
        if (auto* label = entry->GetComponentInChildren<engine::Text>(true))
            label->SetText("x " + std::to_string(count));
        entry->SetActive(true);
    }
}

}  // namespace quell
