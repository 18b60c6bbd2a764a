#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/core.h>

#include "core/text/TypeName.h"

namespace quell {

// The text of a value as logs and collection dumps show it: strings as they are, numbers in
// decimal (shortest round-trip for floats), booleans as "True"/"False", absent values (null
// pointers, empty optionals and anys) as empty text, enumerations through a ToString found next
// to them or else their number, and anything else through fmt or, failing that, its type name.
template <class T>
std::string ToText(const T& value);

std::string AnyToText(const std::any& value);

namespace detail {

template <class T>
concept HasToString = requires(const T& v) {
    { ToString(v) } -> std::convertible_to<std::string_view>;
};

template <class T>
concept PointerLike = std::is_pointer_v<T> || requires(const T& p) {
    typename T::element_type;
    { p.get() } -> std::convertible_to<const typename T::element_type*>;
};

}  // namespace detail

template <class T>
std::string ToText(const T& value) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<V, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<V, char*> || std::is_same_v<V, const char*>) {
        return value ? std::string(value) : std::string();
    } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_arithmetic_v<V>) {
        return fmt::format("{}", value);
    } else if constexpr (std::is_enum_v<V>) {
        if constexpr (detail::HasToString<V>) {
            return std::string(ToString(value));
        } else {
            return fmt::format("{}", static_cast<std::underlying_type_t<V>>(value));
        }
    } else if constexpr (std::is_same_v<V, std::any>) {
        return AnyToText(value);
    } else if constexpr (std::is_same_v<V, std::nullptr_t>) {
        return {};
    } else if constexpr (detail::PointerLike<V>) {
        if constexpr (std::is_void_v<std::remove_cv_t<std::remove_pointer_t<V>>>) {
            return value ? fmt::format("{}", static_cast<const void*>(value)) : std::string();
        } else {
            return value ? ToText(*value) : std::string();
        }
    } else if constexpr (requires {
                             value.has_value();
                             *value;
                         }) {
        return value.has_value() ? ToText(*value) : std::string();
    } else if constexpr (detail::HasToString<V>) {
        return std::string(ToString(value));
    } else if constexpr (fmt::is_formattable<V>::value) {
        return fmt::format("{}", value);
    } else {
        return TypeName<V>();
    }
}

}  // namespace quell
