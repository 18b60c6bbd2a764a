/*
 * Changes scene objects (active flag, pose, parent, layer, components), does angle and direction
 * arithmetic, and turns numbers and colour codes into display values. Copies are attached first
 * and reset afterwards, so the neutral pose is relative to their final parent. Slerp builds on
 * SignedAngle, Angle and RotateTo, and GetAngleFromDirection builds on GetRotationFromDir. The
 * work stack of SearchHierarchy is the only state kept here between calls.
 */
#include "core/scene/SceneUtils.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>
#include <glm/geometric.hpp>

#include "core/math/MathLib.h"
#include "core/tools/OrvelToolsScene.h"
#include "engine/object/Log.h"
#include "engine/object/TypeRegistry.h"
#include "engine/resources/Template.h"
#include "engine/resources/TemplateClone.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace quell {

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

// The angle between two vectors in degrees; 0 when either is (nearly) zero.
float Angle(const glm::vec3& from, const glm::vec3& to) {
    const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient slightly past 1 or -1, where acos would give NaN.
    const float dot = std::clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * 57.29578f;
}

// The cross product tells on which side of `axis` the turn lies: from +z to +x about +y gives +90,
// the reverse gives -90. Opposite vectors have a zero cross product, which counts as positive, so
// they give +180.
float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis) {
    const float sign = glm::dot(axis, glm::cross(from, to)) < 0.0f ? -1.0f : 1.0f;
    return Angle(from, to) * sign;
}

