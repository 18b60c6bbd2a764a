#pragma once

// For the sources that put JSON documents in a Value or read them out: Value.h itself keeps the
// JSON library's header out of everything that includes it.
#include <nlohmann/json.hpp>

#include "engine/object/Value.h"

namespace engine {

template <>
struct ValueTraits<nlohmann::json> {
    static constexpr ValueKind kind = ValueKind::Json;
    static Value To(const nlohmann::json& v) { return v; }
    static nlohmann::json From(const Value& v) { return v.AsJson(); }
};

}  // namespace engine
