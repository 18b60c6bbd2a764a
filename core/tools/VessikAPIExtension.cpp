#include "core/tools/VessikAPIExtension.h"

#include <charconv>

#include "core/random/WeightedPick.h"
#include "engine/object/Log.h"
#include "engine/scene/GameObject.h"

namespace quell::LoomFramework {

int VessikAPIExtension::GetRandomWithWeight(std::span<const int> weights) {
    const int index = PickWeightedIndex(weights, SharedRandom::Get());
    if (index < 0 && !weights.empty()) engine::Log::Error("权值计算有误...");
    return index;
}

void VessikAPIExtension::Hide(engine::Component* component) {
    if (component) component->gameObject().SetActive(false);
}

void VessikAPIExtension::Show(engine::Component* component) {
    if (component) component->gameObject().SetActive(true);
}

int VessikAPIExtension::ToInt(std::string_view text, int defaultValue) {
    // Surrounding blanks and a leading sign are allowed, as in the usual integer parse.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return defaultValue;
    return value;
}

bool VessikAPIExtension::Do(bool condition, const std::function<void()>& action) {
    if (condition && action) action();
    return condition;
}

TweenCompleteObservable VessikAPIExtension::OnCompleteAsObservable(const engine::TweenHandle& tween) {
    return TweenCompleteObservable(tween);
}

}  // namespace quell::LoomFramework
