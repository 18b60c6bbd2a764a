#include "game/machine/MachineParam.h"

#include <nlohmann/json.hpp>

#include "core/assets/AssetSystem.h"
#include "engine/object/Log.h"

namespace quell {
namespace {

bool ParseSet(const nlohmann::json& document, std::string_view name, AnimationParam& out,
              std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = std::string(name) + ": " + why;
        return false;
    };
    auto it = document.find(name);
    if (it == document.end() || !it->is_object()) return fail("missing");
    auto duration = it->find("Duration");
    if (duration == it->end() || !duration->is_number()) return fail("no Duration");
    auto keys = it->find("AnimationCurve");
    if (keys == it->end()) return fail("no AnimationCurve");
    std::string curveError;
    auto curve = engine::AnimationCurve::FromJson(*keys, &curveError);
    if (!curve) return fail("AnimationCurve " + curveError);
    out.AnimationCurve = std::move(*curve);
    out.Duration = duration->get<float>();
    return true;
}

}  // namespace

bool MachineParam::FromJson(const nlohmann::json& document, std::string* error) {
    if (!document.is_object()) {
        if (error) *error = "not an object";
        return false;
    }
    AnimationParam score;
    AnimationParam gem;
    if (!ParseSet(document, "ScoreFlyParam", score, error)) return false;
    if (!ParseSet(document, "GemFlyParam", gem, error)) return false;
    ScoreFlyParam = std::move(score);
    GemFlyParam = std::move(gem);
    return true;
}

MachineParam MachineParam::Load(std::string_view path) {
    MachineParam param;
    std::optional<std::string> text = AssetSystem::Instance().LoadTableText(path);
    if (!text) {
        engine::Log::Error("MachineParam: the asset {} is missing", path);
        return param;
    }
    nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
    std::string error;
    if (document.is_discarded()) {
        error = "not JSON";
    } else if (param.FromJson(document, &error)) {
        return param;
    }
    engine::Log::Error("MachineParam: {} is malformed: {}", path, error);
    return param;
}

}  // namespace quell
