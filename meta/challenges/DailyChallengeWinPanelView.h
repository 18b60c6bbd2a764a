#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIViewBase.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace quell {

// The nodes of "DailyChallengeWinPanel", bound by key.
class DailyChallengeWinPanelView : public UIViewBase {
public:
    engine::Ref<engine::Animator> AnimatorWin;
    engine::Ref<engine::Text> Text_Info;

    void InjectMono(UIMono* mono) override;
};

}  // namespace quell
