/*
 * Registers the tween base class and the concrete tweens by name, which opens their settings and
 * methods to the type registry. RegisterTweenTypes first makes sure the scene types exist, then
 * registers UGUITweener with everything the tweens share, and last passes each concrete class
 * through Member. Member adds the base, a factory and the two end values, and returns the builder
 * so that a tween's own fields can be chained on.
 */
#include "ui/tween/TweenTypes.h"

#include "engine/object/TypeRegistry.h"
#include "engine/object/ValueJson.h"
#include "engine/scene/SceneTypes.h"
#include "ui/tween/UGUITweenAlpha.h"
#include "ui/tween/UGUITweenColor.h"
#include "ui/tween/UGUITweenFOV.h"
#include "ui/tween/UGUITweenFillAmount.h"
#include "ui/tween/UGUITweenHeight.h"
#include "ui/tween/UGUITweenOrthoSize.h"
#include "ui/tween/UGUITweenPosition.h"
#include "ui/tween/UGUITweenRotation.h"
#include "ui/tween/UGUITweenScale.h"
#include "ui/tween/UGUITweenTransform.h"
#include "ui/tween/UGUITweenValue.h"
#include "ui/tween/UGUITweenVolume.h"
#include "ui/tween/UGUITweenWidth.h"
#include "ui/tween/UGUITweenX.h"
#include "ui/tween/UGUITweenY.h"
#include "ui/tween/UGUITweener.h"

namespace quell {

namespace {

// The start and end values every member carries under the same names; most inherit them, so the
// field's type is named for the registry.
template <class T>
engine::TypeBuilder<T> Member(const char* name) {
    using End = decltype(T::from);
    auto builder = engine::TypeRegistry::Instance().Register<T>(name);
    // The builder's type depends on T, so the calls with explicit type arguments need the template
    // keyword; without it the "<" would be read as a comparison. End comes from `from` alone and
    // is used for `to` as well, so a new tween must declare both with the same type.
    builder.template Base<UGUITweener>()
        .Factory()
        .template Field<End>("from", &T::from)
        .template Field<End>("to", &T::to);
    return builder;
}

}  // namespace

void RegisterTweenTypes() {
    auto& r = engine::TypeRegistry::Instance();
    // Component stands for the whole set of scene types. It has to be registered before
    // UGUITweener names it as its base.
    if (!r.Get<engine::Component>()) engine::RegisterSceneTypes();

    // Shared settings are listed once here, since each tween below names this class as its base.
    // It gets no factory, unlike the tweens that go through Member. The curve is read and written
    // as JSON through a pair of methods, while the other settings are bound to their fields
    // directly.
    r.Register<UGUITweener>("UGUITweener")
        .Base<engine::Component>()
        .Field("method", &UGUITweener::method)
        .Field("style", &UGUITweener::style)
        .Property("animationCurve", &UGUITweener::animationCurveJson, &UGUITweener::SetAnimationCurveJson)
        .Field("ignoreTimeScale", &UGUITweener::ignoreTimeScale)
        .Field("delay", &UGUITweener::delay)
        .Field("duration", &UGUITweener::duration)
        .Field("steeperCurves", &UGUITweener::steeperCurves)
        .Field("playOnEnable", &UGUITweener::playOnEnable)
        .Field("tweenGroup", &UGUITweener::tweenGroup)
        .Field("eventReceiver", &UGUITweener::eventReceiver)
        .Field("callWhenFinished", &UGUITweener::callWhenFinished)
        .Method("Play", &UGUITweener::Play)
        .Method("PlayForward", &UGUITweener::PlayForward)
        .Method("PlayReverse", &UGUITweener::PlayReverse)
        .Method("Toggle", &UGUITweener::Toggle)
        .Method("ResetToBeginning", &UGUITweener::ResetToBeginning)
        .Method("SetStartToCurrentValue", &UGUITweener::SetStartToCurrentValue)
        .Method("SetEndToCurrentValue", &UGUITweener::SetEndToCurrentValue);

    // A tween with nothing beyond its two ends needs no chained call, and the returned builder is
    // dropped.
    Member<UGUITweenAlpha>("UGUITweenAlpha");
    Member<UGUITweenColor>("UGUITweenColor");
    Member<UGUITweenFOV>("UGUITweenFOV");
    // updateTable is not in the base entry, so each tween that exposes it adds it for its own
    // class.
    Member<UGUITweenFillAmount>("UGUITweenFillAmount")
        .Field("updateTable", &UGUITweenFillAmount::updateTable);
    Member<UGUITweenHeight>("UGUITweenHeight").Field("updateTable", &UGUITweenHeight::updateTable);
    Member<UGUITweenOrthoSize>("UGUITweenOrthoSize");
    Member<UGUITweenPosition>("UGUITweenPosition").Field("worldSpace", &UGUITweenPosition::worldSpace);
    Member<UGUITweenRotation>("UGUITweenRotation")
        .Field("quaternionLerp", &UGUITweenRotation::quaternionLerp);
    Member<UGUITweenScale>("UGUITweenScale").Field("updateTable", &UGUITweenScale::updateTable);
    // The two ends have whatever type this class declares for `from`; Member needs no special case
    // for it.
    Member<UGUITweenTransform>("UGUITweenTransform")
        .Field("parentWhenFinished", &UGUITweenTransform::parentWhenFinished);
    Member<UGUITweenValue>("UGUITweenValue");
    Member<UGUITweenVolume>("UGUITweenVolume");
    Member<UGUITweenWidth>("UGUITweenWidth").Field("updateTable", &UGUITweenWidth::updateTable);
    Member<UGUITweenX>("UGUITweenX").Field("updateTable", &UGUITweenX::updateTable);
    Member<UGUITweenY>("UGUITweenY").Field("updateTable", &UGUITweenY::updateTable);
}

}  // namespace quell
