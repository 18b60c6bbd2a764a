#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIType.h"
#include "ui/framework/UIViewBase.h"

namespace engine {
class RectTransform;
}

namespace quell {

class UIController;
class UIOrder;

// The binding component on a UI template's root: the template's controls by node key (two
// parallel lists stored with the template, the references remapped onto each copy), its
// sorting-order components, and the controller bound to the instance, which it tells of the
// instance's lifecycle. Callbacks that arrive before a controller is bound are remembered.
class UIMono : public UIBase {
public:
    UIMono();
    ~UIMono() override;

    std::string signId;
    UIType uiType = UIType::PAGE;
    std::vector<std::string> keyList;
    std::vector<engine::Ref<engine::Object>> valueList;
    // For a trunk also its descendants' components, in drawing order.
    std::vector<engine::Ref<UIOrder>> orderList;
    // Authoring data, not read at run time.
    std::string viewPath;
    std::string viewClassName;
    bool buildViewCode = false;
    std::unique_ptr<UIViewBase> uiView;
    engine::Ref<UIController> mUICtrl;
    bool needAwake = false;
    bool needEnable = false;

    // The object bound to the first occurrence of `key`, or null.
    engine::Object* GetValueByKey(std::string_view key) const;
    // The same when it is a T, else null.
    template <class T>
    T* GetValueByKey(std::string_view key) const {
        return dynamic_cast<T*>(GetValueByKey(key));
    }

    // The view, made and bound on the first call; null when it is of another class.
    template <class T>
    T* GetView() {
        if (!uiView) {
            uiView = std::make_unique<T>();
            uiView->InjectMono(this);
        }
        return dynamic_cast<T*>(uiView.get());
    }

    void OnInit(UIController* uiCtrl);
    void OnInit(UIController* uiCtrl, std::string signId);

    // Rebuilds orderList from the hierarchy: every UIOrder, plus a new one on each own-sorting
    // canvas that has none, sorted by their current orders.
    void MakeData();

    engine::RectTransform* rectTransform() const;

    // The key list as the template writes it: an array of texts.
    nlohmann::json keyListJson() const;
    void SetKeyListJson(const nlohmann::json& keys);

    void Awake() override;
    void Start() override;
    void OnTransformParentChanged() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace quell
