/*
 * Carries data between typed C++ code and access by name. A Value holds one alternative of a
 * variant, and its kind comes straight from the variant's index. ValueTraits links a C++ type to
 * that form: `kind` says what to expect, To packs and From unpacks through the As getters. Ask
 * Fits before From, because a getter for a kind the Value does not hold throws
 * std::bad_variant_access.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/object/Color.h"
#include "engine/object/Ref.h"

namespace engine {

// ObjectList is an ordered list of object references (entries may be empty).
enum class ValueKind { None, Bool, Int, Float, String, Vec2, Vec3, Vec4, Color, Object, Json, ObjectList };

const char* ToString(ValueKind kind);

// A JSON document held by pointer, so that this header needs only the JSON library's declarations
// (engine/object/ValueJson.h has the rest). Nothing changes a stored document, so copies share it.
class JsonHolder {
public:
    explicit JsonHolder(nlohmann::json doc);
    const nlohmann::json& doc() const { return *doc_; }
    bool operator==(const JsonHolder& other) const;

private:
    std::shared_ptr<const nlohmann::json> doc_;
};

// The small variant that reflected fields, properties and method arguments travel in.
class Value {
public:
    using Storage =
        std::variant<std::monostate, bool, std::int64_t, double, std::string, glm::vec2, glm::vec3, glm::vec4,
                     Color, Ref<Object>, JsonHolder, std::vector<Ref<Object>>>;

    Value() = default;
    Value(bool v) : v_(v) {}
    // Without an exact match for int, a plain literal such as 5 would be ambiguous between the
    // bool, 64-bit and floating-point constructors.
    Value(int v) : v_(static_cast<std::int64_t>(v)) {}
    Value(std::int64_t v) : v_(v) {}
    Value(float v) : v_(static_cast<double>(v)) {}
    Value(double v) : v_(v) {}
    // Keeps string literals as text; a pointer would otherwise convert to bool and be stored as
    // true.
    Value(const char* v) : v_(std::string(v)) {}
    Value(std::string v) : v_(std::move(v)) {}
    Value(glm::vec2 v) : v_(v) {}
    Value(glm::vec3 v) : v_(v) {}
    Value(glm::vec4 v) : v_(v) {}
    Value(Color v) : v_(v) {}
    // Rebinds the reference to the Object itself, so T may be an interface that does not derive
    // from Object. If the object is already destroyed, object() is null and the stored reference
    // is a plain empty one, no longer equal to the original.
    template <class T>
    Value(const Ref<T>& v) : v_(Ref<Object>::FromInterface(v.object(), v.object())) {}
    Value(nlohmann::json v);
    Value(std::vector<Ref<Object>> v) : v_(std::move(v)) {}

    // Depends on ValueKind and Storage listing their entries in the same order: a std::string is
    // alternative 4, and ValueKind::String is 4. A new kind must go at the same position in both.
    ValueKind kind() const { return static_cast<ValueKind>(v_.index()); }
    bool IsNone() const { return kind() == ValueKind::None; }

    // An Int is accepted where a Float is asked for; nothing else converts.
    bool Fits(ValueKind wanted) const {
        return kind() == wanted || (wanted == ValueKind::Float && kind() == ValueKind::Int);
    }

    bool AsBool() const { return std::get<bool>(v_); }
    std::int64_t AsInt() const { return std::get<std::int64_t>(v_); }
    double AsFloat() const {
        // Completes the one conversion that Fits allows: an Int 3 reads as 3.0.
        return kind() == ValueKind::Int ? static_cast<double>(AsInt()) : std::get<double>(v_);
    }
    const std::string& AsString() const { return std::get<std::string>(v_); }
    glm::vec2 AsVec2() const { return std::get<glm::vec2>(v_); }
    glm::vec3 AsVec3() const { return std::get<glm::vec3>(v_); }
    glm::vec4 AsVec4() const { return std::get<glm::vec4>(v_); }
    Color AsColor() const { return std::get<Color>(v_); }
    const Ref<Object>& AsObject() const { return std::get<Ref<Object>>(v_); }
    const nlohmann::json& AsJson() const { return std::get<JsonHolder>(v_).doc(); }
    const std::vector<Ref<Object>>& AsObjectList() const { return std::get<std::vector<Ref<Object>>>(v_); }

    const Storage& storage() const { return v_; }
    // Kinds must match as well as contents, so Int 1 and Float 1.0 differ even though the Int fits
    // a Float.
    bool operator==(const Value& other) const { return v_ == other.v_; }

private:
    Storage v_;
};

// How a C++ type travels in a Value. Specialised for the types the registry supports; the one for
// JSON documents is in engine/object/ValueJson.h.
template <class T, class = void>
struct ValueTraits;

template <>
struct ValueTraits<bool> {
    static constexpr ValueKind kind = ValueKind::Bool;
    static Value To(bool v) { return v; }
    static bool From(const Value& v) { return v.AsBool(); }
};

// Leaves out bool, which is an integral type too and would otherwise be matched here as well as by
// its own specialisation.
template <class T>
struct ValueTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr ValueKind kind = ValueKind::Int;
    // The cast picks the 64-bit constructor; an unsigned int passed directly would fit several
    // constructors equally well.
    static Value To(T v) { return static_cast<std::int64_t>(v); }
    // Fits compares kinds, not ranges, so a narrower T keeps only the low bits: 300 read as an
    // 8-bit unsigned gives 44.
    static T From(const Value& v) { return static_cast<T>(v.AsInt()); }
};

// Enums travel as their number and report kind Int, so a number that matches no enumerator is cast
// just the same.
template <class T>
struct ValueTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
    static constexpr ValueKind kind = ValueKind::Int;
    static Value To(T v) { return static_cast<std::int64_t>(v); }
    static T From(const Value& v) { return static_cast<T>(v.AsInt()); }
};

template <class T>
struct ValueTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static constexpr ValueKind kind = ValueKind::Float;
    static Value To(T v) { return static_cast<double>(v); }
    // Goes through AsFloat, so Int values are taken too; a float T rounds the stored double.
    static T From(const Value& v) { return static_cast<T>(v.AsFloat()); }
};

template <>
struct ValueTraits<std::string> {
    static constexpr ValueKind kind = ValueKind::String;
    static Value To(const std::string& v) { return v; }
    static std::string From(const Value& v) { return v.AsString(); }
};

// For types that a Value constructor takes and a getter returns unchanged, so neither direction
// needs a cast.
#define ENGINE_VALUE_TRAIT(Type, Kind, Getter)                  \
    template <>                                                 \
    struct ValueTraits<Type> {                                  \
        static constexpr ValueKind kind = ValueKind::Kind;      \
        static Value To(const Type& v) { return v; }            \
        static Type From(const Value& v) { return v.Getter(); } \
    };
ENGINE_VALUE_TRAIT(glm::vec2, Vec2, AsVec2)
ENGINE_VALUE_TRAIT(glm::vec3, Vec3, AsVec3)
ENGINE_VALUE_TRAIT(glm::vec4, Vec4, AsVec4)
ENGINE_VALUE_TRAIT(Color, Color, AsColor)
#undef ENGINE_VALUE_TRAIT

template <class U>
struct ValueTraits<Ref<U>> {
    static constexpr ValueKind kind = ValueKind::Object;
    static Value To(const Ref<U>& v) { return v; }
    // As casts dynamically: an object that is not a U, or one already destroyed, comes back as an
    // empty Ref rather than an error.
    static Ref<U> From(const Value& v) { return v.AsObject().template As<U>(); }
    // Null is accepted so that a reference can be cleared.
    static bool Accepts(const Object* o) { return o == nullptr || dynamic_cast<const U*>(o) != nullptr; }
};

// Entries that are not a U read as empty, so a list keeps its length and its indices.
template <class U>
struct ValueTraits<std::vector<Ref<U>>> {
    static constexpr ValueKind kind = ValueKind::ObjectList;
    static Value To(const std::vector<Ref<U>>& v) {
        std::vector<Ref<Object>> out;
        out.reserve(v.size());
        // Rebinds each entry to its Object. A destroyed one becomes empty but keeps its place.
        for (const Ref<U>& r : v) out.push_back(Ref<Object>::FromInterface(r.object(), r.object()));
        return out;
    }
    static std::vector<Ref<U>> From(const Value& v) {
        std::vector<Ref<U>> out;
        out.reserve(v.AsObjectList().size());
        for (const Ref<Object>& r : v.AsObjectList()) out.push_back(r.template As<U>());
        return out;
    }
    // Judges a single entry, not the whole list.
    static bool Accepts(const Object* o) { return ValueTraits<Ref<U>>::Accepts(o); }
};

// Strips references and const, so that a parameter declared const std::string& finds the traits of
// std::string.
template <class T>
using BareType = std::remove_cvref_t<T>;

}  // namespace engine
