#pragma once

#include "engine/scene/Component.h"

namespace quell {

class UIEventListener;

// Plays the click sound when its object is pressed and the hammer sound when it is released, to
// try the sounds out on a device.
class UIAudioTest : public engine::Component {
public:
    void Awake() override;

private:
    static void OnDown(UIEventListener& listener);
    static void OnUp(UIEventListener& listener);
};

}  // namespace quell
