#pragma once

#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

namespace quell {

// Follows the toggle of its object: the normal pictures show while it is off, the selected ones
// while it is on.
class UIToggleImageChange : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> NormalImg;
    std::vector<engine::Ref<engine::GameObject>> SelectedImg;

    void OnValueChanged(bool value);
    void SetImageState(bool value);

    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Toggle> toggle_;
    engine::UiEvent<bool>::ListenerId subscription_ = 0;
};

}  // namespace quell
