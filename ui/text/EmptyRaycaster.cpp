/*
 * Clears the mesh and adds nothing to it, so nothing is drawn.
 */
#include "ui/text/EmptyRaycaster.h"

#include "engine/ui/VertexHelper.h"

namespace quell {

void EmptyRaycaster::OnPopulateMesh(engine::VertexHelper& vh) {
    vh.Clear();
}

}  // namespace quell
