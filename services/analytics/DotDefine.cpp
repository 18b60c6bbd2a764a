/*
 * Fills a number into an event name pattern.
 */
#include "services/analytics/DotDefine.h"

namespace quell {

std::string DotDefine::Format(std::string_view pattern, int value) {
    static constexpr std::string_view kHole = "{0}";
    std::string name(pattern);
    const std::string number = std::to_string(value);
    // The search resumes behind the inserted digits, so "a{0}b{0}" with 12 becomes "a12b12".
    for (std::size_t at = name.find(kHole); at != std::string::npos;
         at = name.find(kHole, at + number.size()))
        name.replace(at, kHole.size(), number);
    return name;
}

}  // namespace quell
