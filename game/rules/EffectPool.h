#pragma once

#include <memory>
#include <string>

#include "core/pool/ObjectPool.h"
#include "engine/object/Ref.h"
#include "game/rules/EffectComponent.h"

namespace engine {
class Transform;
}

namespace quell {

// The copies of one effect template, made on demand under the parking node.
class EffectPool {
public:
    std::unique_ptr<ObjectPool<EffectComponent>> pool;
    std::string relativePath;
    // The last copy made.
    engine::Ref<EffectComponent> tempComponent;
    std::string effectName;

    // `parking`: where new copies wait until they are taken.
    void Init(const std::string& name, const std::string& folder, engine::Transform* parking);
    EffectComponent* Get();
    void Release(EffectComponent* effect);

private:
    EffectComponent* Create();

    engine::Ref<engine::Transform> parking_;
};

}  // namespace quell
