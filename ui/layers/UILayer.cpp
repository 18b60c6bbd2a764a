/*
 * A page's place in StackList is its stack index, which UpdatePageIndex hands to the page together
 * with the layer's first depth. SetToTop and RemoveUIPage therefore renumber from the lowest place
 * they disturbed. The layer's object is switched on by a push and off when a removal empties the
 * stack.
 */
#include "ui/layers/UILayer.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "ui/pages/UIPage.h"

namespace quell {

UILayer::UILayer(int index_, int startPanelDepth, TableRow<TableUILayer> table_,
                 engine::RectTransform* transform_)
    : transform(transform_), index(index_), StartPanelDepth(startPanelDepth), table(std::move(table_)) {
    if (transform_) transform_->gameObject().SetActive(false);
}

// Appends without numbering the page; its index comes from UpdatePageIndex.
void UILayer::PushUIPage(UIPage* ui) {
    StackList.push_back(ui);
    if (engine::RectTransform* rect = transform.get())
        if (!rect->gameObject().activeSelf()) rect->gameObject().SetActive(true);
}

void UILayer::SetToTop(std::string_view id) {
    auto it =
        std::find_if(StackList.begin(), StackList.end(), [id](UIPage* p) { return p && p->ID() == id; });
    if (it == StackList.end()) return;
    // Taken before the erase, which invalidates the iterator. Moving B up in A, B, C, D gives A,
    // C, D, B, renumbered from 1.
    const int from = static_cast<int>(it - StackList.begin());
    UIPage* page = *it;
    StackList.erase(it);
    StackList.push_back(page);
    UpdatePageIndex(from);
}

void UILayer::UpdatePageIndex(int startIndex) {
    for (int j = std::max(startIndex, 0); j < PageCount(); ++j)
        if (UIPage* page = StackList[static_cast<std::size_t>(j)]) page->SetStackIndex(StartPanelDepth, j);
}

void UILayer::RemoveUIPage(std::string_view id) {
    int lowest = -1;
    // Walks downwards so that an erase shifts only places already visited; the last match found is
    // then the lowest.
    for (int j = PageCount() - 1; j >= 0; --j) {
        UIPage* page = StackList[static_cast<std::size_t>(j)];
        if (page && page->ID() == id) {
            StackList.erase(StackList.begin() + j);
            lowest = j;
        }
    }
    if (lowest < 0) return;
    if (StackList.empty())
        if (engine::RectTransform* rect = transform.get())
            if (rect->gameObject().activeSelf()) rect->gameObject().SetActive(false);
    // Everything from the lowest removed place up moved down.
    UpdatePageIndex(lowest);
}

}  // namespace quell
