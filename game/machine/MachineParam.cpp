/*
 * Turns the JSON asset into the two flight parameter sets. Load fetches the text and parses it,
 * FromJson reads both sets through ParseSet, and errors travel back as values until Load logs them
 * and returns what it has.
 */
#include "game/machine/MachineParam.h"

#include <nlohmann/json.hpp>

#include "core/assets/AssetSystem.h"
#include "engine/object/Log.h"

namespace quell {
namespace {

engine::Result<AnimationParam> ParseSet(const nlohmann::json& document, std::string_view name) {
    // Tags each error with the name of the set, so the log tells which of the two is at fault.
    auto fail = [&](const std::string& why) { return engine::Error{why}.WithContext(name); };
    auto it = document.find(name);
    if (it == document.end() || !it->is_object()) return fail("missing");
    auto duration = it->find("Duration");
    // Integers pass as well, so 1 is read as 1.0f, while a quoted "0.6" is refused.
    if (duration == it->end() || !duration->is_number()) return fail("no Duration");
    auto keys = it->find("AnimationCurve");
    if (keys == it->end()) return fail("no AnimationCurve");
    engine::Result<engine::AnimationCurve> curve = engine::AnimationCurve::FromJson(*keys);
    if (!curve) return fail("AnimationCurve " + curve.error().message);
    AnimationParam out;
    out.AnimationCurve = std::move(curve).value();
    out.Duration = duration->get<float>();
    return out;
}

}  // namespace

engine::Status MachineParam::FromJson(const nlohmann::json& document) {
    if (!document.is_object()) return engine::Error{"not an object"};
    engine::Result<AnimationParam> score = ParseSet(document, "ScoreFlyParam");
    if (!score) return score.error();
    engine::Result<AnimationParam> gem = ParseSet(document, "GemFlyParam");
    if (!gem) return gem.error();
    // Assigned only after both sets have parsed: a good ScoreFlyParam beside a broken GemFlyParam
    // leaves both members as they were.
    ScoreFlyParam = std::move(score).value();
    GemFlyParam = std::move(gem).value();
    return {};
}

MachineParam MachineParam::Load(std::string_view path) {
    MachineParam param;
    std::optional<std::string> text = AssetSystem::Instance().LoadTableText(path);
    if (!text) {
        engine::Log::Error("MachineParam: the asset {} is missing", path);
        return param;
    }
    // With exceptions switched off, bad JSON gives a discarded value, which the next line turns
    // into an error.
    nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
    engine::Status read = document.is_discarded() ? engine::Error{"not JSON"} : param.FromJson(document);
    if (!read) engine::Log::Error("MachineParam: {} is malformed: {}", path, read.error().message);
    return param;
}

}  // namespace quell
