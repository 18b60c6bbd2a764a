/*
 * Sums the heights of the listed rectangles, skipping empty references, and writes the total into
 * its own size delta: rows of 20 and 30 give 54.
 */
#include "ui/text/ContentSize.h"

#include "engine/scene/RectTransform.h"

namespace quell {

void ContentSize::UpdateSize() {
    if (readList.empty() || type != SizeType::Height) return;
    engine::RectTransform* own = gameObject().rectTransform();
    if (!own) return;
    float sum = 0.0f;
    for (const auto& ref : readList)
        if (const engine::RectTransform* rect = ref.get()) sum += rect->rect().height;
    own->SetSizeDelta({own->rect().width, sum + 4.0f});
}

}  // namespace quell
