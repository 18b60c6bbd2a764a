#pragma once

// Shared by the fuzz target (fuzz/template_loader.cpp) and the test that replays its corpus, so
// both run every input through exactly the same steps. Header-only because the fuzz target is
// built from its single source file.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/object/TypeRegistry.h"
#include "engine/object/ValueJson.h"
#include "engine/resources/Template.h"
#include "engine/resources/TemplateClone.h"
#include "engine/resources/TemplateParser.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneTypes.h"
#include "engine/scene/Transform.h"

namespace engine::fuzzing {

// A component with a field of every kind a template can write, so inputs reach each conversion.
class FuzzProbe : public Component {
public:
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string label;
    glm::vec2 offset{0};
    glm::vec3 axis{0};
    glm::vec4 box{0};
    Color tint;
    nlohmann::json data;
    Ref<GameObject> node;
    Ref<FuzzProbe> partner;
    Ref<Transform> anchor;
};

class FuzzProbeChild : public FuzzProbe {};

inline void RegisterFuzzTypes() {
    RegisterSceneTypes();
    auto& registry = TypeRegistry::Instance();
    registry.Register<FuzzProbe>("FuzzProbe")
        .Base<Component>()
        .Factory()
        .Field("flag", &FuzzProbe::flag)
        .Field("count", &FuzzProbe::count)
        .Field("speed", &FuzzProbe::speed)
        .Field("label", &FuzzProbe::label)
        .Field("offset", &FuzzProbe::offset)
        .Field("axis", &FuzzProbe::axis)
        .Field("box", &FuzzProbe::box)
        .Field("tint", &FuzzProbe::tint)
        .Field("data", &FuzzProbe::data)
        .Field("node", &FuzzProbe::node)
        .Field("partner", &FuzzProbe::partner)
        .Field("anchor", &FuzzProbe::anchor);
    registry.Register<FuzzProbeChild>("FuzzProbeChild").Base<FuzzProbe>().Factory();
}

// Bytes -> parse and check -> (if valid) a detached copy and a copy of that copy, then dropped.
inline bool RunTemplateFuzzInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = (RegisterFuzzTypes(), true);
    (void)registered;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto result = ParseTemplate(text, "fuzz.prefab.json");
    if (!result) return false;
    std::unique_ptr<GameObject> copy = result.value()->Instantiate();
    std::unique_ptr<GameObject> again = Instantiate(*copy);
    return again != nullptr;
}

}  // namespace engine::fuzzing
