#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quell {

// A text file of the resource store (tables and other data).
struct TextAsset {
    std::string name;
    std::string text;

    std::vector<std::uint8_t> bytes() const { return {text.begin(), text.end()}; }
};

}  // namespace quell
