/*
 * Maps each job status to its name for log lines. The views point at string literals, so they stay
 * valid, and a value outside the enumeration gives an empty view.
 */
#include "core/jobs/JobStatus.h"

namespace quell {

std::string_view ToString(JobStatus status) {
    switch (status) {
        case JobStatus::Created:
            return "Created";
        case JobStatus::Waiting:
            return "Waiting";
        case JobStatus::Executing:
            return "Executing";
        case JobStatus::Success:
            return "Success";
        case JobStatus::Failed:
            return "Failed";
        case JobStatus::Skipped:
            return "Skipped";
        case JobStatus::Cancelled:
            return "Cancelled";
    }
    return {};
}

}  // namespace quell
