#pragma once

#include "engine/ui/UIBehaviour.h"

namespace engine {

// Masks its subtree by its graphic's shape elsewhere; here, without a stencil buffer, it clips to its
// rect exactly as RectMask2D does. With showMaskGraphic off its own graphic is not drawn (it still
// takes part in raycasts).
class Mask : public UIBehaviour {
public:
    Mask() : UIBehaviour(kClipper) {}

    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool show) { showMaskGraphic_ = show; }

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
