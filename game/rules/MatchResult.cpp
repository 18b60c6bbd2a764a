/*
 * Builds match proposals whose three arrays are immutable and shared, so copying a result copies
 * pointers and not the values.
 */
#include "game/rules/MatchResult.h"

#include <utility>

namespace quell {

namespace {

MatchResult::Array NewArray(std::vector<int> values = {}) {
    return std::make_shared<const std::vector<int>>(std::move(values));
}

}  // namespace

MatchResult::MatchResult() : rows(NewArray()), cols(NewArray()), numbers(NewArray()) {}

MatchResult::MatchResult(int count, std::vector<int> rows, std::vector<int> cols, std::vector<int> numbers)
    : count(count),
      rows(NewArray(std::move(rows))),
      cols(NewArray(std::move(cols))),
      numbers(NewArray(std::move(numbers))) {}

const MatchResult& MatchResult::Empty() {
    static const MatchResult empty;
    return empty;
}

bool MatchResult::Equals(const MatchResult& other) const {
    // Compares array pointers, not contents: two results built separately from the same values
    // differ, while a copy equals its source.
    return count == other.count && rows == other.rows && cols == other.cols && numbers == other.numbers;
}

std::string MatchResult::ToString() const {
    std::string text = "count[" + std::to_string(count) + "] ";
    // The arrays are public members and can be set to null; then only the count is printed.
    if (numbers) {
        for (int number : *numbers) text += std::to_string(number) + ",";
    }
    return text;
}

}  // namespace quell
