#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

namespace quell {

class UIToggleCell;
class UISimpleEventListener;

// A row of tabs of which at most one is selected. The group, not the toggles, decides: a tapped
// tab is selected only when the owner's callback allows it, and every other tab is switched off.
// From Init on, a cell is known by its object's name, which Init sets to its index.
class UIToggleGoup : public engine::Component {
public:
    // The index of the tab the player wants; true allows the switch.
    using ToggleCellBackBack = std::function<bool(int)>;

    std::vector<engine::Ref<UIToggleCell>> m_toggleCell;
    int m_CurIndex = -1;
    ToggleCellBackBack m_Callback;

    int CurIndex() const { return m_CurIndex; }

    // `cells` replace the list set in the scene when given.
    void Init(int startIndex, ToggleCellBackBack callback,
              std::optional<std::vector<engine::Ref<UIToggleCell>>> cells = std::nullopt);
    // Selects the tab as if tapped, asking the callback again even when it is already selected.
    void JumpTab(int jumptabIndex);
    // The click handler of every cell.
    void CellCallBack(UISimpleEventListener& listener);

private:
    int cellCount() const { return static_cast<int>(m_toggleCell.size()); }
    UIToggleCell* Cell(int index) const;
    void SwitchOthersOff();
};

}  // namespace quell
