/*
 * Holds the helpers shared by the panels: binding nodes by key, null-tolerant access to them, and
 * two objects a page owns, a close timer and a video request. Both of these leave callbacks with
 * outside managers that may run after the page is gone. Each callback therefore tests a handle to
 * the page before it touches its own object.
 */
#include "meta/panels/PanelTools.h"

#include "core/async/AsyncProcessorManager.h"
#include "core/log/QLog.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/controllers/BaseGameController.h"
#include "game/startup/PlayLogic.h"
#include "services/ads/AdManager.h"
#include "ui/framework/UIMono.h"
#include "ui/pages/UIPageManager.h"

namespace quell::panel {

// Only a missing value is logged; one of the wrong type passes and leaves Bind with an empty
// handle.
engine::Object* BoundValue(UIMono* mono, std::string_view key) {
    engine::Object* value = mono ? mono->GetValueByKey(key) : nullptr;
    if (!value) {
        const std::string owner = mono ? mono->gameObject().name() : std::string("<unbound>");
        QLog::Error("Page {0} has no node {1}", owner, key);
    }
    return value;
}

engine::Ref<engine::GameObject> BindNode(UIMono* mono, std::string_view key) {
    engine::Object* value = BoundValue(mono, key);
    if (auto* node = dynamic_cast<engine::GameObject*>(value)) return engine::Ref<engine::GameObject>(node);
    if (auto* component = dynamic_cast<engine::Component*>(value))
        return engine::Ref<engine::GameObject>(&component->gameObject());
    return {};
}

void SetActive(const engine::Ref<engine::GameObject>& node, bool active) {
    if (engine::GameObject* object = node.get()) object->SetActive(active);
}

bool IsActive(const engine::Ref<engine::GameObject>& node) {
    engine::GameObject* object = node.get();
    return object && object->activeSelf();
}

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* target = label.get()) target->SetText(std::move(text));
}

void Close(UIPage& page) {
    UIPageManager::Instance().ClosePage(page.ID());
}

GameType CurrentGameType() {
    return PlayLogic::Instance().CurrentType();
}

const GameRecorder* CurrentRecorder() {
    const BaseGameController* controller = PlayLogic::Instance().Controller();
    return controller ? controller->Recorder() : nullptr;
}

SelfClose::~SelfClose() {
    Cancel();
}

void SelfClose::Restart(UIPage& page, float seconds) {
    // An earlier timer must go first, or it would close the page before the new time is up.
    Cancel();
    engine::Ref<UIController> self(&page);
    taskId_ = AsyncProcessorManager::AddTimeProcessor(seconds, [this, self] {
        // The page owns this timer, so a live page means a live timer object.
        auto* alive = dynamic_cast<UIPage*>(self.get());
        if (!alive) return;
        // Cleared before closing, so a Cancel during the close doesn't remove a task that has
        // already fired.
        taskId_ = 0;
        Close(*alive);
    });
}

void SelfClose::Cancel() {
    if (taskId_ != 0) AsyncProcessorManager::RemoveProcessor(taskId_);
    taskId_ = 0;
}

bool VideoRequest::Start(UIPage& page, ERVType purpose, std::function<void(bool)> onAnswer,
                         std::function<void()> showed) {
    if (pending_) return false;
    pending_ = true;
    // Reset raises the serial too: a request with serial 1, followed by Reset (2) and a new Start
    // (3), can't have its late answer taken for the new one.
    const std::uint32_t serial = ++serial_;
    engine::Ref<UIController> self(&page);
    AdManager::Instance().PlayRv(
        purpose,
        [this, self, serial, onAnswer = std::move(onAnswer)](bool rewarded) {
            // The page owns this request; a gone page or a request a reopening forgot grants nothing.
            if (!self.get() || serial != serial_ || !pending_) return;
            // Cleared before the handler runs, so the handler can start another request and a
            // repeated answer is dropped.
            pending_ = false;
            if (onAnswer) onAnswer(rewarded);
        },
        std::move(showed));
    return true;
}

void VideoRequest::Reset() {
    pending_ = false;
    ++serial_;
}

}  // namespace quell::panel
