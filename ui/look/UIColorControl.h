#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/object/Color.h"
#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Graphic;
}

namespace quell {

// Colours its graphic with one of a list of colours, by index.
class UIColorControl : public engine::Component {
public:
    std::vector<engine::Color> Colors;

    // An index outside the list changes nothing.
    void SetColor(int index);

    // The colours as a list of "#RRGGBBAA" texts, as templates set them.
    nlohmann::json colorsJson() const;
    void SetColorsJson(const nlohmann::json& colors);

    void Awake() override;

private:
    engine::Ref<engine::Graphic> _graphic;
};

}  // namespace quell
