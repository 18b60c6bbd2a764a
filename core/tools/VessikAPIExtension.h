#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "core/extensions/TweenCompleteObservable.h"
#include "core/random/SharedRandom.h"
#include "core/tools/OrvelTools.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace quell::LoomFramework {

// Framework extensions; the weighted picks are OrvelTools' draw, where each entry owns exactly as
// many values of r as its weight.
class VessikAPIExtension {
public:
    // Position i with probability weights[i] / total; 0 when every weight is 0, -1 when empty.
    static int GetRandomWithWeight(std::span<const int> weights);

    // The element drawn by its weight, in the map's order. Throws std::out_of_range when the map
    // is empty.
    template <class Map>
    requires requires {
        typename Map::key_type;
        typename Map::mapped_type;
    }
    static typename Map::key_type GetRandomWithWeight(const Map& weightDict) {
        return OrvelTools::GetRandomWithWeight(weightDict);
    }

    // Switch the component's object off or on (nothing for a missing component).
    static void Hide(engine::Component* component);
    static void Show(engine::Component* component);

    // A plain presence test: an object that was destroyed but is still pointed to counts as present.
    template <class T>
    static bool IsNull(const T* object) {
        return object == nullptr;
    }
    template <class T>
    static bool IsNull(const std::shared_ptr<T>& object) {
        return object == nullptr;
    }
    template <class T>
    static bool IsNotNull(const T& object) {
        return !IsNull(object);
    }

    // A uniformly drawn element, among the first `maxLength` when given. Throws std::out_of_range
    // when there is nothing to draw from.
    template <class T>
    static const T& GetRandom(const std::vector<T>& list) {
        return GetRandom(list, static_cast<int>(list.size()));
    }
    template <class T>
    static const T& GetRandom(const std::vector<T>& list, int maxLength) {
        const int count = std::min(maxLength, static_cast<int>(list.size()));
        if (count <= 0) throw std::out_of_range("GetRandom: no element to draw");
        return list[static_cast<std::size_t>(SharedRandom::Get().Range(0, count))];
    }

    // Shuffles in place, from the back: each position swaps with one drawn from those before it.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        std::size_t i = list.size();
        while (i > 1) {
            const auto j = static_cast<std::size_t>(SharedRandom::Get().Range(0, static_cast<int>(i)));
            --i;
            std::swap(list[j], list[i]);
        }
    }

    // Calls `action` with every index and element; the count is read anew before each call.
    template <class T, class Action>
    static void ForEach(std::vector<T>& list, Action&& action) {
        for (std::size_t i = 0; i < list.size(); ++i) action(static_cast<int>(i), list[i]);
    }

    // The text as a decimal integer, or `defaultValue` when it is not one ("12a").
    static int ToInt(std::string_view text, int defaultValue);
    // Runs `action` when `condition` holds; returns the condition.
    static bool Do(bool condition, const std::function<void()>& action);
    static float D2R(float degrees) { return static_cast<float>(degrees * 0.017453292519943295); }
    static float R2D(float radians) { return static_cast<float>(radians * 57.29577951308232); }

    // The tween's completion as a one-value stream (see TweenCompleteObservable).
    static TweenCompleteObservable OnCompleteAsObservable(const engine::TweenHandle& tween);
};

}  // namespace quell::LoomFramework
