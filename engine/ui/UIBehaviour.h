#pragma once

#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

// Base of the UI components. The role flags let the draw-order walk sort an object's components
// with one cast each instead of one per kind.
class UIBehaviour : public Component {
public:
    enum Role : unsigned { kNone = 0, kCanvas = 1, kGraphic = 2, kCanvasGroup = 4, kClipper = 8 };

    unsigned uiRole() const { return role_; }
    RectTransform* rectTransform() const;

protected:
    explicit UIBehaviour(unsigned role = kNone) : role_(role) { uiBehaviour_ = true; }

private:
    unsigned role_;
};

}  // namespace engine
