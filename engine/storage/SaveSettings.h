#pragma once

#include <filesystem>
#include <string>

namespace engine {

enum class SaveEncryption {
    None,  // the JSON text as is
    Aes,   // AES-256-GCM, key from the password by PBKDF2-HMAC-SHA256 with a per-file salt
};

// Where a save file lives and how it is encoded. A relative path is taken from the save folder the
// library was given; an absolute path is used as it is.
struct SaveSettings {
    std::filesystem::path path;
    SaveEncryption encryption = SaveEncryption::None;
    std::string password;
};

}  // namespace engine
