/*
 * Works out how far a bar must move when it starts, then shifts it once if the platform reports a
 * notch.
 */
#include "ui/adapt/PanelAdapterBase.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"
#include "ui/adapt/IScreenPlatform.h"

namespace quell {

void PanelAdapterBase::Start() {
    // Overwrites whatever was set on the field before the start.
    titleMoveDownHeight = 70;
    IScreenPlatform* platform = IScreenPlatform::current();
    const float naviHeight = platform ? platform->GetBottomNaviHeight() : 0.0f;
    engine::Scene* scene = engine::Scene::Current();
    engine::Camera* camera = scene ? scene->mainCamera() : nullptr;
    if (camera && engine::Screen::height > 0)
        bottomMoveUpHeight = static_cast<int>(naviHeight / static_cast<float>(engine::Screen::height) *
                                              camera->orthographicSize * 2.0f);
    RunScreenAdaptation();
}

// The shift is added to the present position, so every further call moves the bar again.
void PanelAdapterBase::RunScreenAdaptation() {
    IScreenPlatform* platform = IScreenPlatform::current();
    if (!platform || !platform->IsNotchScreen()) return;
    glm::vec3 p = transform().localPosition();
    if (panelType == PanelType::BOTTOM)
        p.y += static_cast<float>(bottomMoveUpHeight);
    else if (panelType == PanelType::TITLE)
        p.y -= static_cast<float>(titleMoveDownHeight);
    transform().SetLocalPosition(p);
}

}  // namespace quell
