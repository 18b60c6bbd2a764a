#pragma once

#include <cstdint>
#include <string_view>

namespace quell {

// The order matters: every status after Executing is an ending.
enum class JobStatus : std::int32_t {
    Created = 0,
    Waiting = 1,
    Executing = 2,
    Success = 3,
    Failed = 4,
    Skipped = 5,
    Cancelled = 6,
};

std::string_view ToString(JobStatus status);  // "Success"

}  // namespace quell
