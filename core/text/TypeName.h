#pragma once

#include <string>
#include <string_view>
#include <typeindex>

namespace quell {

// Readable names of C++ types for messages: "int", "std::string", "quell::Callback<int>".
std::string DemangledName(std::type_index type);
// The name without its namespaces: "quell::Callback<std::string>" gives "Callback<string>".
std::string ShortTypeName(std::string_view fullName);

template <class T>
std::string TypeName() {
    return DemangledName(typeid(T));
}

}  // namespace quell
