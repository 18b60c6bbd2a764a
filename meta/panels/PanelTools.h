#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "data/types/GameType.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "services/ads/ERVType.h"
#include "ui/pages/UIPage.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace quell {

class GameRecorder;
class UIMono;

// Shared pieces of the round-end and reward pages.
namespace panel {

// The component of type T under the key, or an empty handle; a missing key is logged, so a
// template that lost a node is reported when the page is built.
engine::Object* BoundValue(UIMono* mono, std::string_view key);
template <class T>
engine::Ref<T> Bind(UIMono* mono, std::string_view key) {
    return engine::Ref<T>(dynamic_cast<T*>(BoundValue(mono, key)));
}
// The node of the key, also when the key names one of its components.
engine::Ref<engine::GameObject> BindNode(UIMono* mono, std::string_view key);

// The handler runs only while the page is alive, so a button that outlives it does nothing.
template <class P>
void OnClick(engine::Button* button, P* page, void (P::*handler)()) {
    if (!button) return;
    engine::Ref<UIController> self(page);
    button->onClick.AddListener([self, handler] {
        if (auto* alive = dynamic_cast<P*>(self.get())) (alive->*handler)();
    });
}

void SetActive(const engine::Ref<engine::GameObject>& node, bool active);
bool IsActive(const engine::Ref<engine::GameObject>& node);
void SetText(const engine::Ref<engine::Text>& label, std::string text);

void Close(UIPage& page);

// The mode of the round being played, None in the lobby.
GameType CurrentGameType();
// The running round's record, or null outside a round.
const GameRecorder* CurrentRecorder();

// The close timer of a notice that closes itself: a reopening restarts it, so a notice opened
// again before its earlier close fired still lives its full time.
class SelfClose {
public:
    ~SelfClose();
    // Cancels a pending close and closes the page after that many seconds of game time.
    void Restart(UIPage& page, float seconds);
    void Cancel();
    bool Pending() const { return taskId_ != 0; }
    std::uint32_t TaskId() const { return taskId_; }

private:
    std::uint32_t taskId_ = 0;
};

// One rewarded-video request of a page at a time, each answered once: taps while a request is
// pending are refused, and a repeated or late answer grants nothing.
class VideoRequest {
public:
    bool Pending() const { return pending_; }
    // False (and nothing is asked) while a request is pending. `onAnswer` runs once, only while
    // the page is alive.
    bool Start(UIPage& page, ERVType purpose, std::function<void(bool)> onAnswer,
               std::function<void()> showed = {});
    // A new opening of the page forgets an unanswered request.
    void Reset();

private:
    bool pending_ = false;
    std::uint32_t serial_ = 0;
};

}  // namespace panel
}  // namespace quell
