/*
 * Holds the single image reference of the background page, filled in by InjectMono.
 */
#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "ui/framework/UIViewBase.h"

namespace quell {

class BGPanelView : public UIViewBase {
public:
    engine::Ref<engine::Image> Image_Bg;

    void InjectMono(UIMono* mono) override;
};

}  // namespace quell
