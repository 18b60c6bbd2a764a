#pragma once

#include <memory>
#include <string>

#include "engine/object/Object.h"

namespace engine {
class Material;
}

namespace quell {

// One pooled material: its name and its own copy of the material, or none when the asset of that
// name held no material.
class MatObject : public engine::Object {
public:
    std::string path;
    std::shared_ptr<engine::Material> mat;
};

}  // namespace quell
