#pragma once

#include <memory>
#include <string>

#include "core/pool/ObjectPool.h"
#include "engine/object/Ref.h"
#include "game/rules/MatObject.h"

namespace quell {

// The copies of one shared material, made on demand. A material asset is a text asset holding
// { "shader": "<shader name>", "floats": { "<property>": number }, "colors": { "<property>":
// "#RRGGBBAA" } }; anything else yields copies without a material.
class MatPool {
public:
    std::unique_ptr<ObjectPool<MatObject>> pool;
    std::string relativePath;
    // The last copy made.
    engine::Ref<MatObject> tempComponent;
    std::string matName;

    void Init(const std::string& name, const std::string& folder);
    MatObject* Get();
    void Release(MatObject* mat);

private:
    std::unique_ptr<MatObject> Create();
};

}  // namespace quell
