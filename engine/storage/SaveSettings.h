#pragma once

#include <filesystem>
#include <string>

namespace engine {

enum class SaveEncryption {
    None,  // the JSON text as is
    Aes,   // AES-256-GCM; the key from the password and the folder's salt (see SaveCodec.h)
};

// Where a save file lives and how it is encoded. A relative path is taken from the save folder the
// library was given; an absolute path is used as it is.
struct SaveSettings {
    std::filesystem::path path;
    SaveEncryption encryption = SaveEncryption::None;
    std::string password;
    // The name the file's key is derived over, the same for its backup and any copy kept aside;
    // empty: the file name of `path`.
    std::string logicalName = {};
};

}  // namespace engine