// Unit length, or zero for a vector too short to have a direction.
glm::vec3 Normalize(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

// "-1234567" gives "-1,234,567".
std::string GroupDigits(std::string digits) {
    const std::size_t start = !digits.empty() && digits.front() == '-' ? 1 : 0;
    // Works from the right, so a comma already inserted does not shift the positions still to
    // come. "-123456" gets one comma at 4, and then 4 > 4 fails, which keeps a comma from
    // following the minus sign.
    for (std::size_t at = digits.size(); at > start + 3;) {
        at -= 3;
        digits.insert(at, 1, ',');
    }
    return digits;
}

bool SameName(std::string_view a, std::string_view b, bool ignoreCase) {
    if (!ignoreCase) return a == b;
    // The loop below indexes both strings by the length of `a`, so it relies on this check.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds the ASCII letters A to Z alone; other bytes must match exactly, whatever the
        // locale.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

void SetLayerRecursive(engine::GameObject& obj, int layer) {
    obj.SetLayer(layer);
    for (const auto& child : obj.children()) SetLayerRecursive(*child, layer);
}

}  // namespace

// Empty between searches. Clearing a vector keeps its capacity, so later searches can reuse the
// memory.
std::vector<engine::Transform*> SceneUtils::searchStack;

void SceneUtils::SetActiveEx(engine::GameObject* go, bool isActive) {
    if (!go) {
        engine::Log::Warning("SceneNode go is null~!");
        return;
    }
    if (go->activeSelf() != isActive) go->SetActive(isActive);
}

void SceneUtils::SetActiveEx(engine::Transform* go, bool isActive) {
    if (!go) {
        engine::Log::Warning("Transform go is null~!");
        return;
    }
    go->gameObject().SetActive(isActive);
}

void SceneUtils::SetActiveDelegate(engine::GameObject* obj) {
    if (obj) obj->SetActive(true);
}

void SceneUtils::SetDeActiveDelegate(engine::GameObject* obj) {
    if (obj) obj->SetActive(false);
}

void SceneUtils::EnableEx(engine::Component* r, bool isEnable) {
    if (r) r->SetEnabled(isEnable);
}

void SceneUtils::SetDark(engine::Image* image, bool isDark) {
    if (image) image->SetColor(isDark ? kGrey : engine::Color::White());
}

void SceneUtils::SetDark(engine::Text* text, bool isDark) {
    if (text) text->SetColor(isDark ? kGrey : engine::Color::White());
}

void SceneUtils::Reset(engine::Transform* t, bool isLocal, bool isActive, engine::Transform* parent) {
    if (!t) return;
    // The parent comes first because the local pose set below is relative to it. A null parent
    // leaves the transform where it is in the hierarchy and does not detach it.
    if (parent) t->SetParent(parent);
    if (isLocal) {
        OrvelToolsScene::ResetTransform(t);
    } else {
        t->SetPosition(glm::vec3(0.0f));
        // glm::quat takes w first, so this is the identity rotation.
        t->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        t->SetLocalScale(glm::vec3(1.0f));
    }
    // Activation comes last, so whatever it triggers sees the final parent and pose.
    t->gameObject().SetActive(isActive);
}

void SceneUtils::Reset(engine::GameObject* t, bool isLocal, bool isActive, engine::Transform* parent) {
    if (t) Reset(&t->transform(), isLocal, isActive, parent);
}

namespace {

// Takes ownership of the copy and hands it to the parent or the scene. With neither, the copy is
// destroyed on return and the result is null.
engine::GameObject* Attach(std::unique_ptr<engine::GameObject> copy, engine::Transform* parent) {
    if (!copy) return nullptr;
    if (parent) return parent->gameObject().AddChild(std::move(copy));
    engine::Scene* scene = engine::Scene::Current();
    return scene ? scene->AddRoot(std::move(copy)) : nullptr;
}

}  // namespace

engine::GameObject* SceneUtils::InstantiateAndReset(const engine::GameObject& original,
                                                    engine::Transform* parent) {
    engine::GameObject* copy = Attach(engine::Instantiate(original), parent);
    // Attach has already placed the copy, so the null parent here means "keep the current one". A
    // null copy passes through Reset untouched and is returned as null.
    Reset(copy, true, true, nullptr);
    return copy;
}

engine::GameObject* SceneUtils::InstantiateAndReset(const engine::Template& original,
                                                    engine::Transform* parent) {
    engine::GameObject* copy = Attach(original.Instantiate(), parent);
    Reset(copy, true, true, nullptr);
    return copy;
}

engine::GameObject* SceneUtils::AddRootObject(std::string name) {
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return nullptr;
    engine::GameObject* root = scene->CreateObject(std::move(name));
    Reset(root, true, true, nullptr);
    root->SetDontDestroyOnLoad(true);
    if (engine::GameObject* main = scene->FindActive("GameMain")) root->SetParent(main);
    return root;
}

void SceneUtils::SetParent(engine::Transform* child, engine::Transform* parent) {
    if (!child) return;
    if (child->parent() != parent) child->SetParent(parent, true);
    OrvelToolsScene::ResetTransform(child);
    // The child's own layer decides: when it already equals the parent's, its descendants are not
    // visited. Without a parent the layer stays as it was.
    if (parent && child->gameObject().layer() != parent->gameObject().layer())
        SetLayer(&child->gameObject(), parent->gameObject().layer(), true);
}

engine::Component* SceneUtils::RequireComponent(engine::GameObject* go,
                                                const engine::TypeInfo& componentType) {
    if (!go) return nullptr;
    const engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
    for (const auto& component : go->components()) {
        // A component that is no longer alive must not satisfy the request; skipping it lets a new
        // one be added below.
        if (!component->IsAlive()) continue;
        const engine::TypeInfo* type = registry.Of(*component);
        // The null test skips components whose type the registry does not know. Among several
        // matches, the first in component order wins.
        if (type && type->IsA(componentType.name())) return component.get();
    }
    return go->AddComponentByName(componentType.name());
}

engine::Component* SceneUtils::RequireComponent(engine::Transform* go,
                                                const engine::TypeInfo& componentType) {
    return go ? RequireComponent(&go->gameObject(), componentType) : nullptr;
}

void SceneUtils::SetLayer(engine::GameObject* obj, int layer, bool recursive) {
    if (!obj) return;
    if (recursive) {
        SetLayerRecursive(*obj, layer);
    } else {
        obj->SetLayer(layer);
    }
}

void SceneUtils::SetLayer(engine::Transform* trans, int layer, bool recursive) {
    if (trans) SetLayer(&trans->gameObject(), layer, recursive);
}

engine::Transform* SceneUtils::SearchHierarchy(engine::Transform* current, std::string_view name,
                                               bool ignoreCase) {
    engine::Transform* found = nullptr;
    // A null start needs no check of its own: it is popped, skipped by the null test, and the
    // search ends with null.
    searchStack.push_back(current);
    while (!searchStack.empty()) {
        engine::Transform* t = searchStack.back();
        searchStack.pop_back();
        if (!t) continue;
        if (SameName(t->gameObject().name(), name, ignoreCase)) {
            found = t;
            break;
        }
        // Children are pushed in index order and popped from the back. For a root with children A
        // and B the order is root, B, everything below B, then A.
        for (int i = 0; i < t->childCount(); ++i) searchStack.push_back(t->GetChild(i));
    }
    // After a hit the stack still holds unvisited transforms, and the next search would wander
    // into them if they stayed.
    searchStack.clear();
    return found;
}

glm::vec2 SceneUtils::Vec3ToV2d(const glm::vec3& vec) {
    return {vec.x, vec.z};
}

glm::vec3 SceneUtils::V2dToVec3(const glm::vec2& vec2d, float height) {
    return {vec2d.x, height, vec2d.y};
}

// Flattens the vector onto the ground plane without normalizing it, so the result can be shorter
// than the source, or zero.
glm::vec3 SceneUtils::ToDirection(const glm::vec3& vec) {
    return {vec.x, 0.0f, vec.z};
}

glm::vec3 SceneUtils::ToXZVerticalVector(const glm::vec3& source) {
    // Dividing by a tiny x would blow up. A source along z has +x as a perpendicular; a zero
    // source gets the same answer.
    if (std::fabs(source.x) < 0.001f) return {1.0f, 0.0f, 0.0f};
    // Solves x * a + z * 1 = 0 for a. For (3, 0, 4) that is (-4/3, 0, 1), which normalizes to
    // (-0.8, 0, 0.6).
    return Normalize({-source.z / source.x, 0.0f, 1.0f});
}

float SceneUtils::WrapAngle(float angle) {
    // fmod keeps the sign and leaves less than a full turn, so one correction is enough: 550
    // becomes 190 and then -170.
    const float r = std::fmod(angle, 360.0f);
    if (r > 180.0f) return r - 360.0f;
    if (r < -180.0f) return r + 360.0f;
    return r;
}

float SceneUtils::WrapAngle360(float angle) {
    const float r = std::fmod(angle, 360.0f);
    return r < 0.0f ? r + 360.0f : r;
}

float SceneUtils::LerpAngleUnClamped(float a, float b, float t) {
    // Using floor brings the difference into one positive turn even when b < a. From 350 to 10 it
    // is -340, which becomes 20, so t = 0.5 gives 360: the result is not wrapped.
    float d = (b - a) - std::floor((b - a) / 360.0f) * 360.0f;
    if (d > 180.0f) d -= 360.0f;
    return a + d * t;
}

// Expects a direction of unit length. acos cannot tell left from right, so the sign of x does:
// (-1, 0, 0) gives -π/2, normalized to 3π/2.
float SceneUtils::GetRotationFromDir(const glm::vec3& curDir) {
    float radian = std::acos(glm::dot(curDir, kForward));
    if (curDir.x < 0.0f) radian = -radian;
    return MathLib::NormalizeRadian(radian);
}

float SceneUtils::GetAngleFromDirection(const glm::vec3& dir) {
    float a = std::fmod(GetRotationFromDir(dir) * 57.29578f, 360.0f);
    // Moves the 0 to 360 range to the signed one: 270 becomes -90.
    if (a > 180.0f) a -= 360.0f;
    if (a < -180.0f) a += 360.0f;
    return std::fmod(a, 360.0f);
}

glm::vec3 SceneUtils::RotateTo(const glm::vec3& from, const glm::vec3& to, float angle, bool inverse) {
    // Parallel vectors span no plane to turn in, so `from` comes back unchanged whatever the
    // angle.
    if (Angle(from, to) == 0.0f) return from;
    const glm::vec3 axis = Normalize(inverse ? glm::cross(to, from) : glm::cross(from, to));
    const double theta = static_cast<double>(angle) * 3.14159265358979323846 / 180.0;
    const float c = static_cast<float>(std::cos(theta));
    const float s = static_cast<float>(std::sin(theta));
    const float k = 1.0f - c;
    const float x = axis.x, y = axis.y, z = axis.z;
    // The axis-angle rotation matrix, which needs the unit axis from above. Row i is the image of
    // basis vector i, so the loop below sums from[i] * m[i][j]. With axis +y and 90 degrees the
    // last row is (1, 0, 0): forward turns to +x.
    const float m[3][3] = {
        {k * x * x + c, k * x * y + z * s, k * x * z - y * s},
        {k * x * y - z * s, k * y * y + c, k * y * z + x * s},
        {k * x * z + y * s, k * y * z - x * s, k * z * z + c},
    };
    glm::vec3 result(0.0f);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) result[j] += from[i] * m[i][j];
    return result;
}

