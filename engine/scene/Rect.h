/*
 * Keeps a rectangle as a minimum corner and a size, and computes the maximum edges and the centre
 * on each call. MinMax converts from two corners, and Intersect builds its result through it.
 */
#pragma once

#include <algorithm>

#include <glm/vec2.hpp>

namespace engine {

// An axis-aligned rectangle: position of its minimum corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    static Rect MinMax(glm::vec2 min, glm::vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 position() const { return {x, y}; }

    // Min edges inclusive, max edges exclusive, for a rectangle of positive size.
    bool Contains(glm::vec2 p) const {
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }
    // The comparisons are strict, so rectangles that merely touch do not overlap: x spans 0 to 10
    // and 10 to 20 fail on 10 > 10.
    bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    Rect Intersect(const Rect& o) const {
        glm::vec2 lo{std::max(xMin(), o.xMin()), std::max(yMin(), o.yMin())};
        glm::vec2 hi{std::min(xMax(), o.xMax()), std::min(yMax(), o.yMax())};
        // Disjoint inputs collapse to zero size instead of a negative one: spans 0 to 2 and 5 to 8
        // give lo 5 and hi 2, and raising hi to 5 makes the width 0, not -3.
        if (hi.x < lo.x) hi.x = lo.x;
        if (hi.y < lo.y) hi.y = lo.y;
        return MinMax(lo, hi);
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
