/*
 * Supplies what concrete layout groups share: collecting the children to place, storing the totals
 * per axis, and turning padding and alignment into child positions. In a pass the horizontal input
 * step comes first and fills the child list that the later steps rely on. Outside a pass, setters
 * and hierarchy callbacks only queue the tree in LayoutRebuilder.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/object/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiEnums.h"

namespace engine {

void LayoutGroup::SetPadding(RectOffset padding) {
    SetAndDirty(padding_, padding);
}

glm::vec4 LayoutGroup::paddingVector() const {
    return {padding_.left, padding_.right, padding_.top, padding_.bottom};
}

void LayoutGroup::SetPaddingVector(glm::vec4 v) {
    // The casts drop the fraction, so 7.9 becomes 7 and -7.9 becomes -7.
    SetPadding({static_cast<int>(v.x), static_cast<int>(v.y), static_cast<int>(v.z), static_cast<int>(v.w)});
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    SetAndDirty(childAlignment_, alignment);
}

std::string LayoutGroup::childAlignmentName() const {
    return std::string(ToString(childAlignment_));
}

void LayoutGroup::SetChildAlignmentName(const std::string& name) {
    // An unknown name is logged and leaves the current alignment as it was.
    if (auto v = ParseTextAnchor(name))
        SetChildAlignment(*v);
    else
        Log::Warning("layout group: unknown childAlignment '{}'", name);
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // The list holds raw pointers, so it is built afresh in each pass instead of being kept up to
    // date between passes.
    rectChildren_.clear();
    for (const auto& child : gameObject().children()) {
        RectTransform* rt = child->rectTransform();
        if (!rt || !child->activeInHierarchy()) continue;
        bool ignored = false;
        // One enabled component that asks to be ignored is enough, whatever the others on the
        // child say; a disabled one has no vote.
        for (const auto& c : child->components())
            if (auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(c.get());
                ignorer && c->isActiveAndEnabled() && ignorer->ignoreLayout())
                ignored = true;
        if (!ignored) rectChildren_.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

glm::vec2 LayoutGroup::OwnSize() const {
    const RectTransform* rt = rectTransform();
    return rt ? rt->size() : glm::vec2(0.0f);
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    // This needs TextAnchor numbered row by row from the top, three to a row: value 5 gives column
    // 5 % 3 = 2, so 1.0 (right), and row 5 / 3 = 1, so 0.5 (middle).
    const int a = static_cast<int>(childAlignment_);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + PaddingOnAxis(axis);
    // A rect 300 wide with padding 10 + 10 and content of 180 has a surplus of 100; centred, the
    // content starts at 10 + 50 = 60. Content that is too big makes the surplus negative, so
    // unless aligned left or top it starts before the padding edge.
    const float surplus = OwnSize()[axis] - required;
    const float start = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
    return start + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    SetChildAlongAxis(child, axis, pos, child.size()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    // Only this axis's anchors move, so the other axis keeps its size until its own pass.
    const float edge = axis == 0 ? 0.0f : 1.0f;
    glm::vec2 anchorMin = child.anchorMin(), anchorMax = child.anchorMax();
    anchorMin[axis] = anchorMax[axis] = edge;
    child.SetAnchorMin(anchorMin);
    child.SetAnchorMax(anchorMax);
    glm::vec2 sizeDelta = child.sizeDelta();
    // Both anchors now sit on one point, so the size delta is the full size on this axis.
    sizeDelta[axis] = size;
    child.SetSizeDelta(sizeDelta);
    glm::vec2 position = child.anchoredPosition();
    const float pivot = child.pivot()[axis];
    // The position is that of the pivot, and y grows upwards from the top edge: pos 20, size 50
    // and pivot 0.5 give 45 on x and -45 on y.
    position[axis] = axis == 0 ? pos + size * pivot : -pos - size * (1.0f - pivot);
    child.SetAnchoredPosition(position);
}

void LayoutGroup::SetDirty() {
    if (!isActiveAndEnabled()) return;
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void LayoutGroup::OnEnable() {
    if (!rectTransform())
        Log::Warning("layout group on '{}': it has no rect transform to lay out", gameObject().name());
    LayoutRebuilder::RegisterController(*this);
    SetDirty();
}

void LayoutGroup::OnDisable() {
    // SetDirty is not used here because it does nothing for a group that no longer counts as
    // active.
    LayoutRebuilder::UnregisterController(*this);
    // The tree around it is laid out again without it.
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void LayoutGroup::OnTransformChildrenChanged() {
    SetDirty();
}

void LayoutGroup::OnTransformParentChanged() {
    SetDirty();
}

}  // namespace engine
