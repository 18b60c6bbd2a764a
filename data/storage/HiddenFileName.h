#pragma once

#include <string>
#include <string_view>

namespace quell {

// The name a save file is kept under on disk: the logical name's UTF-8 bytes encrypted with XXTEA
// under `key`, in standard Base64 with "/" and "\" turned into "_", followed by `extension`.
// The names must stay stable: a changed key or cipher would leave every saved file unfound.
std::string HiddenFileName(std::string_view logicalName, std::string_view key,
                           std::string_view extension = ".dat");

}  // namespace quell
