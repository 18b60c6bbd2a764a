#pragma once

#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace quell {

// Grows its rectangle to the summed height of a list of rectangles (a panel around its rows).
class ContentSize : public engine::Component {
public:
    enum class SizeType { Width = 0, Height = 1, Size = 2 };

    std::vector<engine::Ref<engine::RectTransform>> readList;
    SizeType type = SizeType::Height;

    // Height only: the sum of the listed heights plus a 4-unit margin; the width stays.
    void UpdateSize();
};

}  // namespace quell
