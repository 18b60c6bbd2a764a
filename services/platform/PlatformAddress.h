#pragma once

#include <string>
#include <string_view>

namespace quell {

// The one check before an address leaves the game for the system: only web pages (http, https)
// and mail drafts (mailto), with no control characters and something after the scheme.
bool IsOpenableAddress(std::string_view address);

// Every byte but the unreserved ones (letters, digits, "-._~") as %XX, UTF-8 bytes included.
std::string PercentEncode(std::string_view text);

// "mailto:" address, "?subject=" subject, "&body=" body, each part percent-encoded (the address
// keeps its "@").
std::string BuildMailAddress(std::string_view email, std::string_view subject, std::string_view body);

}  // namespace quell
