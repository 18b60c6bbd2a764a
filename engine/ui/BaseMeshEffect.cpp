/*
 * Looks up the graphic beside the effect on each call and marks its vertices dirty, if there is
 * one.
 */
#include "engine/ui/BaseMeshEffect.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

Graphic* BaseMeshEffect::graphic() const {
    return gameObject().GetComponent<Graphic>();
}

void BaseMeshEffect::MarkGraphicDirty() const {
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

}  // namespace engine
