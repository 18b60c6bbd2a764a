/*
 * Supplies one argument for a delegate's method at call time, trying the fixed value, then the
 * object's property, then the object itself.
 */
#include "ui/delegates/UGUIEventParameter.h"

#include <typeinfo>

#include "core/text/TypeName.h"

namespace quell {

UGUIEventParameter::UGUIEventParameter(engine::Ref<engine::Object> obj_, std::string field_)
    : obj(std::move(obj_)), field(std::move(field_)) {}

UGUIEventParameter::UGUIEventParameter(engine::Value value) : mValue(std::move(value)) {}

engine::Value UGUIEventParameter::value() {
    if (!mValue.IsNone()) return mValue;
    engine::Object* source = obj.get();
    // The lookup happens once, whether it finds the property or not. Code that changes `obj` or
    // `field` afterwards must clear `cached` too.
    if (!cached) {
        cached = true;
        propInfo = nullptr;
        if (source && !field.empty())
            if (const engine::TypeInfo* type = engine::TypeRegistry::Instance().Of(*source))
                propInfo = type->FindProperty(field);
    }
    if (source && propInfo) return propInfo->get(*source);
    // A field name the type does not have also ends here and passes the whole object.
    if (source) return engine::Value(obj);
    return {};
}

// Does not look at `field`: a property source reports Object, whatever kind value() returns.
engine::ValueKind UGUIEventParameter::type() const {
    if (!mValue.IsNone()) return mValue.kind();
    return obj ? engine::ValueKind::Object : engine::ValueKind::None;
}

std::string UGUIEventParameter::typeName() const {
    if (!mValue.IsNone()) return engine::ToString(mValue.kind());
    const engine::Object* source = obj.get();
    if (!source) return "void";
    if (const engine::TypeInfo* type = engine::TypeRegistry::Instance().Of(*source)) return type->name();
    return DemangledName(typeid(*source));
}

}  // namespace quell
