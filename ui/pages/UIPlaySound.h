#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace quell {

// Plays a sound when its control is clicked.
class UIPlaySound : public engine::Component, public engine::IPointerClickHandler {
public:
    std::string AudioClipName = "click";

    void PlaySound();
    void OnPointerClick(engine::PointerEventData& eventData) override;
};

}  // namespace quell
