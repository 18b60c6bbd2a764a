/*
 * Stands in for a drawing renderer: totals are zeroed before the early return, so plain frame
 * counting reports zeros, and only live, visible graphics have their meshes fetched and counted.
 */
#include "engine/render/NullRenderer.h"

#include "engine/ui/Graphic.h"

namespace engine {

void NullRenderer::RenderFrame(Scene& scene) {
    ++stats_.frames;
    stats_.items = stats_.drawCalls = stats_.vertices = 0;
    if (!collect_) return;
    CollectDrawOrder(scene, items_);
    for (const DrawItem& item : items_) {
        Graphic* g = item.graphic.get();
        if (!g || !item.visible) continue;
        ++stats_.items;
        stats_.vertices += static_cast<int>(g->GetMesh().vertices.size());
    }
}

}  // namespace engine
