#pragma once

#include <string>

#include "engine/object/Ref.h"
#include "engine/object/TypeRegistry.h"
#include "engine/object/Value.h"
#include "engine/scene/Component.h"

namespace quell {

// A registered property (or field) of a component, named by text, read and written with the
// conversions a binding needs: anything to text, text and floats to whole numbers, text to floats.
class PropertyReference {
public:
    // The same for every reference.
    static const int s_Hash;

    PropertyReference() = default;
    PropertyReference(engine::Component* target, std::string fieldName);

    engine::Component* target() const { return mTarget.get(); }
    void SetTarget(engine::Component* target);
    const std::string& name() const { return mName; }
    void SetName(std::string name);
    bool isValid() const { return mTarget && !mName.empty(); }
    bool isEnabled() const;

    // Keeps what was looked up for the previous target and name (Reset forgets it).
    void Set(engine::Component* target, std::string name);
    void Clear();
    void Reset() { mProperty = nullptr; }

    // None when there is no such member.
    engine::ValueKind GetPropertyType();
    engine::Value Get();
    // Converts the value to the member's kind first; false, logged, when it does not convert.
    bool Set(const engine::Value& value);

    bool Equals(const PropertyReference* other) const;
    int GetHashCode() const { return s_Hash; }
    std::string ToString() const { return ToString(mTarget.get(), mName); }
    // "Type.property", "Type.[property]" without a name, empty without a component.
    static std::string ToString(const engine::Component* comp, const std::string& property);

    // Whether a value of kind `from` can be made a value of kind `to`; `value` is replaced by the
    // converted value when it changes.
    static bool Convert(engine::Value& value, engine::ValueKind from, engine::ValueKind to);
    static bool Convert(engine::ValueKind from, engine::ValueKind to);
    static bool Convert(engine::Value& value, engine::ValueKind to);
    // To the member's kind.
    bool Convert(engine::Value& value);

private:
    bool Cache();

    engine::Ref<engine::Component> mTarget;
    std::string mName;
    const engine::PropertyInfo* mProperty = nullptr;
};

}  // namespace quell
