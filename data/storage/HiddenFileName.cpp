/*
 * Turns a logical save name into the encrypted, Base64-coded name used on disk.
 */
#include "data/storage/HiddenFileName.h"

#include <algorithm>
#include <cstdint>

#include "data/storage/Base64.h"
#include "data/storage/Xxtea.h"

namespace quell {

std::string HiddenFileName(std::string_view logicalName, std::string_view key, std::string_view extension) {
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(logicalName.data()),
                                              logicalName.size());
    std::string name = Base64Encode(XxteaEncrypt(bytes, key));
    // "/" is in the Base64 alphabet but separates directories in a path, so left in place it would
    // split the name.
    std::replace(name.begin(), name.end(), '/', '_');
    std::replace(name.begin(), name.end(), '\\', '_');
    name += extension;
    return name;
}

}  // namespace quell
