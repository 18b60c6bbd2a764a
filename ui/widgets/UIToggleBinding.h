#pragma once

#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Toggle;
}

namespace quell {

// Lets a template wire a toggle's change to its reactions: every change calls the named operation
// (taking the new bool) on each target component, and the targets are given the toggle's value
// once when the binding starts, so they show the state it was opened with.
class UIToggleBinding : public engine::Component {
public:
    // The toggle on the same object when none is set.
    engine::Ref<engine::Toggle> toggle;
    std::vector<engine::Ref<engine::Object>> targets;
    std::string method = "OnChange";

    void Start() override;
    void OnDestroy() override;

    // Calls the operation on every target.
    void Notify(bool value);

private:
    engine::UiEvent<bool>::ListenerId subscription_ = 0;
    engine::Ref<engine::Toggle> subscribed_;
};

}  // namespace quell
