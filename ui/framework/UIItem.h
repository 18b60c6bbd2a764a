#pragma once

#include <any>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/framework/UIController.h"

namespace engine {
class Canvas;
class RectTransform;
class TypeInfo;
}  // namespace engine

namespace quell {

class UIExtend;
class UIMono;

// A controller in a tree of items: a page is the root (the trunk) and each element added to it,
// directly or through other elements, a descendant. An item owns its children; a child's life as
// an element ends with its scene object. The trunk keeps one ordered list of the sorting-order
// components of its whole tree, which adding and removing children keeps up to date.
class UIItem : public UIController {
public:
    UIItem();
    ~UIItem() override;

    // The resource path of the item's template.
    std::string ResourceID;
    bool inited = false;
    // What the item was added (or the page opened) with; arrays of arguments are a
    // std::vector<std::any>.
    std::any mArg;
    std::function<void(UIItem*)> OpenComplete;
    // Where a loaded template instance is placed.
    engine::Ref<engine::RectTransform> parent;
    // The owner in the tree; null for a trunk. The owner outlives its children.
    UIItem* parentItem = nullptr;
    std::vector<std::unique_ptr<UIItem>> ItemList;
    // The nearest canvas at or above the item's rectangle.
    engine::Ref<engine::Canvas> canvas;

    virtual void OnLoadPage() {}
    // Marks the item built and delivers the creation and enable callbacks that came before binding.
    virtual void OnInit();
    virtual void AddItemComplete(UIItem*) {}
    // Unlinks the child and destroys its scene object; its orders stay in the trunk's list.
    virtual void RemoveItem(UIItem* item);
    virtual void UpdateDepth() {}
    virtual void OnExitScene();
    virtual void OnEnterScene();

    void OnInitAsset(engine::GameObject* obj, engine::RectTransform* parent, bool positionReset) override;
    void OnParentChanged() override;
    void OnFrameUpdate() override;
    void OnDestroyed() override;

    // Builds the item from the template at ResourceID under `parent`; the asset service completes
    // at once, so the item is built (or has failed) when this returns.
    void LoadAsset(engine::RectTransform* parent, std::function<void(UIItem*)> openComplete);
    void LoadComplete(engine::GameObject* obj);

    // Loaded children: built from the child's own ResourceID, or from `resourceID` when the child's
    // class sets none, under `parent`, and linked once built. A child that fails to build stays
    // with this item, unlinked. The type forms log "AddItem Type error" for a non-item type.
    UIItem* AddItem(const engine::TypeInfo& type, engine::RectTransform* parent, std::string_view resourceID,
                    std::any arg);
    UIItem* AddItem(engine::RectTransform* parent, std::string_view resourceID, const engine::TypeInfo& type,
                    std::vector<std::any> args);
    template <class T>
    T* AddItem(engine::RectTransform* parent, std::string_view resourceID, std::any arg) {
        return static_cast<T*>(AddLoaded(std::make_unique<T>(), parent, resourceID, std::move(arg)));
    }

    // In-place children: bound to an existing object, which keeps its place, and linked at once.
    UIItem* AddItem(const engine::TypeInfo& type, UIMono* mono, std::vector<std::any> args);
    // Its orders are merged below this item's own rectangle.
    template <class T>
    T* AddItem(UIMono* mono, std::any arg) {
        return static_cast<T*>(
            AddInPlace(std::make_unique<T>(), MonoObject(mono), std::move(arg), this->transform()));
    }
    // Its orders are merged, when `sortOrder`, below the object's parent.
    template <class T>
    T* AddItemInstance(engine::GameObject* obj, bool sortOrder, std::any arg = {}) {
        return static_cast<T*>(
            AddInPlace(std::make_unique<T>(), obj, std::move(arg), MergeAnchor(obj, sortOrder)));
    }
    template <class T>
    T* AddItemInstanceArgs(engine::GameObject* obj, bool sortOrder, std::vector<std::any> args) {
        return AddItemInstance<T>(obj, sortOrder, std::any(std::move(args)));
    }
    // Throws std::invalid_argument for a type that is not an item type.
    UIItem* AddItemInstance(const engine::TypeInfo& type, engine::GameObject* obj, bool sortOrder);
    // A controller bound in place to `mono`, linked to no item: the caller owns it.
    template <class T>
    static std::unique_ptr<T> CreateItem(UIMono* mono, std::any arg) {
        auto item = std::make_unique<T>();
        item->mArg = std::move(arg);
        BindInPlace(*item, MonoObject(mono));
        return item;
    }

