/*
 * Makes the effect components known to the engine's type registry under fixed names, together with
 * the fields and methods that can be reached by name. A base is registered before the type that
 * derives from it.
 */
#include "game/rules/EffectTypes.h"

#include "engine/object/TypeRegistry.h"
#include "game/rules/EffectCacheBase.h"
#include "game/rules/EffectComponent.h"
#include "ui/framework/UIFrameworkTypes.h"
#include "ui/layers/UIOrder.h"

namespace quell {

void RegisterEffectTypes() {
    auto& r = engine::TypeRegistry::Instance();
    if (!r.Get<ComponentCache>()) RegisterUIFrameworkTypes();
    r.Register<EffectCacheBase>("EffectCacheBase")
        .Base<ComponentCache>()
        .Factory()
        .Field("trailRenderDelayTimes", &EffectCacheBase::trailRenderDelayTimes)
        .Property("effectPath", &EffectCacheBase::effectPath, &EffectCacheBase::SetEffectPath)
        .Method("Play", &EffectCacheBase::Play);
    // `Play` is virtual, so the pointer registered on the base runs EffectComponent::Play on an
    // EffectComponent.
    r.Register<EffectComponent>("EffectComponent")
        .Base<EffectCacheBase>()
        .Factory()
        .Field("manualDuration", &EffectComponent::manualDuration)
        .Field("Duration", &EffectComponent::Duration)
        .Field("mSpeed", &EffectComponent::mSpeed)
        .Field("uiOrder", &EffectComponent::uiOrder)
        .Method("StopParticle", &EffectComponent::StopParticle);
}

}  // namespace quell
