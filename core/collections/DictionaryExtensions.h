#pragma once

#include <algorithm>
#include <any>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/collections/OrderedDictionary.h"
#include "core/text/ToText.h"

namespace quell {

namespace detail {

template <class M>
concept Dictionary = requires(M& m, const typename M::key_type& k) {
    typename M::key_type;
    typename M::mapped_type;
    m.find(k);
    m.erase(k);
};

// A list value may be a list (never null) or a pointer to one (null until made).
template <class V>
concept NullableList = requires(V v) {
    typename V::element_type;
    v == nullptr;
};

template <class V>
auto* ListOf(V& value) {
    if constexpr (NullableList<V>) {
        return value.get();
    } else {
        return &value;
    }
}

template <class V>
V MakeList() {
    if constexpr (NullableList<V>) {
        using L = typename V::element_type;
        if constexpr (requires {
                          std::make_unique<L>();
                          V(std::make_unique<L>());
                      }) {
            return V(std::make_unique<L>());
        } else {
            return V(new L());
        }
    } else {
        return V{};
    }
}

void LogDictionaryError(std::string_view message);

// "Null" as the type test sees it: an empty any or optional, a null pointer.
template <class V>
bool IsNullValue(const V& value) {
    if constexpr (std::is_same_v<V, std::any>) {
        return !value.has_value();
    } else if constexpr (requires { value == nullptr; }) {
        return value == nullptr;
    } else if constexpr (requires { value.has_value(); }) {
        return !value.has_value();
    } else {
        return false;
    }
}

template <class N>
constexpr bool kCanHoldNull = std::is_pointer_v<N> || std::is_same_v<N, std::any> || requires(N n) {
    n == nullptr;
}
|| requires(N n) {
    n.has_value();
};

// `value as N`: the value when it is an N, nothing otherwise.
template <class N, class O>
std::optional<N> TypeTest(const O& value) {
    if constexpr (std::is_same_v<N, O>) {
        return value;
    } else if constexpr (std::is_same_v<O, std::any>) {
        if constexpr (std::is_same_v<N, std::any>) {
            return value;
        } else if (const N* p = std::any_cast<N>(&value)) {
            return *p;
        } else {
            return std::nullopt;
        }
    } else if constexpr (std::is_same_v<N, std::any>) {
        return std::any(value);
    } else if constexpr (std::is_pointer_v<N> && std::is_pointer_v<O>) {
        using NT = std::remove_pointer_t<N>;
        using OT = std::remove_pointer_t<O>;
        if constexpr (std::is_convertible_v<O, N>) {
            return static_cast<N>(value);
        } else if constexpr (std::is_polymorphic_v<OT> && std::is_class_v<NT>) {
            if (N p = dynamic_cast<N>(value)) return p;
            return std::nullopt;
        } else {
            return std::nullopt;
        }
    } else if constexpr (requires { std::dynamic_pointer_cast<typename N::element_type>(value); }) {
        if (auto p = std::dynamic_pointer_cast<typename N::element_type>(value)) return N(p);
        return std::nullopt;
    } else {
        return std::nullopt;
    }
}

}  // namespace detail

// Operations on dictionaries (std::map, std::unordered_map, OrderedDictionary, ...). They never
// throw except CastDictionary on a duplicate converted key; where asked, errors go to the engine's
// error log. Enumeration follows the dictionary's own order.
class DictionaryExtensions {
public:
    // Adds the pair, or replaces the stored value.
    template <detail::Dictionary M>
    static void ForceAdd(M& dict, const typename M::key_type& key, const typename M::mapped_type& value) {
        if (auto it = dict.find(key); it != dict.end()) {
            it->second = value;
        } else {
            dict.emplace(key, typename M::mapped_type(value));
        }
    }

    template <detail::Dictionary M>
    static void ForceRemove(M& dict, const typename M::key_type& key) {
        dict.erase(key);
    }

    // Adds when the key is absent; otherwise keeps the stored value and, when asked, logs.
    template <detail::Dictionary M>
    static void SafeAdd(M& dict, const typename M::key_type& key, const typename M::mapped_type& value,
                        bool errorOnDuplicate, std::string_view contextInformation = "") {
        if (dict.find(key) == dict.end()) {
            dict.emplace(key, typename M::mapped_type(value));
        } else if (errorOnDuplicate) {
            detail::LogDictionaryError("Error: Attempt to add a key \"" + ToText(key) +
                                       "\" to dictionary failed because it already existed. (CONTEXT: " +
                                       std::string(contextInformation) + ")");
        }
    }

    template <detail::Dictionary M, class Pair>
    static void AddKeyValuePair(M& dict, const Pair& pair, bool errorOnDuplicate,
                                std::string_view contextInformation) {
        if (dict.find(pair.first) == dict.end()) {
            dict.emplace(pair.first, typename M::mapped_type(pair.second));
        } else if (errorOnDuplicate) {
            detail::LogDictionaryError("Error: Attempt to add a key value pair with key \"" +
                                       ToText(pair.first) +
                                       "\" to dictionary failed because it already existed. (CONTEXT: " +
                                       std::string(contextInformation) + ")");
        }
    }

