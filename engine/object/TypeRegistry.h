#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/object/Object.h"
#include "engine/object/Value.h"

namespace engine {

// Raised for a call by name with a wrong method name or argument types.
class ReflectionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PropertyInfo {
    std::string name;
    ValueKind kind = ValueKind::None;
    std::function<Value(const Object&)> get;
    std::function<void(Object&, const Value&)> set;    // empty for read-only properties
    std::function<bool(const Object*)> acceptsObject;  // Object and ObjectList: does this target fit?
};

struct MethodInfo {
    std::string name;
    std::vector<ValueKind> params;
    ValueKind result = ValueKind::None;
    std::function<Value(Object&, std::span<const Value>)> invoke;
};

class TypeInfo {
public:
    explicit TypeInfo(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    const TypeInfo* base() const { return base_; }
    bool CanCreate() const { return static_cast<bool>(factory_); }
    std::unique_ptr<Object> Create() const { return factory_ ? factory_() : nullptr; }

    // Look-ups include the base types.
    const PropertyInfo* FindProperty(const std::string& name) const;
    const MethodInfo* FindMethod(const std::string& name) const;
    bool IsA(const std::string& typeName) const;
    std::vector<const PropertyInfo*> Properties() const;
    std::vector<const MethodInfo*> Methods() const;

private:
    template <class>
    friend class TypeBuilder;
    friend class TypeRegistry;

    std::string name_;
    const TypeInfo* base_ = nullptr;
    std::function<std::unique_ptr<Object>()> factory_;
    std::map<std::string, PropertyInfo> properties_;
    std::map<std::string, MethodInfo> methods_;
};

template <class T>
class TypeBuilder;

// One registry of types by name: factories (templates create components by name), fields and
// properties (templates set them, bindings read them) and methods (calls by method name).
class TypeRegistry {
public:
    static TypeRegistry& Instance();

    template <class T>
    TypeBuilder<T> Register(const std::string& name);

    const TypeInfo* Find(const std::string& name) const;
    const TypeInfo* Of(const Object& object) const;  // the registered type of the object's dynamic type
    template <class T>
    const TypeInfo* Get() const {
        auto it = byType_.find(std::type_index(typeid(T)));
        return it == byType_.end() ? nullptr : it->second;
    }

    // Property access and calls by name; errors carry a message that says what did not fit.
    Value GetProperty(const Object& object, const std::string& name) const;
    void SetProperty(Object& object, const std::string& name, const Value& value) const;
    Value Invoke(Object& object, const std::string& method, std::span<const Value> args) const;

    // A message by method name, the one rule of every call-by-name dispatcher: a method without
    // parameters is called without the argument; a method of one parameter gets the argument when
    // one is given and fits; any other method, or none, is no receiver. What the call throws is
    // logged with the type and method and goes no further. True when the method was called.
    bool SendMessage(Object& object, const std::string& method, const Value* argument = nullptr) const;

private:
    TypeInfo& Add(const std::string& name, std::type_index type);

    std::unordered_map<std::string, std::unique_ptr<TypeInfo>> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
};

namespace detail {

template <class R>
Value WrapResult(R&& r) {
    return ValueTraits<BareType<R>>::To(std::forward<R>(r));
}

template <class T, class R, class... A, std::size_t... I>
Value CallWith(T& self, R (T::*fn)(A...), std::span<const Value> args, std::index_sequence<I...>) {
    if constexpr (std::is_void_v<R>) {
        (self.*fn)(ValueTraits<BareType<A>>::From(args[I])...);
        return {};
    } else {
        return WrapResult((self.*fn)(ValueTraits<BareType<A>>::From(args[I])...));
    }
}

template <class T, class R, class... A, std::size_t... I>
Value CallWith(T& self, R (T::*fn)(A...) const, std::span<const Value> args, std::index_sequence<I...>) {
    if constexpr (std::is_void_v<R>) {
        (self.*fn)(ValueTraits<BareType<A>>::From(args[I])...);
        return {};
    } else {
        return WrapResult((self.*fn)(ValueTraits<BareType<A>>::From(args[I])...));
    }
}

template <class V>
void SetObjectAcceptor(PropertyInfo& info) {
    if constexpr (ValueTraits<V>::kind == ValueKind::Object || ValueTraits<V>::kind == ValueKind::ObjectList)
        info.acceptsObject = &ValueTraits<V>::Accepts;
}

}  // namespace detail

// Registration is explicit code next to each class:
//   TypeRegistry::Instance().Register<Image>("Image").Base<Graphic>().Factory()
//       .Property("sprite", &Image::spriteName, &Image::SetSpriteName);
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        const TypeInfo* base = TypeRegistry::Instance().Get<B>();
        if (!base) throw ReflectionError("base of " + info_.name_ + " must be registered first");
        info_.base_ = base;
        return *this;
    }

