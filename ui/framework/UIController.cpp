/*
 * Links a controller to the UIMono of one object and answers questions about that object through
 * it. OnInitAsset sets the references in both directions, and OnDestroyed drops the controller's
 * own. The accessors go through uiMono at each call, so once it no longer resolves they return
 * null, the stored wish or true.
 */
#include "ui/framework/UIController.h"

#include "core/log/QLog.h"
#include "core/scene/SceneUtils.h"
#include "core/text/TypeName.h"
#include "core/tools/OrvelToolsScene.h"
#include "engine/object/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "ui/framework/UIMono.h"

namespace quell {

UIController::UIController() : engine::Object("UIController") {}

UIController::~UIController() = default;

bool UIController::activeSelf() const {
    if (engine::GameObject* go = gameObject()) return go->activeSelf();
    return mActiveSelf;
}

void UIController::OnInitAsset(engine::GameObject* obj, engine::RectTransform* parent, bool positionReset) {
    UIMono* mono = obj ? obj->GetComponent<UIMono>() : nullptr;
    if (!mono) {
        QLog::Error("this page is not find UIMono!");
        return;
    }
    uiMono = engine::Ref<UIMono>(mono);
    hasMono = true;
    // Both conditions are needed: a parent passed with positionReset false leaves the object where
    // it is.
    if (parent && positionReset) {
        obj->transform().SetParent(parent, false);
        OrvelToolsScene::ResetTransform(obj);
    }
    mono->mUICtrl = engine::Ref<UIController>(this);
    // The label is copied once, so a later change to the controller's signId does not reach the
    // component.
    mono->signId = signId;
}

void UIController::SetActive(bool visible) {
    // The wish is stored even while nothing is bound, but OnInitAsset does not apply it to the
    // object it binds.
    mActiveSelf = visible;
    if (engine::GameObject* go = gameObject()) SceneUtils::SetActiveEx(go, visible);
}

void UIController::OnDestroyed() {
    // hasMono stays true when the component has gone and uiMono no longer resolves; it is cleared
    // here.
    if (!hasMono) return;
    uiMono.Reset();
    hasMono = false;
}

engine::RectTransform* UIController::transform() const {
    engine::GameObject* go = gameObject();
    return go ? go->rectTransform() : nullptr;
}

engine::GameObject* UIController::gameObject() const {
    UIMono* mono = uiMono.get();
    return mono ? &mono->gameObject() : nullptr;
}

std::vector<engine::Ref<UIOrder>>* UIController::orderList() const {
    UIMono* mono = uiMono.get();
    return mono ? &mono->orderList : nullptr;
}

bool UIController::activeInHierarchy() const {
    if (engine::GameObject* go = gameObject()) return go->activeInHierarchy();
    return true;
}

}  // namespace quell

namespace quell {

std::string UIController::className() const {
    if (const engine::TypeInfo* type = engine::TypeRegistry::Instance().Of(*this)) return type->name();
    // typeid on a polymorphic object gives the dynamic type, so an unregistered subclass reports
    // its own name.
    return ShortTypeName(DemangledName(typeid(*this)));
}

}  // namespace quell
