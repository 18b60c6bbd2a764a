/*
 * Gives the simple pages their common helpers: access to controls by key that passes over missing
 * ones, closing through the page manager, and a look at the current round. The delayed close ends
 * in the same call as a close button, so both leave by one path.
 */
#include "meta/panels/StandInPanel.h"

#include "core/async/AsyncProcessorManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/controllers/BaseGameController.h"
#include "game/startup/PlayLogic.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

void StandInPanel::SetText(std::string_view key, std::string text) {
    if (engine::Text* label = view->Text(key)) label->SetText(std::move(text));
}

void StandInPanel::SetVisible(std::string_view key, bool visible) {
    if (engine::GameObject* node = view->Node(key)) node->SetActive(visible);
}

bool StandInPanel::IsVisible(std::string_view key) const {
    // A key without a node counts as not visible.
    engine::GameObject* node = view->Node(key);
    return node && node->activeSelf();
}

void StandInPanel::CloseSelf() {
    UIPageManager::Instance().ClosePage(ID());
}

std::uint32_t StandInPanel::CloseAfter(float seconds) {
    // The timer can outlast the page, so it keeps a Ref and checks it when it fires, not a bare
    // this.
    engine::Ref<UIController> self(this);
    return AsyncProcessorManager::AddTimeProcessor(seconds, [self] {
        if (auto* page = dynamic_cast<StandInPanel*>(self.get())) page->CloseSelf();
    });
}

GameType StandInPanel::CurrentGameType() {
    return PlayLogic::Instance().CurrentType();
}

const GameRecorder* StandInPanel::CurrentRecorder() {
    const BaseGameController* controller = PlayLogic::Instance().Controller();
    return controller ? controller->Recorder() : nullptr;
}

}  // namespace quell
