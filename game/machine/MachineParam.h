#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "core/anim/AnimationParam.h"
#include "engine/object/Result.h"

namespace quell {

// The board's animation parameters: the curve and duration of the score flight and of the gem
// flight. Authored as the JSON asset "MachineParam.json":
//   { "ScoreFlyParam": { "AnimationCurve": [[0, 0], [1, 1]], "Duration": 0.6 },
//     "GemFlyParam":   { "AnimationCurve": [[0, 0], [1, 1]], "Duration": 0.8 } }
struct MachineParam {
    static constexpr std::string_view RESOURCE_PATH = "MachineParam.json";

    AnimationParam ScoreFlyParam;
    AnimationParam GemFlyParam;

    // Both sets from the document; an error when either is missing or malformed, in which case
    // nothing is changed.
    engine::Status FromJson(const nlohmann::json& document);
    // The asset at RESOURCE_PATH. A missing or malformed asset is logged and leaves the
    // parameters empty (zero durations), so the flights land at once and the round goes on.
    static MachineParam Load(std::string_view path = RESOURCE_PATH);
};

}  // namespace quell
