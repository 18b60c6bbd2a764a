#pragma once

#include "engine/object/Ref.h"

namespace quell {

class UIMono;

// Holds a bound node set.
class MachineItemMonoBase {
public:
    virtual ~MachineItemMonoBase() = default;

    engine::Ref<UIMono> monoItem;

    void BindUI(UIMono* mono);
    virtual void OnUIInit() {}
};

}  // namespace quell
