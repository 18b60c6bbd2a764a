#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace quell {

class GameGraphic;

// The guide's grid of cell markers over the board: one marker per cell, made once, whose child
// "GuideHole" is shown where the guide opens a hole. Its grid layout places the markers.
//
// Template field: SlotGo (the marker template, with a child "GuideHole").
class MachineGuideMaskHoles : public engine::Component {
public:
    engine::Ref<engine::GameObject> SlotGo;
    // [row][col].
    std::vector<std::vector<engine::Ref<engine::GameObject>>> slots;
    bool inited = false;
    std::vector<engine::Ref<engine::RectTransform>> holeRectTransList;

    // The grid comes from the running round; the other form is for a given grid.
    void Show();
    void Show(const GameGraphic* graphic);
    void Hide();
    // Holes on the listed cells (x row, y column); none closes every hole.
    void SetHoles(const std::vector<glm::vec2>* coordList);
    void SetHoles(const std::vector<glm::vec2>* coordList, const GameGraphic* graphic);
    std::vector<engine::Ref<engine::RectTransform>>& HoleRectTransList() { return holeRectTransList; }
};

}  // namespace quell
