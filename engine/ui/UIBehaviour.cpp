/*
 * Asks the owning game object for its rect transform, caching nothing.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/scene/RectTransform.h"

namespace engine {

RectTransform* UIBehaviour::rectTransform() const {
    return gameObject().rectTransform();
}

}  // namespace engine
