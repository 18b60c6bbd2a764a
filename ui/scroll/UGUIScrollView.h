#pragma once

#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace quell {

// Keeps the list of item objects placed in a scroll view's content. The items belong to the
// content; the list only refers to them.
class UGUIScrollView : public engine::Component {
public:
    engine::Ref<engine::ScrollRect> scrollRect;  // default: the one on this object
    engine::Ref<engine::RectTransform> viewPort;
    engine::Ref<engine::RectTransform> content;  // default: the scroll rect's content
    std::vector<engine::Ref<engine::GameObject>> items;

    int ItemCount() const { return static_cast<int>(items.size()); }
    engine::RectTransform* Viewport() const { return viewPort.get(); }
    engine::RectTransform* Content() const { return content.get(); }
    engine::ScrollRect* ScrollRect() const { return scrollRect.get(); }

    void Start() override;

    // Appends the item, moves it under the content keeping its world position, with scale one,
    // and activates it. Refused, with a warning, for no item or no content.
    void AddItem(engine::GameObject* item);
    // Throws std::out_of_range outside the list; null for an item destroyed since.
    engine::GameObject* GetItem(int index) const;
    // Forgets the first occurrence; with destroyItem the object goes too, listed or not.
    void RemoveItem(engine::GameObject* item, bool destroyItem);
    // Only for 0 <= index < count.
    void RemoveItemAt(int index, bool destroyItem);
    // With destroyItems every item still alive goes; the list is emptied in any case.
    void ClearItems(bool destroyItems);
};

}  // namespace quell