    // The completion of the loaded forms: links the child, merges its orders, calls AddItemComplete.
    // When this item's object is gone the child's object is destroyed and the child dropped.
    void ItemAddComplete(UIItem* item);
    // Unlinks the children and takes their orders out of the trunk's list; their objects stay and
    // the caller gets the controllers.
    template <class T>
    std::vector<std::unique_ptr<T>> RemoveItems(std::span<T* const> instances, const std::any& = {}) {
        std::vector<std::unique_ptr<T>> out;
        for (T* instance : instances)
            if (std::unique_ptr<UIItem> owned = Unlink(instance)) {
                RemoveUIOrders(instance->orderList());
                out.emplace_back(static_cast<T*>(owned.release()));
            }
        return out;
    }

    // Puts `orders` into the trunk's list right after the nearest UIOrder at or above `parent`,
    // then refreshes the trunk's depths (also when that anchor is not in the list). Nothing at all
    // without an anchor.
    void InsertSortOrders(engine::Transform* parent, const std::vector<engine::Ref<UIOrder>>* orders);
    void InsertSortOrder(engine::Transform* parent, UIOrder* uiOrder);
    static void InsertSortOrder(UIItem* item, engine::Transform* parent, UIOrder* uiOrder);
    void RemoveUIOrder(UIOrder* uiOrder);
    void RemoveUIOrders(const std::vector<engine::Ref<UIOrder>>* list);

    static UIItem* GetTrunk(UIItem* item);
    // The nearest T at or above `t`.
    template <class T>
    static T* GetComponentFromParent(engine::Transform* t) {
        for (; t; t = t->parent())
            if (T* found = t->gameObject().GetComponent<T>()) return found;
        return nullptr;
    }

    // Extension parts: a child built under the anchor's rectangle, returned at once.
    template <class T>
    T* AddExtend(UIExtend* exten, std::any arg = {}) {
        return static_cast<T*>(AddExtendItem(std::make_unique<T>(), exten, std::move(arg)));
    }
    UIItem* AddExtend(UIExtend* exten);
    UIItem* AddExtend(engine::GameObject* obj);

protected:
    UIItem* AddLoaded(std::unique_ptr<UIItem> child, engine::RectTransform* parent,
                      std::string_view resourceID, std::any arg);
    UIItem* AddInPlace(std::unique_ptr<UIItem> child, engine::GameObject* obj, std::any arg,
                       engine::Transform* mergeBelow);
    UIItem* AddExtendItem(std::unique_ptr<UIItem> child, UIExtend* exten, std::any arg);
    static void BindInPlace(UIItem& child, engine::GameObject* obj);
    static engine::GameObject* MonoObject(UIMono* mono);
    static engine::Transform* MergeAnchor(engine::GameObject* obj, bool sortOrder);
    std::unique_ptr<UIItem> Unlink(UIItem* item);

private:
    void Retire(std::unique_ptr<UIItem> item);

    // Children that were added but never built; kept so the pointers handed out stay valid.
    std::vector<std::unique_ptr<UIItem>> unbuilt_;
    // Children unlinked while their own code may still be running; freed at the next frame pass.
    std::vector<std::unique_ptr<UIItem>> retired_;
};

}  // namespace quell
