/*
 * Holds the fixed table of shaders and looks them up by name.
 */
#include "engine/ui/Shader.h"

#include <vector>

namespace engine {

namespace {

const std::vector<Shader>& Shaders() {
    // Built once, on the first call, and const afterwards, so the pointers and references handed
    // out by Find and Default stay valid while the table lives.
    static const std::vector<Shader> shaders = [] {
        const Shader::Properties common = {
            {"_Color", {1, 1, 1, 1}},
            {"_ClipRect", {-32767, -32767, 32767, 32767}},
            {"_UseClipRect", {0, 0, 0, 0}},
        };
        auto with = [&common](Shader::Properties extra) {
            // Inserting into a map keeps keys already there, so an effect's own default would win
            // over a common one of the same name.
            extra.insert(common.begin(), common.end());
            return extra;
        };
        // Single numbers travel in the x component, with the rest zero.
        auto f = [](float v) { return glm::vec4(v, 0, 0, 0); };
        return std::vector<Shader>{
            {"default", ShaderEffect::Default, common},
            {"UI/Grey", ShaderEffect::Grey, common},
            {"brightness", ShaderEffect::Brightness, with({{"_Brightness", f(1)}})},
            {"flow light", ShaderEffect::FlowLight,
             with({{"_FlowlightColor", {1, 0.92156863f, 0.015686275f, 1}},
                   {"_Power", f(0.55f)},
                   {"_MoveSpeed", f(5)},
                   {"_LargeWidth", f(0.003f)},
                   {"_LittleWidth", f(0.0003f)},
                   {"_SkewRadio", f(0.2f)},
                   {"_Lengthlitandlar", f(0.1f)},
                   {"_MoveTime", f(0)},
                   {"_WidthRate", f(1)},
                   {"_HeightRate", f(1)},
                   {"_XOffset", f(0)},
                   {"_YOffset", f(0)}})},
            {"Custom/UI/OutlineEx", ShaderEffect::Outline,
             with({{"_OutlineColor", {0, 0, 0, 1}}, {"_OutlineWidth", f(0)}})},
        };
    }();
    return shaders;
}

}  // namespace

// The match is exact, including case and the "UI/" style prefixes.
const Shader* Shader::Find(std::string_view name) {
    for (const Shader& s : Shaders())
        if (s.name() == name) return &s;
    return nullptr;
}

const Shader& Shader::Default() {
    // Relies on "default" staying the first entry of the table.
    return Shaders().front();
}

}  // namespace engine
