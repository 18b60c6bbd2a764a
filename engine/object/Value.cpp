/*
 * Holds the parts of Value and JsonHolder that need the complete JSON type, plus the kind names
 * used in the registry's error messages.
 */
#include "engine/object/Value.h"

#include "engine/object/ValueJson.h"

namespace engine {

JsonHolder::JsonHolder(nlohmann::json doc) : doc_(std::make_shared<const nlohmann::json>(std::move(doc))) {}

// Compares the documents' contents, so two holders that were built separately from equal JSON are
// equal.
bool JsonHolder::operator==(const JsonHolder& other) const {
    return *doc_ == *other.doc_;
}

// Wraps the document once; copies of this Value then share it through the holder's pointer.
Value::Value(nlohmann::json v) : v_(JsonHolder(std::move(v))) {}

const char* ToString(ValueKind kind) {
    switch (kind) {
        case ValueKind::None:
            return "none";
        case ValueKind::Bool:
            return "bool";
        case ValueKind::Int:
            return "int";
        case ValueKind::Float:
            return "float";
        case ValueKind::String:
            return "string";
        case ValueKind::Vec2:
            return "vec2";
        case ValueKind::Vec3:
            return "vec3";
        case ValueKind::Vec4:
            return "vec4";
        case ValueKind::Color:
            return "color";
        case ValueKind::Object:
            return "object";
        case ValueKind::Json:
            return "json";
        case ValueKind::ObjectList:
            return "object list";
    }
    // Reached only by a number outside the enumerators, such as one made by a cast.
    return "?";
}

}  // namespace engine
