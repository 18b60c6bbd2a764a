/*
 * Resizes its own rect one axis at a time through FitAlongAxis, and asks for a layout rebuild when
 * a fit mode changes or the component is switched on or off. Index 0 of fit_ is horizontal and 1
 * is vertical, the same axis numbers LayoutUtility is given. The name setters parse their text and
 * then use the ordinary setters.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/object/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    if (fit_[0] == mode) return;
    fit_[0] = mode;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    if (fit_[1] == mode) return;
    fit_[1] = mode;
    SetDirty();
}

std::string ContentSizeFitter::horizontalFitName() const {
    return std::string(ToString(fit_[0]));
}
// An unknown name is logged and leaves the current mode as it was.
void ContentSizeFitter::SetHorizontalFitName(const std::string& name) {
    if (auto v = ParseFitMode(name))
        SetHorizontalFit(*v);
    else
        Log::Warning("content size fitter: unknown horizontalFit '{}'", name);
}
std::string ContentSizeFitter::verticalFitName() const {
    return std::string(ToString(fit_[1]));
}
void ContentSizeFitter::SetVerticalFitName(const std::string& name) {
    if (auto v = ParseFitMode(name))
        SetVerticalFit(*v);
    else
        Log::Warning("content size fitter: unknown verticalFit '{}'", name);
}

void ContentSizeFitter::SetLayoutHorizontal() {
    FitAlongAxis(0);
}

void ContentSizeFitter::SetLayoutVertical() {
    FitAlongAxis(1);
}

void ContentSizeFitter::FitAlongAxis(int axis) {
    RectTransform* rt = rectTransform();
    if (!rt || fit_[axis] == FitMode::Unconstrained) return;
    // Unconstrained has already returned, so whatever is not MinSize here is the preferred size.
    const float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                                      : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                  size);
}

void ContentSizeFitter::SetDirty() {
    // While inactive, a new mode is only stored; OnEnable asks for the rebuild later.
    if (!isActiveAndEnabled()) return;
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void ContentSizeFitter::OnEnable() {
    if (!rectTransform())
        Log::Warning("content size fitter on '{}': it has no rect transform to size", gameObject().name());
    LayoutRebuilder::RegisterController(*this);
    SetDirty();
}

void ContentSizeFitter::OnDisable() {
    LayoutRebuilder::UnregisterController(*this);
    // Marks the rect directly, since SetDirty would drop the request once the component no longer
    // counts as active and enabled.
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

}  // namespace engine
