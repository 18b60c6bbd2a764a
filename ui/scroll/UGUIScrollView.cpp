/*
 * AddItem both parents an object to the content and records it in items, while the removing
 * methods edit the list and touch the object only when destruction is asked for; otherwise it
 * stays under the content. An object destroyed elsewhere remains listed as an empty reference and
 * still counts in ItemCount.
 */
#include "ui/scroll/UGUIScrollView.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/log/QLog.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace quell {

void UGUIScrollView::Start() {
    if (!scrollRect) scrollRect = GetComponent<engine::ScrollRect>();
    if (!content && scrollRect) content = scrollRect->contentRef();
}

void UGUIScrollView::AddItem(engine::GameObject* item) {
    if (!item || !content) {
        QLog::Warning(!item ? "UGUIScrollView AddItem: no item" : "UGUIScrollView AddItem: no content");
        return;
    }
    items.emplace_back(item);
    item->SetParent(&content->gameObject(), true);
    // Set after the reparenting, which adjusts the local scale to keep the world one.
    item->transform().SetLocalScale(glm::vec3(1.0f));
    item->SetActive(true);
}

engine::GameObject* UGUIScrollView::GetItem(int index) const {
    if (index < 0 || index >= ItemCount())
        throw std::out_of_range("UGUIScrollView GetItem: index " + std::to_string(index) + " of " +
                                std::to_string(ItemCount()));
    return items[static_cast<std::size_t>(index)].get();
}

void UGUIScrollView::RemoveItem(engine::GameObject* item, bool destroyItem) {
    const engine::Ref<engine::GameObject> ref(item);
    auto it = std::find(items.begin(), items.end(), ref);
    // The null check matters because an empty ref could match an entry whose object is already
    // gone.
    if (item && it != items.end()) items.erase(it);
    if (destroyItem) engine::Destroy(item);
}

void UGUIScrollView::RemoveItemAt(int index, bool destroyItem) {
    if (index < 0 || index >= ItemCount()) return;
    // Copied out first, since erase shifts the later entries into this slot.
    engine::Ref<engine::GameObject> item = items[static_cast<std::size_t>(index)];
    items.erase(items.begin() + index);
    if (destroyItem && item) engine::Destroy(item.get());
}

void UGUIScrollView::ClearItems(bool destroyItems) {
    if (destroyItems) {
        for (const auto& item : items)
            if (item) engine::Destroy(item.get());
    }
    items.clear();
}

}  // namespace quell
