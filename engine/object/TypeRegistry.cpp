/*
 * Finds registered types by name or by an object's dynamic type, then reads properties, writes
 * them and calls methods through the function objects stored in their TypeInfo. Member look-ups
 * walk from the type itself up its chain of bases. GetProperty, SetProperty and Invoke throw
 * ReflectionError for an unregistered type or an unknown member, while SendMessage answers false.
 * The TypeInfos are owned by byName_; byType_ and the base links only point at them.
 */
#include "engine/object/TypeRegistry.h"

#include <fmt/core.h>

#include "engine/object/Log.h"

namespace engine {

// The nearest type wins: a property registered on a derived type hides one of the same name on its
// bases.
const PropertyInfo* TypeInfo::FindProperty(const std::string& name) const {
    for (const TypeInfo* t = this; t; t = t->base_) {
        auto it = t->properties_.find(name);
        if (it != t->properties_.end()) return &it->second;
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& name) const {
    for (const TypeInfo* t = this; t; t = t->base_) {
        auto it = t->methods_.find(name);
        if (it != t->methods_.end()) return &it->second;
    }
    return nullptr;
}

bool TypeInfo::IsA(const std::string& typeName) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        if (t->name_ == typeName) return true;
    return false;
}

// Lists the type's own properties first, then each base's, sorted by name within a type. Looking
// each name up again drops hidden entries: if both a type and its base register "color", only the
// derived one passes the pointer comparison. The pointers refer to entries inside the TypeInfos,
// not to copies.
std::vector<const PropertyInfo*> TypeInfo::Properties() const {
    std::vector<const PropertyInfo*> out;
    for (const TypeInfo* t = this; t; t = t->base_)
        for (const auto& [name, p] : t->properties_)
            if (FindProperty(name) == &p) out.push_back(&p);
    return out;
}

std::vector<const MethodInfo*> TypeInfo::Methods() const {
    std::vector<const MethodInfo*> out;
    for (const TypeInfo* t = this; t; t = t->base_)
        for (const auto& [name, m] : t->methods_)
            if (FindMethod(name) == &m) out.push_back(&m);
    return out;
}

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

// An existing name keeps its TypeInfo and its address, so the base links of derived types stay
// valid. Its members stay too, until the builder overwrites them by name.
TypeInfo& TypeRegistry::Add(const std::string& name, std::type_index type) {
    auto it = byName_.find(name);
    if (it != byName_.end()) {
        // Registering twice (two test fixtures, say) refreshes the entry in place.
        byType_[type] = it->second.get();
        return *it->second;
    }
    auto info = std::make_unique<TypeInfo>(name);
    // Taken before the move below; moving the unique_ptr does not move the TypeInfo it points to.
    TypeInfo& ref = *info;
    byName_[name] = std::move(info);
    byType_[type] = &ref;
    return ref;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

// Matches the exact dynamic type: an unregistered subclass of a registered class gives null, not
// its base's entry.
const TypeInfo* TypeRegistry::Of(const Object& object) const {
    auto it = byType_.find(std::type_index(typeid(object)));
    return it == byType_.end() ? nullptr : it->second;
}

namespace {

const TypeInfo& RequireType(const TypeRegistry& registry, const Object& object) {
    const TypeInfo* info = registry.Of(object);
    if (!info) throw ReflectionError(fmt::format("type of '{}' is not registered", object.name()));
    return *info;
}

}  // namespace

Value TypeRegistry::GetProperty(const Object& object, const std::string& name) const {
    const TypeInfo& info = RequireType(*this, object);
    const PropertyInfo* p = info.FindProperty(name);
    if (!p) throw ReflectionError(fmt::format("{} has no property '{}'", info.name(), name));
    return p->get(object);
}

void TypeRegistry::SetProperty(Object& object, const std::string& name, const Value& value) const {
    const TypeInfo& info = RequireType(*this, object);
    const PropertyInfo* p = info.FindProperty(name);
    if (!p) throw ReflectionError(fmt::format("{} has no property '{}'", info.name(), name));
    // Calling an empty std::function would throw std::bad_function_call, so read-only properties
    // stop here with a message that names them.
    if (!p->set) throw ReflectionError(fmt::format("{}.{} is read-only", info.name(), name));
    // Must precede the setter, which unpacks the value by kind. An Int passes for a Float property
    // and is widened while unpacking.
    if (!value.Fits(p->kind))
        throw ReflectionError(fmt::format("{}.{} takes {}, not {}", info.name(), name, ToString(p->kind),
                                          ToString(value.kind())));
    if (p->acceptsObject && !p->acceptsObject(value.AsObject().get()))
        throw ReflectionError(fmt::format("{}.{} cannot refer to that object", info.name(), name));
    p->set(object, value);
}

Value TypeRegistry::Invoke(Object& object, const std::string& method, std::span<const Value> args) const {
    const TypeInfo& info = RequireType(*this, object);
    const MethodInfo* m = info.FindMethod(method);
    if (!m) throw ReflectionError(fmt::format("{} has no method '{}'", info.name(), method));
    // The stored call indexes the span by parameter position, so the count has to match before it
    // runs.
    if (args.size() != m->params.size())
        throw ReflectionError(fmt::format("{}.{} takes {} arguments, got {}", info.name(), method,
                                          m->params.size(), args.size()));
    for (std::size_t i = 0; i < args.size(); ++i)
        if (!args[i].Fits(m->params[i]))
            throw ReflectionError(fmt::format("{}.{} argument {} must be {}, not {}", info.name(), method,
                                              i + 1, ToString(m->params[i]), ToString(args[i].kind())));
    // Exceptions from the method itself pass through to the caller, unlike in SendMessage.
    return m->invoke(object, args);
}

bool TypeRegistry::SendMessage(Object& object, const std::string& method, const Value* argument) const {
    const TypeInfo* info = Of(object);
    const MethodInfo* m = info ? info->FindMethod(method) : nullptr;
    if (!m) return false;
    std::span<const Value> args;
    // A None argument counts as not given, so a one-parameter method is then not called. For a
    // method without parameters `args` stays empty, even if the caller passed an argument.
    if (m->params.size() == 1 && argument && !argument->IsNone() && argument->Fits(m->params[0]))
        args = std::span<const Value>(argument, 1);
    else if (!m->params.empty())
        return false;
    try {
        m->invoke(object, args);
    } catch (const std::exception& e) {
        Log::Error("{}.{}: {}", info->name(), method, e.what());
    } catch (...) {
        Log::Error("{}.{}: an exception of unknown type", info->name(), method);
    }
    // Reached after a logged exception as well: true means the method was called, not that it
    // succeeded. Its return value is dropped.
    return true;
}

}  // namespace engine
