/*
 * Computes the canvas scale from the screen size and the chosen mode.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CanvasScaler::SetReferenceResolution(glm::vec2 r) {
    // At least 1 per side, so the divisions in ComputeScaleFactor stay finite.
    referenceResolution_ = {std::max(r.x, 1.0f), std::max(r.y, 1.0f)};
}

void CanvasScaler::SetMatchWidthOrHeight(float m) {
    match_ = std::clamp(m, 0.0f, 1.0f);
}

float CanvasScaler::ComputeScaleFactor(glm::vec2 screenSize) const {
    if (mode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
    if (screenSize.x <= 0 || screenSize.y <= 0) return 1.0f;
    float logWidth = std::log2(screenSize.x / referenceResolution_.x);
    float logHeight = std::log2(screenSize.y / referenceResolution_.y);
    // For a 1080 x 1920 reference and a 2160 x 1920 screen the logs are 1 and 0: match 0 gives 2,
    // match 1 gives 1 and match 0.5 gives about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

}  // namespace engine
