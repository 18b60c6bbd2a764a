#pragma once

#include <stdexcept>
#include <string>

namespace quell {

// A table file that is missing, is not a JSON array of records, or breaks a key rule. The tables
// ship with the game, so this is a fault of the build.
class TableLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace quell
