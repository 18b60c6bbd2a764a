#pragma once

#include "engine/object/Color.h"
#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Graphic;
}

namespace quell {

// Colours its graphic normal, disabled or any colour asked for.
class UIColorMaker : public engine::Component {
public:
    engine::Color NormalColor = engine::Color::White();
    engine::Color DisabledColor = engine::Color::White();

    // The graphic of the same object, found on first use.
    engine::Graphic* graphic();

    void OnNormal();
    void OnDisabled();
    void OnChange(engine::Color color);

private:
    engine::Ref<engine::Graphic> mGraphic;
};

}  // namespace quell
