/*
 * Describes the toolkit's components to the engine's type registry, so that they can be created
 * and filled by name. The public function first makes sure the engine controls and tweens that
 * these entries refer to are present, then passes the one shared registry to three helpers for
 * effects, scroll views and switches. Each entry links a type to its base and binds text names to
 * members. Those strings are the contract with templates and callers by name: renaming a C++
 * member is harmless, while changing its string breaks whatever uses the old name.
 */
#include "ui/ToolkitTypes.h"

#include "engine/object/TypeRegistry.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Color32Value.h"
#include "engine/ui/ControlTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "ui/effects/OutlineEx.h"
#include "ui/effects/UGUIColorEffect.h"
#include "ui/effects/UGUIFlowlight.h"
#include "ui/effects/UGUIGradient.h"
#include "ui/effects/UGUIGrey.h"
#include "ui/effects/UGUIOutline.h"
#include "ui/effects/UGUIShadow.h"
#include "ui/scroll/UGUIScrollRectConcentrator.h"
#include "ui/scroll/UGUIScrollRectExtend.h"
#include "ui/scroll/UGUIScrollView.h"
#include "ui/switcher/UGUIGridLayoutGroup.h"
#include "ui/switcher/UGUISwitcher.h"
#include "ui/tween/TweenTypes.h"
#include "ui/tween/UGUITweenPosition.h"

