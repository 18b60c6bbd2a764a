#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quell {

// Hashes std::string keys so that maps can be searched with a std::string_view.
struct TableKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

// Records are shared: a table, the registry and any caller holding a looked-up record keep it
// alive, so replacing a table never leaves a record dangling.
template <class T>
using TableRow = std::shared_ptr<const T>;
template <class T>
using TableList = std::vector<TableRow<T>>;
template <class T>
using TableIntMap = std::unordered_map<int, TableRow<T>>;
template <class T>
using TableTextMap = std::unordered_map<std::string, TableRow<T>, TableKeyHash, std::equal_to<>>;
template <class T>
using TableIndexMap = std::unordered_map<std::string, TableList<T>, TableKeyHash, std::equal_to<>>;

}  // namespace quell
