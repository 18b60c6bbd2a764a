#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "engine/object/Color.h"
#include "engine/object/Object.h"
#include "engine/ui/Shader.h"

namespace engine {

// A shader with property values by name. Graphics share a material through a shared_ptr; an
// object that needs its own values takes an instance (Instantiate).
class Material : public Object {
public:
    explicit Material(const Shader& shader, std::string name = {});

    // An unknown shader name falls back to the default shader (logged).
    static std::shared_ptr<Material> Create(std::string_view shaderName, std::string name = {});
    // The engine's default UI material, shared by every graphic that has none of its own. Not to be
    // changed.
    static const std::shared_ptr<Material>& DefaultUI();

    std::shared_ptr<Material> Instantiate() const;

    const Shader& shader() const { return *shader_; }
    // Keeps the values already set; properties of the new shader start at its defaults.
    void SetShader(const Shader& shader);
    ShaderEffect effect() const { return shader_->effect(); }

    // Declared by the shader or set on this material.
    bool HasProperty(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;  // 0 when absent
    void SetColor(std::string_view name, Color value);
    Color GetColor(std::string_view name) const;  // clear when absent
    void SetVector(std::string_view name, glm::vec4 value);
    glm::vec4 GetVector(std::string_view name) const;

    // Bumped by every change, for caches keyed on the values.
    std::uint64_t version() const { return version_; }

private:
    const glm::vec4* Find(std::string_view name) const;

    const Shader* shader_;
    Shader::Properties values_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
