/*
 * Builds, links and removes the children of a UI item and keeps the trunk's drawing-order list in
 * step. A loaded child waits in unbuilt_ while LoadAsset fetches its template; LoadComplete binds
 * it, OnInitAsset runs OnInit and then OpenComplete, and ItemAddComplete moves it to ItemList. An
 * in-place child enters ItemList first and is bound afterwards. Children dropped by RemoveItem or
 * OnDestroyed wait in retired_ until the next OnFrameUpdate. Order changes go to the list of the
 * root found by GetTrunk and end in that root's UpdateDepth.
 */
#include "ui/framework/UIItem.h"

#include <algorithm>
#include <stdexcept>

#include "core/assets/AssetSystem.h"
#include "core/log/QLog.h"
#include "engine/object/TypeRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "ui/framework/UIMono.h"
#include "ui/framework/extend/UIExtend.h"
#include "ui/layers/UIOrder.h"

namespace quell {

namespace {

// Ownership moves only after the cast succeeds: made keeps an object that turns out not to be a
// UIItem and deletes it on return.
std::unique_ptr<UIItem> CreateItemOfType(const engine::TypeInfo& type) {
    std::unique_ptr<engine::Object> made = type.IsA("UIItem") ? type.Create() : nullptr;
    if (auto* item = dynamic_cast<UIItem*>(made.get())) {
        made.release();
        return std::unique_ptr<UIItem>(item);
    }
    return nullptr;
}

void LogTypeError(const engine::TypeInfo& type) {
    QLog::Error("AddItem Type error. typeName:{0} ", type.name());
}

}  // namespace

UIItem::UIItem() {
    SetName("UIItem");
}

UIItem::~UIItem() = default;

// While hasMono is false the method stops before OnInit, so OpenComplete is not called and a
// loaded child stays in unbuilt_.
void UIItem::OnInitAsset(engine::GameObject* obj, engine::RectTransform* parentRect, bool positionReset) {
    UIController::OnInitAsset(obj, parentRect, positionReset);
    if (!hasMono) return;
    canvas = engine::Ref<engine::Canvas>(GetComponentFromParent<engine::Canvas>(transform()));
    OnInit();
    if (OpenComplete) OpenComplete(this);
}

// Replays what UIMono noted in needAwake and needEnable when it woke before a controller was
// bound, creation before activation. An override that prepares state for OnCreated must do so
// before calling this, as UIItemRelateView does with its view.
void UIItem::OnInit() {
    inited = true;
    UIMono* mono = uiMono.get();
    if (!mono) return;
    if (mono->needAwake) OnCreated();
    if (mono->needEnable) OnActivated();
}

void UIItem::OnParentChanged() {
    canvas = engine::Ref<engine::Canvas>(GetComponentFromParent<engine::Canvas>(transform()));
}

void UIItem::OnFrameUpdate() {
    // Frees what was retired since the last pass before the children run; a child retired during
    // this pass lives until the next one.
    retired_.clear();
    // Children linked during the pass are reached too.
    for (std::size_t i = 0; i < ItemList.size(); ++i)
        if (UIItem* child = ItemList[i].get()) child->OnFrameUpdate();
}

void UIItem::OnExitScene() {
    for (std::size_t i = 0; i < ItemList.size(); ++i)
        if (UIItem* child = ItemList[i].get()) child->OnExitScene();
}

void UIItem::OnEnterScene() {
    for (std::size_t i = 0; i < ItemList.size(); ++i)
        if (UIItem* child = ItemList[i].get()) child->OnEnterScene();
}

void UIItem::OnDestroyed() {
    UIController::OnDestroyed();
    mArg.reset();
    for (auto& child : ItemList) Retire(std::move(child));
    ItemList.clear();
}

void UIItem::LoadAsset(engine::RectTransform* parentRect, std::function<void(UIItem*)> openComplete) {
    parent = engine::Ref<engine::RectTransform>(parentRect);
    OpenComplete = std::move(openComplete);
    // OnLoadPage runs before ResourceID is read, so an override can still choose the template
    // there.
    OnLoadPage();
    // The callback holds a Ref and casts it again, so it does nothing if the item no longer
    // resolves.
    engine::Ref<UIController> self(this);
    AssetSystem::Instance().LoadUI(ResourceID, [self](engine::GameObject* obj) {
        if (auto* item = dynamic_cast<UIItem*>(self.get())) item->LoadComplete(obj);
    });
}

void UIItem::LoadComplete(engine::GameObject* obj) {
    OnInitAsset(obj, parent.get(), true);
}

UIItem* UIItem::AddLoaded(std::unique_ptr<UIItem> child, engine::RectTransform* parentRect,
                          std::string_view resourceID, std::any arg) {
    UIItem* raw = child.get();
    raw->mArg = std::move(arg);
    // A child class names its own template; the caller's path is for those that do not.
    if (raw->ResourceID.empty()) raw->ResourceID = std::string(resourceID);
    // Must be stored before LoadAsset: the load may finish inside that call, and ItemAddComplete
    // looks the child up in unbuilt_.
    unbuilt_.push_back(std::move(child));
    raw->LoadAsset(parentRect, [this](UIItem* built) { ItemAddComplete(built); });
    return raw;
}

UIItem* UIItem::AddItem(const engine::TypeInfo& type, engine::RectTransform* parentRect,
                        std::string_view resourceID, std::any arg) {
    std::unique_ptr<UIItem> child = CreateItemOfType(type);
    if (!child) {
        LogTypeError(type);
        return nullptr;
    }
    return AddLoaded(std::move(child), parentRect, resourceID, std::move(arg));
}

UIItem* UIItem::AddItem(engine::RectTransform* parentRect, std::string_view resourceID,
                        const engine::TypeInfo& type, std::vector<std::any> args) {
    std::unique_ptr<UIItem> child = CreateItemOfType(type);
    if (!child) {
        LogTypeError(type);
        return nullptr;
    }
    return AddLoaded(std::move(child), parentRect, resourceID, std::any(std::move(args)));
}

// A loaded child's OnInit has already run by now with parentItem still null, so orders merged
// during it went to the child's own list; that whole list is merged into the trunk here.
void UIItem::ItemAddComplete(UIItem* item) {
    if (!item) return;
    auto it =
        std::find_if(unbuilt_.begin(), unbuilt_.end(), [item](const auto& c) { return c.get() == item; });
    if (it == unbuilt_.end()) return;
    std::unique_ptr<UIItem> owned = std::move(*it);
    unbuilt_.erase(it);
    if (!gameObject()) {
        // The owner went while its child was being built.
        if (engine::GameObject* obj = item->gameObject()) engine::Destroy(obj);
        Retire(std::move(owned));
        return;
    }
    item->parentItem = this;
    ItemList.push_back(std::move(owned));
    if (auto* orders = item->orderList(); orders && !orders->empty())
        InsertSortOrders(item->parent.get(), orders);
    AddItemComplete(item);
}

engine::GameObject* UIItem::MonoObject(UIMono* mono) {
    return mono ? &mono->gameObject() : nullptr;
}

// Starts the search at the parent so that a UIOrder on the object itself is not taken as its own
// anchor. A null result tells AddInPlace to skip the merge.
engine::Transform* UIItem::MergeAnchor(engine::GameObject* obj, bool sortOrder) {
    return sortOrder && obj ? obj->transform().parent() : nullptr;
}

void UIItem::BindInPlace(UIItem& child, engine::GameObject* obj) {
    if (obj)
        child.parent = engine::Ref<engine::RectTransform>(
            dynamic_cast<engine::RectTransform*>(obj->transform().parent()));
    child.OnInitAsset(obj, nullptr, false);
}

UIItem* UIItem::AddInPlace(std::unique_ptr<UIItem> child, engine::GameObject* obj, std::any arg,
                           engine::Transform* mergeBelow) {
    UIItem* raw = child.get();
    raw->mArg = std::move(arg);
    raw->parentItem = this;
    // Linked before binding, so code run from the child's OnInit already finds the trunk through
    // parentItem, unlike a loaded child.
    ItemList.push_back(std::move(child));
    BindInPlace(*raw, obj);
    if (mergeBelow) InsertSortOrders(mergeBelow, raw->orderList());
    return raw;
}

// The null merge anchor means the child's orders are not put into the trunk's list, unlike the
// AddItem template that takes a UIMono.
UIItem* UIItem::AddItem(const engine::TypeInfo& type, UIMono* mono, std::vector<std::any> args) {
    std::unique_ptr<UIItem> child = CreateItemOfType(type);
    if (!child) {
        LogTypeError(type);
        return nullptr;
    }
    return AddInPlace(std::move(child), MonoObject(mono), std::any(std::move(args)), nullptr);
}

UIItem* UIItem::AddItemInstance(const engine::TypeInfo& type, engine::GameObject* obj, bool sortOrder) {
    std::unique_ptr<UIItem> child = CreateItemOfType(type);
    if (!child) throw std::invalid_argument("AddItemInstance: " + type.name() + " is not an item type");
    return AddInPlace(std::move(child), obj, {}, MergeAnchor(obj, sortOrder));
}

std::unique_ptr<UIItem> UIItem::Unlink(UIItem* item) {
    auto it =
        std::find_if(ItemList.begin(), ItemList.end(), [item](const auto& c) { return c.get() == item; });
    if (it == ItemList.end() || !item) return nullptr;
    std::unique_ptr<UIItem> owned = std::move(*it);
    ItemList.erase(it);
    return owned;
}

void UIItem::RemoveItem(UIItem* item) {
    std::unique_ptr<UIItem> owned = Unlink(item);
    if (!owned) return;
    // The child has left ItemList by now, so code triggered by the destruction no longer meets it
    // among the siblings.
    if (engine::GameObject* obj = owned->gameObject()) engine::Destroy(obj);
    Retire(std::move(owned));
}

void UIItem::Retire(std::unique_ptr<UIItem> item) {
    if (item) retired_.push_back(std::move(item));
}

// The search for the anchor begins at parentTransform itself. With a trunk list of A, B, C, anchor
// B and orders X, Y, the result is A, B, X, Y, C; if B is not listed, nothing is inserted.
void UIItem::InsertSortOrders(engine::Transform* parentTransform,
                              const std::vector<engine::Ref<UIOrder>>* orders) {
    if (!orders) return;
    UIOrder* anchor = GetComponentFromParent<UIOrder>(parentTransform);
    UIItem* trunk = GetTrunk(this);
    if (!anchor) return;
    if (std::vector<engine::Ref<UIOrder>>* list = trunk->orderList()) {
        auto at =
            std::find_if(list->begin(), list->end(), [anchor](const auto& o) { return o.get() == anchor; });
        // Copied first: `orders` may be the trunk's own list.
        const std::vector<engine::Ref<UIOrder>> inserted = *orders;
        if (at != list->end()) list->insert(at + 1, inserted.begin(), inserted.end());
    }
    trunk->UpdateDepth();
}

void UIItem::InsertSortOrder(engine::Transform* parentTransform, UIOrder* uiOrder) {
    if (!uiOrder) return;
    InsertSortOrder(this, parentTransform, uiOrder);
}

// Each call inserts directly behind the anchor, so later additions come before earlier ones:
// behind anchor A, adding X and then Y gives A, Y, X.
void UIItem::InsertSortOrder(UIItem* item, engine::Transform* parentTransform, UIOrder* uiOrder) {
    if (!item) return;
    UIOrder* anchor = GetComponentFromParent<UIOrder>(parentTransform);
    UIItem* trunk = GetTrunk(item);
    if (!anchor) return;
    if (std::vector<engine::Ref<UIOrder>>* list = trunk->orderList()) {
        auto at =
            std::find_if(list->begin(), list->end(), [anchor](const auto& o) { return o.get() == anchor; });
        if (at != list->end()) list->insert(at + 1, engine::Ref<UIOrder>(uiOrder));
    }
    trunk->UpdateDepth();
}

void UIItem::RemoveUIOrder(UIOrder* uiOrder) {
    if (!uiOrder) return;
    UIItem* trunk = GetTrunk(this);
    if (std::vector<engine::Ref<UIOrder>>* list = trunk->orderList()) {
        auto at =
            std::find_if(list->begin(), list->end(), [uiOrder](const auto& o) { return o.get() == uiOrder; });
        if (at != list->end()) list->erase(at);
    }
    trunk->UpdateDepth();
}

void UIItem::RemoveUIOrders(const std::vector<engine::Ref<UIOrder>>* orders) {
    if (!orders) return;
    UIItem* trunk = GetTrunk(this);
    // Copied first: `orders` may be the trunk's own list.
    const std::vector<engine::Ref<UIOrder>> removed = *orders;
    if (std::vector<engine::Ref<UIOrder>>* list = trunk->orderList()) {
        // Erases one occurrence per entry and skips entries not in the list: removing X, X from A,
        // X, B leaves A, B.
        for (const auto& order : removed) {
            auto at = std::find(list->begin(), list->end(), order);
            if (at != list->end()) list->erase(at);
        }
    }
    trunk->UpdateDepth();
}

UIItem* UIItem::GetTrunk(UIItem* item) {
    while (item && item->parentItem) item = item->parentItem;
    return item;
}

// Takes the same path as AddLoaded but without a fallback resource path, so the child must supply
// its own ResourceID, at the latest in OnLoadPage. A null anchor still starts the load, with a
// null parent rectangle.
UIItem* UIItem::AddExtendItem(std::unique_ptr<UIItem> child, UIExtend* exten, std::any arg) {
    UIItem* raw = child.get();
    raw->mArg = std::move(arg);
    unbuilt_.push_back(std::move(child));
    engine::RectTransform* rect = exten ? exten->gameObject().rectTransform() : nullptr;
    raw->LoadAsset(rect, [this](UIItem* built) { ItemAddComplete(built); });
    return raw;
}

UIItem* UIItem::AddExtend(UIExtend* exten) {
    if (!exten) return nullptr;
    return AddExtend<UIItem>(exten);
}

UIItem* UIItem::AddExtend(engine::GameObject* obj) {
    return AddExtend(obj ? obj->GetComponent<UIExtend>() : nullptr);
}

}  // namespace quell
