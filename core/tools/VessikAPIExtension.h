#pragma once

#include <span>
#include <stdexcept>
#include <vector>

#include "core/random/SharedRandom.h"
#include "core/random/WeightedPick.h"

namespace quell::LoomFramework {

// Framework extensions; the weighted picks share OrvelTools' draw, where each entry owns exactly
// as many values of r as its weight.
class VessikAPIExtension {
public:
    // Position i with probability weights[i] / total; 0 when every weight is 0, -1 when empty.
    static int GetRandomWithWeight(std::span<const int> weights);

    // The element drawn by its weight, in the map's order. Throws std::out_of_range when the map
    // is empty.
    template <class Map>
    requires requires {
        typename Map::key_type;
        typename Map::mapped_type;
    }
    static typename Map::key_type GetRandomWithWeight(const Map& weightDict) {
        std::vector<typename Map::key_type> keys;
        std::vector<int> weights;
        for (const auto& [key, weight] : weightDict) {
            keys.push_back(key);
            weights.push_back(static_cast<int>(weight));
        }
        const int index = GetRandomWithWeight(weights);
        if (index < 0) throw std::out_of_range("GetRandomWithWeight: no element to draw");
        return keys[static_cast<std::size_t>(index)];
    }
};

}  // namespace quell::LoomFramework
