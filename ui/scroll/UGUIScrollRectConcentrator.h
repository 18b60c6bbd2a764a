#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/UiEvent.h"
#include "ui/scroll/UGUIScrollRectExtend.h"

namespace engine {
class Transform;
}

namespace quell {

class UIEventListener;

// Snaps a scroll view after a drag: the content's child nearest to this component's position
// (the focus point) glides onto it, and its index is reported. The glide runs on unscaled time.
class UGUIScrollRectConcentrator : public engine::Component {
public:
    std::function<void(int)> ActOnSelectIndex;
    engine::Ref<UGUIScrollRectExtend> sr;
    engine::Ref<engine::RectTransform> contentRect;
    float scrollSpeed = 0.0f;  // the glide's velocity, carried between frames
    bool beginSpring = false;  // a glide is running
    glm::vec2 targetPos{0.0f};
    // Copied from the scroll rect at start; horizontal picks the glide's axis.
    bool horizontal = false;
    bool vertical = false;
    float elasticity = 0.0f;  // the glide's smoothing time, seconds

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Starts a glide that brings the child onto the focus point; a null child is only warned about.
    void Concentrate(engine::Transform* child);
    void Concentrate(int index);
    void OnScrollRectEndDrag(UIEventListener& listener);

private:
    engine::Ref<UIEventListener> listener_;
    engine::UiEvent<UIEventListener&>::ListenerId endDragId_ = 0;
};

}  // namespace quell
