/*
 * Describes the play components to the type registry, so that they can be created, filled in and
 * called by name. The types they build on are registered first, then each component gets its base,
 * factory, fields and methods. The strings are the names that lookups use, so renaming a C++
 * member must leave its string as it is.
 */
#include "ui/play/PlayTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/object/TypeRegistry.h"
#include "ui/play/UGUIActiveAnimation.h"
#include "ui/play/UGUIPlayAnimation.h"
#include "ui/play/UGUIPlayTween.h"
#include "ui/tween/TweenTypes.h"

namespace quell {

void RegisterPlayTypes() {
    auto& r = engine::TypeRegistry::Instance();
    RegisterTweenTypes();
    // Animator stands for the whole animation set here: once the registry knows it, the engine's
    // registration is not run a second time.
    if (!r.Get<engine::Animator>()) engine::RegisterAnimTypes();

    r.Register<UGUIPlayTween>("UGUIPlayTween")
        .Base<engine::Component>()
        .Factory()
        .Field("tweenTarget", &UGUIPlayTween::tweenTarget)
        .Field("tweenGroup", &UGUIPlayTween::tweenGroup)
        .Field("trigger", &UGUIPlayTween::trigger)
        .Field("playDirection", &UGUIPlayTween::playDirection)
        .Field("resetOnPlay", &UGUIPlayTween::resetOnPlay)
        .Field("resetIfDisabled", &UGUIPlayTween::resetIfDisabled)
        .Field("ifDisabledOnPlay", &UGUIPlayTween::ifDisabledOnPlay)
        .Field("disableWhenFinished", &UGUIPlayTween::disableWhenFinished)
        .Field("includeChildren", &UGUIPlayTween::includeChildren)
        .Field("eventReceiver", &UGUIPlayTween::eventReceiver)
        .Field("callWhenFinished", &UGUIPlayTween::callWhenFinished)
        .Method("Play", &UGUIPlayTween::Play);

    // onFinished is not a registered field, so listeners are added to it from code; data can name
    // eventReceiver and callWhenFinished instead. Play is overloaded and its bare address would be
    // ambiguous, while PlayForward and PlayReverse each have one signature.
    r.Register<UGUIPlayAnimation>("UGUIPlayAnimation")
        .Base<engine::Component>()
        .Factory()
        .Field("target", &UGUIPlayAnimation::target)
        .Field("animator", &UGUIPlayAnimation::animator)
        .Field("clipName", &UGUIPlayAnimation::clipName)
        .Field("trigger", &UGUIPlayAnimation::trigger)
        .Field("playDirection", &UGUIPlayAnimation::playDirection)
        .Field("resetOnPlay", &UGUIPlayAnimation::resetOnPlay)
        .Field("clearSelection", &UGUIPlayAnimation::clearSelection)
        .Field("ifDisabledOnPlay", &UGUIPlayAnimation::ifDisabledOnPlay)
        .Field("disableWhenFinished", &UGUIPlayAnimation::disableWhenFinished)
        .Field("eventReceiver", &UGUIPlayAnimation::eventReceiver)
        .Field("callWhenFinished", &UGUIPlayAnimation::callWhenFinished)
        .Field("dragHighlight", &UGUIPlayAnimation::dragHighlight)
        .Method("PlayForward", &UGUIPlayAnimation::PlayForward)
        .Method("PlayReverse", &UGUIPlayAnimation::PlayReverse);

    // The clip, direction and notify flag are run state set by the static Play calls, so only the
    // receiver pair is exposed as fields.
    r.Register<UGUIActiveAnimation>("UGUIActiveAnimation")
        .Base<engine::Component>()
        .Factory()
        .Field("eventReceiver", &UGUIActiveAnimation::eventReceiver)
        .Field("callWhenFinished", &UGUIActiveAnimation::callWhenFinished)
        .Method("Finish", &UGUIActiveAnimation::Finish)
        .Method("Reset", &UGUIActiveAnimation::Reset);
}

}  // namespace quell
