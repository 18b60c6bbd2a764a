#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/SaveSettings.h"
#include "engine/storage/StorageResult.h"

namespace engine {

// Bytes on disk <-> save document. A plain file is the document's JSON text. An encrypted file is a
// 60-byte header followed by the AES-256-GCM ciphertext of that text:
//   0  "QSAV"        4  version (2)      5  three zero bytes
//   8  salt (16)     24 key check (8)    32 nonce (12)      44 tag (16)
// Version 2: the salt is the data folder's; the folder key is HKDF-SHA256's extract of the password
// under it, and each file's key is HKDF-SHA256's expand of that over the file's logical name
// ("file_round.es3", not the name on disk, so backups and copies kept aside still open). Bytes 0..43 and the
// logical name are authenticated with the ciphertext. Version 1 (read, never written): the key is PBKDF2 over
// the file's own salt, and only bytes 0..43 are authenticated. The key check tells a wrong password (or name)
// from damage.

inline constexpr std::size_t kSaveSaltSize = 16;
inline constexpr std::size_t kSaveKeySize = 32;
inline constexpr std::size_t kSaveHeaderSize = 60;
inline constexpr std::size_t kSaveSaltAt = 8;
inline constexpr std::uint8_t kSaveFormatVersion = 2;
// The password is a build setting, not a player's secret, so the cost only needs to keep start-up quick
// (about 10 ms per file on a desktop) while still not being a bare hash. Only version-1 files use it:
// a password built into every copy of the game gains nothing from stretching, which cost more than
// the rest of a start together.
inline constexpr int kSaveKdfIterations = 20000;

using SaveSalt = std::array<std::uint8_t, kSaveSaltSize>;
using SaveKey = std::array<std::uint8_t, kSaveKeySize>;

// A salt and the folder key DeriveFolderKey gives for it.
struct SaveCipher {
    SaveSalt salt{};
    SaveKey key{};
};

StorageResult<SaveSalt> MakeSaveSalt();
// The version-1 key: PBKDF2-HMAC-SHA256.
StorageResult<SaveKey> DeriveSaveKey(std::string_view password, const SaveSalt& salt,
                                     int iterations = kSaveKdfIterations);
// The version-2 folder key: HKDF-SHA256 extract of the password under the salt.
StorageResult<SaveKey> DeriveFolderKey(std::string_view password, const SaveSalt& salt);

// Gives the key of a file's salt for its format version (DeriveSaveKey for 1, DeriveFolderKey for 2);
// lets the caller derive once and cache.
using SaveKeySource = std::function<StorageResult<SaveKey>(const SaveSalt&, int version)>;

struct DecodedSave {
    nlohmann::json document;
    std::optional<SaveSalt> salt;  // set for encrypted files
    int version = 0;               // of an encrypted file
};

// Damaged: not decryptable, not JSON, or not a valid document. WrongPassword: the key check failed.
// WrongEncryption: the file is plain but encrypted was asked for (or the other way round).
// NewerVersion: written by a newer format version.
// `name` is the file's logical name.
StorageResult<DecodedSave> DecodeSave(std::span<const std::uint8_t> bytes, SaveEncryption encryption,
                                      const SaveKeySource& keyFor, std::string_view name);

// Plain when cipher is null; otherwise the current version under the cipher's salt and key. A fresh
// random nonce every call.
StorageResult<std::vector<std::uint8_t>> EncodeSave(const nlohmann::json& document, const SaveCipher* cipher,
                                                    std::string_view name);

// A document is an object whose members are valid entries (see SaveValue.h).
StorageStatus ValidateSaveDocument(const nlohmann::json& document);

}  // namespace engine
