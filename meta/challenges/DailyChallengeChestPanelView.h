/*
 * Holds the references through which the chest page reaches its buttons and scene nodes.
 */
#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIViewBase.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace quell {

// The nodes of "DailyChallengeChestPanel", bound by key.
class DailyChallengeChestPanelView : public UIViewBase {
public:
    // These references are empty until InjectMono has run, and the page tests those it uses before
    // touching the nodes.
    engine::Ref<engine::Button> Button_Collect;
    engine::Ref<engine::Button> Button_Double;
    engine::Ref<engine::GameObject> BonusRoot;
    engine::Ref<engine::GameObject> ParticleOpenBox;
    engine::Ref<engine::GameObject> ParticleOpenBox2;
    engine::Ref<engine::GameObject> PropIcon;

    void InjectMono(UIMono* mono) override;
};

}  // namespace quell
