#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"

namespace quell {

// Holds the object's grid layout for code that wants it; the layout itself does the work.
class UGUIGridLayoutGroup : public engine::Component {
public:
    engine::Ref<engine::GridLayoutGroup> gridLayoutGroup;  // default: the one on this object
    engine::Ref<engine::GameObject> grid;

    void Start() override;
};

}  // namespace quell
