#pragma once

#include <charconv>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace quell {

// Reads one member into `field` when the object has it; an absent or null member keeps the field's
// default. A member of the wrong kind throws nlohmann::json::exception, so a damaged record is
// refused as a whole rather than half read.
template <class T>
void ReadField(const nlohmann::json& object, std::string_view name, T& field) {
    if (!object.is_object()) throw std::invalid_argument("a record must be a JSON object");
    const auto it = object.find(name);
    if (it != object.end() && !it->is_null()) it->get_to(field);
}

// Maps keyed by an int or an int enumeration are JSON objects keyed by the number's decimal text,
// so that the stored text reads as the map it is.
template <class K, class V>
nlohmann::json NumberKeyedMapToJson(const std::map<K, V>& map) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, value] : map) {
        out[std::to_string(static_cast<long long>(key))] = value;
    }
    return out;
}

template <class K, class V>
std::map<K, V> NumberKeyedMapFromJson(const nlohmann::json& object) {
    static_assert(std::is_integral_v<K> || std::is_enum_v<K>);
    if (!object.is_object()) throw std::invalid_argument("a keyed map must be a JSON object");
    std::map<K, V> out;
    for (const auto& [text, value] : object.items()) {
        int number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || end != text.data() + text.size()) {
            throw std::invalid_argument("map key \"" + text + "\" is not a whole number");
        }
        out[static_cast<K>(number)] = value.template get<V>();
    }
    return out;
}

}  // namespace quell
