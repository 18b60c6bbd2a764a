/*
 * Keeps a grid of marker nodes over the board and lists the rectangles of those opened as holes.
 * Show must have built the grid before SetHoles can open anything. MachineGuideMaskImage reads
 * holeRectTransList directly, so each SetHoles changes what the mask shows and lets through.
 */
#include "game/board/MachineGuideMaskHoles.h"

#include <string>

#include "engine/resources/TemplateClone.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "game/board/MachinePanelX.h"
#include "game/controllers/BaseGameController.h"
#include "game/machine/MachineDefine.h"
#include "game/rules/GameGraphic.h"

namespace quell {

namespace {

// Null when there is no controller or it has no grid.
const GameGraphic* RoundGraphic() {
    BaseGameController* ctrl = MachinePanelX::controller();
    return ctrl ? ctrl->Graphic() : nullptr;
}

}  // namespace

void MachineGuideMaskHoles::Show() {
    Show(RoundGraphic());
}

void MachineGuideMaskHoles::Show(const GameGraphic* graphic) {
    gameObject().SetActive(true);
    // The grid is built once and keeps its first size, even if a later call brings a different
    // graphic.
    if (inited) return;
    engine::GameObject* marker = SlotGo.get();
    // inited stays false here, so a later Show tries again.
    if (!marker) return;
    const int rows = graphic ? graphic->RowCount() : MachineDefine::MAX_ROW_COUNT;
    const int cols = graphic ? graphic->ColCount() : MachineDefine::MAX_COL_COUNT;
    slots.assign(static_cast<std::size_t>(rows),
                 std::vector<engine::Ref<engine::GameObject>>(static_cast<std::size_t>(cols)));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            engine::GameObject* copy = engine::Instantiate(*marker, gameObject());
            if (!copy) continue;
            // Row 2, column 3 is named "2,3".
            copy->SetName(std::to_string(r) + "," + std::to_string(c));
            copy->SetActive(true);
            slots[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                engine::Ref<engine::GameObject>(copy);
        }
    inited = true;
}

void MachineGuideMaskHoles::Hide() {
    gameObject().SetActive(false);
}

void MachineGuideMaskHoles::SetHoles(const std::vector<glm::vec2>* coordList) {
    SetHoles(coordList, RoundGraphic());
}

void MachineGuideMaskHoles::SetHoles(const std::vector<glm::vec2>* coordList, const GameGraphic* graphic) {
    // Emptied in place, since the mask picture reads this very list. Without a graphic it stays
    // empty and the markers are left as they are.
    holeRectTransList.clear();
    if (!graphic) return;
    for (int r = 0; r < graphic->RowCount(); ++r)
        for (int c = 0; c < graphic->ColCount(); ++c) {
            // A cell with no slot item can't become a hole, even when listed.
            if (!graphic->GetSlotItem(r, c)) continue;
            // The graphic may be larger than the grid that was built, or the grid may not exist
            // yet.
            if (r >= static_cast<int>(slots.size()) ||
                c >= static_cast<int>(slots[static_cast<std::size_t>(r)].size()))
                continue;
            engine::GameObject* cell = slots[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].get();
            engine::GameObject* hole = cell ? cell->FindChild("GuideHole") : nullptr;
            if (!hole) continue;
            bool isHole = false;
            if (coordList)
                for (const glm::vec2& coord : *coordList)
                    if (static_cast<int>(coord.x) == r && static_cast<int>(coord.y) == c) isHole = true;
            // Also closes holes left open by an earlier call.
            hole->SetActive(isHole);
            if (isHole)
                if (engine::RectTransform* rect = hole->rectTransform()) holeRectTransList.emplace_back(rect);
        }
}

}  // namespace quell