namespace quell {

namespace {

// Entries run from base to derived: BaseMeshEffect, then UGUIShadow, then UGUIOutline. Keep that
// order when adding effects, so a base is known before a type names it.
void RegisterEffectTypes(engine::TypeRegistry& r) {
    // Registered only when absent, so an entry made elsewhere is kept. It gets no factory, as it
    // serves here only as a base for the concrete effects.
    if (!r.Get<engine::BaseMeshEffect>())
        r.Register<engine::BaseMeshEffect>("BaseMeshEffect").Base<engine::UIBehaviour>();

    // These three are bound as getter and setter pairs, so a value set by name goes through the
    // setter instead of being written straight into the member.
    r.Register<UGUIShadow>("UGUIShadow")
        .Base<engine::BaseMeshEffect>()
        .Factory()
        .Property("effectColor", &UGUIShadow::EffectColor, &UGUIShadow::SetEffectColor)
        .Property("effectDistance", &UGUIShadow::EffectDistance, &UGUIShadow::SetEffectDistance)
        .Property("useGraphicAlpha", &UGUIShadow::UseGraphicAlpha, &UGUIShadow::SetUseGraphicAlpha);
    // Lists only what the outline adds; effectColor, effectDistance and useGraphicAlpha belong to
    // the entry of its base, UGUIShadow.
    r.Register<UGUIOutline>("UGUIOutline")
        .Base<UGUIShadow>()
        .Factory()
        .Field("diagonal", &UGUIOutline::diagonal)
        .Field("highQualityOutline", &UGUIOutline::highQualityOutline);
    r.Register<UGUIGradient>("UGUIGradient")
        .Base<engine::BaseMeshEffect>()
        .Factory()
        .Field("topColor", &UGUIGradient::topColor)
        .Field("bottomColor", &UGUIGradient::bottomColor);
    // Derives from BaseMeshEffect directly, unlike UGUIOutline, so the shadow's properties do not
    // apply and it brings its own colour and width.
    r.Register<OutlineEx>("OutlineEx")
        .Base<engine::BaseMeshEffect>()
        .Factory()
        .Field("OutlineColor", &OutlineEx::OutlineColor)
        .Field("OutlineWidth", &OutlineEx::OutlineWidth);

    // The material effects' shaders and materials are chosen in code, not in templates.
    r.Register<UGUIFlowlight>("UGUIFlowlight")
        .Base<engine::Component>()
        .Factory()
        .Field("widthRate", &UGUIFlowlight::widthRate)
        .Field("heightRate", &UGUIFlowlight::heightRate)
        .Field("xOffsetRate", &UGUIFlowlight::xOffsetRate)
        .Field("yOffsetRate", &UGUIFlowlight::yOffsetRate)
        .Field("color", &UGUIFlowlight::color)
        .Field("power", &UGUIFlowlight::power)
        .Field("speed", &UGUIFlowlight::speed)
        .Field("largeWidth", &UGUIFlowlight::largeWidth)
        .Field("littleWidth", &UGUIFlowlight::littleWidth)
        .Field("length", &UGUIFlowlight::length)
        .Field("skewRadio", &UGUIFlowlight::skewRadio)
        .Field("moveTime", &UGUIFlowlight::moveTime)
        .Field("testMoveTime", &UGUIFlowlight::testMoveTime)
        .Field("endMoveTime", &UGUIFlowlight::endMoveTime)
        .Field("isLoop", &UGUIFlowlight::isLoop)
        .Field("delayTime", &UGUIFlowlight::delayTime)
        .Field("image", &UGUIFlowlight::image)
        .Method("StopLoopAnim", &UGUIFlowlight::StopLoopAnim)
        .Method("Clear", &UGUIFlowlight::Clear)
        .Method("TestAnim", &UGUIFlowlight::TestAnim);
    // Has no fields to set; its state is changed through the two named methods.
    r.Register<UGUIGrey>("UGUIGrey")
        .Base<engine::Component>()
        .Factory()
        .Method("SetGrey", &UGUIGrey::SetGrey)
        .Method("SetNormal", &UGUIGrey::SetNormal);
    // StartAnim and EndAnim are bound beside the values, so the animation can be configured and
    // run by name alone.
    r.Register<UGUIColorEffect>("UGUIColorEffect")
        .Base<engine::Component>()
        .Factory()
        .Field("brightValue", &UGUIColorEffect::brightValue)
        .Field("targetBrightValue", &UGUIColorEffect::targetBrightValue)
        .Field("moveTime", &UGUIColorEffect::moveTime)
        .Field("endMoveTime", &UGUIColorEffect::endMoveTime)
        .Method("StartAnim", &UGUIColorEffect::StartAnim)
        .Method("EndAnim", &UGUIColorEffect::EndAnim);
}

void RegisterScrollTypes(engine::TypeRegistry& r) {
    // ItemCount is bound for reading only: it reports a result of the view and cannot be set by
    // name.
    r.Register<UGUIScrollView>("UGUIScrollView")
        .Base<engine::Component>()
        .Factory()
        .Field("scrollRect", &UGUIScrollView::scrollRect)
        .Field("viewPort", &UGUIScrollView::viewPort)
        .Field("content", &UGUIScrollView::content)
        .ReadOnly("ItemCount", &UGUIScrollView::ItemCount);
    // Adds no members of its own to the registry, but needs its own entry and factory to be
    // created under its own name. Its base, ScrollRect, has to be registered by then.
    r.Register<UGUIScrollRectExtend>("UGUIScrollRectExtend").Base<engine::ScrollRect>().Factory();
    // Concentrate is bound through a cast that picks the version taking an int. A bare member
    // pointer would be ambiguous among overloads, and a name in the registry stands for one
    // signature.
    r.Register<UGUIScrollRectConcentrator>("UGUIScrollRectConcentrator")
        .Base<engine::Component>()
        .Factory()
        .Field("sr", &UGUIScrollRectConcentrator::sr)
        .Field("contentRect", &UGUIScrollRectConcentrator::contentRect)
        .Field("scrollSpeed", &UGUIScrollRectConcentrator::scrollSpeed)
        .Field("beginSpring", &UGUIScrollRectConcentrator::beginSpring)
        .Field("targetPos", &UGUIScrollRectConcentrator::targetPos)
        .Field("horizontal", &UGUIScrollRectConcentrator::horizontal)
        .Field("vertical", &UGUIScrollRectConcentrator::vertical)
        .Field("elasticity", &UGUIScrollRectConcentrator::elasticity)
        .Method("Concentrate", static_cast<void (UGUIScrollRectConcentrator::*)(int)>(
                                   &UGUIScrollRectConcentrator::Concentrate));
}

void RegisterSwitcherTypes(engine::TypeRegistry& r) {
    // The method strings repeat the members' spelling exactly, SetSwithcer and DisPlayText
    // included, so callers by name must use the same letters.
    r.Register<UGUISwitcher>("UGUISwitcher")
        .Base<engine::Component>()
        .Factory()
        .Field("switcherText", &UGUISwitcher::switcherText)
        .Field("posTween", &UGUISwitcher::posTween)
        .Field("isOn", &UGUISwitcher::isOn)
        .Method("OnSwitchClick", &UGUISwitcher::OnSwitchClick)
        .Method("SetSwithcer", &UGUISwitcher::SetSwithcer)
        .Method("DisPlayText", &UGUISwitcher::DisPlayText);
    r.Register<UGUIGridLayoutGroup>("UGUIGridLayoutGroup")
        .Base<engine::Component>()
        .Factory()
        .Field("gridLayoutGroup", &UGUIGridLayoutGroup::gridLayoutGroup)
        .Field("grid", &UGUIGridLayoutGroup::grid);
}

}  // namespace

// Prerequisites come first, then the toolkit's own types. The checks avoid repeating the engine
// and tween registrations when another set-up has already done them.
void RegisterUiToolkitTypes() {
    auto& r = engine::TypeRegistry::Instance();
    // ScrollRect stands in for the whole set of controls: if it is known, the others are taken to
    // be registered as well.
    if (!r.Get<engine::ScrollRect>()) engine::RegisterControlTypes();
    // The switch names its knob's position tween.
    if (!r.Get<UGUITweenPosition>()) RegisterTweenTypes();
    // From here on the bases and field types from outside the toolkit are in place; the three
    // helpers do not depend on each other's entries.
    RegisterEffectTypes(r);
    RegisterScrollTypes(r);
    RegisterSwitcherTypes(r);
}

}  // namespace quell
