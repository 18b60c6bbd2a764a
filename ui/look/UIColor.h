/*
 * Holds two colours and the graphic they go to; the colours are read at each SetPressed, so a new
 * value shows from the next call.
 */
#pragma once

#include "engine/object/Color.h"
#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Graphic;
}

namespace quell {

// Colours its graphic by a pressed flag.
class UIColor : public engine::Component {
public:
    engine::Color PresswedColor = engine::Color::White();
    engine::Color NormalColor = engine::Color::White();

    void SetPressed(bool pressed);

    void Awake() override;

private:
    // Filled by Awake, so SetPressed has no effect before that.
    engine::Ref<engine::Graphic> _graphic;
};

}  // namespace quell