    template <detail::Dictionary M>
    static typename M::mapped_type SafeGet(const M& dict, const typename M::key_type& key,
                                           const typename M::mapped_type& defaultValue,
                                           bool errorOnNotFound = false,
                                           std::string_view contextInformation = "") {
        if (auto it = dict.find(key); it != dict.end()) return it->second;
        if (errorOnNotFound) {
            detail::LogDictionaryError("Error: Attempt to get a key \"" + ToText(key) +
                                       "\" from dictionary failed because it doesn't exist. (CONTEXT: " +
                                       std::string(contextInformation) + ")");
        }
        return defaultValue;
    }

    // Appends `value` to the key's list (making the list when needed); unless `acceptSame`, a
    // value the list already holds is not added again.
    template <detail::Dictionary M, class T>
    static void ForceAddList(M& dict, const typename M::key_type& key, const T& value,
                             bool acceptSame = false) {
        AddToList(dict, key, value, acceptSame, false, "");
    }

    // As ForceAddList, and logs a value the list already holds when `isErrorOnSame`.
    template <detail::Dictionary M, class T>
    static void ForceListAdd(M& dict, const typename M::key_type& key, const T& value,
                             bool acceptSame = false, bool isErrorOnSame = false,
                             std::string_view contextInformation = "") {
        AddToList(dict, key, value, acceptSame, isErrorOnSame, contextInformation);
    }

    // "{a, b}", "{1, 2}", "{a:1, b:2}"; "{}" when empty.
    template <class M>
    static std::string PrintKeys(const M& dict) {
        return Print(dict, [](const auto& entry) { return ToText(entry.first); });
    }
    template <class M>
    static std::string PrintValues(const M& dict) {
        return Print(dict, [](const auto& entry) { return ToText(entry.second); });
    }
    template <class M>
    static std::string PrintKeyValuePairs(const M& dict) {
        return Print(dict,
                     [](const auto& entry) { return ToText(entry.first) + ":" + ToText(entry.second); });
    }

    // Every entry of dictA, then the entries of dictB whose keys dictA lacks.
    template <detail::Dictionary M>
    requires std::is_same_v<typename M::key_type, std::string>
    static M MergeDictionaries(const M& dictA, const M& dictB) {
        M result;
        for (const auto& [key, value] : dictA) result.emplace(key, typename M::mapped_type(value));
        for (const auto& [key, value] : dictB) {
            if (result.find(key) == result.end()) result.emplace(key, typename M::mapped_type(value));
        }
        return result;
    }

    // Converts keys and values by a type test (an any holding the type, a pointer to a derived
    // class, the same type). At the first entry that does not convert, logs "Cannot cast
    // dictionary types" and returns what was converted so far. Throws std::invalid_argument when
    // two keys convert to the same key.
    template <class NK, class NV, class Result = OrderedDictionary<NK, NV>, class M>
    static Result CastDictionary(const M& dict) {
        Result result;
        for (const auto& [key, value] : dict) {
            std::optional<NK> newKey;
            if (!detail::IsNullValue(key)) newKey = detail::TypeTest<NK>(key);
            std::optional<NV> newValue;
            if (detail::IsNullValue(value)) {
                if constexpr (detail::kCanHoldNull<NV>) newValue = NV{};
            } else {
                newValue = detail::TypeTest<NV>(value);
            }
            if (!newKey || detail::IsNullValue(*newKey) || !newValue) {
                detail::LogDictionaryError("Cannot cast dictionary types");
                return result;
            }
            if (result.find(*newKey) != result.end()) {
                throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                            ToText(*newKey));
            }
            result.emplace(std::move(*newKey), std::move(*newValue));
        }
        return result;
    }

private:
    template <class M, class T>
    static void AddToList(M& dict, const typename M::key_type& key, const T& value, bool acceptSame,
                          bool isErrorOnSame, std::string_view contextInformation) {
        using V = typename M::mapped_type;
        if (auto it = dict.find(key); it != dict.end()) {
            if (auto* list = detail::ListOf(it->second)) {
                const bool contains = std::find(list->begin(), list->end(), value) != list->end();
                if (contains && isErrorOnSame) {
                    detail::LogDictionaryError(
                        "Error: Attempt to add a key \"" + ToText(key) + "\"  value \"" + ToText(value) +
                        "\" to dictionary failed because it already existed. (CONTEXT: " +
                        std::string(contextInformation) + ")");
                }
                if (acceptSame || !contains) list->push_back(value);
                return;
            }
            // A null list is replaced where it stands, so the key keeps its place in the order.
            V list = detail::MakeList<V>();
            detail::ListOf(list)->push_back(value);
            it->second = std::move(list);
            return;
        }
        V list = detail::MakeList<V>();
        detail::ListOf(list)->push_back(value);
        dict.emplace(key, std::move(list));
    }

    template <class M, class Text>
    static std::string Print(const M& dict, Text text) {
        std::string out = "{";
        for (const auto& entry : dict) out += text(entry) + ", ";
        if (out.size() > 1) out.resize(out.size() - 2);
        out += "}";
        return out;
    }
};

}  // namespace quell
