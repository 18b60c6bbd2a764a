#include "engine/ui/LayoutElement.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

void LayoutElement::MarkDirty() {
    if (RectTransform* rt = rectTransform(); rt && isActiveAndEnabled())
        LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void LayoutElement::OnEnable() {
    MarkDirty();
}

void LayoutElement::OnDisable() {
    // The group around it lays out again without what it said.
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void LayoutElement::OnTransformParentChanged() {
    MarkDirty();
}

}  // namespace engine
