#pragma once

#include <cstdint>
#include <deque>

#include <glm/vec3.hpp>

#include "engine/anim/Renderer.h"

namespace engine {

// A ribbon behind a moving object: it keeps the object's recent world positions (a new one each
// `minVertexDistance` moved, each dropped `time` seconds after it was laid) and draws them as a
// strip in its object's plane, `startWidth` wide and `startColor` at the head, narrowing and
// blending to `endWidth` and `endColor` at the tail. Widths are in the object's own units.
class TrailRenderer : public Renderer {
public:
    float time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }
    float startWidth() const { return startWidth_; }
    void SetStartWidth(float w) { startWidth_ = w; }
    float endWidth() const { return endWidth_; }
    void SetEndWidth(float w) { endWidth_ = w; }
    Color startColor() const { return startColor_; }
    void SetStartColor(Color c) { startColor_ = c; }
    Color endColor() const { return endColor_; }
    void SetEndColor(Color c) { endColor_ = c; }
    float minVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float d) { minVertexDistance_ = d; }
    // While off, no positions are laid; the ribbon there is still fades away.
    bool emitting() const { return emitting_; }
    void SetEmitting(bool on) { emitting_ = on; }

    // Forgets every position laid so far.
    void Clear();
    int positionCount() const { return static_cast<int>(points_.size()); }
    glm::vec3 GetPosition(int index) const;  // world position, oldest first

    void LateUpdate() override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    bool MeshIsStale() const override { return version_ != builtVersion_; }

private:
    struct Point {
        glm::vec3 position;
        double laid;  // scaled time
    };

    float time_ = 5.0f;
    float startWidth_ = 1.0f;
    float endWidth_ = 1.0f;
    Color startColor_ = Color::White();
    Color endColor_ = Color::White();
    float minVertexDistance_ = 0.1f;
    bool emitting_ = true;
    std::deque<Point> points_;
    std::uint64_t version_ = 0;
    std::uint64_t builtVersion_ = ~std::uint64_t{0};
};

}  // namespace engine
