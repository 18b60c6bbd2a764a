/*
 * Declares the privacy page's view, whose single button reference is filled in by InjectMono.
 */
#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "ui/framework/UIViewBase.h"

namespace quell {

class PrivacyPanelView : public UIViewBase {
public:
    // The accept button.
    engine::Ref<engine::Button> Button;

    void InjectMono(UIMono* mono) override;
};

}  // namespace quell
