#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIViewBase.h"

namespace engine {
class Button;
}  // namespace engine

namespace quell {

// The nodes of "DailyChallengeSigningPanel", bound by key.
class DailyChallengeSigningPanelView : public UIViewBase {
public:
    engine::Ref<engine::Button> Button_Close;
    engine::Ref<engine::Button> Button_SaveIt;

    void InjectMono(UIMono* mono) override;
};

}  // namespace quell
