/*
 * Describes the UI framework's classes to the type registry: their names, bases, factories,
 * fields, properties and methods. RegisterUIFrameworkTypes is the way in; it makes sure the scene
 * types are present and then runs the four groups in turn. Within a group a base is registered
 * before the classes that name it. The strings are the registered names, and
 * UIController::className returns one of them when the class is known here.
 */
#include "ui/framework/UIFrameworkTypes.h"

#include "engine/anim/Animator.h"
#include "engine/object/TypeRegistry.h"
#include "engine/object/ValueJson.h"
#include "engine/scene/SceneTypes.h"
#include "ui/adapt/AdaptiveScreen.h"
#include "ui/adapt/AutoFixResolutionRatio.h"
#include "ui/adapt/PanelAdapterBase.h"
#include "ui/adapt/UIPageScreenFrame.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIItem.h"
#include "ui/framework/UIMono.h"
#include "ui/framework/extend/UIExtend.h"
#include "ui/layers/UIOrder.h"
#include "ui/pages/UIPage.h"
#include "ui/pages/UIPageAnimation.h"
#include "ui/pages/UIPlaySound.h"
#include "ui/utils/ComponentCache.h"

namespace quell {

namespace {

void RegisterBindingTypes(engine::TypeRegistry& r) {
    r.Register<UIBase>("UIBase").Base<engine::Component>();
    // keyList goes through a getter and setter pair that deals in JSON, while the other entries
    // point straight at their members.
    r.Register<UIMono>("UIMono")
        .Base<UIBase>()
        .Factory()
        .Field("signId", &UIMono::signId)
        .Field("uiType", &UIMono::uiType)
        .Property("keyList", &UIMono::keyListJson, &UIMono::SetKeyListJson)
        .Field("valueList", &UIMono::valueList)
        .Field("orderList", &UIMono::orderList)
        .Field("viewPath", &UIMono::viewPath)
        .Field("viewClassName", &UIMono::viewClassName)
        .Field("buildViewCode", &UIMono::buildViewCode)
        .Method("MakeData", &UIMono::MakeData);
    // The field is registered as sortingOrder although the member is mSortingOrder. Code that
    // looks it up by name needs the registered string.
    r.Register<UIOrder>("UIOrder")
        .Base<engine::Component>()
        .Factory()
        .Field("sortingOrder", &UIOrder::mSortingOrder)
        .Method("UpdateOrder", &UIOrder::UpdateOrder);
    r.Register<UIExtend>("UIExtend")
        .Base<engine::Component>()
        .Factory()
        .Field("partName", &UIExtend::partName)
        .Field("resourceID", &UIExtend::resourceID);
}

// Registers components that derive directly from engine::Component, each with a factory. The
// strings are independent of the members beside them: renaming a member leaves the registered name
// alone, while changing a string changes what lookups by name must use.
void RegisterPageComponents(engine::TypeRegistry& r) {
    r.Register<UIPageAnimation>("UIPageAnimation")
        .Base<engine::Component>()
        .Factory()
        .Field("animators", &UIPageAnimation::animators)
        .Field("enterTime", &UIPageAnimation::enterTime)
        .Field("exitTime", &UIPageAnimation::exitTime)
        .Method("EnableAnimators", &UIPageAnimation::EnableAnimators)
        .Method("DisableAnimators", &UIPageAnimation::DisableAnimators);
    r.Register<UIPlaySound>("UIPlaySound")
        .Base<engine::Component>()
        .Factory()
        .Field("AudioClipName", &UIPlaySound::AudioClipName)
        .Method("PlaySound", &UIPlaySound::PlaySound);
    r.Register<ComponentCache>("ComponentCache")
        .Base<engine::Component>()
        .Factory()
        .Field("mainAssetPath", &ComponentCache::mainAssetPath)
        .Field("path", &ComponentCache::path);
}

void RegisterAdaptTypes(engine::TypeRegistry& r) {
    // No fields or methods are listed for this type, so the registry learns only its name, base
    // and factory.
    r.Register<AdaptiveScreen>("AdaptiveScreen").Base<engine::Component>().Factory();
    r.Register<AutoFixResolutionRatio>("AutoFixResolutionRatio")
        .Base<engine::Component>()
        .Factory()
        .Method("UpdateResolutionRatio", &AutoFixResolutionRatio::UpdateResolutionRatio);
    r.Register<UIPageScreenFrame>("UIPageScreenFrame")
        .Base<engine::Component>()
        .Factory()
        .Field("UpDownGm", &UIPageScreenFrame::UpDownGm)
        .Field("LeftRight", &UIPageScreenFrame::LeftRight);
    r.Register<PanelAdapterBase>("PanelAdapterBase")
        .Base<engine::Component>()
        .Factory()
        .Field("panelType", &PanelAdapterBase::panelType)
        .Method("RunScreenAdaptation", &PanelAdapterBase::RunScreenAdaptation);
}

// Controllers are created by class name from the page table and by the item forms that take a type.
void RegisterControllerTypes(engine::TypeRegistry& r) {
    // UIController is registered without a factory, unlike UIItem and UIPage. It still has to come
    // first, because UIItem names it as base and UIPage in turn names UIItem.
    r.Register<UIController>("UIController");
    r.Register<UIItem>("UIItem").Base<UIController>().Factory();
    r.Register<UIPage>("UIPage").Base<UIItem>().Factory();
}

}  // namespace

void RegisterUIFrameworkTypes() {
    auto& r = engine::TypeRegistry::Instance();
    // Component stands for the whole set of scene types: if it is missing they are registered now,
    // and if it is there they are not registered a second time. The check must come before the
    // groups, since the first three use Component as a base.
    if (!r.Get<engine::Component>()) engine::RegisterSceneTypes();
    // No group uses a type from another group as a base.
    RegisterBindingTypes(r);
    RegisterPageComponents(r);
    RegisterAdaptTypes(r);
    RegisterControllerTypes(r);
}

}  // namespace quell
