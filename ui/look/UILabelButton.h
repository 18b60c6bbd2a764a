#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace quell {

// Holds a button and its label together for the components that use both.
class UILabelButton : public engine::Component {
public:
    // The button of the same object.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> label;

    void Awake() override;
};

}  // namespace quell
