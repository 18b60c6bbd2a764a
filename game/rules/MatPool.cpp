/*
 * Builds pooled materials from a JSON text asset. Init stores the asset path and creates an object
 * pool whose factory is Create; Get and Release pass through to that pool and do nothing before
 * Init. When the factory runs, it loads the asset, has ReadMaterial turn the text into a material
 * and hands over the object holding it.
 */
#include "game/rules/MatPool.h"

#include <nlohmann/json.hpp>

#include "core/assets/AssetSystem.h"
#include "core/log/QLog.h"
#include "engine/object/Color.h"
#include "engine/ui/Material.h"
#include "engine/ui/Shader.h"

namespace quell {

namespace {

// The material a text asset describes, or none when it describes no known shader.
std::shared_ptr<engine::Material> ReadMaterial(const std::string& text, const std::string& name) {
    // With exceptions turned off, malformed text gives a discarded value that is not an object, so
    // the next check turns it away.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object() || !j.contains("shader") || !j["shader"].is_string()) return nullptr;
    const engine::Shader* shader = engine::Shader::Find(j["shader"].get<std::string>());
    if (!shader) return nullptr;
    auto material = std::make_shared<engine::Material>(*shader, name);
    // Both property groups are optional, and an entry of the wrong type is skipped without
    // dropping the rest: of "a": 1 and "b": "x" only a is set.
    if (auto floats = j.find("floats"); floats != j.end() && floats->is_object())
        for (const auto& [key, value] : floats->items())
            if (value.is_number()) material->SetFloat(key, value.get<float>());
    if (auto colors = j.find("colors"); colors != j.end() && colors->is_object())
        for (const auto& [key, value] : colors->items())
            if (value.is_string())
                if (auto color = engine::Color::Parse(value.get<std::string>()))
                    material->SetColor(key, *color);
    return material;
}

}  // namespace

void MatPool::Init(const std::string& name, const std::string& folder) {
    matName = name;
    relativePath = folder + name;
    // The factory captures this, so the MatPool must stay at the same address while its pool can
    // still make objects.
    pool = std::make_unique<ObjectPool<MatObject>>(
        ObjectPool<MatObject>::Action{}, ObjectPool<MatObject>::Action{}, [this] { return Create(); });
}

MatObject* MatPool::Get() {
    return pool ? pool->Get() : nullptr;
}

void MatPool::Release(MatObject* mat) {
    if (pool) pool->Release(mat);
}

std::unique_ptr<MatObject> MatPool::Create() {
    auto made = std::make_unique<MatObject>();
    made->path = matName;
    // The callback writes through references to locals and the result is read right below, so this
    // relies on the load calling back before it returns.
    AssetSystem::Instance().LoadStaticAsset(
        relativePath, AssetType::Material, AssetsPoolType::EFFECT, LoadType::LoadFromFile, AssetsLife::Scene,
        [&](const Asset& asset) {
            if (auto text = asset.As<TextAsset>()) made->mat = ReadMaterial(text->text, matName);
        },
        AssetLoadPriority::SceneObject);
    // A failed load still yields an object, so users of the pool must check mat.
    if (!made->mat) QLog::Error("Material not found: {0}", relativePath);
    tempComponent = engine::Ref<MatObject>(made.get());
    return made;
}

}  // namespace quell
