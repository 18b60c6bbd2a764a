#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIViewBase.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace quell {

class UIAtlasImage;

// The nodes of a slot's template, bound by name.
class SlotItemView : public UIViewBase {
public:
    // Diagnostic label, always hidden.
    engine::Ref<engine::Text> TxtTest;
    // The slot's background, from the dice skin's atlas.
    engine::Ref<UIAtlasImage> ImgSkin;
    // Lit while the dragged piece would land here.
    engine::Ref<engine::Image> RedFlush;
    engine::Ref<engine::GameObject> Mask;

    void InjectMono(UIMono* mono) override;
};

}  // namespace quell