glm::vec3 SceneUtils::Slerp(const glm::vec3& a, const glm::vec3& b, float t) {
    if (t <= 0.0f) return a;
    if (t >= 1.0f) return b;
    // The signed angle about up, brought into 0 to 360. A turn of -120 becomes 240, which selects
    // the inverse branch and sweeps 360 - 120 = 240 degrees the other way round; -60 becomes 300
    // and keeps the short way.
    float c = std::fmod(SignedAngle(a, b, kUp), 360.0f);
    if (c < 0.0f) c += 360.0f;
    const float theta = Angle(a, b);
    const bool inverse = c > 180.0f && c < 270.0f;
    const glm::vec3 d = RotateTo(a, b, (inverse ? 360.0f - theta : theta) * t, inverse);
    // Length is blended linearly, apart from the direction: lengths 2 and 4 at t = 0.25 give 2.5.
    const float length = glm::length(b) * t + (1.0f - t) * glm::length(a);
    return Normalize(d) * length;
}

std::string SceneUtils::FormatNumble(std::int32_t number) {
    return GroupDigits(std::to_string(number));
}

std::string SceneUtils::FormatNumble(float number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0.0f ? "Infinity" : "-Infinity";
    const double rounded = std::round(static_cast<double>(number));
    // -0.4 rounds to negative zero, which would print as "-0"; it compares equal to zero and is
    // caught here.
    if (rounded == 0.0) return "0";
    return GroupDigits(fmt::format("{:.0f}", rounded));
}

std::string SceneUtils::ConvertCurrency(std::int32_t currency) {
    if (currency > 999'999'999) return std::to_string(currency / 1'000'000'000) + "G";
    if (currency > 999'999) return std::to_string(currency / 1'000'000) + "M";
    // Negative amounts also land here and are printed in full: -5000 gives "-5000", not "-5K".
    if (currency < 1000) return std::to_string(currency);
    return std::to_string(currency / 1000) + "K";
}

engine::Color SceneUtils::GetColor(std::string_view colorStr) {
    return engine::Color::Parse("#" + std::string(colorStr)).value_or(engine::Color::Clear());
}

}  // namespace quell
