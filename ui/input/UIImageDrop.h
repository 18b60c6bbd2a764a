#pragma once

#include <functional>
#include <memory>

#include "engine/object/Color.h"
#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace quell {

// Lights up while a UIImageDrag copy hovers over it, and goes back to its colour at the drop.
class UIImageDrop : public engine::Component,
                    public engine::IDropHandler,
                    public engine::IPointerEnterHandler,
                    public engine::IPointerExitHandler {
public:
    engine::Ref<engine::Image> containerImage;  // the image that changes colour
    engine::Ref<engine::Image> receivingImage;
    // May refuse a drop; empty accepts every one.
    std::function<bool(engine::PointerEventData&)> CanDrop;
    engine::Color normalColor = engine::Color::White();
    engine::Color highlightColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

    void OnEnable() override;
    void OnDrop(engine::PointerEventData& event) override;
    void OnPointerEnter(engine::PointerEventData& event) override;
    void OnPointerExit(engine::PointerEventData& event) override;

    // The sprite of the dragged object's image, when that object is a UIImageDrag; else null.
    std::shared_ptr<const engine::Sprite> GetDropSprite(engine::PointerEventData& event) const;
};

}  // namespace quell
