#include "core/text/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace quell {

namespace {

// The standard library spells its string type out in full; messages want the short spelling.
void ShortenStdString(std::string& name) {
    static constexpr std::string_view kLong[] = {
        "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >",
        "std::basic_string<char, std::char_traits<char>, std::allocator<char> >",
        "std::__1::basic_string<char, std::__1::char_traits<char>, std::__1::allocator<char> >",
    };
    for (std::string_view spelled : kLong) {
        for (std::size_t at = name.find(spelled); at != std::string::npos; at = name.find(spelled, at)) {
            name.replace(at, spelled.size(), "std::string");
        }
    }
}

}  // namespace

std::string DemangledName(std::type_index type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
    ShortenStdString(name);
    return name;
}

std::string ShortTypeName(std::string_view fullName) {
    // Drop every qualifier: a run of identifier characters followed by "::".
    std::string out;
    out.reserve(fullName.size());
    std::size_t word = 0;  // where the current identifier starts in `out`
    for (std::size_t i = 0; i < fullName.size(); ++i) {
        const char c = fullName[i];
        if (c == ':' && i + 1 < fullName.size() && fullName[i + 1] == ':') {
            out.resize(word);
            ++i;
            continue;
        }
        const bool ident =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        out.push_back(c);
        if (!ident) word = out.size();
    }
    return out;
}

}  // namespace quell
