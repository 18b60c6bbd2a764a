/*
 * Connects a template instance to its controller: OnInit stores the controller, after which the
 * engine callbacks are passed on to it, while an Awake or OnEnable that came earlier only sets a
 * flag that UIItem::OnInit reads. Also looks up controls by key and collects the sorting
 * components that items merge into the trunk's list.
 */
#include "ui/framework/UIMono.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "ui/framework/UIController.h"
#include "ui/layers/UIOrder.h"

namespace quell {

UIMono::UIMono() = default;

UIMono::~UIMono() = default;

engine::Object* UIMono::GetValueByKey(std::string_view key) const {
    auto it = std::find(keyList.begin(), keyList.end(), key);
    if (it == keyList.end()) return nullptr;
    // The lists are authored by hand: a key without a value reads as missing.
    const auto index = static_cast<std::size_t>(it - keyList.begin());
    // With keys a, b, a and a single value, a finds that value and b gives null, its index 1 being
    // past the end.
    return index < valueList.size() ? valueList[index].get() : nullptr;
}

void UIMono::OnInit(UIController* uiCtrl) {
    OnInit(uiCtrl, {});
}

void UIMono::OnInit(UIController* uiCtrl, std::string label) {
    mUICtrl = engine::Ref<UIController>(uiCtrl);
    signId = std::move(label);
}

void UIMono::MakeData() {
    engine::GameObject& root = gameObject();
    // Done before the canvas scan below so that a page's root canvas counts as sorting on its own
    // and receives a UIOrder if it lacks one.
    if (uiType == UIType::PAGE)
        if (auto* canvas = root.GetComponent<engine::Canvas>()) canvas->SetOverrideSorting(true);
    orderList.clear();
    for (UIOrder* order : root.GetComponentsInChildren<UIOrder>(true))
        if (order->IsAlive()) orderList.emplace_back(order);
    for (engine::Canvas* canvas : root.GetComponentsInChildren<engine::Canvas>(true)) {
        if (!canvas->IsAlive() || !canvas->overrideSorting()) continue;
        if (canvas->gameObject().GetComponent<UIOrder>()) continue;
        orderList.emplace_back(canvas->gameObject().AddComponent<UIOrder>());
    }
    // Stable, so equal orders keep their collection order: A 5, B 0, C 5 becomes B, A, C.
    std::stable_sort(orderList.begin(), orderList.end(),
                     [](const auto& a, const auto& b) { return a->sortingOrder() < b->sortingOrder(); });
}

engine::RectTransform* UIMono::rectTransform() const {
    return gameObject().rectTransform();
}

nlohmann::json UIMono::keyListJson() const {
    return nlohmann::json(keyList);
}

void UIMono::SetKeyListJson(const nlohmann::json& keys) {
    if (!keys.is_array()) throw std::invalid_argument("keyList must be an array of texts");
    // Filled aside and moved in at the end, so a bad entry throws with keyList unchanged;
    // valueList is not touched.
    std::vector<std::string> list;
    for (const auto& key : keys) {
        if (!key.is_string()) throw std::invalid_argument("keyList must be an array of texts");
        list.push_back(key.get<std::string>());
    }
    keyList = std::move(list);
}

void UIMono::Awake() {
    needAwake = true;
    if (UIController* ctrl = mUICtrl.get()) {
        ctrl->OnCreated();
        needAwake = false;
    }
}

// Unlike Awake and OnEnable, a Start with no controller bound is not noted for later.
void UIMono::Start() {
    if (UIController* ctrl = mUICtrl.get()) ctrl->OnStarted();
}

void UIMono::OnTransformParentChanged() {
    if (UIController* ctrl = mUICtrl.get()) ctrl->OnParentChanged();
}

void UIMono::OnEnable() {
    needEnable = true;
    if (UIController* ctrl = mUICtrl.get()) {
        needEnable = false;
        ctrl->OnActivated();
    }
}

void UIMono::OnDisable() {
    if (UIController* ctrl = mUICtrl.get()) ctrl->OnDeactivated();
}

void UIMono::OnDestroy() {
    if (UIController* ctrl = mUICtrl.get()) ctrl->OnDestroyed();
    UIBase::OnDestroy();
}

}  // namespace quell
