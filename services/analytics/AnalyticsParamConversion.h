#pragma once

#include <optional>

#include "engine/sdk/AnalyticsSdk.h"
#include "services/analytics/DotParam.h"
#include "services/analytics/DotParamGroup.h"

namespace quell {

// How a service takes whole numbers: as numbers, or only as their decimal text.
enum class AnalyticsIntForm { Integer, Text };

// Only Int and String parameters reach the services; any other type is dropped here.
std::optional<engine::AnalyticsParam> ToAnalyticsParam(const DotParam& param, AnalyticsIntForm ints);
// The group's Int and String parameters; a later key replaces the value of an earlier one in its
// place.
engine::AnalyticsParams ToAnalyticsParams(const DotParamGroup& group, AnalyticsIntForm ints);

}  // namespace quell
