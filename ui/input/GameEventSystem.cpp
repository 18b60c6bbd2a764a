/*
 * Builds the object that receives UI input and sets how far a press must move to become a drag.
 * The threshold is computed once, when the event system is created.
 */
#include "ui/input/GameEventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "ui/input/CustomInputModule.h"

namespace quell {

namespace {

constexpr float kReferenceShortSide = 1080.0f;
// The engine's own default, kept as a floor for tiny or not yet sized screens.
constexpr int kMinimumThreshold = 10;

}  // namespace

int DragThresholdPixels() {
    // The shorter side gives the same result in portrait and landscape. At 1440 x 2560 the
    // threshold is 24 * 1440 / 1080 = 32 pixels; a short side of 320 gives 7, which the floor
    // raises to 10.
    const float shortSide = static_cast<float>(std::min(engine::Screen::width, engine::Screen::height));
    const int scaled =
        static_cast<int>(std::lround(kDragThresholdReferencePixels * shortSide / kReferenceShortSide));
    return std::max(kMinimumThreshold, scaled);
}

template <class Module>
Module* CreateEventSystem(engine::Scene& scene) {
    engine::GameObject* go = scene.CreateObject("EventSystem");
    go->SetDontDestroyOnLoad(true);
    auto* eventSystem = go->AddComponent<engine::EventSystem>();
    eventSystem->pixelDragThreshold = DragThresholdPixels();
    return go->AddComponent<Module>();
}

// The template's body is in this source file, so each module type needs an instantiation here to
// link elsewhere.
template CustomInputModule* CreateEventSystem<CustomInputModule>(engine::Scene& scene);
template engine::StandaloneInputModule* CreateEventSystem<engine::StandaloneInputModule>(
    engine::Scene& scene);

}  // namespace quell
