/*
 * Keeps an indexed colour list, converts it to and from JSON, and applies one entry to the graphic
 * found in Awake.
 */
#include "ui/look/UIColorControl.h"

#include <string>

#include <nlohmann/json.hpp>

#include "core/log/QLog.h"
#include "engine/ui/Graphic.h"

namespace quell {

void UIColorControl::Awake() {
    _graphic = engine::Ref<engine::Graphic>(GetComponent<engine::Graphic>());
}

void UIColorControl::SetColor(int index) {
    if (index < 0 || index >= static_cast<int>(Colors.size())) return;
    if (engine::Graphic* graphic = _graphic.get()) graphic->SetColor(Colors[static_cast<std::size_t>(index)]);
}

nlohmann::json UIColorControl::colorsJson() const {
    nlohmann::json out = nlohmann::json::array();
    for (const engine::Color& c : Colors) out.push_back(c.ToHex());
    return out;
}

void UIColorControl::SetColorsJson(const nlohmann::json& colors) {
    // Cleared before the type check, so a value that is not an array leaves no colours, and
    // SetColor then does nothing.
    Colors.clear();
    if (!colors.is_array()) {
        QLog::Error("UIColorControl: Colors must be a list of colours");
        return;
    }
    for (const auto& entry : colors) {
        // Entries that are not strings skip the parser and end as white, like texts it rejects: a
        // valid colour, the number 5 and another valid colour give three entries, with white at
        // index 1.
        std::optional<engine::Color> c =
            entry.is_string() ? engine::Color::Parse(entry.get<std::string>()) : std::nullopt;
        if (!c) QLog::Error("UIColorControl: not a colour: " + entry.dump());
        // A bad entry keeps its place, so the indices of the others still hold.
        Colors.push_back(c.value_or(engine::Color::White()));
    }
}

}  // namespace quell
