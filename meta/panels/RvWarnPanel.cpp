/*
 * Plays a short warning as two sequences running side by side, one moving the node and one fading
 * it. A refresh replaces the text if one was given and restarts both. They use the same step
 * lengths, so the fade-out ends together with the second rise, and the moving sequence then closes
 * the page.
 */
#include "meta/panels/RvWarnPanel.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace quell {

namespace {

// The text form of the argument: a string, a string literal or a view; empty otherwise.
std::string TextOf(const std::any& args) {
    if (const auto* given = std::any_cast<std::string>(&args)) return *given;
    // A null literal counts as no text, because a std::string must not be built from a null
    // pointer.
    if (const auto* literal = std::any_cast<const char*>(&args)) return *literal ? *literal : "";
    if (const auto* view = std::any_cast<std::string_view>(&args)) return std::string(*view);
    return {};
}

}  // namespace

void RvWarnPanelView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    FadeGroup = panel::Bind<engine::CanvasGroup>(mono, "FadeGroup");
    TxtWarn = panel::Bind<engine::Text>(mono, "TxtWarn");
}

void RvWarnPanel::OnRefresh(const std::any& args) {
    const std::string text = TextOf(args);
    if (!text.empty()) panel::SetText(view->TxtWarn, text);
    UIPageRelateView::OnRefresh(args);
    ShowAnim();
}

void RvWarnPanel::ShowAnim() {
    engine::CanvasGroup* group = view->FadeGroup.get();
    if (!group) return;
    // A restart can come in the middle of a run, so alpha and position go back to their starting
    // values.
    group->SetAlpha(0.0f);
    engine::Transform& moving = group->gameObject().transform();
    moving.SetLocalPosition({0.0f, 0.0f, 0.0f});
    // Without this, the sequence of the earlier opening could reach its end and close the
    // restarted notice too early.
    StopAnim();
    // The completion reaches the page through a Ref and a checked cast instead of a bare this, so
    // it does nothing once the page is gone.
    engine::Ref<UIController> self(this);
    quence1 = engine::Sequence::Create();
    quence1.Append(engine::tweens::LocalMove(moving, {0.0f, 50.0f, 0.0f}, waritinghTime))
        .AppendInterval(1.0f)
        .Append(engine::tweens::LocalMove(moving, {0.0f, 100.0f, 0.0f}, waritinghTime))
        .OnComplete([self] {
            if (auto* page = dynamic_cast<RvWarnPanel*>(self.get())) panel::Close(*page);
        });
    quence2 = engine::Sequence::Create();
    quence2.Append(engine::tweens::Fade(*group, 1.0f, waritinghTime))
        .AppendInterval(1.0f)
        .Append(engine::tweens::Fade(*group, 0.0f, waritinghTime));
}

void RvWarnPanel::StopAnim() {
    quence1.Kill(false);
    quence2.Kill(false);
}

}  // namespace quell
