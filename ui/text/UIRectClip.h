#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Material;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace quell {

// Clips a particle effect inside a scroll view to the view's mask: the mask's world rectangle goes
// to the renderer's own material copy as "_ClipRect", again whenever the view scrolls.
class UIRectClip : public engine::Component {
public:
    engine::Ref<engine::RectTransform> maskRtf;
    std::shared_ptr<engine::Material> mt;

    void setClip();

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::ScrollRect> scroll_;
    engine::UiEvent<glm::vec2>::ListenerId scrolled_ = 0;
};

}  // namespace quell
