#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/object/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
class Component;
class Image;
class Template;
class Text;
class TypeInfo;
}  // namespace engine

namespace quell {

// Small operations on scene objects, components and vectors shared by the whole game. Operations
// on objects do nothing for a null object (SetActiveEx logs a warning). Angles are degrees unless
// named otherwise; the up axis is +y, forward +z. Main thread only.
class SceneUtils {
public:
    // ---- activation, pose and components
    // Switches the object only when its own flag differs, so no activation callbacks run for nothing.
    static void SetActiveEx(engine::GameObject* go, bool isActive);
    static void SetActiveEx(engine::Transform* go, bool isActive);
    static void SetActiveDelegate(engine::GameObject* obj);
    static void SetDeActiveDelegate(engine::GameObject* obj);
    static void EnableEx(engine::Component* r, bool isEnable);
    // Grey (0.5, 0.5, 0.5) when dark, white otherwise.
    static void SetDark(engine::Image* image, bool isDark = true);
    static void SetDark(engine::Text* text, bool isDark = true);
    // Under `parent` (when given), at the neutral local (or world) pose, scale one, active as asked.
    static void Reset(engine::Transform* t, bool isLocal = true, bool isActive = true,
                      engine::Transform* parent = nullptr);
    static void Reset(engine::GameObject* t, bool isLocal = true, bool isActive = true,
                      engine::Transform* parent = nullptr);
    // A copy under `parent` (at the top of the scene without one) at the neutral local pose.
    static engine::GameObject* InstantiateAndReset(const engine::GameObject& original,
                                                   engine::Transform* parent);
    static engine::GameObject* InstantiateAndReset(const engine::Template& original,
                                                   engine::Transform* parent);
    // A new object kept across scene loads, under "GameMain" when there is one.
    static engine::GameObject* AddRootObject(std::string name);
    // Re-parents only when the parent differs, then neutral local pose and the parent's layer.
    static void SetParent(engine::Transform* child, engine::Transform* parent);
    // The object's component of the registered type (bases included), or a new one.
    static engine::Component* RequireComponent(engine::GameObject* go, const engine::TypeInfo& componentType);
    static engine::Component* RequireComponent(engine::Transform* go, const engine::TypeInfo& componentType);
    template <class T>
    static T* RequireComponent(engine::GameObject* go) {
        if (!go) return nullptr;
        if (T* existing = go->GetComponent<T>()) return existing;
        return go->AddComponent<T>();
    }
    template <class T>
    static T* RequireComponent(engine::Transform* go) {
        return go ? RequireComponent<T>(&go->gameObject()) : nullptr;
    }
    static void SetLayer(engine::GameObject* obj, int layer, bool recursive = false);
    static void SetLayer(engine::Transform* trans, int layer, bool recursive = false);
    // The first transform of that name in the subtree, itself included; the last child is searched
    // first. Not re-entrant: every search shares one work stack.
    static engine::Transform* SearchHierarchy(engine::Transform* current, std::string_view name,
                                              bool ignoreCase = false);
    // Drops the listeners added at run time, then adds `call`.
    template <class Event, class Call>
    static void SetListener(Event& events, Call&& call) {
        events.RemoveAllListeners();
        events.AddListener(std::forward<Call>(call));
    }

    // ---- vectors and angles
    static glm::vec2 Vec3ToV2d(const glm::vec3& vec);
    static glm::vec3 V2dToVec3(const glm::vec2& vec2d, float height = 0.0f);
    static glm::vec3 ToDirection(const glm::vec3& vec);
    // A horizontal vector perpendicular to the source's horizontal part.
    static glm::vec3 ToXZVerticalVector(const glm::vec3& source);
    // Into -180..180 (both ends kept as they are) for any finite input.
    static float WrapAngle(float angle);
    // 0 <= result < 360.
    static float WrapAngle360(float angle);
    // The short way round; `t` is not clamped.
    static float LerpAngleUnClamped(float a, float b, float t);
    // Radians about up from forward, in 0..2π. The dot is not clamped: a direction longer than one
    // gives no number.
    static float GetRotationFromDir(const glm::vec3& curDir);
    static float GetAngleFromDirection(const glm::vec3& dir);
    // `from` turned by `angle` about from × to (to × from when `inverse`).
    static glm::vec3 RotateTo(const glm::vec3& from, const glm::vec3& to, float angle, bool inverse);
    static glm::vec3 Slerp(const glm::vec3& a, const glm::vec3& b, float t);

    // ---- numbers, colours and small helpers
    // Digit grouping with commas and no decimals: 1234567 gives "1,234,567".
    static std::string FormatNumble(std::int32_t number);
    // Rounded to the nearest integer, halves away from zero, then grouped.
    static std::string FormatNumble(float number);
    // 999, 1K, 999K, 1M, 2G: truncating divisions.
    static std::string ConvertCurrency(std::int32_t currency);
    // "#" + colorStr as a hex colour; (0, 0, 0, 0) for anything else.
    static engine::Color GetColor(std::string_view colorStr);

    template <class Action, class... Args>
    static void CallAction(const Action& action, Args&&... args) {
        if (action) action(std::forward<Args>(args)...);
    }
    template <class T>
    static void Switch(T& t1, T& t2) {
        std::swap(t1, t2);
    }
    static void Clear(std::string& builder) { builder.clear(); }
    // The first value that satisfies `match`, or null (also for a null list).
    template <class T, class Pred>
    static T* Find(std::list<T>* lst, Pred match) {
        if (!lst) return nullptr;
        for (T& value : *lst)
            if (match(value)) return &value;
        return nullptr;
    }
    // Inserts at `index`; count and count + 1 append. An index outside 0..count + 1 throws
    // std::out_of_range and leaves the list as it was.
    template <class T>
    static void Add(std::vector<T>& lst, T item, int index) {
        const int count = static_cast<int>(lst.size());
        if (index < 0 || index > count + 1) throw std::out_of_range("SceneUtils::Add index");
        if (index >= count) {
            lst.push_back(std::move(item));
        } else {
            lst.insert(lst.begin() + index, std::move(item));
        }
    }

private:
    static std::vector<engine::Transform*> searchStack;
};

}  // namespace quell
