#pragma once

#include <string>

#include "engine/ui/ControlEnums.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Sizes its own rect, per axis, to the min or preferred size of what is on it (a layout group, a
// text, a layout element), around the current anchors; unconstrained leaves that axis alone.
class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
public:
    FitMode horizontalFit() const { return fit_[0]; }
    void SetHorizontalFit(FitMode mode);
    FitMode verticalFit() const { return fit_[1]; }
    void SetVerticalFit(FitMode mode);
    std::string horizontalFitName() const;
    void SetHorizontalFitName(const std::string& name);
    std::string verticalFitName() const;
    void SetVerticalFitName(const std::string& name);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void FitAlongAxis(int axis);
    void SetDirty();

    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
