#pragma once

#include <string>

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/object/TypeRegistry.h"
#include "engine/object/Value.h"

namespace quell {

// Where one argument of a delegate's method comes from: a fixed value, a property of an object
// read at call time, or the object itself.
class UGUIEventParameter {
public:
    UGUIEventParameter() = default;
    UGUIEventParameter(engine::Ref<engine::Object> obj, std::string field);
    explicit UGUIEventParameter(engine::Value value);

    // The fixed value when one is set; else the named property of `obj` (looked up once), else
    // `obj` itself, else none.
    engine::Value value();
    void SetValue(engine::Value value) { mValue = std::move(value); }
    // The kind of the fixed value; else none without `obj`; else an object.
    engine::ValueKind type() const;
    // The same for messages, naming the object's type.
    std::string typeName() const;

    engine::Ref<engine::Object> obj;
    std::string field;
    engine::ValueKind expectedType = engine::ValueKind::None;  // filled in by the delegate
    bool cached = false;
    const engine::PropertyInfo* propInfo = nullptr;

private:
    engine::Value mValue;
};

}  // namespace quell
