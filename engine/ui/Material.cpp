/*
 * Stores property overrides on top of a shader's defaults. Reads go through Find, which tries the
 * material's own values before the shader's, and the typed setters go through SetVector, so one
 * place stores the value and raises the version. Floats and colours are kept as four-component
 * vectors.
 */
#include "engine/ui/Material.h"

#include "engine/object/Log.h"

namespace engine {

// Only the shader's address is kept, so the shader must outlive the material and its instances.
Material::Material(const Shader& shader, std::string name)
    : Object(name.empty() ? shader.name() : std::move(name)), shader_(&shader) {}

std::shared_ptr<Material> Material::Create(std::string_view shaderName, std::string name) {
    const Shader* shader = Shader::Find(shaderName);
    if (!shader) {
        Log::Warning("material '{}': unknown shader '{}', drawing with the default", name, shaderName);
        shader = &Shader::Default();
    }
    return std::make_shared<Material>(*shader, std::move(name));
}

const std::shared_ptr<Material>& Material::DefaultUI() {
    // Created on first use and then shared, so a change to it would show on every graphic that
    // uses it.
    static const std::shared_ptr<Material> material =
        std::make_shared<Material>(Shader::Default(), "Default UI Material");
    return material;
}

std::shared_ptr<Material> Material::Instantiate() const {
    auto copy = std::make_shared<Material>(*shader_, name() + " (Instance)");
    // Copied directly, not through SetVector, so the instance starts at version 0 with its own set
    // of values.
    copy->values_ = values_;
    return copy;
}

void Material::SetShader(const Shader& shader) {
    shader_ = &shader;
    // The defaults behind unset properties may differ now, so cached values are stale even though
    // values_ is untouched.
    ++version_;
}

const glm::vec4* Material::Find(std::string_view name) const {
    if (auto it = values_.find(name); it != values_.end()) return &it->second;
    if (auto it = shader_->defaults().find(name); it != shader_->defaults().end()) return &it->second;
    return nullptr;
}

bool Material::HasProperty(std::string_view name) const {
    return Find(name) != nullptr;
}

void Material::SetVector(std::string_view name, glm::vec4 value) {
    auto it = values_.find(name);
    if (it == values_.end())
        values_.emplace(std::string(name), value);
    else
        it->second = value;
    // Raised even when the value is the same as before.
    ++version_;
}

glm::vec4 Material::GetVector(std::string_view name) const {
    const glm::vec4* v = Find(name);
    return v ? *v : glm::vec4(0.0f);
}

void Material::SetFloat(std::string_view name, float value) {
    SetVector(name, {value, 0, 0, 0});
}

float Material::GetFloat(std::string_view name) const {
    // SetFloat puts the number in x, so 0.5 is stored as (0.5, 0, 0, 0).
    return GetVector(name).x;
}

void Material::SetColor(std::string_view name, Color value) {
    SetVector(name, value.ToVec4());
}

Color Material::GetColor(std::string_view name) const {
    return Color::FromVec4(GetVector(name));
}

}  // namespace engine
