#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace quell {

// The enter and exit animations of a page: its animators get the trigger "In" or "Out", and a
// completion, if given, is called once the animation's time has passed.
class UIPageAnimation : public engine::Component {
public:
    std::vector<engine::Ref<engine::Animator>> animators;
    float enterTime = 0.4f;
    float exitTime = 0.24f;

    void EnableAnimators();
    void DisableAnimators();
    // Both return the id of the scheduled completion (0 without one), so a caller can cancel it.
    std::uint32_t PlayEnterAnimation(std::function<void()> callback = {});
    std::uint32_t PlayExitAnimation(std::function<void()> callback = {});

private:
    std::uint32_t Play(const char* trigger, float seconds, std::function<void()> callback);
};

}  // namespace quell
