#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/ui/UIBehaviour.h"

namespace engine {

// Scales a root canvas to the screen: a fixed factor, or the reference resolution fitted by width
// (match 0), by height (match 1) or in between (logarithmic blend).
class CanvasScaler : public UIBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode mode) { mode_ = mode; }
    std::string uiScaleModeName() const;  // "constantPixelSize" or "scaleWithScreenSize"
    void SetUiScaleModeName(const std::string& name);
    float scaleFactor() const { return scaleFactor_; }  // for ConstantPixelSize
    void SetScaleFactor(float f) { scaleFactor_ = f > 0 ? f : 1.0f; }
    glm::vec2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(glm::vec2 r);
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m);
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float ppu) { referencePixelsPerUnit_ = ppu > 0 ? ppu : 100.0f; }

    // The canvas scale for a screen (or camera view) of this many pixels.
    float ComputeScaleFactor(glm::vec2 screenSize) const;

private:
    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    float scaleFactor_ = 1.0f;
    glm::vec2 referenceResolution_{1080.0f, 1920.0f};
    float match_ = 0.0f;
    float referencePixelsPerUnit_ = 100.0f;
};

}  // namespace engine
