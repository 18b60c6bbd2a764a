#pragma once

#include <memory>
#include <string>
#include <vector>

namespace quell {

// A proposal of dice values for the next piece: entry i of rows, cols and numbers belong together.
// Two results are equal only when they share the very same arrays, so only Empty() equals Empty().
struct MatchResult {
    using Array = std::shared_ptr<const std::vector<int>>;

    // Count 0 and three new empty arrays.
    MatchResult();
    MatchResult(int count, std::vector<int> rows, std::vector<int> cols, std::vector<int> numbers);

    // The one shared empty proposal, made once.
    static const MatchResult& Empty();

    bool Equals(const MatchResult& other) const;
    bool operator==(const MatchResult& other) const { return Equals(other); }
    bool operator!=(const MatchResult& other) const { return !Equals(other); }
    // "count[2] 3,5," for a result of two dice of 3 and 5.
    std::string ToString() const;

    int count = 0;
    Array rows;
    Array cols;
    Array numbers;
};

}  // namespace quell
