#pragma once

#include <glm/vec3.hpp>

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace quell {

class MachinePanelX;

// A floating "+points" label rising from the board after a merge, or after a gem or full-board
// bonus. Re-used for every merge of its level; each Play restarts it.
//
// Template fields: canvasGroup (the moving, fading part), image (optional picture beside the
// number), text (the points).
class ComboItem : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> text;
    engine::Ref<MachinePanelX> machinePanel;
    // The world x edges of the panel's combo area.
    float minPosX = 100.0f;
    float maxPosX = 0.0f;
    glm::vec3 offsetLeftVec{-100.0f, 0.0f, 0.0f};
    glm::vec3 offsetRightVec{100.0f, 0.0f, 0.0f};
    glm::vec3 originalVec{0.0f};

    void Init(MachinePanelX* panel);
    void Play(glm::vec3 position, int txt, int level);
    void HideAnim();
    void HideAnim2();
};

}  // namespace quell
