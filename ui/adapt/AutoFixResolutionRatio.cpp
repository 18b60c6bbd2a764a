/*
 * Sets the object's horizontal scale from the screen's aspect ratio, leaving y and z alone.
 */
#include "ui/adapt/AutoFixResolutionRatio.h"

#include <string>

#include "core/log/QLog.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"

namespace quell {

void AutoFixResolutionRatio::UpdateResolutionRatio() {
    QLog::Error("----------------------------> Screen.width: " + std::to_string(engine::Screen::width));
    QLog::Error("----------------------------> Screen.height: " + std::to_string(engine::Screen::height));
    if (engine::Screen::height <= 0) return;
    glm::vec3 scale = transform().localScale();
    // A 2400x1080 screen gives 2.222 / 1.778 = 1.25. The value replaces x rather than multiplying
    // it, so repeated calls do not add up.
    scale.x = (static_cast<float>(engine::Screen::width) / static_cast<float>(engine::Screen::height)) /
              DefaultRatio;
    transform().SetLocalScale(scale);
}

}  // namespace quell
