#include "services/platform/PlatformAddress.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace quell {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

bool IsUnreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

std::string Encode(std::string_view text, std::string_view keep) {
    static constexpr std::array<char, 16> kHex{'0', '1', '2', '3', '4', '5', '6', '7',
                                               '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c) || keep.find(ch) != std::string_view::npos) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

}  // namespace

bool IsOpenableAddress(std::string_view address) {
    const bool controls = std::any_of(address.begin(), address.end(), [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return c < 0x20 || c == 0x7F;
    });
    if (controls) return false;
    for (std::string_view scheme : {"http://", "https://", "mailto:"})
        if (StartsWithNoCase(address, scheme)) return address.size() > scheme.size();
    return false;
}

std::string PercentEncode(std::string_view text) {
    return Encode(text, {});
}

std::string BuildMailAddress(std::string_view email, std::string_view subject, std::string_view body) {
    return "mailto:" + Encode(email, "@") + "?subject=" + PercentEncode(subject) +
           "&body=" + PercentEncode(body);
}

}  // namespace quell
