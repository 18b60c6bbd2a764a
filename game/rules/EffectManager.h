#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/manager/Manager.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
}

namespace quell {

class EffectComponent;
class EffectPool;
class MatObject;
class MatPool;

// One pool per effect template and one per shared material, by name, so that effects and
// materials are loaded once and reused for the whole run. Released effects are parked under the
// inactive "PoolRoot".
class EffectManager : public Manager<EffectManager> {
public:
    static constexpr const char* RELATIVE_PATH = "Effects/";
    static constexpr const char* MAT_RELATIVE_PATH = "Effects/Materials/";

    engine::Ref<engine::GameObject> PoolRoot;
    std::map<std::string, std::unique_ptr<EffectPool>> effectPoolDict;
    std::map<std::string, std::unique_ptr<MatPool>> matPoolDict;

    EffectManager();
    ~EffectManager() override;

    void OnInit() override;
    // Drops the pools and their objects.
    void OnDestroy() override;

    // Null when the template is missing.
    EffectComponent* GetEffect(const std::string& name);
    void ReleaseEffect(EffectComponent* effect);
    MatObject* GetMat(const std::string& name);
    void ReleaseMat(MatObject* mat);
    EffectPool* GetEffectPool(const std::string& name);
    MatPool* GetMatPool(const std::string& name);

private:
    engine::GameObject* EnsurePoolRoot();
};

}  // namespace quell
