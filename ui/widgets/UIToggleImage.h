#pragma once

#include "engine/object/Color.h"
#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace quell {

// Colours the image of its object by a toggle's value.
class UIToggleImage : public engine::Component {
public:
    engine::Color NormalColor = engine::Color::White();
    engine::Color PressedColor = engine::Color::White();

    void OnChange(bool value);

    void Awake() override;

private:
    engine::Ref<engine::Image> text;
};

}  // namespace quell
