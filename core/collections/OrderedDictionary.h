#pragma once

#include <nlohmann/ordered_map.hpp>

namespace quell {

// A dictionary that enumerates in insertion order, for the places where the order of entries is
// part of the result (analytics parameters, merges, dumps). Lookup is linear: meant for the small
// dictionaries those are. Note that emplace takes the value as an rvalue.
template <class K, class V>
using OrderedDictionary = nlohmann::ordered_map<K, V>;

}  // namespace quell
