#pragma once

#include "engine/object/Color.h"
#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Graphic;
}

namespace quell {

// Colours its graphic by whether its control can be used.
class UIInteractable : public engine::Component {
public:
    engine::Color NormalColor = engine::Color::White();
    engine::Color BanColor = engine::Color::White();

    void SetColor(bool interactable);

    void Awake() override;

private:
    engine::Ref<engine::Graphic> graphic;
};

}  // namespace quell
