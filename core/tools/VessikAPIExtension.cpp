#include "core/tools/VessikAPIExtension.h"

#include "engine/object/Log.h"

namespace quell::LoomFramework {

int VessikAPIExtension::GetRandomWithWeight(std::span<const int> weights) {
    const int index = PickWeightedIndex(weights, SharedRandom::Get());
    if (index < 0 && !weights.empty()) engine::Log::Error("权值计算有误...");
    return index;
}

}  // namespace quell::LoomFramework
