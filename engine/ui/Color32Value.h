#pragma once

#include "engine/object/Value.h"
#include "engine/ui/UIVertex.h"

namespace engine {

// An 8-bit colour travels as a Color, so templates write it as "#RRGGBBAA" like any other colour.
template <>
struct ValueTraits<Color32> {
    static constexpr ValueKind kind = ValueKind::Color;
    static Value To(const Color32& v) { return v.ToColor(); }
    static Color32 From(const Value& v) { return Color32::From(v.AsColor()); }
};

}  // namespace engine
