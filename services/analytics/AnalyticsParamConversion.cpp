/*
 * Turns the dispatcher's parameters into the key and value form the SDKs take: each parameter of a
 * group goes through the single-parameter conversion, and the results are merged by key into one
 * list.
 */
#include "services/analytics/AnalyticsParamConversion.h"

#include <algorithm>
#include <string>

namespace quell {

std::optional<engine::AnalyticsParam> ToAnalyticsParam(const DotParam& param, AnalyticsIntForm ints) {
    if (param.IsString()) return engine::AnalyticsParam{param.GetKey(), param.GetString()};
    if (!param.IsInt()) return std::nullopt;
    if (ints == AnalyticsIntForm::Text)
        return engine::AnalyticsParam{param.GetKey(), std::to_string(param.GetInt())};
    return engine::AnalyticsParam{param.GetKey(), static_cast<std::int64_t>(param.GetInt())};
}

engine::AnalyticsParams ToAnalyticsParams(const DotParamGroup& group, AnalyticsIntForm ints) {
    engine::AnalyticsParams params;
    for (const DotParamPtr& param : group.DotParams()) {
        std::optional<engine::AnalyticsParam> converted = ToAnalyticsParam(*param, ints);
        if (!converted) continue;
        // A plain search keeps the order in which keys were first seen: a=1, b=2, a=3 comes out as
        // a=3, b=2, with no key sent twice.
        auto same = std::find_if(params.begin(), params.end(),
                                 [&](const engine::AnalyticsParam& p) { return p.key == converted->key; });
        if (same != params.end()) {
            same->value = std::move(converted->value);
        } else {
            params.push_back(std::move(*converted));
        }
    }
    return params;
}

}  // namespace quell
