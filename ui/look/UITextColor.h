#pragma once

#include "engine/object/Color.h"
#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace quell {

// Colours the label of its object by a pressed flag; the label is looked up on every change.
class UITextColor : public engine::Component {
public:
    engine::Color PresswedColor = engine::Color::White();
    engine::Color NormalColor = engine::Color::White();
    engine::Ref<engine::Text> txt;

    void SetPressed(bool pressed);
};

}  // namespace quell
