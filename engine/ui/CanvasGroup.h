#pragma once

#include "engine/ui/UIBehaviour.h"

namespace engine {

// Fades and gates a subtree: alphas multiply down the tree and a group that blocks no raycasts or
// is not interactable says so for everything below, up to a group that ignores its parents.
class CanvasGroup : public UIBehaviour {
public:
    CanvasGroup() : UIBehaviour(kCanvasGroup) {}

    float alpha() const { return alpha_; }
    void SetAlpha(float a);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