    TypeBuilder& Factory() {
        info_.factory_ = [] { return std::unique_ptr<Object>(new T()); };
        return *this;
    }

    template <class V>
    TypeBuilder& Field(const std::string& name, V T::*member) {
        PropertyInfo p;
        p.name = name;
        p.kind = ValueTraits<V>::kind;
        p.get = [member](const Object& o) { return ValueTraits<V>::To(static_cast<const T&>(o).*member); };
        p.set = [member](Object& o, const Value& v) { static_cast<T&>(o).*member = ValueTraits<V>::From(v); };
        detail::SetObjectAcceptor<V>(p);
        info_.properties_[name] = std::move(p);
        return *this;
    }

    template <class G, class S>
    TypeBuilder& Property(const std::string& name, G (T::*getter)() const, void (T::*setter)(S)) {
        using V = BareType<G>;
        static_assert(std::is_same_v<V, BareType<S>>, "getter and setter must agree on the type");
        PropertyInfo p;
        p.name = name;
        p.kind = ValueTraits<V>::kind;
        p.get = [getter](const Object& o) {
            return ValueTraits<V>::To((static_cast<const T&>(o).*getter)());
        };
        p.set = [setter](Object& o, const Value& v) {
            (static_cast<T&>(o).*setter)(ValueTraits<V>::From(v));
        };
        detail::SetObjectAcceptor<V>(p);
        info_.properties_[name] = std::move(p);
        return *this;
    }

    template <class G>
    TypeBuilder& ReadOnly(const std::string& name, G (T::*getter)() const) {
        using V = BareType<G>;
        PropertyInfo p;
        p.name = name;
        p.kind = ValueTraits<V>::kind;
        p.get = [getter](const Object& o) {
            return ValueTraits<V>::To((static_cast<const T&>(o).*getter)());
        };
        info_.properties_[name] = std::move(p);
        return *this;
    }

    template <class R, class... A>
    TypeBuilder& Method(const std::string& name, R (T::*fn)(A...)) {
        return AddMethod<R, A...>(name, fn);
    }
    template <class R, class... A>
    TypeBuilder& Method(const std::string& name, R (T::*fn)(A...) const) {
        return AddMethod<R, A...>(name, fn);
    }

    // A method whose body is a lambda taking (T&, args...) for calls that need adapting.
    TypeBuilder& CustomMethod(MethodInfo method) {
        info_.methods_[method.name] = std::move(method);
        return *this;
    }

private:
    template <class R, class... A, class Fn>
    TypeBuilder& AddMethod(const std::string& name, Fn fn) {
        MethodInfo m;
        m.name = name;
        m.params = {ValueTraits<BareType<A>>::kind...};
        if constexpr (std::is_void_v<R>)
            m.result = ValueKind::None;
        else
            m.result = ValueTraits<BareType<R>>::kind;
        m.invoke = [fn](Object& o, std::span<const Value> args) {
            return detail::CallWith(static_cast<T&>(o), fn, args, std::index_sequence_for<A...>{});
        };
        info_.methods_[name] = std::move(m);
        return *this;
    }

    TypeInfo& info_;
};

template <class T>
TypeBuilder<T> TypeRegistry::Register(const std::string& name) {
    static_assert(std::is_base_of_v<Object, T>, "only Objects can be registered");
    return TypeBuilder<T>(Add(name, std::type_index(typeid(T))));
}

}  // namespace engine
