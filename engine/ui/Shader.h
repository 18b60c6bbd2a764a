#pragma once

#include <map>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

namespace engine {

// The few drawing effects the renderers know.
enum class ShaderEffect { Default, Grey, Brightness, FlowLight, Outline };

// A named effect with the properties (and their defaults) that its materials carry. The set is
// fixed: "default", "UI/Grey", "brightness", "flow light" and "Custom/UI/OutlineEx".
class Shader {
public:
    using Properties = std::map<std::string, glm::vec4, std::less<>>;

    static const Shader* Find(std::string_view name);  // null for a name no renderer knows
    static const Shader& Default();

    const std::string& name() const { return name_; }
    ShaderEffect effect() const { return effect_; }
    const Properties& defaults() const { return defaults_; }

    Shader(std::string name, ShaderEffect effect, Properties defaults)
        : name_(std::move(name)), effect_(effect), defaults_(std::move(defaults)) {}

private:
    std::string name_;
    ShaderEffect effect_;
    Properties defaults_;
};

}  // namespace engine
