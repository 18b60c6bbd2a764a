/*
 * Swaps the material of the graphics under its object between grey and the default one. Awake
 * looks the shader up by name unless the field is already set; without it SetGrey only logs.
 */
#include "ui/effects/UGUIGrey.h"

#include <memory>

#include "engine/object/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Material.h"
#include "engine/ui/Shader.h"

namespace quell {

void UGUIGrey::Awake() {
    if (!GreyShader) GreyShader = engine::Shader::Find("UI/Grey");
    if (!GreyShader) engine::Log::Error("Gery shader is null...");
}

void UGUIGrey::SetGrey() {
    if (!GreyShader) {
        engine::Log::Error("Gery shader is null...");
        return;
    }
    auto grey = std::make_shared<engine::Material>(*GreyShader);
    for (engine::Graphic* graphic : gameObject().GetComponentsInChildren<engine::Graphic>()) {
        graphic->SetMaterial(grey);
    }
}

void UGUIGrey::SetNormal() {
    for (engine::Graphic* graphic : gameObject().GetComponentsInChildren<engine::Graphic>()) {
        // The material a graphic had before SetGrey is not remembered, so a custom one does not
        // come back.
        graphic->SetMaterial(engine::Material::DefaultUI());
    }
}

}  // namespace quell
