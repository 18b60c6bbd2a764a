/*
 * Gives each dependency status a fixed text, which the JSON-lines log writes for a check.
 */
#include "engine/sdk/AnalyticsSdk.h"

namespace engine {

std::string_view ToString(AnalyticsDependencyStatus status) {
    switch (status) {
        case AnalyticsDependencyStatus::Available:
            return "Available";
        case AnalyticsDependencyStatus::Missing:
            return "UnavailableMissing";
        case AnalyticsDependencyStatus::Disabled:
            return "UnavailableDisabled";
        case AnalyticsDependencyStatus::UpdateRequired:
            return "UnavailableUpdateRequired";
    }
    // Reached only by a value that matches no enumerator; without a default case, compilers can
    // warn when a new enumerator is not handled.
    return "Unknown";
}

}  // namespace engine
