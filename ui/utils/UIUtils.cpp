/*
 * Holds stateless helpers that set up stretched rectangles, turn numbers or hexadecimal text into
 * colours, and compute points on arcs. The rectangle helpers hand back the rectangle they changed,
 * or null when there is none to change. The colour helpers scale 0 to 255 down to 0 to 1 and check
 * the length before reading. The three parabola helpers share Rise for their bulge.
 */
#include "ui/utils/UIUtils.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"

namespace quell {

namespace {

// Zero at t = 0 and t = 1, and the full height at 0.5: for a height of 100, t = 0.25 gives 75.
// Outside 0 to 1 the result changes sign.
float Rise(float height, float t) {
    return 4.0f * (height * t - height * t * t);
}

float HexPair(std::string_view text, std::size_t at) {
    unsigned value = 0;
    std::string_view pair = text.substr(at, 2);
    auto [end, ec] = std::from_chars(pair.data(), pair.data() + pair.size(), value, 16);
    // Both digits must be consumed: "80" gives 128 / 255, about 0.502, while "1G" stops after one
    // digit and throws.
    if (ec != std::errc() || end != pair.data() + pair.size() || pair.size() != 2)
        throw std::invalid_argument("Color16String: \"" + std::string(text) +
                                    "\" is not a hexadecimal colour");
    return static_cast<float>(value) / 255.0f;
}

}  // namespace

engine::RectTransform* UIUtils::CreatRectTransform(engine::Transform* paren, std::string name) {
    auto object = engine::GameObject::Create(std::move(name), true);
    // The plain pointer is taken first because ownership moves into the parent or the scene below.
    engine::GameObject* raw = object.get();
    if (paren) {
        paren->gameObject().AddChild(std::move(object));
    } else if (engine::Scene* scene = engine::Scene::Current()) {
        scene->AddRoot(std::move(object));
    } else {
        // With neither a parent nor a current scene the new object has no owner and is dropped.
        return nullptr;
    }
    engine::RectTransform* rect = raw->rectTransform();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetOffsetMin({0.0f, 0.0f});
    rect->SetOffsetMax({0.0f, 0.0f});
    rect->SetLocalScale(glm::vec3(1.0f));
    rect->SetLocalPosition(glm::vec3(0.0f));
    return rect;
}

engine::RectTransform* UIUtils::SetUIParent(engine::RectTransform* rectForm, engine::Transform* paren) {
    if (!rectForm) return nullptr;
    rectForm->SetParent(paren);
    rectForm->SetOffsetMin({0.0f, 0.0f});
    rectForm->SetOffsetMax({0.0f, 0.0f});
    rectForm->SetLocalScale(glm::vec3(1.0f));
    return rectForm;
}

engine::RectTransform* UIUtils::RestRectTransform(engine::RectTransform* rectForm) {
    if (!rectForm) return nullptr;
    rectForm->SetAnchorMin({0.0f, 0.0f});
    rectForm->SetAnchorMax({1.0f, 1.0f});
    rectForm->SetOffsetMin({0.0f, 0.0f});
    rectForm->SetOffsetMax({0.0f, 0.0f});
    rectForm->SetLocalScale(glm::vec3(1.0f));
    return rectForm;
}

engine::Color UIUtils::GetColorByFloatArr(std::span<const float> arr) {
    // A short array would be read past its end.
    if (arr.size() < 3) return engine::Color::White();
    // Entries are not clamped, so 510 gives a channel of 2.
    return {arr[0] / 255.0f, arr[1] / 255.0f, arr[2] / 255.0f, 1.0f};
}

engine::Color UIUtils::GetColorByFloatArr32(std::span<const float> arr) {
    if (arr.size() < 4) return engine::Color::White();
    return {arr[0] / 255.0f, arr[1] / 255.0f, arr[2] / 255.0f, arr[3] / 255.0f};
}

engine::Color UIUtils::Color16String(std::string_view ctr16) {
    if (ctr16.size() <= 5) return engine::Color::White();
    // Alpha needs both its digits: with seven characters the last is ignored and alpha is one.
    // Characters after the eighth are ignored too.
    const float alpha = ctr16.size() >= 8 ? HexPair(ctr16, 6) : 1.0f;
    return {HexPair(ctr16, 0), HexPair(ctr16, 2), HexPair(ctr16, 4), alpha};
}

glm::vec3 UIUtils::GetBezierPoint(float t, glm::vec3 start, glm::vec3 center, glm::vec3 end) {
    const float u = 1.0f - t;
    // The centre pulls the curve without lying on it: at t = 0.5 the weights are 0.25, 0.5 and
    // 0.25.
    return u * u * start + 2.0f * t * u * center + t * t * end;
}

glm::vec3 UIUtils::ParabolaY(glm::vec3 start, glm::vec3 end, float height, float t) {
    const float c = std::clamp(t, 0.0f, 1.0f);
    glm::vec3 p = start + (end - start) * c;
    // Past t = 1 the base point stays at the end while the bulge goes on: a height of 10 at t =
    // 1.5 adds -30.
    p.y += Rise(height, t);
    return p;
}

glm::vec3 UIUtils::ParabolaX(glm::vec3 start, glm::vec3 end, float height, float t) {
    const float c = std::clamp(t, 0.0f, 1.0f);
    glm::vec3 p = start + (end - start) * c;
    p.x += Rise(height, t);
    return p;
}

glm::vec2 UIUtils::Parabola(glm::vec2 start, glm::vec2 end, float height, float t) {
    const float c = std::clamp(t, 0.0f, 1.0f);
    glm::vec2 p = start + (end - start) * c;
    p.y += Rise(height, t);
    return p;
}

}  // namespace quell
