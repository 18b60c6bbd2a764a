/*
 * Carries the lobby page's title text and Play button, both assigned when InjectMono runs.
 */
#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIViewBase.h"

namespace quell {

class LobbyPanelView : public UIViewBase {
public:
    engine::Ref<engine::Text> Text_Title;
    engine::Ref<engine::Button> Button_Play;

    void InjectMono(UIMono* mono) override;
};

}  // namespace quell
