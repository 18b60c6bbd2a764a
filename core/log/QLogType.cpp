/*
 * Finds the names of levels and channels in two tables indexed by the enumerator's value, so each
 * table must keep the order of its enumeration.
 */
#include "core/log/QLogType.h"

#include <array>

namespace quell {

namespace {
constexpr std::array<std::string_view, 9> kTypeNames = {
    "None", "Info", "Warning", "Error", "Assert", "Exception", "EngineException", "Debug", "Count"};
constexpr std::array<std::string_view, 10> kTagNames = {"Core", "UI",       "Logic", "Res",   "Net",
                                                        "SDK",  "Purchase", "Data",  "Music", "Job"};
}  // namespace

std::string_view ToString(QLogType type) {
    // A negative value becomes a very large index here and fails the same bound check.
    auto i = static_cast<std::size_t>(type);
    return i < kTypeNames.size() ? kTypeNames[i] : std::string_view();
}

std::string_view ToString(LogTag tag) {
    auto i = static_cast<std::size_t>(tag);
    return i < kTagNames.size() ? kTagNames[i] : std::string_view();
}

}  // namespace quell
