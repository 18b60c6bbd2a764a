#pragma once

#include <string_view>
#include <vector>

#include "data/tables/TableTypes.h"
#include "data/tables/TableUILayer.h"
#include "engine/object/Ref.h"

namespace engine {
class RectTransform;
}

namespace quell {

class UIPage;

// One drawing layer: its root rectangle, the first sorting order of its range, and the stack of
// its pages from the bottom up. Its object stays inactive until its first page arrives. The pages
// belong to the page manager, which outlives the layer's use of them.
class UILayer {
public:
    UILayer(int index, int startPanelDepth, TableRow<TableUILayer> table, engine::RectTransform* transform);

    engine::Ref<engine::RectTransform> transform;
    // Position in the page manager's layer array.
    int index = 0;
    int StartPanelDepth = 0;
    TableRow<TableUILayer> table;
    std::vector<UIPage*> StackList;

    int PageCount() const { return static_cast<int>(StackList.size()); }

    void PushUIPage(UIPage* ui);
    // Moves the page of that id to the top and renumbers from its old place up.
    void SetToTop(std::string_view id);
    // Gives each page from `startIndex` up its position and sorting block again.
    void UpdatePageIndex(int startIndex);
    void RemoveUIPage(std::string_view id);
};

}  // namespace quell
