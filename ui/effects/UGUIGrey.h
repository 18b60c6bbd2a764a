#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Shader;
}

namespace quell {

// Greys out every graphic on its object and its active descendants, and gives them back the
// default UI material.
class UGUIGrey : public engine::Component {
public:
    const engine::Shader* GreyShader = nullptr;

    // A fresh grey material at every call, shared by the graphics it greys.
    void SetGrey();
    void SetNormal();

    void Awake() override;
};

}  // namespace quell
